#!/usr/bin/env python3
"""Draws a scanword layout whose clue cells nearly all carry two words.

A layout is rows of '#' (clue cell) and '.' (letter cell). The solver (Z3,
Debian package python3-z3) finds one where every run of letters is a word of
3..LONGEST letters or a single letter crossed by a word, every word takes a
clue cell beside its first letter by one of the seven arrow kinds, every clue
cell serves one or two words, at most SINGLE clue cells serve only one and at
most DIAGONAL words take their clue cell across a corner (kinds 2, 4, 5, 7).
The top-left corner is a clue cell. With --template FILE (rows of '?' free
cells, '#' clue cells, '.' letter cells and '-' open blanks that carry no clue)
the fixed cells stay as given and the size is the template's. Fill the layout
with `crgtool generate --layout FILE`. Exit status 1 when no such layout exists.
"""
import argparse
import sys

import z3

# Where the clue cell of arrow kind k lies from the word's first letter; across
# kind 6 is the one exception (below instead of to the right).
DX = [0, 0, -1, -1, -1, 1, 1, 1]
DY = [0, -1, -1, 0, 1, 1, 0, -1]
DIAGONAL_KINDS = (2, 4, 5, 7)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("width", type=int, nargs="?")
    parser.add_argument("height", type=int, nargs="?")
    parser.add_argument("--template")
    parser.add_argument("--longest", type=int, default=6)
    parser.add_argument("--single", type=int, default=2)
    parser.add_argument("--diagonal", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=0)
    args = parser.parse_args()
    template = None
    if args.template:
        with open(args.template, encoding="utf-8") as f:
            template = [row.strip() for row in f if row.strip()]
        args.width, args.height = len(template[0]), len(template)
        if any(len(row) != args.width for row in template):
            sys.exit("template rows differ in length")
    if not args.width or not args.height:
        parser.error("give WIDTH HEIGHT or --template FILE")
    width, height, longest = args.width, args.height, args.longest

    def fixed(x, y):
        return template[y][x] if template else "?"
    z3.set_param("smt.random_seed", args.seed)
    blank = [[z3.Bool(f"b{x}_{y}") for y in range(height)] for x in range(width)]

    def is_blank(x, y):  # cells outside the grid end runs like blanks
        if x < 0 or y < 0 or x >= width or y >= height:
            return z3.BoolVal(True)
        return blank[x][y]

    def is_letter(x, y):
        return z3.Not(is_blank(x, y))

    s = z3.Solver()
    if fixed(0, 0) == "?":
        s.add(blank[0][0])
    for y in range(height):
        for x in range(width):
            if fixed(x, y) in "#-":
                s.add(blank[x][y])
            elif fixed(x, y) == ".":
                s.add(z3.Not(blank[x][y]))
    for dx, dy in ((1, 0), (0, 1)):
        for y in range(height):
            for x in range(width):
                # No run of exactly two letters starts here.
                s.add(z3.Not(z3.And(is_blank(x - dx, y - dy), is_letter(x, y),
                                    is_letter(x + dx, y + dy), is_blank(x + 2 * dx, y + 2 * dy))))
                # No run longer than `longest`.
                cells = [(x + k * dx, y + k * dy) for k in range(longest + 1)]
                if all(cx < width and cy < height for cx, cy in cells):
                    s.add(z3.Or([is_blank(cx, cy) for cx, cy in cells]))
    for y in range(height):
        for x in range(width):  # every letter lies in a word
            s.add(z3.Implies(is_letter(x, y), z3.Or(is_letter(x - 1, y), is_letter(x + 1, y),
                                                    is_letter(x, y - 1), is_letter(x, y + 1))))
    served = {}  # clue cell -> the arrows that may start there
    diagonal = []
    for y in range(height):
        for x in range(width):
            for down in (False, True):
                dx, dy = (0, 1) if down else (1, 0)
                starts = z3.And(is_letter(x, y), is_blank(x - dx, y - dy), is_letter(x + dx, y + dy))
                arrows = []
                for kind in range(1, 8):
                    cx, cy = (x, y + 1) if not down and kind == 6 else (x + DX[kind], y + DY[kind])
                    if 0 <= cx < width and 0 <= cy < height and fixed(cx, cy) != "-":
                        arrow = z3.Bool(f"a{x}_{y}_{int(down)}_{kind}")
                        s.add(z3.Implies(arrow, z3.And(starts, blank[cx][cy])))
                        arrows.append(arrow)
                        served.setdefault((cx, cy), []).append(arrow)
                        if kind in DIAGONAL_KINDS:
                            diagonal.append((arrow, 1))
                s.add(z3.Implies(starts, z3.PbEq([(a, 1) for a in arrows], 1)) if arrows else z3.Not(starts))
    singles = []
    for y in range(height):
        for x in range(width):
            if fixed(x, y) == "-":
                continue
            arrows = [(a, 1) for a in served.get((x, y), [])]
            if not arrows:
                s.add(z3.Not(blank[x][y]))
                continue
            s.add(z3.Implies(blank[x][y], z3.PbGe(arrows, 1)), z3.PbLe(arrows, 2))
            singles.append((z3.And(blank[x][y], z3.PbLe(arrows, 1)), 1))
    s.add(z3.PbLe(singles, args.single))
    if diagonal:
        s.add(z3.PbLe(diagonal, args.diagonal))
    if s.check() != z3.sat:
        sys.exit(1)
    model = s.model()
    for y in range(height):
        print("".join("-" if fixed(x, y) == "-" else "#" if z3.is_true(model.eval(blank[x][y])) else "."
                      for x in range(width)))


if __name__ == "__main__":
    main()
