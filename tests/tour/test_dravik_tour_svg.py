"""Tests of dravik-tour-svg, run as a command as a user runs it.

The real tours are the LKH-3 and linkern tours of examples/heart.positions.tsp
in examples/. The small cases use a problem of four nodes written here.
Standard library only: python3 -m unittest, or through CTest.
"""

import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(
    os.environ.get("DRAVIK_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2])
)
SCRIPT = pathlib.Path(os.environ.get("DRAVIK_TOUR_SVG", SOURCE_DIR / "tools" / "dravik-tour-svg"))
EXAMPLES = SOURCE_DIR / "examples"

# Four nodes as dravik writes them: CR LF line ends, blanks after the count,
# -0.000 for a cy of 0 and EOF with no line end.
SQUARE_PROBLEM = (
    "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: 4      \r\n"
    "EDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n"
    "1   0.000  -0.000\r\n2  10.000  -0.000\r\n3  10.000 -10.000\r\n4   0.000 -10.500\r\nEOF"
)
SQUARE_POINTS = {1: (0.0, 0.0), 2: (10.0, 0.0), 3: (10.0, 10.0), 4: (0.0, 10.5)}


def run_command(*arguments, cwd=None):
    """The completed run of dravik-tour-svg with these arguments."""
    return subprocess.run(
        [sys.executable, str(SCRIPT), *map(str, arguments)],
        capture_output=True,
        text=True,
        cwd=cwd,
        check=False,
    )


def problem_nodes(path):
    """The (x, y) of each node line of a problem file, read independently of the command."""
    nodes = {}
    in_section = False
    for line in pathlib.Path(path).read_text(encoding="ascii").splitlines():
        if line.startswith("NODE_COORD_SECTION"):
            in_section = True
        elif line.startswith("EOF"):
            break
        elif in_section:
            number, x, y = line.split()
            nodes[int(number)] = (float(x), float(y))
    return nodes


def polygon_points(svg_text):
    """The vertices of the one polygon of a drawing, in order."""
    polygons = re.findall(r'<polygon [^>]*points="([^"]*)"', svg_text)
    if len(polygons) != 1:
        raise AssertionError(f"expected one polygon, found {len(polygons)}")
    return [tuple(float(value) for value in pair.split(",")) for pair in polygons[0].split()]


def lkh_order(path):
    """The node numbers after TOUR_SECTION up to -1."""
    lines = pathlib.Path(path).read_text(encoding="ascii").split()
    start = lines.index("TOUR_SECTION") + 1
    return [int(field) for field in lines[start : lines.index("-1")]]


def linkern_order_and_length(path):
    """The node numbers (from 1) along linkern's chain of edges, and the sum of its edge lengths."""
    lines = pathlib.Path(path).read_text(encoding="ascii").splitlines()
    edges = [tuple(int(field) for field in line.split()) for line in lines[1:]]
    for (_, end, _), (start, _, _) in zip(edges, edges[1:] + edges[:1]):
        if end != start:
            raise AssertionError("linkern's edges do not follow each other")
    return [a + 1 for a, _, _ in edges], sum(length for _, _, length in edges)


def euc_2d_length(points):
    """The TSPLIB EUC_2D length of the closed line through points, each edge rounded."""
    return sum(int(math.dist(a, b) + 0.5) for a, b in zip(points, points[1:] + points[:1]))


class ScratchDirectory(unittest.TestCase):
    """A test with a fresh directory holding the four-node problem as square.tsp."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.directory = pathlib.Path(self.scratch.name)
        self.problem = self.write("square.tsp", SQUARE_PROBLEM)
        self.output = self.directory / "line.svg"

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, text):
        """Writes text into the scratch directory, line ends as they are; returns the path."""
        path = self.directory / name
        path.write_bytes(text.encode("ascii"))
        return path


class RealSolverTours(unittest.TestCase):
    """The solvers' tours of the example are drawn through the right dots."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.output = pathlib.Path(self.scratch.name) / "line.svg"
        self.nodes = problem_nodes(EXAMPLES / "heart.positions.tsp")

    def tearDown(self):
        self.scratch.cleanup()

    def draw(self, tour):
        """The vertices of the line drawn for tour."""
        run = run_command(EXAMPLES / "heart.positions.tsp", tour, self.output)
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        return polygon_points(self.output.read_text(encoding="ascii"))

    def check_line(self, order, points, solver_length):
        """Checks that order visits every node once and that points are its nodes, y negated."""
        self.assertEqual(sorted(order), list(range(1, len(self.nodes) + 1)))
        expected = [(self.nodes[number][0], -self.nodes[number][1]) for number in order]
        self.assertEqual(len(points), len(expected))
        for index, (point, node) in enumerate(zip(points, expected)):
            if point != node:
                self.fail(f"vertex {index}: {point}, expected node {order[index]} at {node}")
        self.assertEqual(euc_2d_length(points), solver_length)

    def test_lkh_tour(self):
        tour = EXAMPLES / "heart.lkh.tour"
        comment = re.search(r"Length = (\d+)", tour.read_text(encoding="ascii"))
        self.check_line(lkh_order(tour), self.draw(tour), int(comment.group(1)))

    def test_linkern_edge_list(self):
        tour = EXAMPLES / "heart.linkern.tour"
        order, listed_length = linkern_order_and_length(tour)
        self.check_line(order, self.draw(tour), listed_length)

    def test_plain_identity_list(self):
        tour = pathlib.Path(self.scratch.name) / "order.txt"
        order = list(range(1, len(self.nodes) + 1))
        tour.write_text("\n".join(map(str, order)) + "\n", encoding="ascii")
        points = self.draw(tour)
        self.assertEqual(points, [(self.nodes[n][0], -self.nodes[n][1]) for n in order])


class TourForms(ScratchDirectory):
    """Every form of tour gives the same line through the four nodes."""

    FORMS = [
        ("plain list, one a line", "1\n2\n3\n4\n", [1, 2, 3, 4]),
        ("plain list on one line, ended by -1", "2 3 4 1 -1\n", [2, 3, 4, 1]),
        ("plain list with CR LF", "1\r\n4\r\n3\r\n2\r\n", [1, 4, 3, 2]),
        (
            "TSPLIB tour",
            "NAME : square.4.tour\nCOMMENT : Length = 41\nTYPE : TOUR\nDIMENSION : 4\n"
            "TOUR_SECTION\n1\n2\n3\n4\n-1\nEOF\n",
            [1, 2, 3, 4],
        ),
        (
            "TSPLIB tour, keys without blanks",
            "TYPE: TOUR\nDIMENSION: 4\nTOUR_SECTION\n3 2 1 4 -1\n",
            [3, 2, 1, 4],
        ),
        ("linkern edge list", "4 4\n0 1 10\n1 2 10\n2 3 10\n3 0 11\n", [1, 2, 3, 4]),
        (
            "edge list, edges turned and out of order",
            "4 4\n2 1 10\n0 3 11\n0 1 10\n2 3 10\n",
            [3, 2, 1, 4],
        ),
    ]

    def test_forms(self):
        for name, text, order in self.FORMS:
            with self.subTest(name):
                run = run_command(self.problem, self.write("tour", text), self.output)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                points = polygon_points(self.output.read_text(encoding="ascii"))
                self.assertEqual(points, [SQUARE_POINTS[number] for number in order])

    def test_drawing_frames_the_line(self):
        run_command(self.problem, self.write("tour", "1 2 3 4"), self.output)
        svg = self.output.read_text(encoding="ascii")
        self.assertIn('viewBox="-10.000 -10.000 30.000 30.500"', svg)
        self.assertIn('fill="none"', svg)

    def test_output_is_replaced(self):
        self.output.write_text("old", encoding="ascii")
        run = run_command(self.problem, self.write("tour", "1 2 3 4"), self.output)
        self.assertEqual(run.returncode, 0)
        self.assertTrue(self.output.read_text(encoding="ascii").startswith("<svg "))
        self.assertEqual(
            sorted(path.name for path in self.directory.iterdir()),
            ["line.svg", "square.tsp", "tour"],
        )


class Failures(ScratchDirectory):
    """Every fault is told in one line on standard error, with status 1, and writes nothing."""

    TOURS = [
        (
            "a node twice",
            "1 2 2 3 4",
            "tour: node 2 is visited twice: a tour visits every node exactly once",
        ),
        ("a node left out", "1 2 3", "tour: the tour visits 3 of the 4 nodes (node 4 is missing)"),
        (
            "a node beyond the last",
            "1 2 3 5",
            "tour: node 5 is out of range (the nodes are numbered 1 to 4)",
        ),
        (
            "node 0 in a plain list",
            "0 1 2 3",
            "tour: node 0 is out of range (the nodes are numbered 1 to 4)",
        ),
        ("not a number", "1 2 x 4", "tour: line 1: 'x' is not a node number"),
        ("an empty file", "", "tour: the tour visits 0 of the 4 nodes (node 1 is missing)"),
        (
            "a TSPLIB tour of another problem",
            "TYPE : TOUR\nDIMENSION : 5\nTOUR_SECTION\n1 2 3 4 5 -1\n",
            "tour: a tour of 5 nodes, for another problem: the positions have 4",
        ),
        (
            "a TSPLIB file that is no tour",
            "TYPE : TSP\nDIMENSION : 4\nTOUR_SECTION\n1 2 3 4 -1\n",
            "tour: line 1: TYPE is TSP, not TOUR",
        ),
        (
            "an edge list of another problem",
            "5 5\n0 1 1\n1 2 1\n2 3 1\n3 4 1\n4 0 1\n",
            "tour: a tour of 5 nodes, for another problem: the positions have 4",
        ),
        (
            "an edge list with a node out of range",
            "4 4\n0 1 1\n1 2 1\n2 4 1\n4 0 1\n",
            "tour: line 4: node 4 is out of range (an edge list numbers the nodes 0 to 3)",
        ),
        (
            "an edge list of two loops",
            "4 4\n0 1 1\n1 0 1\n2 3 1\n3 2 1\n",
            "tour: the edges make more than one loop (the first one has 2 nodes)",
        ),
        (
            "an edge list with a node in three edges",
            "4 4\n0 1 1\n1 2 1\n1 3 1\n3 0 1\n",
            "tour: node 1 is in 3 edges: the tour does not visit every node exactly once",
        ),
        (
            "an edge list with an edge missing",
            "4 4\n0 1 1\n1 2 1\n2 3 1\n",
            "tour: the first line announces 4 edges but 3 follow",
        ),
        (
            "an edge list with a loop on one node",
            "4 4\n0 1 1\n1 1 0\n2 3 1\n3 0 1\n",
            "tour: line 3: an edge from node 1 to itself",
        ),
        ("the problem itself", SQUARE_PROBLEM, "tour: a problem file, not a tour"),
    ]

    def check_failure(self, run, message):
        """Checks the status, the one line on standard error, and that nothing was written."""
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        self.assertEqual(run.stderr, f"dravik-tour-svg: {message}\n")
        self.assertFalse(self.output.exists())

    def test_faulty_tours(self):
        for name, text, message in self.TOURS:
            with self.subTest(name):
                tour = self.write("tour", text)
                self.check_failure(
                    run_command(self.problem, "tour", self.output, cwd=self.directory), message
                )
                tour.unlink()

    def test_faulty_files(self):
        tour = self.write("tour", "1 2 3 4")
        self.write("short.tsp", SQUARE_PROBLEM.replace("DIMENSION: 4", "DIMENSION: 5"))
        self.write("no-section.tsp", "NAME: output\nDIMENSION: 0\nEOF")
        self.write("empty.tsp", "DIMENSION: 0\r\nNODE_COORD_SECTION\r\nEOF")
        self.write("gap.tsp", SQUARE_PROBLEM.replace("3  10.000", "7  10.000"))
        (self.directory / "latin1.txt").write_bytes(b"1 2 3 4 \xe9\n")
        cases = [
            (
                "missing tour",
                ["square.tsp", "absent.tour"],
                "absent.tour: No such file or directory",
            ),
            ("missing positions", ["absent.tsp", "tour"], "absent.tsp: No such file or directory"),
            ("a directory as tour", ["square.tsp", "."], ".: Is a directory"),
            (
                "a tour that is not ASCII",
                ["square.tsp", "latin1.txt"],
                "latin1.txt: not a text file (a byte that is not ASCII)",
            ),
            (
                "too few node lines",
                ["short.tsp", "tour"],
                "short.tsp: DIMENSION is 5 but there are 4 node lines",
            ),
            (
                "no node section",
                ["no-section.tsp", "tour"],
                "no-section.tsp: no NODE_COORD_SECTION: not a problem file as dravik writes it",
            ),
            ("no nodes", ["empty.tsp", "tour"], "empty.tsp: the problem has no nodes"),
            (
                "nodes out of turn",
                ["gap.tsp", "tour"],
                "gap.tsp: line 9: node 7 where node 3 should be",
            ),
        ]
        self.assertTrue(tour.exists())
        for name, arguments, message in cases:
            with self.subTest(name):
                self.check_failure(
                    run_command(*arguments, self.output, cwd=self.directory), message
                )

    def test_unwritable_output(self):
        output = self.directory / "absent" / "line.svg"
        run = run_command(self.problem, self.write("tour", "1 2 3 4"), output)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(
            run.stderr,
            f"dravik-tour-svg: {output}: cannot be written (No such file or directory)\n",
        )

    def test_failure_leaves_an_old_output_alone(self):
        self.output.write_text("old", encoding="ascii")
        run = run_command(self.problem, self.write("tour", "1 2 3"), self.output)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(self.output.read_text(encoding="ascii"), "old")


class CommandLine(unittest.TestCase):
    """Help and usage."""

    def test_help_names_the_three_forms(self):
        run = run_command("--help")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        self.assertTrue(run.stdout.startswith("usage: dravik-tour-svg POSITIONS TOUR OUTPUT.svg\n"))
        for form in ("TSPLIB tour", "plain list", "edge list", "linkern -o"):
            self.assertIn(form, run.stdout)

    def test_wrong_arguments(self):
        for arguments in (
            [],
            ["a.tsp", "b.tour"],
            ["a", "b", "c", "d"],
            ["--colour", "a", "b", "c"],
        ):
            with self.subTest(arguments=arguments):
                run = run_command(*arguments)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, "")
                self.assertEqual(run.stderr.count("\n"), 1)
                self.assertTrue(run.stderr.startswith("dravik-tour-svg: "))
                self.assertIn("usage: dravik-tour-svg POSITIONS TOUR OUTPUT.svg", run.stderr)


if __name__ == "__main__":
    unittest.main()
