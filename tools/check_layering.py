#!/usr/bin/env python3
"""Fails when an #include points the wrong way between the layers and rooms of the house.

  engine            knows nothing of the game; only engine/sdl (and app/) include SDL
  game rooms        foundation <- services <- play <- shell <- features, custom_puzzle <- devtools <- scenes
                    a room includes its own files and the rooms on lower floors only

Usage: check_layering.py [ROOT]    (default: the checkout this script is in)
"""
import pathlib
import re
import sys

FLOORS = {
    'foundation': 0,
    'services': 1,
    'play': 2,
    'shell': 3,
    'features': 4,
    'custom_puzzle': 4,
    'devtools': 5,
    'scenes': 6,
}
SOURCE_DIRS = ('engine', 'game', 'app', 'tools', 'bench', 'tests')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(rel):
    """('game', room) for a game file, ('engine', module) for an engine file, else (top, None)."""
    parts = rel.parts
    if parts[0] == 'game':
        return 'game', parts[1] if len(parts) > 2 else None
    if parts[0] == 'engine':
        return 'engine', parts[1] if len(parts) > 2 else None
    return parts[0], None


def problem(rel, kind, target):
    layer, room = room_of(rel)
    sdl = kind == '<' and target.split('/')[0].startswith('SDL')
    if layer == 'engine':
        if target.startswith(('game/', 'app/', 'tools/')):
            return 'the engine knows nothing of the game'
        if room != 'sdl' and (sdl or target.startswith('engine/sdl/')):
            return 'only engine/sdl talks to SDL'
    if layer == 'game':
        if sdl or target.startswith(('engine/sdl/', 'app/', 'tools/')):
            return 'the game reaches SDL only through the engine'
        target_parts = target.split('/')
        if target_parts[0] == 'game' and len(target_parts) > 2 and room in FLOORS:
            to = target_parts[1]
            if to not in FLOORS:
                return f'no room called {to}'
            if to != room and FLOORS[to] >= FLOORS[room]:
                return f'{room} (floor {FLOORS[room]}) may not include {to} (floor {FLOORS[to]})'
    return None


def check(root):
    found = []
    for top in SOURCE_DIRS:
        for path in sorted((root / top).rglob('*')):
            if path.suffix not in ('.h', '.cpp') or 'build' in path.relative_to(root).parts[:1]:
                continue
            rel = path.relative_to(root)
            for number, line in enumerate(path.read_text(errors='replace').splitlines(), 1):
                match = INCLUDE.match(line)
                if match:
                    why = problem(rel, match.group(1), match.group(2))
                    if why:
                        found.append(f'{rel}:{number}: includes {match.group(2)}: {why}')
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1])
    found = check(root)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} include(s) point the wrong way', file=sys.stderr)
        return 1
    print('layering: every include points down')
    return 0


if __name__ == '__main__':
    sys.exit(main())
