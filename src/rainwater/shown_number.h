#pragma once
// Numbers as the result cells show them. The pipe-by-pipe design computes every later value from the
// text a cell shows, read back as a number; these helpers give both the text and that number.
// They agree with the program's number texts (num::formatPicture, num::fullPrecision and
// num::parseNumber) to the last digit, and are fast enough for tables of many thousand rows.

#include <optional>
#include <string>
#include <string_view>

namespace rainwater {

// The fixed-decimal pictures of the result columns.
enum class Picture {
    twoPlaces,    // "0.00"
    threePlaces,  // "0.000"
    fourPlaces,   // "0.0000"
    oneOrTwo,     // "0.0#"
};

struct Shown {
    std::string text;
    double value = 0;  // the text read back
};

// x written with the picture (halves away from zero on its 15-digit decimal value) and read back.
Shown shown(double x, Picture picture);

// x written at full precision (15 significant digits) and read back.
double fullPrecisionValue(double x);
// The full-precision text of x ("2.3", "0.333333333333333", "65").
std::string fullPrecisionText(double x);

// Strict reading of a cell or box text: nothing for "", ".", "1.2.3", "12abc".
std::optional<double> readNumber(std::string_view text);

}  // namespace rainwater
