// The result cells' number texts agree with the program's number texts to the last digit.

#include "rainwater/shown_number.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/numtext.h"

namespace rainwater {
namespace {

constexpr std::pair<Picture, const char*> kPictures[] = {
    {Picture::twoPlaces, "0.00"},
    {Picture::threePlaces, "0.000"},
    {Picture::fourPlaces, "0.0000"},
    {Picture::oneOrTwo, "0.0#"},
};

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

}  // namespace
}  // namespace rainwater
