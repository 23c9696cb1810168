#!/usr/bin/env python3
"""Writes the level lists and picture lists of content/ (LF only, no blanks around commas).

Rows follow the shape bands of the level rules: level 1 is the 4-piece square board, levels
2-15 the small Normal boards, later levels the larger ones; every row keeps one shape family
across Normal, Hard and Expert. Pictures of main levels, the daily challenge (its puzzles and its
calendar pages) and the anniversary levels ship with the app (BundleList); pack and event
pictures are downloaded.

Usage: generate.py [--out DIR] [--check]
"""

import argparse
import os
import sys

SHAPES = ["A", "B", "C", "D", "G", "K", "I"]
NORMAL_SMALL = {"A": 8, "B": 8, "C": 12, "D": 8, "G": 10, "K": 12, "I": 12}
NORMAL = {"A": 15, "B": 18, "C": 12, "D": 18, "G": 16, "K": 12, "I": 12}
HARD = {"A": 24, "B": 30, "C": 24, "D": 22, "G": 28, "K": 24, "I": 24}
EXPERT = {"A": 40, "B": 39, "C": 40, "D": 42, "G": 38, "K": 40, "I": 40}

PACKS = ["BabyAnimals", "MasterpiecePainting", "WorldHeritage", "Cats", "WorldTravel", "Dogs", "Botanical",
         "ClassicalComposers", "MarineLife", "Birdwatching", "WorldCastle", "Lirvane", "Paisley", "Activity",
         "Fruits", "Animals", "Flowers", "Aerial"]
EVENTS = ["TropicalParadise", "SummerSunset", "WorldLandmarks", "AutumnColors", "HarvestFestival", "Halloween",
          "Thanksgiving", "WinterHolidays", "Christmas", "NewYear", "WinterWonderland"]

MAIN_LEVELS = 60
DAILY_LEVELS = 31
ANNIVERSARY_LEVELS = 10
PACK_LEVELS = 5
EVENT_LEVELS = 5


def t(count, shape):
    return "Pieces_%d_%s" % (count, shape)


def main_row(level, shape_offset, picture):
    if level == 1:
        return "%s,%s,%s,%s" % ("Pieces_6_A", picture, t(HARD["A"], "A"), t(EXPERT["A"], "A"))
    shape = SHAPES[(level - 2 + shape_offset) % len(SHAPES)]
    normal = NORMAL_SMALL[shape] if level <= 15 else NORMAL[shape]
    return "%s,%s,%s,%s" % (t(normal, shape), picture, t(HARD[shape], shape), t(EXPERT[shape], shape))


def band_row(index, picture, full):
    shape = SHAPES[index % len(SHAPES)]
    if not full:
        return "%s,%s" % (t(NORMAL[shape], shape), picture)
    return "%s,%s,%s,%s" % (t(NORMAL[shape], shape), picture, t(HARD[shape], shape), t(EXPERT[shape], shape))


def build():
    files = {}
    shipped = []
    for pattern, offset in ((0, 0), (1, 3)):
        rows = []
        for level in range(1, MAIN_LEVELS + 1):
            rows.append(main_row(level, offset, "pic_%04d" % level))
        files["Levels_%d.txt" % pattern] = rows
    shipped += ["pic_%04d" % i for i in range(1, MAIN_LEVELS + 1)]
    files["DailyChallenge_0.txt"] = [band_row(i, "dc_%04d" % (i + 1), False) for i in range(DAILY_LEVELS)]
    shipped += ["dc_%04d" % (i + 1) for i in range(DAILY_LEVELS)]
    # The daily calendar's page pictures, one per whole page of 15 days.
    shipped += ["DailyChallenge%02d" % (page + 1) for page in range(DAILY_LEVELS // 15)]
    files["AnniversaryLimited_0.txt"] = [band_row(i + 2, "an_%04d" % (i + 1), False) for i in range(ANNIVERSARY_LEVELS)]
    shipped += ["an_%04d" % (i + 1) for i in range(ANNIVERSARY_LEVELS)]
    for k, key in enumerate(PACKS):
        files["PuzzlePack_%s_0.txt" % key] = [band_row(i + k, "pack_%s_%02d" % (key, i + 1), True)
                                              for i in range(PACK_LEVELS)]
    for k, key in enumerate(EVENTS):
        files["Event_%s_0.txt" % key] = [band_row(i + k, "event_%s_%02d" % (key, i + 1), True)
                                         for i in range(EVENT_LEVELS)]
    files["BundleList.txt"] = shipped
    # The level of Levels_0 at which each template is first met, at any difficulty.
    first = {}
    for level, row in enumerate(files["Levels_0.txt"], start=1):
        fields = row.split(",")
        for name in [fields[0]] + fields[2:]:
            first.setdefault(name, level)
    files["TemplateAppearLevelList.txt"] = ["%s,%d" % (name, level) for name, level in
                                            sorted(first.items(), key=lambda item: (item[1], item[0]))]
    return {name: "\n".join(rows) + "\n" for name, rows in files.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    different = []
    for name, text in sorted(build().items()):
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, newline="") as f:
                    if f.read() != text:
                        different.append(name)
            except FileNotFoundError:
                different.append(name)
        else:
            with open(path, "w", newline="") as f:
                f.write(text)
    if different:
        print("out of date: " + ", ".join(different))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
