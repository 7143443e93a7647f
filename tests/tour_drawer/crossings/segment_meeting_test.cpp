/*
 * Pins down when two closed segments meet: touching, sharing an end and overlapping on one line
 * all count, and a segment may be a single point. A table of cases goes through
 * expect_meeting_every_way, which repeats each in every order of ends and segments. The
 * orientation test then checks the sign of the turn near the coordinate limit, where rounding
 * would change the answer.
 */
#include "tour_drawer/crossings/segment_meeting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MeetingCase {
    std::string name;
    Point a, b, c, d;
    bool meet;
};

// The answer may not depend on which end of a segment comes first, nor on
// which segment does.
void expect_meeting_every_way(const MeetingCase& row) {
    // Two orders for each segment and two for the pair make eight calls a row.
    const Point first[2][2] = {{row.a, row.b}, {row.b, row.a}};
    const Point second[2][2] = {{row.c, row.d}, {row.d, row.c}};
    for (const auto& one : first) {
        for (const auto& other : second) {
            EXPECT_EQ(segments_meet(one[0], one[1], other[0], other[1]), row.meet);
            EXPECT_EQ(segments_meet(other[0], other[1], one[0], one[1]), row.meet);
        }
    }
}

// The largest coordinate allowed. Differences reach about 2 * 10^18 and their products about 4 *
// 10^36, far beyond 64 bits.
constexpr std::int64_t FAR = COORDINATE_LIMIT - 1;

TEST(SegmentMeeting, WhatCountsAsMeeting) {
    // Boxes that overlap are not enough: (6, 0) and (10, 3) both lie below the line y = x, so that
    // row does not meet. In the nearly parallel pair that crosses, the second edge starts 1 above
    // the first and ends 1 below it; in the pair that does not, it is 1 above at both ends.
    const std::vector<MeetingCase> cases = {
        {"a proper crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        {"boxes overlap, lines apart", {0, 0}, {10, 10}, {6, 0}, {10, 3}, false},
        {"an end on the other's inside (a T)", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true},
        {"an end just off the other", {0, 0}, {10, 0}, {5, 1}, {5, 7}, false},
        {"ends in common", {0, 0}, {10, 0}, {10, 0}, {20, 5}, true},
        {"collinear and overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, true},
        {"collinear, one inside the other", {0, 0}, {30, 30}, {10, 10}, {20, 20}, true},
        {"collinear, touching at an end", {0, 0}, {10, 0}, {10, 0}, {15, 0}, true},
        {"collinear with a gap", {0, 0}, {10, 0}, {11, 0}, {15, 0}, false},
        {"parallel, overlapping boxes", {0, 0}, {10, 10}, {1, 0}, {11, 10}, false},
        {"a point on a segment", {3, 3}, {3, 3}, {0, 0}, {9, 9}, true},
        {"a point beside a segment", {3, 4}, {3, 4}, {0, 0}, {9, 9}, false},
        {"a point on a segment's line, past its end", {12, 12}, {12, 12}, {0, 0}, {9, 9}, false},
        {"the same point twice", {5, 5}, {5, 5}, {5, 5}, {5, 5}, true},
        {"two different points", {5, 5}, {5, 5}, {5, 6}, {5, 6}, false},
        {"nearly parallel long edges that cross",
         {-FAR, -FAR},
         {FAR, FAR},
         {-FAR, -FAR + 1},
         {FAR, FAR - 1},
         true},
        {"nearly parallel long edges that do not",
         {-FAR, -FAR},
         {FAR, FAR - 1},
         {-FAR, -FAR + 1},
         {FAR, FAR},
         false},
        {"a far end just on a long edge", {-FAR, -FAR}, {FAR, FAR}, {0, 0}, {FAR, 0}, true},
        {"an end a thousandth beside a long edge",
         {-FAR + 1, -FAR},
         {FAR, FAR - 1},
         {0, 0},
         {0, FAR},
         false},
    };
    for (const MeetingCase& row : cases) {
        SCOPED_TRACE(row.name);
        expect_meeting_every_way(row);
    }
}

TEST(SegmentMeeting, OrientationIsExactAtTheLimit) {
    // The three points are nearly on one line; doubles would call them
    // collinear.
    EXPECT_EQ(orientation({-FAR, -FAR}, {FAR, FAR - 1}, {FAR - 2, FAR - 2}), 1);
    // The cross product is 2F(2F - 3) - (2F - 1)(2F - 2) = -2, with F for FAR: two products near 4
    // * 10^36 that differ by 2. The sign survives only if both are exact.
    EXPECT_EQ(orientation({-FAR, -FAR}, {FAR, FAR - 1}, {FAR - 2, FAR - 3}), -1);
    EXPECT_EQ(orientation({-FAR, -FAR}, {FAR, FAR}, {1, 1}), 0);
    // A right-angled turn with the largest products, where the result itself is about -4 * 10^36.
    EXPECT_EQ(orientation({-FAR, FAR}, {FAR, -FAR}, {-FAR, -FAR}), -1);
}

}  // namespace
