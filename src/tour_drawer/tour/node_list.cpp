/*
 * Turns node numbers written from 1 into a tour numbered from 0, in two steps: numbers_until_end
 * collects integers without judging their range, and visiting_order then checks that they are a
 * permutation of 1 to node_count. The check of a tour's announced size stands apart, for readers
 * whose format states one.
 */
#include "tour_drawer/tour/node_list.h"

#include "tour_drawer/text/counted_text.h"
#include "tour_drawer/text/number_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

Outcome<std::vector<std::int64_t>> numbers_until_end(TextLines& lines) {
    std::vector<std::int64_t> numbers;
    while (lines.next()) {
        for (const std::string_view field : lines.fields()) {
            // The end mark is matched as text and ends the reading at once, so fields after it are
            // not looked at. A "-01" is no end mark: it is kept as the number -1, which
            // visiting_order refuses as out of range.
            if (field == "-1" || field == "EOF") {
                return numbers;
            }
            const std::optional<std::int64_t> number = integer_of(field);
            if (!number) {
                return Outcome<std::vector<std::int64_t>>::fault(
                    "line " + std::to_string(lines.number()) + ": " + quoted_text(field) +
                    " is not a node number");
            }
            numbers.push_back(*number);
        }
    }
    return numbers;
}

Outcome<TourOrder> visiting_order(const std::vector<std::int64_t>& numbers,
                                  std::size_t node_count) {
    const auto count = static_cast<std::int64_t>(node_count);
    // One entry more than there are nodes, so that a number from 1 on is its own index; entry 0
    // stays unused.
    std::vector<bool> seen(node_count + 1, false);
    TourOrder order;
    order.reserve(std::min(numbers.size(), node_count));
    for (const std::int64_t number : numbers) {
        if (number < 1 || number > count) {
            return Outcome<TourOrder>::fault("node " + std::to_string(number) +
                                             " is out of range (the nodes are numbered 1 to " +
                                             std::to_string(node_count) + ")");
        }
        const auto node = static_cast<std::size_t>(number);
        if (seen[node]) {
            return Outcome<TourOrder>::fault("node " + std::to_string(number) +
                                             " is visited twice: a tour visits every node "
                                             "exactly once");
        }
        seen[node] = true;
        order.push_back(static_cast<std::uint32_t>(node - 1));
    }
    if (order.size() != node_count) {
        // The numbers so far are distinct and in range, so too few of them leave a false entry to
        // find. For 1 and 3 of three nodes, entry 2 is the first, and 2 is the number reported.
        const auto missing = std::find(seen.begin() + 1, seen.end(), false) - seen.begin();
        return Outcome<TourOrder>::fault("the tour visits " + std::to_string(order.size()) +
                                         " of the " + counted(node_count, "node", "nodes") +
                                         " (node " + std::to_string(missing) + " is missing)");
    }
    return order;
}

// An empty text means that the sizes agree; callers test for that.
std::string other_problem_fault(std::int64_t dimension, std::size_t node_count) {
    if (dimension == static_cast<std::int64_t>(node_count)) {
        return {};
    }
    return "a tour of " + counted(static_cast<std::uint64_t>(dimension), "node", "nodes") +
           ", for another problem: the positions have " + std::to_string(node_count);
}
