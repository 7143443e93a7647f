// dravik-tour-svg run as a command, as a user runs it: the solvers' real
// tours of the example, the three forms, the faults and the command line,
// with their exit statuses and the lines on standard error.

#include "support/gnu_texts.h"
#include "support/program_run.h"
#include "tour_drawer/square_problem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string EXAMPLES = std::string(DRAVIK_SOURCE_DIR) + "/examples/";
// Must stay below EXAMPLES: constants of one source are initialised in the order of their
// definitions, and this one is built from the other.
const std::string HEART_PROBLEM = EXAMPLES + "heart.positions.tsp";
const std::string USAGE = "Usage: dravik-tour-svg [OPTION]... POSITIONS TOUR OUTPUT.svg";

using Vertex = std::pair<double, double>;

ProgramResult run_drawer(const std::string& directory, const std::vector<std::string>& arguments,
                         RunOptions options = {}) {
    // The options are a copy, so naming the drawer's binary here leaves the caller's object as it
    // was.
    options.binary = DRAVIK_TOUR_SVG;
    return run_dravik(directory, arguments, options);
}

// The vertices of the one polygon of a drawing, in order.
std::vector<Vertex> polygon_points(const std::string& svg) {
    const std::string start = "<polygon ";
    // The two searches also agree when there is no polygon at all, since both give npos; the
    // missing points are then caught below.
    EXPECT_EQ(svg.find(start), svg.rfind(start)) << "more than one polygon";
    const std::size_t points = svg.find("points=\"", svg.find(start));
    if (points == std::string::npos) {
        ADD_FAILURE() << "no polygon points in " << svg.substr(0, 200);
        return {};
    }
    // The 8 skips `points="`, and the text runs to the closing quote. Extraction with >> then
    // splits it at blanks into pairs such as "10,10.5".
    std::istringstream text(svg.substr(points + 8, svg.find('"', points + 8) - points - 8));
    std::vector<Vertex> vertices;
    for (std::string pair; text >> pair;) {
        const std::size_t comma = pair.find(',');
        vertices.emplace_back(std::strtod(pair.substr(0, comma).c_str(), nullptr),
                              std::strtod(pair.substr(comma + 1).c_str(), nullptr));
    }
    return vertices;
}

// The (x, y) of each node line of a problem file, read without the drawer.
std::map<int, Vertex> problem_nodes(const std::string& path) {
    std::istringstream text(read_file(path));
    std::map<int, Vertex> nodes;
    bool in_section = false;
    for (std::string line; std::getline(text, line);) {
        // A reverse search limited to position 0 can match only at the start of the line, which
        // makes this a test for a prefix.
        if (line.rfind("NODE_COORD_SECTION", 0) == 0) {
            in_section = true;
        } else if (line.rfind("EOF", 0) == 0) {
            break;
        } else if (in_section) {
            int number = 0;
            double x = 0;
            double y = 0;
            // The format skips the blanks that pad the coordinates and stops before a carriage
            // return, so lines ended by CR LF need no treatment. A line that does not give all
            // three values is passed over.
            if (std::sscanf(line.c_str(), "%d %lf %lf", &number, &x, &y) == 3) {
                nodes[number] = {x, y};
            }
        }
    }
    return nodes;
}

double distance(const Vertex& a, const Vertex& b) {
    return std::hypot(a.first - b.first, a.second - b.second);
}

// The TSPLIB EUC_2D length of the closed line through the vertices, each
// edge rounded, as the solvers count it.
long euc_2d_length(const std::vector<Vertex>& vertices) {
    long length = 0;
    // The modulus joins the last vertex to the first. For the square problem the edges are 10, 10,
    // 10.012 and 10.5, which round to 10, 10, 10 and 11, a length of 41.
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        length += std::lround(
            std::floor(distance(vertices[index], vertices[(index + 1) % vertices.size()]) + 0.5));
    }
    return length;
}

