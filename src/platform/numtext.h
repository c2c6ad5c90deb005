#pragma once
// Numbers as text: how the windows write numbers into boxes and read them back.
// Pure standard C++; the QString overloads below are thin conveniences.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace num {

// General conversion of a double to text: up to 15 significant digits, no trailing zeros,
// "0" before the point below 1, no point for whole numbers (3.6, 2.77777777777778, 53, -0.5).
// Magnitudes below 1e-5 or from 1e15 up are written with an exponent ("1.5E-07", "2E+15").
std::string fullPrecisionStd(double x);

// Formats x with a digit picture such as "0.0#####", "##.###" or "##,###.00": "0" places are always
// written, "#" places only when they are not trailing zeros, a whole part of 0 under "#" places is
// written as nothing. Halves are rounded away from zero on the decimal value of x (its 15-digit text).
std::string formatPictureStd(double x, std::string_view picture);

// Strict number reading: optional blanks, optional sign, digits with at most one point (at least one
// digit), optional exponent. Returns nothing for "", ".", "1.2.3", "abc", "1,5" and the like.
std::optional<double> parseNumberStd(std::string_view text);

inline QString fullPrecision(double x) {
    return QString::fromStdString(fullPrecisionStd(x));
}
inline QString formatPicture(double x, std::string_view picture) {
    return QString::fromStdString(formatPictureStd(x, picture));
}
inline std::optional<double> parseNumber(const QString& text) {
    return parseNumberStd(text.toStdString());
}
// What a box shows that is written at full precision and then rewritten with a picture from the number
// it holds (0 when that is no number): the same text, without laying the box out twice.
inline QString pictureOfFullPrecision(double x, std::string_view picture) {
    return formatPicture(parseNumberStd(fullPrecisionStd(x)).value_or(0.0), picture);
}

// Rounding and truncation rules of the original toolkit, named for what they do.
double floorToInt(double x);                       // Int(): the largest whole number not above x
double truncateToInt(double x);                    // Fix(): drops the fraction, towards zero
double roundHalfEven(double x, int decimals = 0);  // Round()/CInt(): halves to the even neighbour
long long integerDivide(double a, double b);       // a \ b: both rounded half-even to whole numbers first

}  // namespace num
