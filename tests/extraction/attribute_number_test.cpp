/*
 * Checks that "12.5" converts exactly; a binary double holds 12.5 without rounding.
 */
#include "extraction/attribute_number.h"
#include <gtest/gtest.h>
TEST(X, Y) { EXPECT_EQ(convert_number_text("12.5"), 12.5); }