// The quality line for a closed line through the vertices without
// crossings, its length computed here.
std::string quality_line(const std::vector<Vertex>& vertices, const std::string& crossings) {
    // Unlike euc_2d_length, this sums the edges unrounded and rounds only the total, to one
    // decimal: the square's 40.512 is printed as 40.5.
    double length = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        length += distance(vertices[index], vertices[(index + 1) % vertices.size()]);
    }
    char text[128];
    std::snprintf(text, sizeof text, "dravik-tour-svg: %zu nodes, length %.1f, %s\n",
                  vertices.size(), length, crossings.c_str());
    return text;
}

// Holds the example's nodes as read by problem_nodes, so each test only has to work out the order
// in which a tour file visits them and pass it to check_drawing.
class RealSolverTours : public ::testing::Test {
  protected:
    // Draws the tour through the example's problem; checks that the line
    // visits the nodes of `order` (numbered from 1), y negated, that its
    // EUC_2D length is the solver's, and the report on standard error.
    void check_drawing(const std::string& tour, const std::vector<int>& order, long solver_length) {
        const ProgramResult run = run_drawer(scratch_.path(), {HEART_PROBLEM, tour, "line.svg"});
        // A failed ASSERT leaves only this function. The tests call it as their last step, so
        // nothing runs on after a failure here.
        ASSERT_EQ(run.exit_status, 0) << run.error_output;
        EXPECT_EQ(run.output, "");
        const std::vector<Vertex> points = polygon_points(read_file(scratch_.file("line.svg")));
        // Both sizes are checked before the loop, which indexes the two vectors side by side.
        ASSERT_EQ(points.size(), nodes_.size());
        ASSERT_EQ(order.size(), nodes_.size());
        for (std::size_t index = 0; index < order.size(); ++index) {
            // A node number that the problem lacks makes at() throw, which fails the test instead
            // of comparing with an invented point.
            const Vertex& node = nodes_.at(order[index]);
            ASSERT_EQ(points[index], Vertex(node.first, -node.second))
                << "vertex " << index << ", node " << order[index];
        }
        // A negative length means that no solver made the order. Such a line may well cross
        // itself, so neither its length nor its crossings are checked.
        if (solver_length >= 0) {
            EXPECT_EQ(euc_2d_length(points), solver_length);
            // A solver's good tour has no crossing: a 2-opt move would
            // shorten it.
            EXPECT_EQ(run.error_output, quality_line(points, "0 crossings"));
        }
    }

    ScratchDirectory scratch_;
    const std::map<int, Vertex> nodes_ = problem_nodes(HEART_PROBLEM);
};

TEST_F(RealSolverTours, LkhTour) {
    const std::string tour = read_file(EXAMPLES + "heart.lkh.tour");
    // The 9 is the size of "Length = ", and stol stops at the first character after the digits.
    // The check thus uses the length that the tour file itself states.
    const long length = std::stol(tour.substr(tour.find("Length = ") + 9));
    // The 12 steps over the word TOUR_SECTION; the node numbers follow, up to the -1 that ends
    // them.
    std::istringstream fields(tour.substr(tour.find("TOUR_SECTION") + 12));
    std::vector<int> order;
    for (int node = 0; fields >> node && node != -1;) {
        order.push_back(node);
    }
    check_drawing(EXAMPLES + "heart.lkh.tour", order, length);
}

TEST_F(RealSolverTours, LinkernEdgeList) {
    std::istringstream lines(read_file(EXAMPLES + "heart.linkern.tour"));
    int nodes = 0;
    int edges = 0;
    lines >> nodes >> edges;
    std::vector<int> order;
    long length = 0;
    int previous_end = -1;
    for (int a = 0, b = 0, edge_length = 0; lines >> a >> b >> edge_length;) {
        // linkern's edges follow each other: each b is the next a.
        ASSERT_TRUE(previous_end < 0 || previous_end == a);
        previous_end = b;
        // The edge list numbers nodes from 0 and the problem file from 1, so edge "0 1" starts at
        // node 1.
        order.push_back(a + 1);
        length += edge_length;
    }
    // The first line of the file announces the number of edges; a list cut short or a line that
    // does not parse shows up here.
    ASSERT_EQ(order.size(), static_cast<std::size_t>(edges));
    // The last edge must lead back to the first node. previous_end counts from 0 and order from 1,
    // hence the added one.
    ASSERT_EQ(previous_end + 1, order.front());
    check_drawing(EXAMPLES + "heart.linkern.tour", order, length);
}

