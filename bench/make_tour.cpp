// Writes a problem as dravik writes positions.tsp and a tour through it,
// for the tour drawer's benchmark. The K × K nodes (K even, COUNT = K²) lie
// on a jittered grid over a canvas of 1000 × 1000 units, a quarter of the
// spacing off their places at most, and are numbered in a shuffled order,
// as a stippling tool's dots come in no order of the tour. The tour visits
// them in a closed serpentine (row 0 left to right, then rows 1 to K-1 back
// and forth over columns 1 to K-1, then column 0 up): a good tour, every
// edge between neighbours, no two edges crossing. Or, with --random, in a
// shuffled order: a bad tour, whose edges cross about COUNT² / 10 times.
// Everything comes from a fixed seed.
//
//     make_tour [--scale FACTOR] [--form tsplib|plain|edges] [--random]
//               COUNT PROBLEM.tsp TOUR
//
// --scale multiplies every coordinate as dravik --scale=FACTOR does; the
// tour's forms are those the drawer reads: a TSPLIB tour as LKH writes it
// (the default), a plain list of the node numbers, or linkern's edge list.

#include "random_sequence.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t TOUR_SEED = 0x70757253;
constexpr std::size_t OUTPUT_CHUNK = 1 << 20;
constexpr std::int64_t CANVAS = 1'000'000;  // 1000 units, in thousandths
constexpr std::uint64_t LARGEST_SCALE = 1'000'000;

enum class TourForm { TSPLIB, PLAIN, EDGES };

struct Options {
    std::uint64_t scale = 1;
    TourForm form = TourForm::TSPLIB;
    bool random_order = false;
    std::uint64_t count = 0;
    std::string problem;
    std::string tour;
};

struct Node {
    std::int64_t x;  // thousandths
    std::int64_t y;
};

// A whole number from 0 to below `bound`.
std::uint64_t random_below(std::uint64_t& state, std::uint64_t bound) {
    return (next_random(state) >> 11) % bound;
}

// Shuffles the numbers (Fisher and Yates).
void shuffle(std::vector<std::uint32_t>& numbers, std::uint64_t& state) {
    for (std::size_t index = numbers.size(); index > 1; --index) {
        std::swap(numbers[index - 1], numbers[random_below(state, index)]);
    }
}

// Writes what the text holds once it is large enough, and all at the end.
class Output {
  public:
    explicit Output(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    ~Output() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    [[nodiscard]] bool opened() const {
        return file_ != nullptr;
    }
    std::string& text() {
        return text_;
    }
    void flush_if_large() {
        if (text_.size() >= OUTPUT_CHUNK) {
            flush();
        }
    }
    bool finish() {
        flush();
        return ok_ && std::fflush(file_) == 0;
    }

  private:
    void flush() {
        ok_ = ok_ && std::fwrite(text_.data(), 1, text_.size(), file_) == text_.size();
        text_.clear();
    }

    std::FILE* file_;
    std::string text_;
    bool ok_ = true;
};

void append_whole(std::string& text, std::uint64_t number) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

// Appends thousandths as printf's "%7.3f" writes them.
void append_field(std::string& text, std::int64_t thousandths) {
    std::string field = thousandths < 0 ? "-" : "";
    const std::uint64_t magnitude = thousandths < 0 ? 0 - static_cast<std::uint64_t>(thousandths)
                                                    : static_cast<std::uint64_t>(thousandths);
    append_whole(field, magnitude / 1000);
    field += '.';
    const std::uint64_t decimals = magnitude % 1000;
    field += static_cast<char>('0' + decimals / 100);
    field += static_cast<char>('0' + decimals / 10 % 10);
    field += static_cast<char>('0' + decimals % 10);
    if (field.size() < 7) {
        text.append(7 - field.size(), ' ');
    }
    text += field;
}

// The grid's nodes, at places[k] for grid place k = row * side + column.
std::vector<Node> jittered_grid(std::uint64_t side, std::uint64_t& state) {
    const std::int64_t spacing = CANVAS / static_cast<std::int64_t>(side);
    const std::uint64_t jitter = static_cast<std::uint64_t>(spacing / 2) + 1;
    std::vector<Node> places;
    places.reserve(side * side);
    for (std::uint64_t row = 0; row < side; ++row) {
        for (std::uint64_t column = 0; column < side; ++column) {
            const auto off = [&]() {
                return static_cast<std::int64_t>(random_below(state, jitter)) - spacing / 4;
            };
            places.push_back({static_cast<std::int64_t>(column) * spacing + spacing / 2 + off(),
                              static_cast<std::int64_t>(row) * spacing + spacing / 2 + off()});
        }
    }
    return places;
}

// The grid places in the order of the closed serpentine.
std::vector<std::uint32_t> serpentine(std::uint64_t side) {
    std::vector<std::uint32_t> order;
    order.reserve(side * side);
    const auto place = [side](std::uint64_t row, std::uint64_t column) {
        return static_cast<std::uint32_t>(row * side + column);
    };
    for (std::uint64_t column = 0; column < side; ++column) {
        order.push_back(place(0, column));
    }
    for (std::uint64_t row = 1; row < side; ++row) {
        for (std::uint64_t step = 1; step < side; ++step) {
            order.push_back(place(row, row % 2 == 1 ? side - step : step));
        }
    }
    for (std::uint64_t row = side - 1; row >= 1; --row) {
        order.push_back(place(row, 0));
    }
    return order;
}

bool write_problem(const Options& options, const std::vector<Node>& nodes) {
    Output output(options.problem);
    if (!output.opened()) {
        return false;
    }
    std::string& text = output.text();
    text += "NAME: output\r\nCOMMENT: TSP art\r\nTYPE: TSP\r\nDIMENSION: ";
    std::string count;
    append_whole(count, nodes.size());
    text += count;
    text.append(count.size() < 7 ? 7 - count.size() : 0, ' ');
    text += "\r\nEDGE_WEIGHT_TYPE: EUC_2D\r\nNODE_COORD_SECTION\r\n";
    const auto scale = static_cast<std::int64_t>(options.scale);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        append_whole(text, index + 1);
        text += ' ';
        append_field(text, nodes[index].x * scale);
        text += ' ';
        append_field(text, -nodes[index].y * scale);
        text += "\r\n";
        output.flush_if_large();
    }
    text += "EOF";
    return output.finish();
}

