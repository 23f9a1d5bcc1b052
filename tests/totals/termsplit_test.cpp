// Base hours shared over the terms by their school days, in whole 15-minute units.
#include "totals/termsplit.h"

#include <gtest/gtest.h>

TEST(TermSplit, SharesByTheTermsSchoolDaysAndGivesTheRemainderToTheLongestTerm)
{
    // A year of 70, 76 and 50 school days (196), each figure worked by hand in units of 15 minutes
    // (a lesson hour is 3 units):
    //  国語 245 h = 735 u: 735·70/196 = 262.5 → 262, 735·76/196 = 285, 735·50/196 = 187.5 → 187;
    //                      734 given, 1 left to the 76-day term: 262, 286, 187.
    //  算数 175 h = 525 u: 187.5 → 187, 203.57 → 203, 133.93 → 133; 523 given, 2 left: 187, 205, 133.
    //  音楽  60 h = 180 u: 64.29 → 64, 69.80 → 69, 45.92 → 45; 178 given, 2 left: 64, 71, 45.
    //  196 u over 196 days: exactly 70, 76, 50.
    //  0 h: nothing anywhere.
    const struct {
        Units hours;
        std::array<Units, 3> terms;
    } cases[] = {{735, {262, 286, 187}},
                 {525, {187, 205, 133}},
                 {180, {64, 71, 45}},
                 {196, {70, 76, 50}},
                 {0, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(splitOverTerms(c.hours, {70, 76, 50}), c.terms);
    }
}

TEST(TermSplit, TiesAndEmptyYears)
{
    // Two longest terms of 60 days and one of 30 (150): 10 u → 4, 4, 2 exactly; 11 u → 4.4, 4.4, 2.2
    // → 4, 4, 2 with 1 left, to the earlier of the two longest.
    EXPECT_EQ(splitOverTerms(10, {60, 30, 60}), (std::array<Units, 3>{4, 2, 4}));
    EXPECT_EQ(splitOverTerms(11, {60, 30, 60}), (std::array<Units, 3>{5, 2, 4}));
    // No school days: nothing to share by, the first term holds the hours.
    EXPECT_EQ(splitOverTerms(35, {0, 0, 0}), (std::array<Units, 3>{35, 0, 0}));
    // The largest base a box takes is still shared without overflow.
    const std::array<Units, 3> big = splitOverTerms(32767, {70, 76, 50});
    EXPECT_EQ(int(big[0]) + big[1] + big[2], 32767);
}
