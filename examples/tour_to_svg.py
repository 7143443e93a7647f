#!/usr/bin/env python3
"""Draws a solver's tour through positions.tsp as one closed SVG line.

Usage: tour_to_svg.py POSITIONS TOUR OUTPUT.svg

POSITIONS is the file dravik wrote. TOUR lists node numbers 1..N in the order
of the tour: either a TSPLIB tour file (the numbers after TOUR_SECTION, up to
-1), as LKH writes it, or just the numbers, separated by blanks or line ends.
Node k is the k-th circle of the drawing; its y was negated in POSITIONS and
is negated back here, so the line lies over the dots of the drawing.
"""

import sys


def read_nodes(path):
    """The (x, y) of each node of a TSPLIB problem, in node order."""
    nodes = []
    in_section = False
    with open(path, encoding="ascii") as problem:
        for line in problem:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "NODE_COORD_SECTION":
                in_section = True
            elif fields[0] == "EOF":
                break
            elif in_section:
                nodes.append((float(fields[1]), float(fields[2])))
    return nodes


def read_tour(path):
    """The node numbers of a tour, in tour order."""
    with open(path, encoding="ascii") as tour_file:
        text = tour_file.read()
    if "TOUR_SECTION" in text:
        text = text.split("TOUR_SECTION", 1)[1]
    order = []
    for field in text.split():
        if field in ("-1", "EOF"):
            break
        order.append(int(field))
    return order


def polygon_svg(nodes, order):
    """An SVG document with the tour as a closed polygon, y pointing down."""
    points = [(nodes[number - 1][0], -nodes[number - 1][1]) for number in order]
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    margin = 10.0
    left, top = min(xs) - margin, min(ys) - margin
    width, height = max(xs) - left + margin, max(ys) - top + margin
    point_text = " ".join(f"{x:.3f},{y:.3f}" for x, y in points)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" '
        f'viewBox="{left:.3f} {top:.3f} {width:.3f} {height:.3f}">\n'
        f'<polygon fill="none" stroke="black" stroke-width="1" points="{point_text}" />\n'
        "</svg>\n"
    )


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: tour_to_svg.py POSITIONS TOUR OUTPUT.svg")
    nodes = read_nodes(sys.argv[1])
    order = read_tour(sys.argv[2])
    if sorted(order) != list(range(1, len(nodes) + 1)):
        sys.exit(f"the tour does not visit each of the {len(nodes)} nodes once")
    with open(sys.argv[3], "w", encoding="ascii") as drawing:
        drawing.write(polygon_svg(nodes, order))


if __name__ == "__main__":
    main()
