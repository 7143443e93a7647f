#pragma once

#include "extraction/line_reader/circle_scanner.h"
#include "extraction/line_reader/line_hints/circle_marks.h"
#include "extraction/line_reader/line_hints/common_rest.h"
#include "extraction/line_reader/line_hints/group_marks.h"
#include "extraction/line_reader/line_hints/value_units.h"
#include "extraction/line_reader/piece_splitter.h"
#include "extraction/shared/line_hint_counts.h"

#include <cstdint>
#include <limits>
#include <string_view>

static_assert(MAX_PIECE_LENGTH <= std::numeric_limits<std::uint8_t>::max(),
              "CircleAttributes keeps positions in a piece in one byte");

// The lost-dots hint's counts, piece by piece (see line_hint_counts.h):
// every piece is handed here with its text as examined, and with the
// number of nodes before it. The group marks go to `Groups`, a GroupStack
// that applies them at once (the reading on one thread) or a GroupTrail
// that keeps them for their batch's turn; the nodes inside transformed
// groups are counted there.
template <typename Groups>
class PieceHints {
  public:
    explicit PieceHints(Groups& groups) : groups_(groups) {}

    // A circle piece that becomes the node after the `nodes_before` nodes
    // counted (a reference to the running count, read only when a group
    // mark needs it). Group marks before its circle stand before the node,
    // the others after it. A common line that ends in `" />` or `"/>`
    // (nearly every line of a stipple) needs no more look; another common
    // line whose rest holds no `<` has only its rest looked at, and only
    // when it can hold `transform=` (common_rest.h); every other piece is
    // looked at whole. The three ways count the same.
    void node_piece(std::string_view text, const CircleAttributes& circle, bool cut,
                    const std::int64_t& nodes_before) {
        const std::size_t rest = circle.common_end;
        if (rest != 0) [[likely]] {
            if (is_closing_rest(std::string_view(text.data() + rest, text.size() - rest))) {
                return;
            }
            if (!rest_holds_byte(text, rest, '<')) {
                const std::string_view tail = text.substr(rest);
                if (tail.size() >= TRANSFORM_LENGTH && tag_holds_transform(tail)) {
                    ++counts_.transformed;
                }
                if (tail.size() >= HIDING_LENGTH && starting_tag_hides(tail)) {
                    ++counts_.hidden;
                }
                return;
            }
        }
        node_piece_whole(text, circle, cut, nodes_before);
    }

    // A circle piece that gave an unknown position, after `nodes` nodes.
    void unknown_piece(std::string_view text, bool cut, std::int64_t nodes) {
        const CircleMarks marks = mark_circle_text(text);
        counts_.unknown_elements += marks.starts_element ? 1 : 0;
        count_several(marks, cut);
        follow_groups(text, text.size(), nodes);
    }

    // Any other piece, after `nodes` nodes.
    void other_piece(std::string_view text, std::int64_t nodes) {
        follow_groups(text, text.size(), nodes);
    }

    // The counts so far; `grouped` is counted by the groups.
    [[nodiscard]] const LineHintCounts& counts() const {
        return counts_;
    }

  private:
    // node_piece for a piece looked at whole. The texts of the values that
    // scan_circle_line took (not a common line's) may go on with a unit.
    [[gnu::noinline]] void node_piece_whole(std::string_view text, const CircleAttributes& circle,
                                            bool cut, std::int64_t nodes_before) {
        const CircleMarks marks = mark_circle_text(text);
        counts_.transformed += marks.transformed ? 1 : 0;
        counts_.hidden += marks.hidden ? 1 : 0;
        if (circle.common_end == 0 && (value_has_unit(text, circle.cx_text.start) ||
                                       value_has_unit(text, circle.cy_text.start))) {
            ++counts_.with_units;
        }
        count_several(marks, cut);
        follow_groups(text, marks.circle_at, nodes_before);
    }

    // A line cut at the piece limit is counted as cut instead.
    void count_several(const CircleMarks& marks, bool cut) {
        counts_.several += marks.several && !cut ? 1 : 0;
    }

    // Counts the text's uses and hands its other marks on: those before
    // `node_at` stand after `nodes` nodes, those after it after one more.
    void follow_groups(std::string_view text, std::size_t node_at, std::int64_t nodes) {
        GroupMark mark = GroupMark::OPEN;
        for (std::size_t at = next_group_mark(text, 0, mark); at != std::string_view::npos;
             at = next_group_mark(text, at + 1, mark)) {
            if (mark == GroupMark::USE) {
                ++counts_.uses;
            } else {
                groups_.mark(mark, at < node_at ? nodes : nodes + 1);
            }
        }
    }

    Groups& groups_;
    LineHintCounts counts_;
};