TEST_F(RealSolverTours, PlainIdentityList) {
    std::string text;
    std::vector<int> order;
    // The problem's nodes are numbered from 1 without gaps, so counting up to the size of the map
    // names each of them once.
    for (int node = 1; node <= static_cast<int>(nodes_.size()); ++node) {
        text += std::to_string(node) + "\n";
        order.push_back(node);
    }
    write_file(scratch_.file("order.txt"), text);
    check_drawing(scratch_.file("order.txt"), order, -1);
}

// A scratch directory holding the four-node problem as square.tsp.
class SquareDirectory : public ::testing::Test {
  protected:
    SquareDirectory() {
        write_file(scratch_.file("square.tsp"), SQUARE_PROBLEM);
    }

    // Draws the tour `text` through the square into line.svg.
    ProgramResult draw(const std::string& text, std::vector<std::string> options = {}) {
        // The fixed name matters to the failure tests, whose expected messages begin with "tour:".
        write_file(scratch_.file("tour"), text);
        // The operands are relative names, which works because the program is run in the scratch
        // directory. The options come before them.
        options.insert(options.end(), {"square.tsp", "tour", "line.svg"});
        return run_drawer(scratch_.path(), options);
    }

    [[nodiscard]] std::string drawing() const {
        return read_file(scratch_.file("line.svg"));
    }

    ScratchDirectory scratch_;
};

// The points as the drawing has them: y is the negated second coordinate of the problem file,
// where node 4 stands at -10.500. The odd 10.5 makes the box higher than wide, so that swapped
// axes would show.
const std::map<int, Vertex> SQUARE_POINTS = {
    {1, {0, 0}}, {2, {10, 0}}, {3, {10, 10}}, {4, {0, 10.5}}};

using TourForms = SquareDirectory;

TEST_F(TourForms, EveryFormGivesTheSameLine) {
    struct Case {
        std::string name;
        std::string text;
        std::vector<int> order;
    };
    // The order expected for an edge list starts with the first edge as written. In the last case
    // "2 1" comes first, then 0 and 3 follow through edges found further down and turned where
    // needed: 2, 1, 0, 3, which are nodes 3, 2, 1, 4 when counted from 1.
    const std::vector<Case> cases = {
        {"plain list, one a line", "1\n2\n3\n4\n", {1, 2, 3, 4}},
        {"plain list on one line, ended by -1", "2 3 4 1 -1\n", {2, 3, 4, 1}},
        {"plain list with CR LF", "1\r\n4\r\n3\r\n2\r\n", {1, 4, 3, 2}},
        {"TSPLIB tour",
         "NAME : square.4.tour\nCOMMENT : Length = 41\nTYPE : TOUR\nDIMENSION : 4\n"
         "TOUR_SECTION\n1\n2\n3\n4\n-1\nEOF\n",
         {1, 2, 3, 4}},
        {"TSPLIB tour, keys without blanks",
         "TYPE: TOUR\nDIMENSION: 4\nTOUR_SECTION\n3 2 1 4 -1\n",
         {3, 2, 1, 4}},
        {"linkern edge list", "4 4\n0 1 10\n1 2 10\n2 3 10\n3 0 11\n", {1, 2, 3, 4}},
        {"edge list, edges turned and out of order",
         "4 4\n2 1 10\n0 3 11\n0 1 10\n2 3 10\n",
         {3, 2, 1, 4}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const ProgramResult run = draw(row.text);
        EXPECT_EQ(run.exit_status, 0);
        // The vertices are compared as a sequence, so the starting node and the direction must
        // agree with the file too, not just the closed line.
        std::vector<Vertex> expected;
        for (const int node : row.order) {
            expected.push_back(SQUARE_POINTS.at(node));
        }
        EXPECT_EQ(polygon_points(drawing()), expected);
        EXPECT_EQ(run.error_output, quality_line(expected, "0 crossings"));
    }
}

TEST_F(TourForms, TheDrawingFramesTheLine) {
    // The points span 10 by 10.5. A margin of 0.21 on each side gives a view box of 10.42 by
    // 10.92; the longer side becomes 1000 pixels and the other 1000 * 10.42 / 10.92 = 954.212.
    ASSERT_EQ(draw("1 2 3 4").exit_status, 0);
    const std::string svg = drawing();
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"954.212\" "
                       "height=\"1000\" viewBox=\"-0.210 -0.210 10.420 10.920\">"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("fill=\"none\""), std::string::npos);
}

