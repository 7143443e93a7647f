/*
 * Feeds problem texts to read_problem_text and compares either the nodes or the fault message it
 * returns. Accepted texts must give points in thousandths of a unit, in file order, with the sign
 * of y as written. Refused texts are mostly SQUARE_PROBLEM with one piece replaced by
 * square_problem_with, so that a single thing is wrong in each of those.
 */
#include "tour_drawer/problem/problem_reader.h"

#include "tour_drawer/square_problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text has CR LF line ends, blanks after the count and -0.000 for y, and none of these may
// show in the result: -0.000 reads as 0 and -10.500 as -10500.
TEST(ProblemReader, DraviksFileGivesItsNodesInOrder) {
    const Outcome<std::vector<Point>> nodes = read_problem_text(SQUARE_PROBLEM, "square.tsp");
    ASSERT_TRUE(nodes.ok()) << nodes.fault_message();
    const std::vector<Point> expected = {{0, 0}, {10'000, 0}, {10'000, -10'000}, {0, -10'500}};
    EXPECT_EQ(nodes.value(), expected);
}

TEST(ProblemReader, HeadersAndEndsThatAreRead) {
    struct Case {
        std::string name;
        std::string text;
        std::vector<Point> nodes;
    };
    // The expected nodes are the written numbers times 1000: 0.5 and -0.25 become 500 and -250.
    // Without a DIMENSION line the number of nodes is not checked against anything, and reading
    // ends at the end of the text or at a line that begins with EOF.
    const std::vector<Case> cases = {
        {"no DIMENSION, no EOF",
         "NODE_COORD_SECTION\n1 1 2\n2 3 4\n",
         {{1000, 2000}, {3000, 4000}}},
        {"the key's colon apart",
         "DIMENSION : 1\nNODE_COORD_SECTION :\n1 0.5 -0.25\n",
         {{500, -250}}},
        {"lines after EOF are not read", "NODE_COORD_SECTION\n1 1 1\nEOF\n2 x y\n", {{1000, 1000}}},
        {"an EOF with more on its line",
         "NODE_COORD_SECTION\n1 1 1\nEOF here\n2 x\n",
         {{1000, 1000}}},
        {"other header lines and blank lines",
         "NAME: x\n\nCOMMENT: a: b\nNODE_COORD_SECTION\n\n1 0 0\n",
         {{0, 0}}},
        {"node numbers with a sign or zeros",
         "NODE_COORD_SECTION\n+1 0 0\n002 1 1\n",
         {{0, 0}, {1000, 1000}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Outcome<std::vector<Point>> nodes = read_problem_text(row.text, "p.tsp");
        ASSERT_TRUE(nodes.ok()) << nodes.fault_message();
        EXPECT_EQ(nodes.value(), row.nodes);
    }
}

TEST(ProblemReader, FaultsNameTheFileAndTheLine) {
    struct Case {
        std::string name;
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"too few node lines", square_problem_with("DIMENSION: 4", "DIMENSION: 5"),
         "p.tsp: DIMENSION is 5 but there are 4 node lines"},
        {"too many node lines", square_problem_with("DIMENSION: 4", "DIMENSION: 3"),
         "p.tsp: DIMENSION is 3 but there are 4 node lines"},
        {"one node line", "DIMENSION: 2\nNODE_COORD_SECTION\n1 0.000 0.000\nEOF",
         "p.tsp: DIMENSION is 2 but there is 1 node line"},
        {"no node section", "NAME: output\nDIMENSION: 0\nEOF",
         "p.tsp: no NODE_COORD_SECTION: not a problem file as dravik writes it"},
        {"an empty file", "",
         "p.tsp: no NODE_COORD_SECTION: not a problem file as dravik writes it"},
        {"no nodes", "DIMENSION: 0\r\nNODE_COORD_SECTION\r\nEOF",
         "p.tsp: the problem has no nodes"},
        {"nodes out of turn", square_problem_with("3  10.000", "7  10.000"),
         "p.tsp: line 9: node 7 where node 3 should be"},
        {"a line of two fields", square_problem_with("3  10.000 -10.000", "3  10.000"),
         "p.tsp: line 9: not a node line 'number x y'"},
        {"a node number that is none", square_problem_with("2  10.000", "two  10.000"),
         "p.tsp: line 8: 'two' is not a node number"},
        {"a coordinate that is none", square_problem_with("-10.500", "-10,5"),
         "p.tsp: line 10: '-10,5' is not a coordinate"},
        {"a coordinate of four decimals", square_problem_with("10.000 -10.000", "10.0625 -10.000"),
         "p.tsp: line 9: '10.0625' is not a coordinate of at most three decimals, as dravik "
         "writes them"},
        {"a coordinate with an exponent", square_problem_with("-10.500", "-1.05e1"),
         "p.tsp: line 10: '-1.05e1' is not a coordinate of at most three decimals, as dravik "
         "writes them"},
        {"a coordinate too large for the exact count",
         square_problem_with("-10.500", "-1000000000000000.000"),
         "p.tsp: line 10: '-1000000000000000.000' is too large a coordinate: the crossings are "
         "counted exactly below 1000000000000000 in magnitude"},
        {"a dimension that is no number", square_problem_with("DIMENSION: 4", "DIMENSION: four"),
         "p.tsp: line 4: 'four' is not a node count"},
        {"a dimension of two words", "DIMENSION: 4 5\nNODE_COORD_SECTION\n1 0 0\n",
         "p.tsp: line 1: '4 5' is not a node count"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Outcome<std::vector<Point>> nodes = read_problem_text(row.text, "p.tsp");
        ASSERT_FALSE(nodes.ok());
        // The whole message is compared, so a change of wording in the reader needs the same
        // change in the table.
        EXPECT_EQ(nodes.fault_message(), row.fault);
    }
}

}  // namespace
