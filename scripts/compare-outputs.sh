#!/usr/bin/env bash
# Compares what crgtool prints and writes at a base revision with what the
# working tree's crgtool prints and writes, on the same inputs, and fails on
# any byte difference. A change of shape must leave every output as it was.
#
#   scripts/compare-outputs.sh [REVISION]
#
# The base revision is the commit id in scripts/output-baseline unless one is
# given. Inputs: the shipped crosswords and a set of generated scanwords (both
# made by the working tree's tools), the seed inputs the fuzz targets write
# (crosswords, saved games, style files; needs clang), and the shipped style.
# Verbs: dump (answering OK and Cancel, with each style), render (with and
# without a style), export (two resolutions), score (OK and Cancel), resave
# (its JSON and the file it writes). For each run its standard output, its
# standard error, its exit status and the files it wrote are compared.
#
# The base tree is checked out in a git worktree and built in a folder of its
# own, both kept under $WF_COMPARE_DIR (default: a folder under /tmp named after
# this checkout) so later runs build only what changed. Remove them with
#   git worktree remove --force "$WF_COMPARE_DIR/base-src"; rm -rf "$WF_COMPARE_DIR"
# WF_COMPARE_JOBS sets the build's parallel jobs (default 6).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-$(tr -d '[:space:]' < "$repo/scripts/output-baseline")}
base=$(git -C "$repo" rev-parse --verify --quiet "$revision^{commit}") ||
  { echo "compare-outputs: unknown base revision '$revision'" >&2; exit 2; }
work=${WF_COMPARE_DIR:-${TMPDIR:-/tmp}/wf-compare-$(printf %s "$repo" | md5sum | cut -c1-10)}
jobs=${WF_COMPARE_JOBS:-6}
mkdir -p "$work"
log=$work/build.log
: > "$log"

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# build SOURCE FOLDER TARGET... : configures once, then builds the targets.
build() {
  local source=$1 folder=$2
  shift 2
  if [ ! -f "$folder/build.ninja" ]; then
    cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DWF_BUILD_TESTS=OFF -DWF_BUILD_BENCH=OFF >> "$log" 2>&1
  fi
  cmake --build "$folder" -j "$jobs" --target "$@" >> "$log" 2>&1 ||
    { echo "compare-outputs: building $source failed, see $log" >&2; tail -n 30 "$log" >&2; exit 2; }
}

echo "compare-outputs: base $(git -C "$repo" log -1 --format='%h %s' "$base" | cut -c1-80)"
# The kept base tree is reused only if it is still a worktree of this
# repository: a checkout removed and cloned again at the same path leaves one
# whose git folder is gone.
common_dir() { git -C "$1" rev-parse --path-format=absolute --git-common-dir 2> /dev/null; }
if [ -e "$work/base-src/.git" ] && [ "$(common_dir "$work/base-src")" = "$(common_dir "$repo")" ]; then
  git -C "$work/base-src" checkout --quiet --detach "$base"
else
  rm -rf "$work/base-src"
  git -C "$repo" worktree prune
  git -C "$repo" worktree add --quiet --detach "$work/base-src" "$base"
fi
build "$work/base-src" "$work/base-build" crgtool wf_program_data
build "$repo" "$work/head-build" crgtool wf_program_data wf_crosswords

# --- Inputs ------------------------------------------------------------------
inputs=$work/inputs
rm -rf "$inputs"
mkdir -p "$inputs/crg" "$inputs/sve" "$inputs/st2"
head_tool=$work/head-build/WordFiesta/crgtool
export QT_QPA_PLATFORM=offscreen

# Only the crosswords the tree has sources for: a build folder keeps the
# files of sources renamed since.
for f in "$repo"/data/cross/[0-9][0-9]-*.txt; do
  name=$(basename "$f" .txt)
  cp "$work/head-build/WordFiesta/cross/$name.crg" "$inputs/crg/shipped-$name.crg"
done
cp "$repo/data/program/default.st2" "$inputs/st2/default.st2"

