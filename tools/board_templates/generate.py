#!/usr/bin/env python3
"""Generates the board templates content/BoardTemplates/<stem>_LINED.json and <stem>_FLAT.json.

The LINED look carries each piece's outline (the band drawn along its edge); the FLAT look is the
same board in the plain look, without the outline band.

Every board covers the picture rectangle [-5, 5] x [-7.5, 7.5] (the puzzle camera's 10 x 15
view) exactly: movable pieces of one swap group share one outline up to translation, and fixed
pieces fill the rest. "count" in a stem is the number of movable pieces.

Usage: generate.py [--out DIR] [--check]
  --check  regenerate in memory and compare with the files in DIR; exit 1 on any difference.
"""

import argparse
import json
import math
import os
import sys

WIDTH, DEPTH = 10.0, 15.0
X0, Z0, X1, Z1 = -WIDTH / 2, -DEPTH / 2, WIDTH / 2, DEPTH / 2
EPS = 1e-7
PIECE_THICKNESS = 0.1

# The 26 stems: (stem, shape, movable count), in the order of the game's template table.
STEMS = [
    ("Pieces_6_A", "Square", 4), ("Pieces_8_A", "Square", 8), ("Pieces_15_A", "Square", 15),
    ("Pieces_24_A", "Square", 24), ("Pieces_40_A", "Square", 40),
    ("Pieces_8_B", "Diamond", 8), ("Pieces_18_B", "Diamond", 18), ("Pieces_30_B", "Diamond", 30),
    ("Pieces_39_B", "Diamond", 39),
    ("Pieces_12_C", "Circle", 12), ("Pieces_24_C", "Circle", 24), ("Pieces_40_C", "Circle", 40),
    ("Pieces_8_D", "Triangle", 8), ("Pieces_18_D", "Triangle", 18), ("Pieces_22_D", "Triangle", 22),
    ("Pieces_42_D", "Triangle", 42),
    ("Pieces_10_G", "Hexagon", 10), ("Pieces_16_G", "Hexagon", 16), ("Pieces_28_G", "Hexagon", 28),
    ("Pieces_38_G", "Hexagon", 38),
    ("Pieces_12_K", "Jigsaw", 12), ("Pieces_24_K", "Jigsaw", 24), ("Pieces_40_K", "Jigsaw", 40),
    ("Pieces_12_I", "Trapezoid", 12), ("Pieces_24_I", "Trapezoid", 24), ("Pieces_40_I", "Trapezoid", 40),
]


# ---- geometry ----

def area(poly):
    a = 0.0
    for i in range(len(poly)):
        x1, z1 = poly[i]
        x2, z2 = poly[(i + 1) % len(poly)]
        a += x1 * z2 - x2 * z1
    return a / 2


def ccw(poly):
    return poly if area(poly) > 0 else list(reversed(poly))


def centroid(poly):
    a = area(poly)
    cx = cz = 0.0
    for i in range(len(poly)):
        x1, z1 = poly[i]
        x2, z2 = poly[(i + 1) % len(poly)]
        f = x1 * z2 - x2 * z1
        cx += (x1 + x2) * f
        cz += (z1 + z2) * f
    return (cx / (6 * a), cz / (6 * a))


