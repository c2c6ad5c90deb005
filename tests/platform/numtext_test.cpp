/*
 * Tests the number text helpers: writing doubles at full precision, writing them through a digit
 * picture, strict parsing, and the named rounding rules. Most tests walk a table of cases and
 * stream the input on failure so the failing case is named. One test repeats a sample under a
 * decimal-comma locale to show that texts keep the point.
 */
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace {

// One case: the value and the exact text fullPrecisionStd must give for it.
struct FullCase {
    double x;
    const char* text;
};

TEST(FullPrecision, WritesUpToFifteenSignificantDigits) {
    // Values are rounded to fifteen significant digits, so 10 / 3.6 ends in ...778. 1e14 still
    // fits in fifteen digits and is written out in full, while 1e15 and 0.000001234 switch to E
    // notation with a signed two-digit exponent. -0.0 loses its sign.
    const FullCase cases[] = {
        {3.6, "3.6"},
        {10 / 3.6, "2.77777777777778"},
        {1.0 / 3, "0.333333333333333"},
        {53, "53"},
        {-0.5, "-0.5"},
        {0, "0"},
        {-0.0, "0"},
        {100 * 0.024761, "2.4761"},
        {10 * 14.075599, "140.75599"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {0.00001, "0.00001"},
        {0.000001234, "1.234E-06"},
        {2.5, "2.5"},
        {1234567.125, "1234567.125"},
    };
    for (const auto& c : cases) EXPECT_EQ(num::fullPrecisionStd(c.x), c.text) << c.x;
}

// One case: the value, the picture it is written through and the expected text.
struct PictureCase {
    double x;
    const char* picture;
    const char* text;
};

// A 0 always writes a digit and a # writes one only when needed, so "##.###" gives "2." for 2 and
// "." for 0. The point is kept even when no digit follows. A comma groups thousands after
// rounding: 999.999 becomes "1,000.00". Halves round away from zero, as 6.5 to 7 shows.
TEST(FormatPicture, EveryPictureTheWindowsUse) {
    const PictureCase cases[] = {
        {0.0247613, "0.0#####", "0.024761"},
        {0, "0.0#####", "0.0"},
        {1.5, "0.0#####", "1.5"},
        {0.0000005, "0.0#####", "0.000001"},  // half rounds away from zero
        {-0.0000005, "0.0#####", "-0.000001"},
        {1.0194, "0.0##", "1.019"},
        {14.9125, "0.0##", "14.913"},  // decimal half of the 15-digit value rounds up
        {0, "0.0##", "0.0"},
        {2, "0.0##", "2.0"},
        {-1.0005, "0.0##", "-1.001"},
        {2.675, "0.00", "2.68"},  // binary value is just below the half; decimal text decides
        {0.005, "0.00", "0.01"},
        {-0.004, "0.00", "0.00"},
        {0, "0.00", "0.00"},
        {1.2345, "0.00#", "1.235"},
        {1.2, "0.00#", "1.20"},
        {0.10049, "0.00##", "0.1005"},
        {3, "0.00##", "3.00"},
        {2.0005, "0.000", "2.001"},
        {-2, "0.000", "-2.000"},
        {0.7486, "##.###", ".749"},
        {2, "##.###", "2."},
        {0, "##.###", "."},
        {12.3456, "##.###", "12.346"},
        {-0.7486, "##.###", "-.749"},
        {0.12345, "##.####", ".1235"},  // 0.12345 is a decimal half
        {123.5, "##.####", "123.5"},
        {0.0004, "#.###", "."},
        {1.9996, "#.###", "2."},
        {0.5, "#.##", ".5"},
        {12345.678, "##,###.00", "12,345.68"},
        {999.999, "##,###.00", "1,000.00"},
        {7.5, "0", "8"},
        {6.5, "0", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::formatPictureStd(c.x, c.picture), c.text) << c.x << " " << c.picture;
}

TEST(ParseNumber, AcceptsNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Surrounding spaces, a sign, a bare leading or trailing point and an exponent are accepted.
    // Empty text, a lone point or sign, a comma, trailing letters, hex, an incomplete exponent and
    // overflow such as 1e999 give nullopt.
    const Case cases[] = {
        {"2", 2.0},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {" 12.25 ", 12.25},
        {"-3", -3.0},
        {"1e3", 1000},
        {"2.5E-2", 0.025},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {" ", std::nullopt},
        {"1e999", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = num::parseNumberStd(c.text);
        // ASSERT stops the case before the optional is dereferenced when presence differs.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
}

// Numbers are read and written with a point whatever the user's locale: the same texts under a locale
// with a decimal comma as under the C locale.
TEST(NumbersInEveryLocale, ReadAndWrittenWithAPoint) {
    testing_support::ScopedDecimalCommaLocale comma;
    // The test is skipped with the fixture's reason when no decimal-comma locale can be set.
    if (!comma.available()) GTEST_SKIP() << comma.why().toStdString();
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Under the comma locale, 1e-400 underflows to 0 and is accepted, while "1,5" is still
    // refused.
    const Case read[] = {
        {"1.5", 1.5},    {"0.65", 0.65},        {" 12.25 ", 12.25},        {"2.5E-2", 0.025},
        {"1e-400", 0.0}, {"1,5", std::nullopt}, {"1.234,5", std::nullopt}, {"1e999", std::nullopt}};
    for (const Case& c : read) {
        const auto got = num::parseNumberStd(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
    // The QString overloads are checked here too, not only the Std ones.
    EXPECT_EQ(num::parseNumber(QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(num::fullPrecisionStd(10 / 3.6), "2.77777777777778");
    EXPECT_EQ(num::fullPrecisionStd(0.000001234), "1.234E-06");
    EXPECT_EQ(num::fullPrecision(5.4), QStringLiteral("5.4"));
    EXPECT_EQ(num::formatPictureStd(12345.678, "##,###.00"), "12,345.68");
    EXPECT_EQ(num::formatPictureStd(0.0247613, "0.0#####"), "0.024761");
    EXPECT_EQ(num::formatPicture(0.7486, "##.###"), QStringLiteral(".749"));
}

TEST(RoundingRules, NamedForWhatTheyDo) {
    // floorToInt goes toward minus infinity and truncateToInt toward zero, so -2.5 gives -3 and
    // -2.
    EXPECT_EQ(num::floorToInt(-2.5), -3);
    EXPECT_EQ(num::truncateToInt(-2.5), -2);
    EXPECT_EQ(num::floorToInt(2.9), 2);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(num::roundHalfEven(2.5), 2);
    EXPECT_EQ(num::roundHalfEven(3.5), 4);
    EXPECT_EQ(num::roundHalfEven(-2.5), -2);
    // The quotient is cut toward zero: 7 / 2 = 3.5 gives 3, and -7 / 2 gives -3.
    EXPECT_EQ(num::integerDivide(7, 2), 3);
    EXPECT_EQ(num::integerDivide(7.5, 2), 4);  // 7.5 rounds to 8 first
    EXPECT_EQ(num::integerDivide(-7, 2), -3);
}

}  // namespace
