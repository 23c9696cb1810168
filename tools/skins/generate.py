#!/usr/bin/env python3
"""Writes the skin resources of content/: trails and success effects ("Skin/<key>.json") and
board frames ("SkinFrames/Skin_<key>.json"). Each file describes the object template the game
builds for that skin; "TrailNone" is the empty trail every new player starts with.

Usage: generate.py [--out DIR] [--check]
"""

import argparse
import colorsys
import json
import os
import sys


def rgba(h, s, v, a=1.0):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return [round(r, 3), round(g, 3), round(b, 3), a]


def trails():
    files = {"Skin/TrailNone.json": {"kind": "trail"}}
    for i in range(11):
        h = i / 11.0
        files["Skin/Trail%02d.json" % i] = {
            "kind": "trail",
            "trail": {"time": 0.35 + 0.03 * (i % 4), "width": 0.45 + 0.1 * (i % 3),
                      "start": rgba(h, 0.7, 1.0, 0.9), "end": rgba(h + 0.1, 0.5, 1.0, 0.0)},
            "particles": None if i % 2 == 0 else {
                "count": 4, "lifetime": 0.5, "speed": 0.8, "startSize": 0.25, "endSize": 0.05,
                "start": rgba(h, 0.4, 1.0, 1.0), "end": rgba(h, 0.4, 1.0, 0.0), "repeat": 0.08},
        }
    for key in list(files):
        if files[key].get("particles", 0) is None:
            del files[key]["particles"]
    return files


def effects():
    files = {}
    for i in range(12):
        h = i / 12.0
        files["Skin/SuccessEffect%02d.json" % i] = {
            "kind": "effect", "stopDelay": 3.0,
            "particles": {"count": 24 + 4 * (i % 3), "lifetime": 0.7, "speed": 4.0 + (i % 4),
                          "startSize": 0.35, "endSize": 0.08, "start": rgba(h, 0.6, 1.0, 1.0),
                          "end": rgba(h + 0.15, 0.8, 1.0, 0.0), "gravity": [0, 0, -4.0]},
        }
    return files


def frames():
    keys = ["Frame%02d" % i for i in range(1, 15)] + ["FrameAnniversary01", "FrameAnniversary02", "FrameNone"]
    files = {}
    for i, key in enumerate(keys):
        h = i / len(keys)
        files["SkinFrames/Skin_%s.json" % key] = {
            "kind": "frame",
            "width": 0.0 if key == "FrameNone" else 0.35 + 0.05 * (i % 3),
            "outer": rgba(h, 0.65, 0.55), "inner": rgba(h + 0.05, 0.35, 0.95),
            "corners": i % 2 == 0,
        }
    return files


def build():
    out = {}
    for part in (trails(), effects(), frames()):
        for name, data in part.items():
            out[name] = json.dumps(data, indent=1, sort_keys=True) + "\n"
    return out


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
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", newline="") as f:
                f.write(text)
    if different:
        print("out of date: " + ", ".join(different))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
