/*
 * Feeds tour texts to read_tour_text and checks the order or the fault that comes back. The reader
 * tells three forms apart by their content: a plain list of nodes, a TSPLIB tour with a
 * TOUR_SECTION, and an edge list as linkern writes it. Lists and TSPLIB tours number the nodes
 * from 1 and edge lists from 0, while the order returned counts from 0 for all three. The number
 * of nodes is passed in, since a tour must fit the positions it is drawn with.
 */
#include "tour_drawer/tour/tour_reader.h"

#include "tour_drawer/square_problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tours of a problem of four nodes.
constexpr std::size_t NODES = 4;

// The last member has a default, so a row gives a node count just where it differs from NODES.
struct FormCase {
    std::string name;
    std::string text;
    TourOrder order;  // numbered from 0
    std::size_t nodes = NODES;
};

TEST(TourReader, EveryFormGivesItsOrder) {
    // In a list, "2 3 4 1 -1" becomes {1, 2, 3, 0}: one is taken off each number, and -1 ends the
    // tour. An edge list is followed from its first edge in the direction written. With the edges
    // 2-1, 0-3, 0-1 and 2-3 the order starts 2, 1, goes on to 0, the other neighbour of 1, and
    // then to 3, whose edge to 2 closes the loop. An edge list is known by a first line of two
    // equal fields with lines of three fields after it.
    const std::vector<FormCase> cases = {
        {"plain list, one a line", "1\n2\n3\n4\n", {0, 1, 2, 3}},
        {"plain list on one line, ended by -1", "2 3 4 1 -1\n", {1, 2, 3, 0}},
        {"plain list with CR LF", "1\r\n4\r\n3\r\n2\r\n", {0, 3, 2, 1}},
        {"plain list ended by EOF, more after it", "4 3\n2 1\nEOF\nx y\n", {3, 2, 1, 0}},
        {"plain list of numbers with a sign or zeros", "+1 02 3 0004", {0, 1, 2, 3}},
        {"TSPLIB tour",
         "NAME : square.4.tour\nCOMMENT : Length = 41\nTYPE : TOUR\nDIMENSION : 4\n"
         "TOUR_SECTION\n1\n2\n3\n4\n-1\nEOF\n",
         {0, 1, 2, 3}},
        {"TSPLIB tour, keys without blanks",
         "TYPE: TOUR\nDIMENSION: 4\nTOUR_SECTION\n3 2 1 4 -1\n",
         {2, 1, 0, 3}},
        {"TSPLIB tour without a header", "TOUR_SECTION\n4 1 2 3\n", {3, 0, 1, 2}},
        {"linkern edge list", "4 4\n0 1 10\n1 2 10\n2 3 10\n3 0 11\n", {0, 1, 2, 3}},
        {"edge list, edges turned and out of order",
         "4 4\n2 1 10\n0 3 11\n0 1 10\n2 3 10\n",
         {2, 1, 0, 3}},
        // Two fields and then three, as an edge list has, but not the
        // first line of one: the two fields differ.
        {"plain list of two nodes and then three", "1 2\n3 4 5\n", {0, 1, 2, 3, 4}, 5},
    };
    for (const FormCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Outcome<TourOrder> tour = read_tour_text(row.text, "tour", row.nodes);
        ASSERT_TRUE(tour.ok()) << tour.fault_message();
        EXPECT_EQ(tour.value(), row.order);
    }
}

struct FaultCase {
    std::string name;
    std::string text;
    std::string fault;
    std::size_t nodes = NODES;
};

