#!/usr/bin/env bash
# Regenerates the crossword sources of this folder from the word list with
# fixed seeds. The sources are committed; the build turns them into the
# crossword files of the program's "cross" folder (CMakeLists.txt here).
# @PICT@ and @CROSS@ in picture paths are replaced at configure time by the
# program's picture folder and this folder.
# Usage: data/cross/make-sources.sh BUILD/WordFiesta/crgtool
set -euo pipefail
tool=${1:?path to crgtool}
here=$(cd "$(dirname "$0")" && pwd)
words=$here/../words/ru-nouns.txt
gen() { local out=$1; shift; "$tool" generate --words "$words" "$@" "$here/$out.txt"; }

gen 01-razminka     --width 9  --height 9  --seed 3 --font-size 9
gen 02-kartinki     --width 11 --height 11 --seed 6 \
  --picture-clue 'сова=сова=@PICT@/owl.jpg' --picture-clue 'кошка=кошка=@PICT@/cat.jpg' \
  --picture-clue 'лиса=лиса=@PICT@/fox.jpg' --picture-clue 'медведь=медведь=@PICT@/bear.jpg' \
  --picture-clue 'пингвин=пингвин=@PICT@/penguin.jpg' --picture-clue 'робот=робот=@PICT@/robot.jpg'
gen 03-bloki        --width 13 --height 13 --seed 5 --unite 1 --spare-blocks 3 --pictures 1 \
  --picture 'спутник=@PICT@/owl.jpg' --picture 'друг=@PICT@/penguin.jpg' --picture-names 'спутник|друг'
# Clue cells with two words nearly everywhere: a layout drawn with
# tools/layouts/two_clue_layout.py 10 10 --longest 6 --single 1.
gen 04-dvoynye      --layout "$here/04-dvoynye.layout" --unite 0
# The background picture shows where the layout leaves its top-right corner
# open ('-' cells carry no clue); '?' cells are laid out by the generator.
gen 05-fon          --layout "$here/05-fon.layout" --longest 5 --unite 0 --background '@CROSS@/fon.jpg'
gen 06-klyuchevoe   --width 15 --height 13 --seed 4 --keyword 'победа'
gen 07-staryy       --width 13 --height 11 --seed 6 --format 1 --unite 0
gen 08-vecher       --width 17 --height 17 --seed 1
gen 09-bolshoy      --width 21 --height 21 --seed 2 --longest 8
gen 10-marafon      --width 25 --height 35 --seed 2 --longest 8
