#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and starts the
# installed game there as a new user would: on a virtual display, with HOME a
# fresh folder. Passes when the game reaches its intro screen, closes on
# Ctrl+Q, leaves the user's settings with both players in
# ~/.config/WordFiesta/cross.ini and writes nothing under the install prefix.
#
# usage: scripts/package-smoke.sh [BUILD_DIR]
#   BUILD_DIR: a configured build folder to package (default: build-package,
#   configured here for a Release build of the game alone).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWF_BUILD_TESTS=OFF -DWF_BUILD_BENCH=OFF
fi
cmake --build "$build"

scratch=$(mktemp -d /tmp/wordfiesta-package-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "package-smoke: FAILED: $*" >&2
  exit 1
}

# The package.
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/wordfiesta_*.deb)
echo "package-smoke: built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package-smoke: Depends: $depends"
for needed in libqt6widgets6 libqt6svg6 libjpeg62-turbo libwmf fonts-liberation2 fonts-urw-base35 qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

# Unpacked into a scratch root, laid out as apt would install it.
root="$scratch/root"
dpkg -x "$deb" "$root"
id=example.wordfiesta.WordFiesta
for f in usr/games/wordfiesta usr/games/crgtool \
         usr/share/wordfiesta/cross.ini usr/share/wordfiesta/default.st2 usr/share/wordfiesta/graph.rek \
         usr/share/wordfiesta/reklama.rek usr/share/wordfiesta/graph2.dat \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/mime/packages/$id.xml \
         usr/share/man/man6/wordfiesta.6.gz usr/share/man/man1/crgtool.1.gz; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
ls "$root"/usr/share/wordfiesta/cross/*.crg >/dev/null || fail "the package ships no crosswords"
[ ! -e "$root/usr/share/wordfiesta/wordfiesta" ] || fail "an executable stands in the data folder"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml")"
grep -q '^Exec=wordfiesta %f$' "$root/usr/share/applications/$id.desktop" || fail "the menu entry's command"
mkdir -p "$scratch/mime" && cp -r "$root/usr/share/mime/packages" "$scratch/mime/"
update-mime-database "$scratch/mime" >/dev/null 2>&1 || fail "the file types do not read"
grep -q "application/x-wordfiesta-saved-game" "$scratch/mime/globs2" || fail "no .sve type"
QT_QPA_PLATFORM=offscreen "$root/usr/games/crgtool" version >/dev/null 2>&1 || fail "crgtool does not run"
before=$(find "$root" -printf '%p %s %T@ %m\n' | sort)

# The installed game on a virtual display, the user's folders all fresh.
home="$scratch/home"
mkdir -p "$home"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$displayfd" display || fail "Xvfb did not start"
env -i PATH="$root/usr/games:/usr/bin:/bin" HOME="$home" DISPLAY=":$display" LANG=C.UTF-8 \
  wordfiesta >"$scratch/game.log" 2>&1 &
game_pid=$!
export DISPLAY=":$display"
window=$(timeout 30 xdotool search --sync --onlyvisible --classname wordfiesta | head -n 1) ||
  fail "no game window: $(cat "$scratch/game.log")"
[ "$(xdotool getwindowname "$window")" = "Словофиеста" ] || fail "the window is not the game's main window"
# The intro animates: two pictures a moment apart differ, and neither is blank.
sleep 2
import -window root "$scratch/intro1.png"
sleep 1
import -window root "$scratch/intro2.png"
colours=$(identify -format '%k' "$scratch/intro1.png")
[ "$colours" -gt 50 ] || fail "the intro screen is blank ($colours colours)"
changed=$(compare -metric AE "$scratch/intro1.png" "$scratch/intro2.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "the intro does not move"
cp "$scratch/intro2.png" "$build/package-smoke-intro.png"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not close on Ctrl+Q"
wait "$game_pid" || fail "the game ended with status $?: $(cat "$scratch/game.log")"
game_pid=""

# What the game left: the user's settings with both players, nothing else changed.
settings="$home/.config/WordFiesta/cross.ini"
[ -f "$settings" ] || fail "no $settings"
for key in NAME1 COLOR1 TYPE1 NAME2 COLOR2 TYPE2; do
  grep -aq "^$key *=" "$settings" || fail "$settings lacks $key"
done
after=$(find "$root" -printf '%p %s %T@ %m\n' | sort)
[ "$before" = "$after" ] || fail "the game wrote under the install prefix: $(diff <(echo "$before") <(echo "$after"))"
echo "package-smoke: passed (intro reached, closed, settings in ~/.config/WordFiesta/cross.ini, install prefix untouched)"
