/*
 * Checks how an amount of money is scaled, given a suffix and printed with two decimals. Scale
 * takes the start and end of a count-up and picks one suffix from the end value, so the unit
 * cannot change while the number climbs; Format then prints either end with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/interface/MoneyMagnitude.h"

namespace {

struct MoneyCase {
    const char* name;
    float start;
    float target;
    // The readouts of both ends, as the count-up shows them.
    const char* startText;
    // Also decides the suffix that startText has to carry.
    const char* targetText;
};

class MoneyReadout : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyReadout, ScalesBothEndsByTheTargetsMagnitude) {
    const MoneyCase& c = GetParam();
    const MoneyMagnitude::Scaled scaled = MoneyMagnitude::Scale(c.start, c.target);
    EXPECT_EQ(MoneyMagnitude::Format(scaled.start, scaled.suffix), c.startText);
    EXPECT_EQ(MoneyMagnitude::Format(scaled.target, scaled.suffix), c.targetText);
}

// A suffix needs more than a thousand: 1000 stays plain, while 1010 makes even its start of 999
// read 0.999, rounded to 1.00Rb. In the last row the suffix of a later pass stands alone instead
// of being added to the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Totals, MoneyReadout,
    ::testing::Values(MoneyCase{"KillAcrossAThousand", 999.0f, 1010.0f, "1.00Rb", "1.01Rb"},
                      MoneyCase{"ExactlyAThousandHasNoSuffix", 0.0f, 1000.0f, "0.00", "1000.00"},
                      MoneyCase{"JustOverAMillion", 0.0f, 1000001.0f, "0.00Jt", "1.00Jt"},
                      MoneyCase{"GameOverWithTwoAndAHalfMillion", 0.0f, 2500000.0f, "0.00Jt", "2.50Jt"},
                      MoneyCase{"FirstKill", 0.0f, 100.0f, "0.00", "100.00"},
                      MoneyCase{"LargestRunTotal", 2147483000.0f, 2147483647.0f, "2.15M", "2.15M"},
                      MoneyCase{"Trillions", 0.0f, 3.5e12f, "0.00T", "3.50T"},
                      MoneyCase{"Quadrillions", 0.0f, 4.25e15f, "0.00Kuad", "4.25Kuad"},
                      MoneyCase{"Quintillions", 0.0f, 7.5e18f, "0.00Kuin", "7.50Kuin"},
                      MoneyCase{"ALaterPassReplacesTheSuffix", 0.0f, 2.5e21f, "0.00Rb", "2.50Rb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyReadout, TheGameOverClimbToFourTenthsReadsAsTheCountedShare) {
    const MoneyMagnitude::Scaled scaled = MoneyMagnitude::Scale(0.0f, 2500000.0f);
    EXPECT_EQ(scaled.suffix, "Jt");
    // The share is taken after scaling, 2.5 * 0.4 = 1.00, and keeps the suffix of the full total.
    EXPECT_EQ("Rp." + MoneyMagnitude::Format(scaled.target * 0.4f, scaled.suffix), "Rp.1.00Jt");
}

}  // namespace