// The edge's TSPLIB EUC_2D length, rounded, in the file's units.
std::uint64_t edge_length(const Node& a, const Node& b, std::uint64_t scale) {
    const double dx = static_cast<double>(a.x - b.x) * static_cast<double>(scale) / 1000;
    const double dy = static_cast<double>(a.y - b.y) * static_cast<double>(scale) / 1000;
    return static_cast<std::uint64_t>(std::sqrt(dx * dx + dy * dy) + 0.5);
}

// `order` holds the node numbers from 0.
bool write_tour(const Options& options, const std::vector<std::uint32_t>& order,
                const std::vector<Node>& nodes) {
    Output output(options.tour);
    if (!output.opened()) {
        return false;
    }
    std::string& text = output.text();
    if (options.form == TourForm::TSPLIB) {
        text += "NAME : bench.tour\nCOMMENT : made by make_tour\nTYPE : TOUR\nDIMENSION : ";
        append_whole(text, order.size());
        text += "\nTOUR_SECTION\n";
    } else if (options.form == TourForm::EDGES) {
        append_whole(text, order.size());
        text += ' ';
        append_whole(text, order.size());
        text += '\n';
    }
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (options.form == TourForm::EDGES) {
            const std::uint32_t to = order[(index + 1) % order.size()];
            append_whole(text, order[index]);
            text += ' ';
            append_whole(text, to);
            text += ' ';
            append_whole(text, edge_length(nodes[order[index]], nodes[to], options.scale));
        } else {
            append_whole(text, order[index] + std::uint64_t{1});
        }
        text += '\n';
        output.flush_if_large();
    }
    if (options.form == TourForm::TSPLIB) {
        text += "-1\nEOF\n";
    }
    return output.finish();
}

bool read_number(std::string_view text, std::uint64_t& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc{} && stop == end;
}

bool read_options(int argc, char** argv, Options& options) {
    std::vector<std::string_view> operands;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const bool has_value = index + 1 < argc;
        if (argument == "--scale" && has_value) {
            if (!read_number(argv[++index], options.scale) || options.scale == 0 ||
                options.scale > LARGEST_SCALE) {
                return false;
            }
        } else if (argument == "--form" && has_value) {
            const std::string_view form = argv[++index];
            if (form == "tsplib") {
                options.form = TourForm::TSPLIB;
            } else if (form == "plain") {
                options.form = TourForm::PLAIN;
            } else if (form == "edges") {
                options.form = TourForm::EDGES;
            } else {
                return false;
            }
        } else if (argument == "--random") {
            options.random_order = true;
        } else {
            operands.push_back(argument);
        }
    }
    if (operands.size() != 3 || !read_number(operands[0], options.count)) {
        return false;
    }
    options.problem = operands[1];
    options.tour = operands[2];
    return true;
}

// The grid's side for COUNT nodes: an even whole square root.
std::uint64_t grid_side(std::uint64_t count) {
    auto side = static_cast<std::uint64_t>(std::llround(std::sqrt(static_cast<double>(count))));
    return side >= 2 && side % 2 == 0 && side * side == count ? side : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::uint64_t side = read_options(argc, argv, options) ? grid_side(options.count) : 0;
    if (side == 0) {
        std::fputs(
            "usage: make_tour [--scale FACTOR] [--form tsplib|plain|edges] [--random] "
            "COUNT PROBLEM.tsp TOUR\n(COUNT the square of an even number)\n",
            stderr);
        return 2;
    }
    std::uint64_t state = TOUR_SEED;
    const std::vector<Node> places = jittered_grid(side, state);
    // Node numbers (from 0) given to the grid places at random.
    std::vector<std::uint32_t> node_of_place(places.size());
    for (std::size_t place = 0; place < places.size(); ++place) {
        node_of_place[place] = static_cast<std::uint32_t>(place);
    }
    shuffle(node_of_place, state);
    std::vector<Node> nodes(places.size());
    for (std::size_t place = 0; place < places.size(); ++place) {
        nodes[node_of_place[place]] = places[place];
    }
    std::vector<std::uint32_t> order = serpentine(side);
    for (std::uint32_t& entry : order) {
        entry = node_of_place[entry];
    }
    if (options.random_order) {
        shuffle(order, state);
    }
    if (!write_problem(options, nodes) || !write_tour(options, order, nodes)) {
        std::perror("make_tour");
        return 1;
    }
    return 0;
}
