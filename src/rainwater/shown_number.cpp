#include "rainwater/shown_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/numtext.h"

namespace rainwater {
namespace {

struct PicturePlaces {
    std::string_view text;
    int fixedPlaces;  // "0" places, always written
    int maxPlaces;    // "0" and "#" places
};

constexpr PicturePlaces placesOf(Picture p) {
    switch (p) {
        case Picture::twoPlaces:
            return {"0.00", 2, 2};
        case Picture::threePlaces:
            return {"0.000", 3, 3};
        case Picture::fourPlaces:
            return {"0.0000", 4, 4};
        case Picture::oneOrTwo:
            return {"0.0#", 1, 2};
    }
    return {"0.00", 2, 2};
}

constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};

// Beyond this the scaled value is left to the general formatter.
constexpr double kFastLimit = 1e11;

Shown slowShown(double x, const PicturePlaces& pic) {
    Shown s;
    s.text = num::formatPictureStd(x, pic.text);
    s.value = num::parseNumberStd(s.text).value_or(x);
    return s;
}

}  // namespace

Shown shown(double x, Picture picture) {
    const PicturePlaces pic = placesOf(picture);
    const double ax = std::fabs(x);
    if (!std::isfinite(x) || ax >= kFastLimit) return slowShown(x, pic);
    const double scale = kPowersOfTen[pic.maxPlaces];
    const double y = ax * scale;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    // Close to a half the binary value and its 15-digit decimal text may round apart: the general
    // formatter decides on the text.
    if (std::fabs(fraction - 0.5) < 1e-12 * std::max(1.0, y)) return slowShown(x, pic);
    auto units = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);

    int places = pic.maxPlaces;
    while (places > pic.fixedPlaces && units % 10 == 0) {
        units /= 10;
        --places;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, units).ptr;
    std::string_view ds(digits, static_cast<std::size_t>(end - digits));

    Shown s;
    if (x < 0 && units != 0) s.text.push_back('-');
    if (static_cast<int>(ds.size()) <= places) {
        s.text.append("0.");
        s.text.append(static_cast<std::size_t>(places) - ds.size(), '0');
        s.text.append(ds);
    } else {
        s.text.append(ds.substr(0, ds.size() - static_cast<std::size_t>(places)));
        if (places > 0) {
            s.text.push_back('.');
            s.text.append(ds.substr(ds.size() - static_cast<std::size_t>(places)));
        }
    }
    // Whole units over a power of ten: the division is rounded once, as reading the decimal text is.
    const double value = static_cast<double>(units) / kPowersOfTen[places];
    s.value = (x < 0 && units != 0) ? -value : value;
    return s;
}

double fullPrecisionValue(double x) {
    if (!std::isfinite(x) || x == 0.0) return x;
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    double value = x;
    std::from_chars(buf, end, value);
    return value;
}

std::string fullPrecisionText(double x) {
    return num::fullPrecisionStd(x);
}

std::optional<double> readNumber(std::string_view text) {
    return num::parseNumberStd(text);
}

}  // namespace rainwater