generated=(
  "small:--synthetic --seed 1 --width 9 --height 9"
  "unite:--synthetic --seed 2 --width 13 --height 11 --unite 1"
  "pictures:--synthetic --seed 3 --width 12 --height 12 --pictures 1 --picture-names B"
  "format1:--synthetic --seed 4 --width 10 --height 14 --format 1 --font-size 9"
  "twoclues:--synthetic --seed 5 --width 11 --height 11 --two-clues"
  "spare:--synthetic --seed 6 --width 15 --height 12 --unite 1 --spare-blocks 3 --longest 6"
  "background:--synthetic --seed 7 --width 10 --height 10 --background $repo/data/cross/fon.jpg"
)
for entry in "${generated[@]}"; do
  name=${entry%%:*}
  # shellcheck disable=SC2086  # the options are words
  "$head_tool" generate ${entry#*:} "$inputs/crg/generated-$name.crg" > /dev/null 2>> "$log" ||
    { echo "compare-outputs: crgtool generate $name failed, see $log" >&2; exit 2; }
done

# The fuzz targets write their seeds into an empty corpus folder and, run with
# -runs=0, stop after that.
fuzz_targets=(fuzz_crossword:crg fuzz_crossword_file:crg fuzz_saved_game:sve fuzz_style:st2)
if command -v clang++ > /dev/null; then
  if [ ! -f "$work/fuzz-build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$repo" -B "$work/fuzz-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "${launcher[@]}" -DWF_BUILD_FUZZ=ON -DWF_BUILD_TESTS=OFF -DWF_BUILD_BENCH=OFF >> "$log" 2>&1
  fi
  build "$repo" "$work/fuzz-build" "${fuzz_targets[@]%%:*}"
  for entry in "${fuzz_targets[@]}"; do
    target=${entry%%:*} kind=${entry#*:}
    corpus=$work/corpus/$target
    rm -rf "$corpus"
    mkdir -p "$corpus"
    ASAN_OPTIONS=detect_leaks=0 "$work/fuzz-build/fuzz/$target" -runs=0 "$corpus" >> "$log" 2>&1
    for f in "$corpus"/*; do cp "$f" "$inputs/$kind/$target-$(basename "$f").$kind"; done
  done
else
  echo "compare-outputs: clang++ not found; the fuzz seed inputs are left out" >&2
  [ "${WF_COMPARE_WITHOUT_FUZZ:-0}" = 1 ] || exit 2
fi

# Two damaged files: what the tools say about them counts as much.
head -c 300 "$(find "$inputs/crg" -name 'shipped-*.crg' | sort | head -n 1)" > "$inputs/crg/damaged-truncated.crg"
first_saved=$(find "$inputs/sve" -name '*.sve' | sort | head -n 1)
[ -z "$first_saved" ] || head -c 40 "$first_saved" > "$inputs/sve/damaged-truncated.sve"

# --- Runs ----------------------------------------------------------------------
# Both tools run from the same program folder path, each run in a scratch
# folder named after it, so no path of a tool's own can show up in what it prints.
stage=$work/stage

# run NAME ARGS... : one crgtool run, recorded under $out/NAME.*
run() {
  local name=$1
  shift
  local scratch=$work/scratch/$name status=0
  rm -rf "$scratch"
  mkdir -p "$scratch"
  (cd "$scratch" && "$stage/crgtool" "$@" > "$out/$name.out" 2> "$out/$name.err") || status=$?
  echo "$status" > "$out/$name.status"
  for f in "$scratch"/*; do [ -e "$f" ] && mv "$f" "$out/$name.$(basename "$f")"; done
  rm -rf "$scratch"
}

crossword_runs() {
  local crg=$1 c st2
  c=$(basename "$crg" .crg)
  run "$c.dump-ok" dump "$crg"
  run "$c.dump-cancel" dump "$crg" --answer cancel
  for st2 in "$inputs"/st2/*; do run "$c.dump-style-$(basename "$st2")" dump "$crg" --style "$st2"; done
  run "$c.render" render "$crg" out.png
  run "$c.render-style" render "$crg" out.png --style "$inputs/st2/default.st2"
  run "$c.export" export "$crg" out.jpg
  run "$c.export-dpmm2" export "$crg" out.jpg --dpmm 2
}

saved_game_runs() {
  local sve=$1 s
  s=$(basename "$sve" .sve)
  run "$s.score-ok" score "$sve"
  run "$s.score-cancel" score "$sve" --answer cancel
  run "$s.resave" resave "$sve" out.sve
}

style_runs() {
  local first
  first=$(find "$inputs/crg" -name 'shipped-*.crg' | sort | head -n 1)
  run "style-$(basename "$1").render" render "$first" out.png --style "$1"
}

# One job per input file, $jobs at a time.
run_all() {
  local side=$1 f
  out=$work/out/$side
  rm -rf "$out" "$stage" "$work/scratch"
  mkdir -p "$out"
  cp -a "$work/$side-build/WordFiesta" "$stage"
  for f in "$inputs"/crg/*.crg "$inputs"/sve/*.sve "$inputs"/st2/*; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    case $f in
      *.crg) crossword_runs "$f" & ;;
      *.sve) saved_game_runs "$f" & ;;
      *) style_runs "$f" & ;;
    esac
  done
  wait
}

run_all base
run_all head

runs=$(find "$work/out/head" -name '*.status' | wc -l)
if diff -rq "$work/out/base" "$work/out/head" > "$work/differences" 2>&1; then
  echo "compare-outputs: $runs runs, outputs byte-identical"
  exit 0
fi
echo "compare-outputs: outputs differ from the base ($(wc -l < "$work/differences") files):"
sed -e "s|^Files $work/out/base/\(.*\) and .* differ$|  \1|" -e "s|$work/out/||g" "$work/differences"
for f in $(awk '/^Files/ {print $2}' "$work/differences" | head -n 5); do
  name=${f#"$work/out/base/"}
  case $name in
    *.png | *.jpg | *.sve) ;;
    *) echo "--- $name"; diff "$f" "$work/out/head/$name" | head -n 10 || true ;;
  esac
done
exit 1
