#!/usr/bin/env bash
# Plays a shipped crossword with the keyboard alone, as a player would, under
# a real window manager (openbox on Xvfb): start a game, one answer of the
# wrong length (its message must be the top window, above the entry window,
# and hand the focus back), one wrong answer, half the words; save, quit,
# start again, resume and play to the result window.
# usage: scripts/e2e-keyboard.sh [PROGRAM_FOLDER] [OUT_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-tests/WordFiesta}")
out=$(realpath -m "${2:-/tmp/wordfiesta-e2e}")
crossword="$program/cross/01-razminka.crg"
for tool in Xvfb openbox xdotool xprop xdpyinfo setxkbmap import python3; do
  command -v "$tool" >/dev/null || { echo "e2e-keyboard: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own and a home folder of our own: no settings or saves of the user.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 & pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 & pids+=($!)
sleep 1

fail() { echo "e2e-keyboard: FAILED: $*"; import -window root "$out/failure.png" || true; exit 1; }
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
pause() { sleep "${1:-0.4}"; }
wait_for_active() {  # name, seconds
  for _ in $(seq $((${2:-10} * 10))); do [ "$(active_name)" = "$1" ] && return 0; sleep 0.1; done
  fail "window \"$1\" is not active (active: \"$(active_name)\")"
}
key() { xdotool key --clearmodifiers "$@"; pause 0.25; }
# Tab from the grid to the first word without an answer. The main window is
# active as soon as the open dialog closes, but a loaded machine may still be
# starting the game: a Tab sent then is lost, so it is sent again once the
# entry window has had time enough to come up.
tab_to_entry() {
  pause 1.5
  for _ in 1 2 3; do
    key Tab
    for _ in $(seq 40); do [ "$(active_name)" = "$entry_caption" ] && return 0; sleep 0.1; done
  done
  fail "window \"$entry_caption\" is not active after Tab (active: \"$(active_name)\")"
}
# Paths are typed on the Latin layout, answers on the Russian one: letters
# missing from the keymap would be typed through borrowed key codes, which
# the program may read with the next letter's mapping.
type_text() { xdotool type --delay 40 "$1"; pause 0.2; }
type_answer() {
  setxkbmap ru
  pause 0.2
  xdotool type --delay 60 "$1"
  setxkbmap us
  pause 0.2
}

main_caption="Словофиеста"
entry_caption="Установка слов"
result_caption="Результаты игры"

start_program() {
  "$program/wordfiesta" >>"$work/game.log" 2>&1 & game_pid=$!
  pids+=($game_pid)
  wait_for_active "$main_caption" 15
  pause 1
}

# The answers in the word list's order, and which words each answer completes
# from crossing letters (those are skipped by Tab and Enter).
"$program/crgtool" dump "$crossword" >"$work/crossword.json"
plan() {  # prints "index answer" for each word typed, in the order Enter reaches them
  python3 - "$work/crossword.json" "$@" <<'EOF'
import json, sys
words = json.load(open(sys.argv[1]))["words"]
answered = set(int(i) for i in sys.argv[2:])
def cells(w):
    x, y, out = w["x"], w["y"], [(w["x"], w["y"])]
    for step in w["path"]:  # keypad digits: 6 right, 2 down, 3 down and right...
        d = int(step) - 1
        x, y = x + d % 3 - 1, y + 1 - d // 3
        out.append((x, y))
    return out
covered = set()
for i in answered: covered.update(cells(words[i]))
def complete():
    for j, w in enumerate(words):
        if j not in answered and all(c in covered for c in cells(w)): answered.add(j)
complete()
current = -1
n = len(words)
while len(answered) < n:
    nxt = next((current + k) % n for k in range(1, n + 1) if (current + k) % n not in answered)
    print(nxt, words[nxt]["answer"])
    answered.add(nxt)
    covered.update(cells(words[nxt]))
    complete()
    current = nxt
EOF
}

# Answers the word with Enter (Shift+Enter: doubtful) and says yes to what
# follows: the mask question a wrong answer causes later, the full-crossword
# question at the end. Returns once the entry window (or the result window)
# has the keyboard again.
answer() {  # text, keys
  type_answer "$1"
  key "${2:-Return}"
  local settled=0
  for _ in $(seq 40); do
    sleep 0.15
    local window name
    window=$(xdotool getactivewindow 2>/dev/null || true)
    name=$(active_name)
    [ "$name" = "$result_caption" ] && return 0
    if [ "$window" = "$entry_window" ]; then
      settled=$((settled + 1))
      [ "$settled" -ge 3 ] && return 0
    elif [ "$window" != "$main_window" ] && [ "$name" = "$main_caption" ]; then
      settled=0
      key Return  # a question of the game: OK
    fi
  done
  fail "the entry window did not come back after \"$1\""
}

start_program
main_window=$(xdotool getactivewindow)
key ctrl+n
wait_for_active "Новый кроссворд"
type_text "$crossword"
key Return
wait_for_active "$main_caption"
tab_to_entry
entry_window=$(xdotool getactivewindow)
mapfile -t steps < <(plan)
first=(${steps[0]})

# The wrong length: the message is the top window and has the keyboard.
type_answer "${first[1]:1}"
key Return
pause 0.8
message=$(xdotool getactivewindow)
[ "$message" != "$entry_window" ] && [ "$message" != "$main_window" ] || fail "no message box is active"
top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -n 1)
[ $((top)) -eq $((message)) ] || fail "the message box is not the top window ($top, not $message)"
import -window root "$out/wrong-length-message.png"
key Return
wait_for_active "$entry_caption"
key ctrl+a

# One wrong answer of the right length (its letters reversed), as doubtful;
# then the first half of the crossword.
wrong=$(python3 -c 'import sys; print(sys.argv[1][::-1])' "${first[1]}")
answer "$wrong" shift+Return
answered=("${first[0]}")
half=$(( ${#steps[@]} / 2 ))
for ((k = 1; k < half; k++)); do
  step=(${steps[k]})
  answer "${step[1]}"
  answered+=("${step[0]}")
done
import -window root "$out/keyboard-game.png"

# Save, quit, start again and resume.
key Escape
key ctrl+s
wait_for_active "Запись игры"
type_text "$work/game.sve"
key Return
wait_for_active "$main_caption"
[ -s "$work/game.sve" ] || fail "the game was not saved"
key ctrl+q
pause 0.8
[ "$(active_name)" = "$main_caption" ] && [ "$(xdotool getactivewindow)" != "$main_window" ] && key Return  # "Закрыть текущую игру?"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end"
start_program
main_window=$(xdotool getactivewindow)
key ctrl+o
wait_for_active "Недоигранная игра"
type_text "$work/game.sve"
key Return
wait_for_active "$main_caption"
tab_to_entry
entry_window=$(xdotool getactivewindow)
# The words the saved game holds answers for, as the game reads them back.
mapfile -t answered < <("$program/crgtool" score "$work/game.sve" --answer cancel |
  python3 -c 'import json, sys; print("\n".join(str(i) for i, w in enumerate(json.load(sys.stdin)["words"]) if w["state"] != 2))')
mapfile -t rest < <(plan "${answered[@]}")
for step_line in "${rest[@]}"; do
  step=($step_line)
  answer "${step[1]}"
  [ "$(active_name)" = "$result_caption" ] && break
done
wait_for_active "$result_caption" 5
import -window root "$out/result.png"
key ctrl+shift+Tab  # back round to the last page, "Ответы"
import -window root "$out/answers.png"
echo "e2e-keyboard: passed; screenshots in $out"
