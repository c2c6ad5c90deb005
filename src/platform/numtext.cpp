#include "platform/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace num {
namespace {

// Splits x (finite, non-negative) into its 15 significant decimal digits and decimal exponent:
// x = 0.d1d2...d15 * 10^exp10. Trailing zeros are stripped from the digits.
struct Decimal {
    std::string digits;  // no leading zeros; empty for zero
    int exp10 = 0;       // position of the decimal point relative to the first digit
};

Decimal toDecimal15(double ax) {
    Decimal d;
    if (ax == 0.0) return d;
    // d.dddddddddddddde±XX, with a point whatever the locale
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14).ptr;
    std::string s(buf, end);
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::atoi(s.c_str() + e + 1);
    mant.erase(1, 1);  // drop the point
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    d.digits = mant;
    d.exp10 = exp + 1;
    return d;
}

// Plain positional text of a decimal: "123.45", "0.00012", "500".
std::string positional(const Decimal& d) {
    if (d.digits.empty()) return "0";
    const int n = static_cast<int>(d.digits.size());
    if (d.exp10 <= 0) return "0." + std::string(-d.exp10, '0') + d.digits;
    if (d.exp10 >= n) return d.digits + std::string(d.exp10 - n, '0');
    return d.digits.substr(0, d.exp10) + "." + d.digits.substr(d.exp10);
}

}  // namespace

std::string fullPrecisionStd(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0.0) return "0";
    const bool neg = x < 0;
    const Decimal d = toDecimal15(std::fabs(x));
    std::string body;
    const int sciExp = d.exp10 - 1;
    if (sciExp < -5 || sciExp >= 15) {
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1) body += "." + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", sciExp < 0 ? '-' : '+', std::abs(sciExp));
        body += e;
    } else {
        body = positional(d);
    }
    return neg ? "-" + body : body;
}

std::string formatPictureStd(double x, std::string_view picture) {
    if (!std::isfinite(x)) return fullPrecisionStd(x);
    const auto point = picture.find('.');
    const std::string_view intPic = picture.substr(0, point);
    const std::string_view fracPic =
        point == std::string_view::npos ? std::string_view{} : picture.substr(point + 1);
    const bool grouping = intPic.find(',') != std::string_view::npos;
    int minInt = 0;
    for (char c : intPic) minInt += c == '0';
    int fixedFrac = 0, maxFrac = 0;
    for (char c : fracPic) {
        if (c == '0')
            fixedFrac = ++maxFrac;
        else if (c == '#')
            ++maxFrac;
    }

    // Round the 15-digit decimal text of |x| to maxFrac places, halves away from zero.
    const bool neg = x < 0;
    const Decimal d = toDecimal15(std::fabs(x));
    // digits as integer part and fraction part strings
    std::string intPart, fracPart;
    {
        const std::string pos = positional(d);
        const auto p = pos.find('.');
        intPart = pos.substr(0, p);
        if (p != std::string::npos) fracPart = pos.substr(p + 1);
    }
    bool roundUp = static_cast<int>(fracPart.size()) > maxFrac && fracPart[maxFrac] >= '5';
    if (static_cast<int>(fracPart.size()) > maxFrac) fracPart.resize(maxFrac);
    fracPart.resize(maxFrac, '0');
    if (roundUp) {
        std::string all = intPart + fracPart;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
        intPart = all.substr(0, all.size() - maxFrac);
        fracPart = all.substr(all.size() - maxFrac);
    }
    // Trailing zeros beyond the fixed places are dropped.
    while (static_cast<int>(fracPart.size()) > fixedFrac && fracPart.back() == '0') fracPart.pop_back();
    // Whole part: strip leading zeros, then pad to the "0" places.
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string{} : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, minInt - intPart.size(), '0');
    if (grouping && intPart.size() > 3) {
        std::string g;
        const int n = static_cast<int>(intPart.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) g += ',';
            g += intPart[i];
        }
        intPart = g;
    }
    std::string out = intPart;
    if (point != std::string_view::npos) out += "." + fracPart;
    const bool isZero = intPart.find_first_not_of("0,") == std::string::npos &&
                        fracPart.find_first_not_of('0') == std::string::npos;
    if (neg && !isZero) out.insert(0, "-");
    return out;
}

std::optional<double> parseNumberStd(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    const std::string_view s = text.substr(i, n - i);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t p = 0;
    const bool negative = p < s.size() && s[p] == '-';
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    const std::size_t body = p;
    // The decimal order of the first significant digit, to tell a value too small for a double (read as
    // 0, as the C library reads it) from one too large (no number).
    long long order = 0;
    int digits = 0, points = 0;
    bool significant = false;
    for (; p < s.size(); ++p) {
        const char c = s[p];
        if (isDigit(c)) {
            ++digits;
            if (c != '0') significant = true;
            if (significant && points == 0) ++order;
            if (!significant && points == 1) --order;
        } else if (c == '.') {
            ++points;
        } else {
            break;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    if (p < s.size()) {
        if (s[p] != 'e' && s[p] != 'E') return std::nullopt;
        ++p;
        const bool negativeExponent = p < s.size() && s[p] == '-';
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
        int expDigits = 0;
        long long exponent = 0;
        for (; p < s.size() && isDigit(s[p]); ++p) {
            ++expDigits;
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[p] - '0');
        }
        if (expDigits == 0 || p != s.size()) return std::nullopt;
        order += negativeExponent ? -exponent : exponent;
    }
    // from_chars reads the same decimal text in every locale, and takes no sign of its own but "-".
    double v = 0;
    const auto [end, ec] =
        std::from_chars(s.data() + body, s.data() + s.size(), v, std::chars_format::general);
    if (end != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        if (!significant || order <= 0)
            v = 0;
        else
            return std::nullopt;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

double floorToInt(double x) {
    return std::floor(x);
}
double truncateToInt(double x) {
    return std::trunc(x);
}

double roundHalfEven(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double v = x * scale;
    double r = std::nearbyint(v);  // default rounding mode rounds halves to even
    return r / scale;
}

long long integerDivide(double a, double b) {
    const auto ia = static_cast<long long>(std::nearbyint(a));
    const auto ib = static_cast<long long>(std::nearbyint(b));
    return ib == 0 ? 0 : ia / ib;
}

}  // namespace num