TEST_F(TourForms, CrossingsAreReported) {
    // This order runs along both diagonals, from node 1 to 3 and from 2 to 4, and they cross once.
    // The expected text also fixes the singular "1 crossing".
    const ProgramResult run = draw("1 3 2 4");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.error_output, quality_line({{0, 0}, {10, 10}, {10, 0}, {0, 10.5}}, "1 crossing"));
}

TEST_F(TourForms, StrokeWidthAndPictureWidth) {
    ASSERT_EQ(draw("1 2 3 4", {"--stroke-width=0.5", "--width=300"}).exit_status, 0);
    const std::string svg = drawing();
    // The height follows from the view box: 300 * 10.92 / 10.42 = 314.395. The blank before
    // `width` keeps the search from matching inside `stroke-width`.
    EXPECT_NE(svg.find(" width=\"300\" height=\"314.395\" viewBox="), std::string::npos) << svg;
    EXPECT_NE(svg.find(" stroke-width=\"0.5\" "), std::string::npos) << svg;
}

TEST_F(TourForms, TheOutputIsReplacedAndNothingElseIsLeft) {
    write_file(scratch_.file("line.svg"), "old");
    ASSERT_EQ(draw("1 2 3 4").exit_status, 0);
    EXPECT_EQ(drawing().rfind("<svg ", 0), 0U);
    // The complete list of names is compared, so a temporary file left beside the output would
    // fail the test.
    EXPECT_EQ(directory_names(scratch_.path()),
              (std::vector<std::string>{"line.svg", "square.tsp", "tour"}));
}

