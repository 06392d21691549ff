/*
 * Checks the conversion between decimal odds and fractions in both directions, along with rounding
 * to a step.
 */
#include "features/store/business/FractionConverter.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using Store::FractionConverter;

TEST(FractionConverter, OddsBecomeOneInNAndNeverClaimACertaintyTheyAreNot) {
    // A fraction is whole part, numerator and denominator, so 2.5 is {2, 1, 2}; a negative value
    // carries its sign on the whole part. 0.3 comes out as the approximate 1/3, and the whole
    // number 2 gives all zeros.
    const std::tuple<double, FractionConverter::Fraction> cases[] = {
        {0.25, {0, 1, 4}}, {0.3, {0, 1, 3}},   {0.1, {0, 1, 10}},
        {2.5, {2, 1, 2}},  {2, {0, 0, 0}},     {0.75, {0, 3, 4}},
        {0.9, {0, 9, 10}}, {-2.5, {-2, 1, 2}}, {0.0003333333, {0, 1, 3000}},
    };
    for (const auto& [odds, expected] : cases) {
        EXPECT_EQ(FractionConverter::Convert(odds, 0), expected) << odds;
    }
}

TEST(FractionConverter, TextsRoundingAndReading) {
    EXPECT_EQ(FractionConverter::ConvertToString(2.5, 0), "2 1/2");
    EXPECT_EQ(FractionConverter::ConvertToString(0.25, 0), "1/4");
    // A whole number has no fraction to show and gives an empty text.
    EXPECT_EQ(FractionConverter::ConvertToString(3, 0), "");
    // 1.3 holds 5.2 steps of 0.25, which rounds to 5 and gives 1.25. With a step of 2 the value
    // comes back unchanged.
    EXPECT_DOUBLE_EQ(FractionConverter::DecimalRound(1.3, 0.25), 1.25);
    EXPECT_DOUBLE_EQ(FractionConverter::DecimalRound(1.3, 2), 1.3);
    // A dash or a space may part the whole from the fraction; unreadable text gives 0.
    EXPECT_DOUBLE_EQ(FractionConverter::Convert(QString("1-1/2")), 1.5);
    EXPECT_DOUBLE_EQ(FractionConverter::Convert(QString("3 1/4")), 3.25);
    EXPECT_DOUBLE_EQ(FractionConverter::Convert(QString("odds")), 0);
}

} // namespace
} // namespace Vexlin::Testing