TEST(TourReader, FaultsNameTheFileAndWhatIsWrong) {
    const std::vector<FaultCase> cases = {
        {"a node twice", "1 2 2 3 4",
         "tour: node 2 is visited twice: a tour visits every node exactly once"},
        {"a node left out", "1 2 3", "tour: the tour visits 3 of the 4 nodes (node 4 is missing)"},
        {"the first node left out", "4 3 2",
         "tour: the tour visits 3 of the 4 nodes (node 1 is missing)"},
        {"a node beyond the last", "1 2 3 5",
         "tour: node 5 is out of range (the nodes are numbered 1 to 4)"},
        {"node 0 in a plain list", "0 1 2 3",
         "tour: node 0 is out of range (the nodes are numbered 1 to 4)"},
        {"a negative node", "1 2 -3 4",
         "tour: node -3 is out of range (the nodes are numbered 1 to 4)"},
        {"not a number", "1 2 x 4", "tour: line 1: 'x' is not a node number"},
        {"not a number, after one out of range", "9\n1 2 x 4",
         "tour: line 2: 'x' is not a node number"},
        {"an empty file", "", "tour: the tour visits 0 of the 4 nodes (node 1 is missing)"},
        {"an empty file for one node", "",
         "tour: the tour visits 0 of the 1 node (node 1 is missing)", 1},
        {"a TSPLIB tour of another problem",
         "TYPE : TOUR\nDIMENSION : 5\nTOUR_SECTION\n1 2 3 4 5 -1\n",
         "tour: a tour of 5 nodes, for another problem: the positions have 4"},
        {"a TSPLIB tour of one node", "TYPE : TOUR\nDIMENSION : 1\nTOUR_SECTION\n1 -1\n",
         "tour: a tour of 1 node, for another problem: the positions have 4"},
        {"a TSPLIB file that is no tour", "TYPE : TSP\nDIMENSION : 4\nTOUR_SECTION\n1 2 3 4 -1\n",
         "tour: line 1: TYPE is TSP, not TOUR"},
        {"a TSPLIB tour whose dimension is no number",
         "TYPE : TOUR\nDIMENSION : four\nTOUR_SECTION\n1 2 3 4 -1\n",
         "tour: line 2: 'four' is not a node count"},
        {"a TSPLIB tour with a node twice", "TOUR_SECTION\n1 2 3 3\n-1\n",
         "tour: node 3 is visited twice: a tour visits every node exactly once"},
        {"a TSPLIB tour with a field that is no number", "TOUR_SECTION\n1\n2\nthree\n4\n-1\n",
         "tour: line 4: 'three' is not a node number"},
        {"an edge list of another problem", "5 5\n0 1 1\n1 2 1\n2 3 1\n3 4 1\n4 0 1\n",
         "tour: a tour of 5 nodes, for another problem: the positions have 4"},
        {"an edge list with a node out of range", "4 4\n0 1 1\n1 2 1\n2 4 1\n4 0 1\n",
         "tour: line 4: node 4 is out of range (an edge list numbers the nodes 0 to 3)"},
        {"an edge list with a negative node", "4 4\n0 1 1\n1 2 1\n2 -3 1\n3 0 1\n",
         "tour: line 4: node -3 is out of range (an edge list numbers the nodes 0 to 3)"},
        {"an edge list of two loops", "4 4\n0 1 1\n1 0 1\n2 3 1\n3 2 1\n",
         "tour: the edges make more than one loop (the first one has 2 nodes)"},
        {"an edge list with a node in three edges", "4 4\n0 1 1\n1 2 1\n1 3 1\n3 0 1\n",
         "tour: node 1 is in 3 edges: the tour does not visit every node exactly once"},
        {"an edge list with a node in one edge", "4 4\n0 1 1\n1 2 1\n2 3 1\n3 1 1\n",
         "tour: node 0 is in 1 edge: the tour does not visit every node exactly once"},
        {"an edge list with an edge missing", "4 4\n0 1 1\n1 2 1\n2 3 1\n",
         "tour: the first line announces 4 edges but 3 follow"},
        {"an edge list with one edge", "4 4\n0 1 1\n",
         "tour: the first line announces 4 edges but 1 follows"},
        {"an edge list of one node with two edges", "1 1\n0 0 0\n0 0 0\n",
         "tour: the first line announces 1 edge but 2 follow", 1},
        {"an edge list with a loop on one node", "4 4\n0 1 1\n1 1 0\n2 3 1\n3 0 1\n",
         "tour: line 3: an edge from node 1 to itself"},
        {"an edge list with a length that is no number", "4 4\n0 1 1\n1 2 x\n2 3 1\n3 0 1\n",
         "tour: line 3: 'x' is not an edge length"},
        {"an edge list with a node that is no number", "4 4\n0 1 1\n1 b 1\n2 3 1\n3 0 1\n",
         "tour: line 3: 'b' is not a node number"},
        {"an edge list whose counts are no numbers", "four four\n0 1 1\n1 2 1\n2 3 1\n3 0 1\n",
         "tour: line 1: 'four' is not a node count"},
        {"a first line of two equal fields alone is a plain list", "4 4\n",
         "tour: node 4 is visited twice: a tour visits every node exactly once"},
        {"the problem itself", SQUARE_PROBLEM, "tour: a problem file, not a tour"},
        {"a problem's section below a tour", "TOUR_SECTION\n1 2 3 4\n-1\nNODE_COORD_SECTION\n",
         "tour: a problem file, not a tour"},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The name "tour" passed here is the prefix of the expected messages.
        const Outcome<TourOrder> tour = read_tour_text(row.text, "tour", row.nodes);
        // A text accepted by mistake ends the test here, before fault_message is asked for, and
        // the rows after it are not run.
        ASSERT_FALSE(tour.ok());
        EXPECT_EQ(tour.fault_message(), row.fault);
    }
}

}  // namespace
