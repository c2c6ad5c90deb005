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

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = 22;  // 10^0 … 10^22 are exact doubles

// Beyond this the scaled value is left to the general formatter.
constexpr double kFastLimit = 1e11;

Shown slowShown(double x, const PicturePlaces& pic) {
    Shown s;
    s.text = num::formatPictureStd(x, pic.text);
    s.value = num::parseNumberStd(s.text).value_or(x);
    return s;
}

// The 15-digit decimal rounding of x read back, found without writing and reading text: |x| = y / 10^k with
// y in [10^14, 10^15) rounded to a whole number u, then u / 10^k, one correctly rounded division as
// reading the decimal text is. The product x · 10^k is exact with its fma remainder, so the rounding
// decision is the one the decimal text makes; a value that lands on a half, or outside the exact powers
// of ten, is left to the text conversion.
std::optional<double> fastFullPrecision(double x) {
    const double ax = std::fabs(x);
    int k = 14 - static_cast<int>(std::floor(std::log10(ax)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (k < 0 || k > kExactPowers) return std::nullopt;
        const double scale = kPowersOfTen[k];
        const double y = ax * scale;
        if (y >= 1e15) {
            --k;
            continue;
        }
        if (y < 1e14) {
            ++k;
            continue;
        }
        const double remainder = std::fma(ax, scale, -y);  // ax · scale = y + remainder exactly
        double whole = std::floor(y);
        const double fraction = (y - whole) + remainder;  // y − whole is exact
        if (fraction == 0.5 || fraction == -0.5) return std::nullopt;
        if (fraction > 0.5)
            whole += 1;
        else if (fraction < -0.5)
            whole -= 1;
        const double value = whole / scale;
        return x < 0 ? -value : value;
    }
    return std::nullopt;
}

// Plain decimal texts ("20", "0.65", "-3.5") of at most 15 digits: digits over a power of ten, one
// correctly rounded division as reading the text is. Anything else goes to the general reader.
std::optional<double> fastReadNumber(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+')) i = 1;
    long long digits = 0;
    int count = 0, places = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + (c - '0');
            if (point) ++places;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double value = static_cast<double>(digits) / kPowersOfTen[places];
    return negative ? -value : value;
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
    if (const auto fast = fastFullPrecision(x)) return *fast;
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
    if (const auto fast = fastReadNumber(text)) return fast;
    return num::parseNumberStd(text);
}

}  // namespace rainwater
