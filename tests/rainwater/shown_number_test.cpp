// The result cells' number texts agree with the program's number texts to the last digit.

#include "rainwater/shown_number.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/numtext.h"

namespace rainwater {
namespace {

// Each Picture is paired with the format string that num::formatPictureStd takes, so this one
// table drives the agreement check for all four pictures.
constexpr std::pair<Picture, const char*> kPictures[] = {
    {Picture::twoPlaces, "0.00"},
    {Picture::threePlaces, "0.000"},
    {Picture::fourPlaces, "0.0000"},
    {Picture::oneOrTwo, "0.0#"},
};

// For every picture, shown() must give the formatter's text exactly. Its value must equal that
// text read back, which makes the value the rounded number rather than x itself. The first
// mismatch stops the helper, and the value and picture are printed with it.
void expectAgrees(double x) {
    for (const auto& [picture, text] : kPictures) {
        const Shown s = shown(x, picture);
        const std::string expected = num::formatPictureStd(x, text);
        ASSERT_EQ(s.text, expected) << x << " " << text;
        ASSERT_EQ(s.value, *num::parseNumberStd(expected)) << x << " " << text;
    }
}

TEST(ShownNumber, HalvesRoundAwayFromZeroOnTheDecimalText) {
    struct Case {
        double x;
        Picture picture;
        const char* text;
    };
    // 1.005 and 0.125 round up on their decimal text just as 2.675 does. -0.001 rounds to zero and
    // keeps no minus sign. "0.0#" always keeps one place, so 3 shows as "3.0", and it shows a
    // second place only when one is left, as in 2.25.
    const Case cases[] = {
        {2.675, Picture::twoPlaces, "2.68"},  // binary 2.67499999…, decimal text 2.675
        {1.005, Picture::twoPlaces, "1.01"},
        {0.125, Picture::twoPlaces, "0.13"},
        {0.0005, Picture::threePlaces, "0.001"},
        {0.00005, Picture::fourPlaces, "0.0001"},
        {3, Picture::oneOrTwo, "3.0"},
        {2.3000000000000003, Picture::oneOrTwo, "2.3"},
        {7.999999999999988, Picture::oneOrTwo, "8.0"},
        {2.25, Picture::oneOrTwo, "2.25"},
        {0, Picture::fourPlaces, "0.0000"},
        {-0.001, Picture::twoPlaces, "0.00"},
        {-1.5, Picture::twoPlaces, "-1.50"},
        {123456789012.345, Picture::twoPlaces, "123456789012.35"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.x, c.picture).text, c.text) << c.x;
        expectAgrees(c.x);
    }
}

TEST(ShownNumber, AgreesWithTheNumberTextsOverManyValues) {
    // The fixed seed makes every run draw the same 20000 magnitudes, spread over ten decades from
    // 0.0001 to one million.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> magnitude(-4, 6);
    for (int i = 0; i < 20000; ++i) expectAgrees(std::pow(10.0, magnitude(random)));
    // Sums and products of shown values, as the design forms them.
    for (int a = 0; a < 2000; ++a) {
        const double x = a * 0.001;
        expectAgrees(x * 0.65 + 0.0001 * a);
        expectAgrees(x / 0.7 * 3.3);
        expectAgrees(a * 0.005);  // exact halves of the second place
    }
}

// Each value must read back from fullPrecisionValue exactly as its fifteen-digit text reads back
// through parseNumberStd. So 0.1 + 0.2, which is 0.30000000000000004 in binary, comes back as 0.3.
// readNumber gives an empty optional for an empty or malformed text, and it ignores spaces around
// the number.
TEST(ShownNumber, FullPrecisionValueIsTheFifteenDigitTextReadBack) {
    for (double x : {0.1 + 0.2, 1.111 + 0.889, 12.345000000000001, 2.0 / 3.0, 1e-7 / 3, 65.0, 0.0}) {
        EXPECT_EQ(fullPrecisionValue(x), *num::parseNumberStd(num::fullPrecisionStd(x))) << x;
        EXPECT_EQ(fullPrecisionText(x), num::fullPrecisionStd(x));
    }
    EXPECT_EQ(fullPrecisionValue(0.1 + 0.2), 0.3);
    EXPECT_FALSE(readNumber("1.2.3"));
    EXPECT_FALSE(readNumber(""));
    EXPECT_EQ(readNumber(" 12.5 "), 12.5);
}

// The read-backs the design takes without text agree with writing and reading the text, over values of
// every size and the halves of the fifteenth digit.
TEST(ShownNumber, FullPrecisionValueAgreesWithTheTextOverManyValues) {
    std::mt19937_64 random(20260117);
    std::uniform_real_distribution<double> magnitude(-12, 18);
    std::vector<double> values;
    for (int i = 0; i < 50000; ++i) values.push_back(std::pow(10.0, magnitude(random)));
    for (int i = 1; i < 20000; ++i) values.push_back(10 + i * 0.013 + i * 0.000001);  // sums of times
    // These are halves of the fifteenth significant digit, the smallest subnormal, and numbers
    // past fifteen digits. On these, a rounding that is not done on the decimal text would differ.
    for (double x : {1.000000000000005, 0.1234567890123455, 999999999999999.5, 99999999999999.95, 1e-300,
                     4.9e-324, 0.3, 2.5e22, 123456789012345680.0})
        values.push_back(x);
    for (double x : values) {
        // Both signs are checked, so rounding must hold for negative values as well.
        for (double v : {x, -x}) {
            const double expected = *num::parseNumberStd(num::fullPrecisionStd(v));
            ASSERT_EQ(fullPrecisionValue(v), expected) << v;
        }
    }
}

TEST(ShownNumber, ReadNumberAgreesWithTheProgramsReading) {
    const char* texts[] = {"20",
                           "0.65",
                           "-3.5",
                           "+5",
                           "1.",
                           ".5",
                           "007",
                           "-0",
                           "0.1",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000001",
                           "1e5",
                           " 3",
                           "3 ",
                           "",
                           ".",
                           "-",
                           "1.2.3",
                           "12abc",
                           "1,5",
                           "9007199254740993",
                           "0.30000000000000004",
                           "2.675",
                           "1.005"};
    // Only whether a number is found, and then its exact value, are compared. The list covers
    // signs, a bare dot, exponents, inner and outer spaces, a decimal comma, and digits beyond
    // what a double holds.
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const auto expected = num::parseNumberStd(t);
        const auto got = readNumber(t);
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*got, *expected);
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // std::to_string does not pad, so the fraction has one to six digits. Both parsers must
        // return the same optional, empty or not.
        const std::string t = std::to_string(random() % 100000) + "." + std::to_string(random() % 1000000);
        ASSERT_EQ(readNumber(t), num::parseNumberStd(t)) << t;
    }
}

}  // namespace
}  // namespace rainwater