TEST_F(TourForms, AnOutputThatIsALinkStaysALink) {
    write_file(scratch_.file("target.svg"), "old");
    // The link's target is a relative name, resolved from the directory that holds the link.
    ASSERT_EQ(::symlink("target.svg", scratch_.file("line.svg").c_str()), 0);
    ASSERT_EQ(draw("1 2 3 4").exit_status, 0);
    struct stat status {};
    // lstat describes the link itself; stat would follow it, and the S_ISLNK check could not hold.
    ASSERT_EQ(::lstat(scratch_.file("line.svg").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // The new drawing must have gone through the link into the file that it names.
    EXPECT_EQ(read_file(scratch_.file("target.svg")).rfind("<svg ", 0), 0U);
}

TEST_F(TourForms, DashWritesTheDrawingToStandardOutput) {
    write_file(scratch_.file("tour"), "1 2 3 4");
    const ProgramResult run = run_drawer(scratch_.path(), {"square.tsp", "tour", "-"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(polygon_points(run.output).size(), 4U);
    // The drawing starts at the first byte of standard output; the report goes to standard error
    // and must not mix with it.
    EXPECT_EQ(run.output.rfind("<svg ", 0), 0U);
    EXPECT_EQ(run.error_output,
              quality_line({{0, 0}, {10, 0}, {10, 10}, {0, 10.5}}, "0 crossings"));
    // The dash must not be taken as a file name: no file called "-" appears.
    EXPECT_EQ(directory_names(scratch_.path()), (std::vector<std::string>{"square.tsp", "tour"}));
}

TEST_F(TourForms, AReaderOfStandardOutputThatWentAway) {
    write_file(scratch_.file("tour"), "1 2 3 4");
    RunOptions options;
    options.output_reader_gone = true;
    const ProgramResult run = run_drawer(scratch_.path(), {"square.tsp", "tour", "-"}, options);
    // An exit status of 1 with a message means that the program outlived the failed write. Killed
    // by SIGPIPE, it could have reported nothing.
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.error_output,
              "dravik-tour-svg: standard output: cannot be written (Broken pipe)\n");
}

TEST_F(TourForms, AScaledProblemIsDrawnAtTheDrawingsSize) {
    // Both unscaled runs must come before square.tsp is overwritten below. The drawing is kept in
    // a string because later runs replace line.svg. The order 1 3 2 4 has a crossing, so its count
    // is compared as well.
    ASSERT_EQ(draw("1 3 2 4").exit_status, 0);
    const std::string unscaled = drawing();
    const ProgramResult unscaled_run = draw("1 3 2 4");
    // What dravik --scale=1000 writes for the same drawing.
    write_file(scratch_.file("square.tsp"),
               "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: 4      \r\n"
               "EDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n"
               "1   0.000  -0.000\r\n2 10000.000  -0.000\r\n3 10000.000 -10000.000\r\n"
               "4   0.000 -10500.000\r\nEOF");
    for (const std::vector<std::string>& option :
         {std::vector<std::string>{"-s", "1000"}, std::vector<std::string>{"--scale=1000"}}) {
        SCOPED_TRACE(option[0]);
        const ProgramResult run = draw("1 3 2 4", option);
        EXPECT_EQ(run.exit_status, 0);
        // The drawings must agree byte for byte: a coordinate of 10000.000 divided by the factor
        // has to print just as 10.000 does.
        EXPECT_EQ(drawing(), unscaled);
        EXPECT_EQ(run.error_output, unscaled_run.error_output);
    }
}

// The text of `name`="..." in the root or the polygon of a drawing.
std::string attribute(const std::string& svg, const std::string& name) {
    // The blank before the name keeps "width" from being found inside "stroke-width". The first
    // match in the text is the one returned.
    const std::size_t start = svg.find(" " + name + "=\"");
    if (start == std::string::npos) {
        ADD_FAILURE() << "no " << name << " in " << svg.substr(0, 200);
        return "";
    }
    // The 3 counts the blank before the name and the `="` after it.
    const std::size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

// The example as dravik --scale=1000 writes it: every coordinate's point
// moved three places.
std::string thousand_times(const std::string& problem) {
    std::istringstream lines(problem);
    std::string scaled;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string number;
        std::string x;
        std::string y;
        // Only a line that holds a point and has three fields is rewritten; header lines without a
        // point pass through unchanged.
        if (line.find('.') != std::string::npos && fields >> number >> x >> y) {
            for (std::string* value : {&x, &y}) {
                // Dropping the point multiplies by a thousand only because the coordinates have
                // exactly three decimals: "12.345" becomes "12345" and then "12345.000". A value
                // such as "0.500" gets a leading zero, "0500.000", which reads as the same number.
                value->erase(value->find('.'), 1);
                *value += ".000";
            }
            // Extraction dropped the carriage return as white space, so it is put back here. Lines
            // passed through unchanged still hold theirs.
            line = number + " " + x + " " + y + "\r";
        }
        scaled += line + "\n";
    }
    return scaled;
}

// A problem written by dravik --scale=1000 and drawn without -s renders as
// the drawing's own problem does: the same pixels, the view box and the
// line a thousand times larger; standard error says that the length is in
// the problem's units and names the factor. With -s 1000 all is as
// unscaled.
TEST(ScaledProblem, DrawnWithoutItsFactorGivesTheSamePicture) {
    const ScratchDirectory scratch;
    write_file(scratch.file("scaled.tsp"), thousand_times(read_file(HEART_PROBLEM)));
    const std::string tour = EXAMPLES + "heart.lkh.tour";
    // Three runs with the same tour: the original problem, the enlarged one without its factor,
    // and the enlarged one with it. The first is the standard for the other two.
    const ProgramResult drawn = run_drawer(scratch.path(), {HEART_PROBLEM, tour, "drawn.svg"});
    const ProgramResult scaled = run_drawer(scratch.path(), {"scaled.tsp", tour, "scaled.svg"});
    const ProgramResult told =
        run_drawer(scratch.path(), {"-s", "1000", "scaled.tsp", tour, "told.svg"});
    ASSERT_EQ(drawn.exit_status, 0);
    ASSERT_EQ(scaled.exit_status, 0) << scaled.error_output;
    ASSERT_EQ(told.exit_status, 0);
    const std::string drawing = read_file(scratch.file("drawn.svg"));
    const std::string scaled_drawing = read_file(scratch.file("scaled.svg"));
    // Told the factor, the drawer must give the same bytes and the same report as for the original
    // problem.
    EXPECT_EQ(read_file(scratch.file("told.svg")), drawing);
    EXPECT_EQ(told.error_output, drawn.error_output);

    EXPECT_EQ(attribute(drawing, "width"), "1000");
    EXPECT_EQ(attribute(scaled_drawing, "width"), "1000");
    EXPECT_EQ(attribute(scaled_drawing, "height"), attribute(drawing, "height"));
    EXPECT_EQ(attribute(drawing, "stroke-width"), "0.957");
    // The stroke grows by the same factor as the view box while the size in pixels stays, so the
    // line looks equally thick in both pictures.
    EXPECT_EQ(attribute(scaled_drawing, "stroke-width"), "957");
    std::istringstream box(attribute(drawing, "viewBox"));
    std::istringstream scaled_box(attribute(scaled_drawing, "viewBox"));
    int values = 0;
    // Each rounding is off by at most 0.0005, so two of them make 0.001, which times 1000 is the
    // 1.0 allowed.
    for (double value = 0, scaled_value = 0; box >> value && scaled_box >> scaled_value;) {
        // The margins are rounded to thousandths: the width and height hold
        // two roundings.
        EXPECT_NEAR(scaled_value, 1000 * value, 1.0);
        ++values;
    }
    // The loop stops as soon as either box runs out of numbers; without this count, an empty or
    // short view box would pass unnoticed.
    EXPECT_EQ(values, 4);

    // The two lengths are one value at two scales: 18703778.5 divided by 1000 is 18703.7785,
    // printed as 18703.8.
    EXPECT_EQ(drawn.error_output, "dravik-tour-svg: 2831 nodes, length 18703.8, 0 crossings\n");
    EXPECT_EQ(scaled.error_output,
              "dravik-tour-svg: 2831 nodes, length 18703778.5, 0 crossings\n"
              "dravik-tour-svg: the dots stand about 9573 units apart (spread evenly over their "
              "box), as after dravik --scale=1000: the length is in the problem's units; -s 1000 "
              "tells it, and draws the line, in the drawing's\n");
}

// Tests that a faulty run reports one line and leaves no drawing. The scratch directory is new for
// each test but shared by the rows of a table, so a row that wrongly wrote line.svg makes the rows
// after it fail too.
class Failures : public SquareDirectory {
  protected:
    // Checks the status, the one line on standard error, and that nothing
    // was written.
    void check_failure(const ProgramResult& run, const std::string& message) {
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.output, "");
        // The whole of standard error is compared, so a second line or a quality line would fail
        // as well.
        EXPECT_EQ(run.error_output, "dravik-tour-svg: " + message + "\n");
        EXPECT_FALSE(file_exists(scratch_.file("line.svg")));
    }
};

TEST_F(Failures, FaultyTours) {
    struct Case {
        std::string name;
        std::string text;
        std::string message;
    };
    // Some rows have more than one fault, and the message fixes which is told. "1 2 3 5" both
    // leaves out node 4 and names a node 5, and the range is reported; "1 2 2 3 4" has one entry
    // too many, and the repeated node is reported.
    const std::vector<Case> cases = {
        {"a node twice", "1 2 2 3 4",
         "tour: node 2 is visited twice: a tour visits every node exactly once"},
        {"a node left out", "1 2 3", "tour: the tour visits 3 of the 4 nodes (node 4 is missing)"},
        {"a node beyond the last", "1 2 3 5",
         "tour: node 5 is out of range (the nodes are numbered 1 to 4)"},
        {"not a number", "1 2 x 4", "tour: line 1: 'x' is not a node number"},
        {"an empty file", "", "tour: the tour visits 0 of the 4 nodes (node 1 is missing)"},
        {"a TSPLIB tour of another problem",
         "TYPE : TOUR\nDIMENSION : 5\nTOUR_SECTION\n1 2 3 4 5 -1\n",
         "tour: a tour of 5 nodes, for another problem: the positions have 4"},
        {"a TSPLIB file that is no tour", "TYPE : TSP\nDIMENSION : 4\nTOUR_SECTION\n1 2 3 4 -1\n",
         "tour: line 1: TYPE is TSP, not TOUR"},
        {"an edge list of two loops", "4 4\n0 1 1\n1 0 1\n2 3 1\n3 2 1\n",
         "tour: the edges make more than one loop (the first one has 2 nodes)"},
        {"an edge list with an edge missing", "4 4\n0 1 1\n1 2 1\n2 3 1\n",
         "tour: the first line announces 4 edges but 3 follow"},
        {"the problem itself", SQUARE_PROBLEM, "tour: a problem file, not a tour"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        check_failure(draw(row.text), row.message);
    }
}

TEST_F(Failures, FaultyFiles) {
    // The rows below name their own input files, so the tour is written directly and not through
    // draw.
    write_file(scratch_.file("tour"), "1 2 3 4");
    write_file(scratch_.file("short.tsp"), square_problem_with("DIMENSION: 4", "DIMENSION: 5"));
    write_file(scratch_.file("no-section.tsp"), "NAME: output\nDIMENSION: 0\nEOF");
    write_file(scratch_.file("empty.tsp"), "DIMENSION: 0\r\nNODE_COORD_SECTION\r\nEOF");
    write_file(scratch_.file("gap.tsp"), square_problem_with("3  10.000", "7  10.000"));
    // The number has 17 digits before its point, well beyond the limit of 1000000000000000 that
    // the message names.
    write_file(scratch_.file("huge.tsp"), square_problem_with("-10.500", "-12345678901234567.000"));
    write_file(scratch_.file("latin1.txt"), "1 2 3 4 \xe9\n");
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing tour", {"square.tsp", "absent.tour"}, "absent.tour: No such file or directory"},
        {"missing positions", {"absent.tsp", "tour"}, "absent.tsp: No such file or directory"},
        {"a directory as tour", {"square.tsp", "."}, ".: Is a directory"},
        {"a tour that is not ASCII",
         {"square.tsp", "latin1.txt"},
         "latin1.txt: not a text file (a byte that is not ASCII)"},
        {"too few node lines",
         {"short.tsp", "tour"},
         "short.tsp: DIMENSION is 5 but there are 4 node lines"},
        {"no node section",
         {"no-section.tsp", "tour"},
         "no-section.tsp: no NODE_COORD_SECTION: not a problem file as dravik writes it"},
        {"no nodes", {"empty.tsp", "tour"}, "empty.tsp: the problem has no nodes"},
        {"nodes out of turn",
         {"gap.tsp", "tour"},
         "gap.tsp: line 9: node 7 where node 3 should be"},
        {"a coordinate too large for the exact count",
         {"huge.tsp", "tour"},
         "huge.tsp: line 10: '-12345678901234567.000' is too large a coordinate: the crossings "
         "are counted exactly below 1000000000000000 in magnitude"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The row is const, so its operands are copied before the output name is added.
        std::vector<std::string> arguments = row.arguments;
        arguments.emplace_back("line.svg");
        check_failure(run_drawer(scratch_.path(), arguments), row.message);
    }
}

TEST_F(Failures, AnOutputThatCannotBeWritten) {
    write_file(scratch_.file("tour"), "1 2 3 4");
    // Both inputs are good here, so the missing directory of the output is the only fault; the
    // drawer must report it and not create the directory.
    const ProgramResult run =
        run_drawer(scratch_.path(), {"square.tsp", "tour", "absent/line.svg"});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.error_output,
              "dravik-tour-svg: absent/line.svg: cannot be written (No such file or directory)\n");
}

TEST_F(Failures, AFailureLeavesAnOldOutputAlone) {
    write_file(scratch_.file("line.svg"), "old");
    // The tour lacks node 4, so the run fails. check_failure cannot serve here, as it demands that
    // line.svg does not exist, while this test needs the old one to survive.
    EXPECT_EQ(draw("1 2 3").exit_status, 1);
    EXPECT_EQ(drawing(), "old");
}

TEST(DrawerCommandLine, HelpNamesTheThreeFormsAndTheOptions) {
    const ScratchDirectory scratch;
    const ProgramResult run = run_drawer(scratch.path(), {"--help"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.error_output, "");
    // The help must begin with the usage line, with nothing printed before it.
    EXPECT_EQ(run.output.rfind(USAGE + "\n", 0), 0U);
    for (const char* text : {"TSPLIB tour", "plain list", "edge list", "linkern -o", "--scale",
                             "--stroke-width", "--width", "--version", "Exit status"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text;
    }
    // These are the headings that Python's argparse prints by default; the help must not show
    // them.
    for (const char* argparse : {"positional arguments", "options:", "usage:"}) {
        EXPECT_EQ(run.output.find(argparse), std::string::npos) << argparse;
    }
    EXPECT_TRUE(
        run.output.ends_with("\nReport bugs to: <dravik-developers@users.noreply.github.com>\n"));
    // Comparing with a set of one value demands both that a column was found and that no text
    // starts in a different one.
    EXPECT_EQ(help_text_columns(run.output), std::set<std::size_t>{24});
}

TEST(DrawerCommandLine, VersionNamesTheLicenceAndTheWarranty) {
    const ScratchDirectory scratch;
    const ProgramResult run = run_drawer(scratch.path(), {"-V"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.output, std::string("dravik-tour-svg ") + DRAVIK_VERSION + "\n" + VERSION_TAIL);
    EXPECT_EQ(run.error_output, "");
}

// A wrong command line: the problem and where to find help on standard
// error, nothing on standard output, status 2, no file written.
TEST(DrawerCommandLine, WrongArgumentsAreToldTheGnuWay) {
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    // Operands and options may be mixed, as in the last two rows, where the option at the end
    // lacks its argument. The scale 7 is no power of ten, and 10000000 is one but lies above the
    // limit. The scratch directory holds none of the named files, yet the messages speak of the
    // command line, so that is judged before a missing file is reported.
    const std::vector<Case> cases = {
        {{}, "missing POSITIONS, TOUR and OUTPUT.svg operands"},
        {{"a.tsp", "b.tour"}, "missing OUTPUT.svg operand after 'b.tour'"},
        {{"a", "b", "c", "d"}, "extra operand 'd'"},
        {{"--colour", "a", "b", "c"}, "unrecognized option '--colour'"},
        {{"-k", "a", "b", "c"}, "invalid option -- 'k'"},
        {{"--version=2"}, "option '--version' doesn't allow an argument"},
        {{"-s", "7", "a", "b", "c"}, "invalid scale factor '7' (a power of ten from 1 to 1000000)"},
        {{"--scale=10000000", "a", "b", "c"},
         "invalid scale factor '10000000' (a power of ten from 1 to 1000000)"},
        {{"--width=0", "a", "b", "c"}, "invalid width '0' (a number of pixels above 0)"},
        {{"a", "b", "c", "--stroke-width"}, "option '--stroke-width' requires an argument"},
        {{"a", "b", "c", "-s"}, "option requires an argument -- 's'"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        // A new directory for each row lets the last check demand that it is still empty.
        const ScratchDirectory scratch;
        const ProgramResult run = run_drawer(scratch.path(), row.arguments);
        EXPECT_EQ(run.exit_status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.error_output, "dravik-tour-svg: " + row.problem +
                                        "\nTry 'dravik-tour-svg --help' for more information.\n");
        EXPECT_EQ(directory_names(scratch.path()), std::vector<std::string>{});
    }
}

}  // namespace