def clip_to_rect(poly):
    """Sutherland-Hodgman against the picture rectangle; poly is convex."""
    def clip(points, inside, cross):
        out = []
        for i in range(len(points)):
            cur, prev = points[i], points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def at_z(z):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (z - p[1]) / (q[1] - p[1]), z)

    pts = list(poly)
    for inside, cross in ((lambda p: p[0] >= X0, at_x(X0)), (lambda p: p[0] <= X1, at_x(X1)),
                          (lambda p: p[1] >= Z0, at_z(Z0)), (lambda p: p[1] <= Z1, at_z(Z1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    # Drop repeated points that clipping leaves on corners.
    clean = []
    for p in pts:
        if not clean or abs(p[0] - clean[-1][0]) > 1e-9 or abs(p[1] - clean[-1][1]) > 1e-9:
            clean.append(p)
    if len(clean) > 1 and abs(clean[0][0] - clean[-1][0]) < 1e-9 and abs(clean[0][1] - clean[-1][1]) < 1e-9:
        clean.pop()
    return clean


def fully_inside(poly):
    return all(X0 - EPS <= x <= X1 + EPS and Z0 - EPS <= z <= Z1 + EPS for x, z in poly)


def box_area(a, b, c):
    return ((max(a[0], b[0], c[0]) - min(a[0], b[0], c[0])) *
            (max(a[1], b[1], c[1]) - min(a[1], b[1], c[1])))


def ear_clip(poly):
    """Triangles (index triples) of a simple counter-clockwise polygon.

    Of the ears it could cut, it cuts the one with the smallest bounding box: a software
    rasteriser scans each triangle's box, so fans of long slivers cost far more than they draw.
    """
    idx = list(range(len(poly)))
    tris = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def in_tri(p, a, b, c):
        return cross(a, b, p) >= -1e-12 and cross(b, c, p) >= -1e-12 and cross(c, a, p) >= -1e-12

    def is_ear(k):
        i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
        a, b, c = poly[i0], poly[i1], poly[i2]
        if cross(a, b, c) <= 1e-12:
            return False
        return not any(in_tri(poly[j], a, b, c) for j in idx if j not in (i0, i1, i2)
                       and poly[j] not in (a, b, c))

    while len(idx) > 3:
        order = sorted(range(len(idx)), key=lambda k: (box_area(poly[idx[k - 1]], poly[idx[k]],
                                                                poly[idx[(k + 1) % len(idx)]]), k))
        for k in order:
            if is_ear(k):
                tris.append((idx[k - 1], idx[k], idx[(k + 1) % len(idx)]))
                idx.pop(k)
                break
        else:
            raise RuntimeError("no ear found")
    tris.append(tuple(idx))
    return tris


def strip(n):
    """Triangles of a convex counter-clockwise polygon of n points, zig-zagging across it from
    point 0: each triangle spans one step along both sides, so its box stays a thin slab."""
    tris = [(0, 1, n - 1)]
    low, high, forward = 1, n - 1, True
    while high - low > 1:
        if forward:
            tris.append((low, low + 1, high))
            low += 1
        else:
            tris.append((low, high - 1, high))
            high -= 1
        forward = not forward
    return tris


def ring_triangles(outer, inner, centre):
    """Triangles between two loops around `centre`, both counter-clockwise and star-shaped.

    Returns (points, triangles) with the outer loop first. The zipper advances along whichever
    loop's next point comes first in angle, so every triangle spans one angular step.
    """
    def ang(p):
        a = math.atan2(p[1] - centre[1], p[0] - centre[0])
        return a if a >= 0 else a + 2 * math.pi

    def rotate_to_min(loop):
        k = min(range(len(loop)), key=lambda i: ang(loop[i]))
        return loop[k:] + loop[:k]

    outer = rotate_to_min(outer)
    inner = rotate_to_min(inner)
    n, m = len(outer), len(inner)
    pts = outer + inner
    tris = []
    i = j = 0
    while i < n or j < m:
        a_next = ang(outer[(i + 1) % n]) + (2 * math.pi if i + 1 >= n else 0)
        b_next = ang(inner[(j + 1) % m]) + (2 * math.pi if j + 1 >= m else 0)
        if j >= m or (i < n and a_next <= b_next):
            tris.append((i % n, (i + 1) % n, n + j % m))
            i += 1
        else:
            tris.append((i % n, n + (j + 1) % m, n + j % m))
            j += 1
    return pts, tris


def regular_polygon(cx, cz, radius, sides, phase):
    return [(cx + radius * math.cos(phase + 2 * math.pi * k / sides),
             cz + radius * math.sin(phase + 2 * math.pi * k / sides)) for k in range(sides)]


# ---- pieces ----

class Piece:
    """One template piece in world coordinates; written relative to its position."""

    def __init__(self, kind, position, loops, points, triangles, box=None):
        self.kind = kind            # "Fixed" or a group label; groups become Type1..Type5
        self.position = position    # (x, z): the slot, and the pivot of turns
        self.loops = loops          # outline loops (world), the first the outer boundary
        self.points = points        # mesh points (world)
        self.triangles = triangles  # index triples into points
        self.box = box              # (width, depth) of a box collider around the position, or None


def simple_piece(kind, poly, position=None, box=None):
    poly = ccw(poly)
    pos = position if position is not None else centroid(poly)
    return Piece(kind, pos, [poly], poly, ear_clip(poly), box)


def lattice_board(cells, target=None):
    """Clips lattice cells [(class, convex polygon)] to the rectangle. Cut cells become fixed; of
    the whole ones, the `target` nearest the centre stay movable and the rest are fixed."""
    whole, pieces = [], []
    for cls, poly in cells:
        if fully_inside(poly):
            whole.append(simple_piece(cls, poly))
        else:
            cut = clip_to_rect(poly)
            if len(cut) >= 3 and abs(area(cut)) > 1e-9:
                pieces.append(simple_piece("Fixed", cut))
    if target is not None:
        whole.sort(key=lambda p: (round(math.hypot(*p.position), 6), -round(p.position[1], 6),
                                  round(p.position[0], 6)))
        for p in whole[target:]:
            p.kind = "Fixed"
    return pieces + whole


def search_lattice(make_cells, target, scales, offsets):
    """The lattice with the fewest whole cells beyond the target, then the largest cells, then
    the largest smallest cut piece (no slivers)."""
    candidates = []
    for s in scales:
        for ox, oz in offsets:
            cells = make_cells(s, ox, oz)
            whole = sum(1 for _, poly in cells if fully_inside(poly))
            if whole >= target:
                candidates.append((whole - target, -s, ox, oz))
    if not candidates:
        raise RuntimeError("no lattice holds %d pieces" % target)
    candidates.sort()
    best = None
    for excess, neg_s, ox, oz in candidates[:12]:
        pieces = lattice_board(make_cells(-neg_s, ox, oz), target)
        groups = {}
        for p in pieces:
            if p.kind != "Fixed":
                groups[p.kind] = groups.get(p.kind, 0) + 1
        if any(n < 2 for n in groups.values()):
            continue
        fixed = [abs(area(p.loops[0])) for p in pieces if p.kind == "Fixed"]
        key = (-excess, -neg_s, min(fixed) if fixed else 0.0)
        if best is None or key > best[0]:
            best = (key, pieces)
    if best is None:
        raise RuntimeError("no lattice gives two pieces per group for %d" % target)
    return best[1]


# (cell size, x phase, z phase) that search_lattice chose for each count; kept so that a
# regeneration is quick and cannot drift. A count missing here is searched for.
TRIANGLE_LATTICES = {8: (5.0, 0.0, 0.0), 18: (3.45, 0.0, 0.0), 22: (3.3, 0.0, 0.0), 42: (2.5, 0.5, 0.0)}
HEXAGON_LATTICES = {10: (1.95, 0.75, 0.0), 16: (1.425, 0.5, 0.5), 28: (1.15, 0.25, 0.5), 38: (1.075, 0.0, 0.0)}
TRAPEZOID_LATTICES = {12: (4.0, 0.0, 0.0), 24: (3.05, 0.0, 0.0), 40: (2.5, 0.0, 0.0)}


def lattice_for(make_cells, target, known, scales, offsets):
    if target in known:
        return lattice_board(make_cells(*known[target]), target)
    return search_lattice(make_cells, target, scales, offsets)


def frange(a, b, n):
    return [a + (b - a) * k / (n - 1) for k in range(n)]


def phase_offsets(n):
    return [(i / n, j / n) for i in range(n) for j in range(n)]


# ---- families ----

def square_board(cols, rows, fixed_names=()):
    w, d = WIDTH / cols, DEPTH / rows
    pieces = []
    for r in range(rows):
        for c in range(cols):
            x, z = X0 + c * w, Z1 - (r + 1) * d
            poly = [(x, z), (x + w, z), (x + w, z + d), (x, z + d)]
            pieces.append(simple_piece("A", poly, box=(w, d)))
    return pieces, {"A": "R90R180R270" if abs(w - d) < 1e-9 else "R180"}, fixed_names


def diamond_cells(dx, dz, ox, oz, rows):
    cells = []
    for j in range(-1, rows + 2):
        for i in range(-2, int(WIDTH / dx) + 3):
            cx = ox + i * dx + (j % 2) * dx / 2
            cz = oz + j * dz / 2
            cells.append(("B", [(cx - dx / 2, cz), (cx, cz - dz / 2), (cx + dx / 2, cz), (cx, cz + dz / 2)]))
    return cells


def diamond_board(count):
    # Closed forms: rows of whole diamonds alternate with rows cut at the sides; the 30 board
    # starts its bottom edge on a row of whole diamonds' halves, so its rows count one more.
    if count == 8:
        dx, dz, ox, rows = 5.0, 5.0, X0, 6
    elif count == 18:
        dx, dz, ox, rows = 10 / 3, 3.75, X0, 8
    elif count == 39:
        dx, dz, ox, rows = 2.5, 2.5, X0, 12
    elif count == 30:
        dx, dz, ox, rows = 10 / 3, 30 / 13, X0 + 5 / 3, 13
    else:
        raise ValueError(count)
    pieces = lattice_board(diamond_cells(dx, dz, ox, Z0, rows))
    return pieces, {"B": "R90R180R270" if abs(dx - dz) < 1e-9 else "R180"}, ()


def circle_board(cols, rows):
    w, d = WIDTH / cols, DEPTH / rows
    radius = 0.42 * min(w, d)
    sides = 48
    pieces = []
    for r in range(rows):
        for c in range(cols):
            cx, cz = X0 + (c + 0.5) * w, Z1 - (r + 0.5) * d
            disc = regular_polygon(cx, cz, radius, sides, 0.0)
            pieces.append(Piece("C", (cx, cz), [disc], disc, strip(sides)))
            # The rest of the cell, a frame with the disc as its hole.
            x, z = cx - w / 2, cz - d / 2
            rect = [(x, z), (x + w, z), (x + w, z + d), (x, z + d)]
            outer = []
            for k in range(sides):
                a = 2 * math.pi * k / sides
                dxr, dzr = math.cos(a), math.sin(a)
                t = min((w / 2) / abs(dxr) if abs(dxr) > 1e-12 else float("inf"),
                        (d / 2) / abs(dzr) if abs(dzr) > 1e-12 else float("inf"))
                outer.append((cx + dxr * t, cz + dzr * t))
            for corner in rect:
                if all(abs(corner[0] - p[0]) > 1e-9 or abs(corner[1] - p[1]) > 1e-9 for p in outer):
                    outer.append(corner)
            outer.sort(key=lambda p: math.atan2(p[1] - cz, p[0] - cx) % (2 * math.pi))
            pts, tris = ring_triangles(outer, disc, (cx, cz))
            # Anchored at the cell's corner: its slot must not coincide with the disc's.
            pieces.append(Piece("Fixed", (x, z), [rect, list(reversed(disc))], pts, tris))
    return pieces, {"C": "R90R180R270"}, ()


def triangle_cells(s, ox, oz):
    h = s * math.sqrt(3) / 2
    cells = []
    rows = int(DEPTH / h) + 3
    per_row = int(WIDTH / s) + 3
    for j in range(-2, rows):
        z = Z0 + oz * h + j * h
        shift = (j % 2) * s / 2
        for k in range(-2, per_row):
            x = X0 + ox * s + k * s + shift
            cells.append(("up", [(x, z), (x + s, z), (x + s / 2, z + h)]))
            cells.append(("down", [(x + s / 2, z + h), (x + s, z), (x + 1.5 * s, z + h)]))
    return cells


def hexagon_cells(radius, ox, oz):
    # Flat-topped hexagons: columns 1.5 R apart, every other column half a row up.
    row = math.sqrt(3) * radius
    cells = []
    for i in range(-2, int(WIDTH / (1.5 * radius)) + 3):
        for j in range(-2, int(DEPTH / row) + 3):
            cx = X0 + ox * 1.5 * radius + i * 1.5 * radius
            cz = Z0 + oz * row + j * row + (i % 2) * row / 2
            cells.append(("G", regular_polygon(cx, cz, radius, 6, 0.0)))
    return cells


def trapezoid_cells(rows, long_base, ox):
    h = DEPTH / rows
    d = long_base / 4
    p = 2 * long_base - 2 * d
    cells = []
    for j in range(rows):
        z = Z0 + j * h
        for k in range(-2, int(WIDTH / p) + 3):
            x = X0 + ox * p + k * p
            cells.append(("wide", [(x, z), (x + long_base, z), (x + long_base - d, z + h), (x + d, z + h)]))
            cells.append(("narrow", [(x + long_base, z), (x + 2 * long_base - 2 * d, z),
                                     (x + 2 * long_base - d, z + h), (x + long_base - d, z + h)]))
    return cells


TAB = [(0.38, 0.0), (0.35, 0.08), (0.31, 0.16), (0.35, 0.23), (0.43, 0.26), (0.5, 0.265),
       (0.57, 0.26), (0.65, 0.23), (0.69, 0.16), (0.65, 0.08), (0.62, 0.0)]


def jigsaw_board(inner_cols, inner_rows, cell):
    cols, rows = inner_cols + 2, inner_rows + 2
    bw = (WIDTH - inner_cols * cell) / 2
    bd = (DEPTH - inner_rows * cell) / 2
    xs = [X0] + [X0 + bw + k * cell for k in range(inner_cols + 1)] + [X1]
    zs = [Z0] + [Z0 + bd + k * cell for k in range(inner_rows + 1)] + [Z1]

    def interior(c, r):
        return 1 <= c <= inner_cols and 1 <= r <= inner_rows

    def has_tabs(c, r):
        return (c + r) % 2 == 0

    def edge(p, q, bulge):
        """Points from p to q (q excluded); bulge +1 bends to the right of p->q, -1 to the left."""
        if bulge == 0:
            return [p]
        ux, uz = q[0] - p[0], q[1] - p[1]
        length = math.hypot(ux, uz)
        nx, nz = uz / length, -ux / length  # right of the direction of travel
        out = [p]
        for u, w in TAB:
            out.append((p[0] + ux * u + nx * w * cell * bulge, p[1] + uz * u + nz * w * cell * bulge))
        return out

    def shared(c, r, nc, nr):
        """+1: the edge bulges out of (c, r); -1: into it; 0: straight."""
        if not (0 <= nc < cols and 0 <= nr < rows):
            return 0
        if interior(c, r) and (has_tabs(c, r) or not interior(nc, nr)):
            if interior(nc, nr):
                return 1 if has_tabs(c, r) else -1
            return 1 if has_tabs(c, r) else -1
        if interior(nc, nr):
            return -1 if has_tabs(nc, nr) else 1
        return 0

    pieces = []
    for r in range(rows):
        for c in range(cols):
            x0, x1, z0, z1 = xs[c], xs[c + 1], zs[r], zs[r + 1]
            # Counter-clockwise: bottom (left to right), right, top, left; outward is to the right.
            poly = (edge((x0, z0), (x1, z0), shared(c, r, c, r - 1)) +
                    edge((x1, z0), (x1, z1), shared(c, r, c + 1, r)) +
                    edge((x1, z1), (x0, z1), shared(c, r, c, r + 1)) +
                    edge((x0, z1), (x0, z0), shared(c, r, c - 1, r)))
            kind = ("tabs" if has_tabs(c, r) else "blanks") if interior(c, r) else "Fixed"
            pieces.append(simple_piece(kind, poly, position=((x0 + x1) / 2, (z0 + z1) / 2)))
    return pieces, {"tabs": "R90R180R270", "blanks": "R90R180R270"}, ()


def build(stem, shape, count):
    fixed_names = ()
    if shape == "Square":
        cols, rows = {4: (2, 3), 8: (2, 4), 15: (3, 5), 24: (4, 6), 40: (5, 8)}[count]
        pieces, angles, _ = square_board(cols, rows)
        if count == 4:
            # The tutorial board: 2 x 3 cells named row by row; the right cells of the top and
            # bottom rows stay fixed, and the tutorial trades 001<->005 and 003<->004.
            fixed_names = ("Piece.002", "Piece.006")
    elif shape == "Diamond":
        pieces, angles, _ = diamond_board(count)
    elif shape == "Circle":
        cols, rows = {12: (3, 4), 24: (4, 6), 40: (5, 8)}[count]
        pieces, angles, _ = circle_board(cols, rows)
    elif shape == "Triangle":
        pieces = lattice_for(triangle_cells, count, TRIANGLE_LATTICES, frange(1.2, 6.0, 97), phase_offsets(4))
        angles = {"up": "R120R240", "down": "R120R240"}
    elif shape == "Hexagon":
        pieces = lattice_for(hexagon_cells, count, HEXAGON_LATTICES, frange(0.8, 3.5, 109), phase_offsets(4))
        angles = {"G": "R60R120R180R240R300"}
    elif shape == "Jigsaw":
        pieces, angles, _ = jigsaw_board(*{12: (3, 4, 2.5), 24: (4, 6, 2.0), 40: (5, 8, 1.6)}[count])
    elif shape == "Trapezoid":
        rows, per_row = {12: (4, 3), 24: (6, 4), 40: (8, 5)}[count]

        def cells(long_base, ox, _oz):
            return trapezoid_cells(rows, long_base, ox)

        pieces = lattice_for(cells, count, TRAPEZOID_LATTICES, frange(1.5, 6.0, 91), [(k / 8, 0) for k in range(8)])
        angles = {"wide": "None", "narrow": "None"}
    else:
        raise ValueError(shape)
    return write_template(stem, shape, count, pieces, angles, fixed_names)


# ---- output ----

def rnd(v):
    r = round(v, 5)
    return 0.0 if r == 0 else r


def write_template(stem, shape, count, pieces, angles, fixed_names):
    # Names follow reading order, top row first, so neighbours on the board are neighbours in name.
    pieces.sort(key=lambda p: (-round(p.position[1], 4), round(p.position[0], 4)))
    if len(pieces) > 999:
        raise RuntimeError("too many pieces for three-digit names")
    names = ["Piece.%03d" % (i + 1) for i in range(len(pieces))]
    groups = []
    for p in pieces:
        if p.kind != "Fixed" and p.kind not in groups:
            groups.append(p.kind)
    if len(groups) > 5:
        raise RuntimeError("more than five swap groups")
    type_of = {g: "Type%d" % (i + 1) for i, g in enumerate(groups)}
    candidates = [angles[g] for g in groups] + ["None"] * (5 - len(groups))

    out_pieces = []
    for name, p in zip(names, pieces):
        px, pz = p.position
        kind = "Fixed" if (p.kind == "Fixed" or name in fixed_names) else type_of[p.kind]
        entry = {
            "name": name,
            "type": kind,
            "position": [rnd(px), 0.0, rnd(pz)],
            "outline": [[[rnd(x - px), rnd(z - pz)] for x, z in loop] for loop in p.loops],
            "vertices": [[rnd(x - px), rnd(z - pz), rnd((x - X0) / WIDTH), rnd((z - Z0) / DEPTH)]
                         for x, z in p.points],
            "triangles": [i for tri in p.triangles for i in tri],
        }
        if p.box is not None:
            entry["boxCollider"] = {"center": [0.0, 0.0, 0.0],
                                    "size": [rnd(p.box[0]), PIECE_THICKNESS, rnd(p.box[1])]}
        out_pieces.append(entry)

    movable = sum(1 for e in out_pieces if e["type"] != "Fixed")
    if movable != count:
        raise RuntimeError("%s: %d movable pieces, expected %d" % (stem, movable, count))
    doc = {
        "name": stem + "_LINED",
        "shape": shape,
        "count": count,
        "area": {"x": X0, "z": Z0, "width": WIDTH, "depth": DEPTH},
        "angleCandidates": candidates,
        "pieces": out_pieces,
    }
    return json.dumps(doc, separators=(",", ":")) + "\n"


def flat_variant(lined_text):
    """The same board in the plain look: its own name, no outline band on any piece."""
    doc = json.loads(lined_text)
    doc["name"] = doc["name"][: -len("_LINED")] + "_FLAT"
    for piece in doc["pieces"]:
        piece["outline"] = []
    return json.dumps(doc, separators=(",", ":")) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "content", "BoardTemplates"))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=default_out)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    failures = []
    for stem, shape, count in STEMS:
        lined = build(stem, shape, count)
        for look, text in (("_LINED", lined), ("_FLAT", flat_variant(lined))):
            path = os.path.join(args.out, stem + look + ".json")
            if args.check:
                try:
                    with open(path, encoding="utf-8") as f:
                        if f.read() != text:
                            failures.append(path + " differs")
                except OSError as e:
                    failures.append(path + ": " + str(e))
            else:
                os.makedirs(args.out, exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
