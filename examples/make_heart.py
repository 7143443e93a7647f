#!/usr/bin/env python3
"""Writes heart.svg: a heart stippled with a few thousand dots.

The dots are thrown at random (with a fixed seed, so every run writes the same
file) and kept when no earlier dot stands too close. The allowed gap is small
where the picture is dark, so dots crowd along the outline and in the shadow
at the lower right, and thin out toward a highlight at the upper left.

Every dot is one line of the form
    <circle cx="123.45" cy="67.89" r="1.50" />
with unsigned two-decimal numbers in double quotes: the layout dravik reads.

Usage: make_heart.py [--density=F] [OUTPUT]   (default: heart.svg beside this script)

--density=F draws about F times as many dots on the same heart: every gap
and every radius is divided by the square root of F, and F times as many
throws fill the picture up. The default, 1, writes heart.svg (2831 dots,
neighbours about 5.6 units apart); --density=7 writes about 20,000 dots,
neighbours about 2 units apart, as a real stipple has.
"""

import argparse
import math
import os
import random

SEED = 20240611
WIDTH = 600
HEIGHT = 560
OUTLINE_POINTS = 720  # points on the sampled outline of the heart
CANDIDATES = 90000  # random throws; enough that the picture fills up
DARK_GAP = 3.4  # smallest distance between dot centres, darkest tone
LIGHT_GAP = 11.5  # the same, lightest tone


def outline_point(t):
    """The classic heart curve, scaled onto the canvas (y down)."""
    x = 16.0 * math.sin(t) ** 3
    y = 13.0 * math.cos(t) - 5.0 * math.cos(2 * t) - 2.0 * math.cos(3 * t) - math.cos(4 * t)
    scale = 16.5
    return WIDTH / 2 + scale * x, HEIGHT / 2 - 30 - scale * y


def heart_outline():
    """The outline as a closed polygon."""
    return [outline_point(2 * math.pi * k / OUTLINE_POINTS) for k in range(OUTLINE_POINTS)]


def inside(polygon, x, y):
    """Even-odd test: is (x, y) inside the polygon?"""
    result = False
    previous_x, previous_y = polygon[-1]
    for point_x, point_y in polygon:
        if (point_y > y) != (previous_y > y):
            crossing = point_x + (y - point_y) * (previous_x - point_x) / (previous_y - point_y)
            if x < crossing:
                result = not result
        previous_x, previous_y = point_x, point_y
    return result


def distance_to_outline(polygon, x, y):
    """Distance from (x, y) to the nearest outline point."""
    return min(math.hypot(x - px, y - py) for px, py in polygon)


def darkness(polygon, x, y):
    """Tone of the picture at (x, y), from 0 (white) to 1 (black)."""
    edge = math.exp(-distance_to_outline(polygon, x, y) / 14.0)
    # Light from the upper left: a bright spot there, shadow to the lower right.
    highlight = math.exp(-(math.hypot(x - 215.0, y - 170.0) / 70.0) ** 2)
    shadow = min(1.0, max(0.0, ((x - 300.0) + (y - 250.0)) / 420.0 + 0.5))
    body = 0.22 + 0.55 * shadow - 0.30 * highlight
    return min(1.0, max(0.0, max(edge, body)))


def stipple(polygon, generator, shrink, candidates):
    """Dart throwing with a tone-dependent gap; returns (x, y, gap) tuples.

    Every gap is divided by shrink; candidates is the number of throws."""
    dark_gap = DARK_GAP / shrink
    light_gap = LIGHT_GAP / shrink
    cell = dark_gap
    grid = {}
    dots = []
    for _ in range(candidates):
        x = generator.uniform(0.0, WIDTH)
        y = generator.uniform(0.0, HEIGHT)
        if not inside(polygon, x, y):
            continue
        tone = darkness(polygon, x, y)
        gap = dark_gap + (light_gap - dark_gap) * (1.0 - tone) ** 1.5
        column, row = int(x / cell), int(y / cell)
        reach = int(light_gap / cell) + 1
        crowded = False
        for other_column in range(column - reach, column + reach + 1):
            for other_row in range(row - reach, row + reach + 1):
                for other_x, other_y, other_gap in grid.get((other_column, other_row), ()):
                    if math.hypot(x - other_x, y - other_y) < min(gap, other_gap):
                        crowded = True
                        break
                if crowded:
                    break
            if crowded:
                break
        if crowded:
            continue
        dot = (x, y, gap)
        dots.append(dot)
        grid.setdefault((column, row), []).append(dot)
    return dots


def drawing_text(dots, shrink):
    """The SVG document, one dot a line; gaps and radii divided by shrink."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">',
        "<title>A stippled heart</title>",
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white" />',
        '<g fill="black">',
    ]
    for x, y, gap in dots:
        # Darker tones get slightly bigger dots.
        tone_share = (LIGHT_GAP / shrink - gap) / (LIGHT_GAP / shrink - DARK_GAP / shrink)
        radius = (0.9 + 1.0 * tone_share) / shrink
        lines.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}" />')
    lines += ["</g>", "</svg>"]
    return "\n".join(lines) + "\n"


def positive_number(text):
    """The density given on the command line: a number above 0."""
    value = float(text)
    if not value > 0.0 or math.isinf(value):
        raise argparse.ArgumentTypeError(f"{text!r} is not a number above 0")
    return value


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "heart.svg")
    parser = argparse.ArgumentParser(description="Writes a stippled heart as an SVG drawing.")
    parser.add_argument("--density", type=positive_number, default=1.0,
                        help="about F times as many dots as heart.svg (default 1)", metavar="F")
    parser.add_argument("output", nargs="?", default=default, help="the drawing to write")
    arguments = parser.parse_args()
    shrink = math.sqrt(arguments.density)
    candidates = round(CANDIDATES * arguments.density)
    dots = stipple(heart_outline(), random.Random(SEED), shrink, candidates)
    with open(arguments.output, "w", encoding="ascii", newline="\n") as drawing:
        drawing.write(drawing_text(dots, shrink))
    print(f"{arguments.output}: {len(dots)} dots")


if __name__ == "__main__":
    main()
