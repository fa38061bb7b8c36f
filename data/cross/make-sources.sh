#!/usr/bin/env bash
# Regenerates the crossword sources of this folder from the word list with
# fixed seeds: a ladder from easy small crosswords to a hard marathon. Each
# crossword tries the answers of the other sources here last, so the set
# repeats few words (run it on a single name to remake one crossword against
# the rest as committed). The sources are committed; the build turns them into
# the crossword files of the program's "cross" folder (CMakeLists.txt here).
# A grown word list gives other grids for the same seeds: check them with the
# shipped test (test_shipped_crosswords) and try other seeds where it fails.
# @PICT@, @ART@ and @CROSS@ in picture paths are replaced at configure time by
# the program's picture folder, the clue drawings and this folder.
# Usage: data/cross/make-sources.sh BUILD/WordFiesta/crgtool [NAME]
set -euo pipefail
tool=${1:?path to crgtool}
only=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
words=$here/../words/ru-nouns.txt
gen() {
  local out=$1; shift
  [ -n "$only" ] && [ "$only" != "$out" ] && return 0
  local avoid=()
  for other in "$here"/[0-9][0-9]-*.txt; do
    [ "$(basename "$other" .txt)" != "$out" ] && avoid+=(--avoid "$other")
  done
  "$tool" generate --words "$words" "${avoid[@]}" "$@" "$here/$out.txt"
}
# A picture clue: ANSWER FILE (the drawing's file under @PICT@ or @ART@).
pic() { echo "--picture-clue $1=$1=$2"; }
players=(сова @PICT@/owl.jpg кошка @PICT@/cat.jpg лиса @PICT@/fox.jpg медведь @PICT@/bear.jpg
         пингвин @PICT@/penguin.jpg робот @PICT@/robot.jpg)
drawings=(дом @ART@/dom.jpg рыба @ART@/ryba.jpg яблоко @ART@/yabloko.jpg солнце @ART@/solntse.jpg
          гриб @ART@/grib.jpg елка @ART@/elka.jpg ключ @ART@/klyuch.jpg зонт @ART@/zont.jpg
          мяч @ART@/myach.jpg луна @ART@/luna.jpg)
pics() { local all=("${players[@]}" "${drawings[@]}"); for want in "$@"; do
  for ((i = 0; i < ${#all[@]}; i += 2)); do [ "${all[i]}" = "$want" ] && pic "${all[i]}" "${all[i+1]}"; done; done; }
# Drawings for the blank cells a grid leaves without a clue, the first
# three that are no picture clue of that grid (the first fills one-cell
# blocks): the player pictures, starting at the Nth, then the clue drawings.
spares() { local all=("${players[@]}" "${drawings[@]}") n=$((${#players[@]} / 2)) k; for ((k = 0; k < n; ++k)); do
  local i=$(( (($1 + k) % n) * 2 )); echo "--spare-picture ${all[i]}=${all[i+1]}"; done
  for ((k = 2 * n; k < ${#all[@]}; k += 2)); do echo "--spare-picture ${all[k]}=${all[k+1]}"; done; }

# Easy: small grids, the plainest clues.
gen 01-razminka     --width 9  --height 9  --seed 15 --difficulty 1 --longest 8 --font-size 9 \
  $(pics елка рыба зонт яблоко лиса дом мяч луна) $(spares 0)
gen 02-kartinki     --width 11 --height 11 --seed 1 --difficulty 1 --longest 10 \
  $(pics сова лиса медведь пингвин робот дом солнце луна кошка гриб) $(spares 1)
# The easy lexicon seldom gives a 13 x 13 grid a second long word by itself:
# a 10-letter run is kept whole beside the 12-letter one (as in 06-klyuchevoe).
gen 03-bloki        --width 13 --height 13 --seed 11 --difficulty 1 --longest 12 --long-runs 12,10 --unite 1 --spare-blocks 2 --pictures 1 \
  --picture 'спутник=@PICT@/owl.jpg' --picture 'друг=@PICT@/penguin.jpg' --picture-names 'спутник|друг' \
  $(pics яблоко солнце гриб зонт ключ елка рыба мяч кошка лиса)
# Medium: clues of the middle level.
# Clue cells with two words nearly everywhere: a layout drawn with
# tools/layouts/two_clue_layout.py 10 10 --longest 6 --single 1.
gen 04-dvoynye      --layout "$here/04-dvoynye.layout" --unite 0 --difficulty 2 $(spares 2)
# The background picture shows where the layout leaves its top-right corner
# open ('-' cells carry no clue); '?' cells are carved by the generator.
gen 05-fon          --layout "$here/05-fon.layout" --carve --seed 6 --longest 12 --unite 0 --lengthen 3000 \
  --background '@CROSS@/fon.jpg' --difficulty 2 $(pics дом рыба гриб елка луна кошка медведь) $(spares 3)
# The key word is spelled by numbered cells; the theme card in the layout's
# bottom-right 2 x 2 block (which serves no word) says what it is about;
# one-cell spare blocks show the owl.
gen 06-klyuchevoe   --layout "$here/06-klyuchevoe.layout" --carve --seed 4 --difficulty 2 --longest 12 --long-runs 12,10 \
  --keyword 'метель' --pictures 1 --picture 'метель=@ART@/tema.jpg' --picture 'сова=@PICT@/owl.jpg' \
  --picture-names 'сова|метель' $(pics зонт ключ мяч медведь лиса яблоко солнце пингвин робот)
gen 07-staryy       --width 13 --height 11 --seed 10 --format 1 --unite 0 --difficulty 2 --longest 12 $(spares 4)
# Hard: large grids, the hardest clues.
gen 08-trudnyy      --width 17 --height 17 --seed 7 --difficulty 3 --longest 12 \
  $(pics гриб елка рыба ключ зонт яблоко лиса пингвин сова луна) $(spares 5)
gen 09-bolshoy      --width 21 --height 21 --seed 8 --difficulty 3 --longest 12 --candidates 3 \
  $(pics кошка медведь пингвин яблоко зонт ключ лиса робот мяч дом) $(spares 0)
gen 10-marafon      --width 25 --height 35 --seed 5 --difficulty 3 --longest 12 --candidates 2 --lengthen 1500 \
  $(pics ключ мяч дом медведь пингвин солнце сова кошка рыба гриб елка зонт) $(spares 1)
