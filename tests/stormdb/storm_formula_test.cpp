// The evaluator of the city formulas: the examples of the formula catalogue, the order of operations
// that fixes the last digits, and the domain outside which nothing is returned.
#include "stormdb/storm_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "stormdb/storm_formulas.h"

namespace stormdb {
namespace {

const StormFormula& formulaOf(const std::string& city) {
    const CityFormula* row = findCityFormula(city);
    if (row == nullptr) throw std::runtime_error("no formula for " + city);
    return row->formula;
}

double q(const std::string& city, double p, double t) {
    auto value = stormIntensity(formulaOf(city), p, t);
    if (!value) throw std::runtime_error("outside the domain: " + city);
    return *value;
}

TEST(StormFormula, ConversionFactorIsTheExactQuotient) {
    EXPECT_EQ(kMmPerMinToLpsHa, 1000.0 / 6.0);
    EXPECT_NE(kMmPerMinToLpsHa, 166.67);
}

// The approximate values quoted for the catalogue, to the digits quoted.
TEST(StormFormula, CatalogueExamples) {
    struct Case {
        const char* city;
        double p, t;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"天津市", 1, 10, 233, 0.5},                               // 3833.34 / 27^0.85
        {"秦皇岛", 1, 10, 215, 0.5},                               // sum i-form: F·A1 / (t + b)^n
        {"张掖", 1, 10, 30.9, 0.05},                               // P-power form: A / t^n
        {"天津市", 2, 5, 348, 0.5},    {"泸州", 1, 10, 218, 0.5},  // 10020 / 46
        {"泸州", 2, 20, 209, 0.5},     {"包头", 2, 5, 294, 0.5},   // product i-form times F
        {"重庆市", 2, 5, 368, 0.5},                                // time offset 12.8·2^0.076
        {"承德", 1, 10, 205, 0.5},                                 // lg(1 − 0.121) < 0
        {"天津市", 0.5, 10, 173, 0.5},                             // lg P < 0 below one year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " P=" + std::to_string(c.p) + " t=" + std::to_string(c.t));
        EXPECT_NEAR(q(c.city, c.p, c.t), c.expected, c.tolerance);
    }
    EXPECT_DOUBLE_EQ(q("泸州", 1, 10), 10020.0 / 46.0);
    EXPECT_EQ(q("武汉", 3, 17), q("汉口", 3, 17));
}

// Each shape written out in the order the formula tables fix, compared bit for bit. The P and t were
// chosen so that the other order of the logarithm or of the conversion factor gives different bits.
TEST(StormFormula, OrderOfOperationsIsBitExact) {
    const double ln10 = std::log(10.0);
    const double f = 1000.0 / 6.0;
    auto lgDivideFirst = [&](double x, double c) { return (std::log(x) / ln10) * c; };
    auto lgScaleFirst = [&](double x, double c) { return (std::log(x) * c) / ln10; };
    struct Case {
        const char* city;
        double p, t;
        double expected;
    };
    const double p = 20, t = 10;
    const Case cases[] = {
        {"天津市", p, t, (lgDivideFirst(p, 0.85) + 1) * 3833.34 / std::pow(t + 17, 0.85)},
        {"北京市", p, t, (lgScaleFirst(p, 0.811) + 1) * 2001 / std::pow(t + 8, 0.711)},
        {"唐山", p, t, (lgDivideFirst(p, 0.87) + 1) * 935 / std::pow(t, 0.6)},
        {"泸州", p, t, (lgDivideFirst(p, 0.56) + 1) * 10020 / (t + 36)},
        {"包头", 5, 2, (lgDivideFirst(5, 0.985) + 1) * (f * 9.96) / std::pow(2 + 5.4, 0.85)},
        {"海龙", 1.5, 120, ((lgDivideFirst(1.5, 0.899) + 1) * 16.4) * f / std::pow(120 + 10, 0.867)},
        {"秦皇岛", p, t, (lgDivideFirst(p, 5.589) + 7.369) * f / std::pow(t + 7.067, 0.615)},
        {"水城", p, t, (lgDivideFirst(p, 62.6) + 42.25) * f / (t + 35)},
        {"承德", p, t, (lgScaleFirst(p - 0.121, 0.728) + 1) * 2839 / std::pow(t + 9.6, 0.87)},
        {"郑州", 2, 5, (lgScaleFirst(2 + 0.143, 1.15) + 1) * 7650 / std::pow(5 + 37.3, 0.99)},
        {"重庆市", p, t,
         (lgDivideFirst(p, 0.775) + 1) * 2822 / std::pow(t + std::pow(p, 0.076) * 12.8, 0.77)},
        {"南宁", p, t, (lgDivideFirst(p, 0.707) + 1) * 10500 / (t + std::pow(p, 0.119) * 21.1)},
        {"安阳", p, t, std::pow(p, 0.4) * 3680 / std::pow(t + 16.7, 0.858)},
        {"张掖", p, t, std::pow(p, 0.623) * 88.4 / std::pow(t, 0.456)},
        {"乌苏", p, t, std::pow(p, 0.583) * 1135 / (t + 4)},
        {"柳州", p, t, std::pow(p, 0.34) * 2415 / std::pow(t + std::pow(p, 0.327) * 8.24, 0.725)},
        {"石河子", p, t, std::pow(p, 1.318) * 198 / (std::pow(p, 0.306) * std::pow(t, 0.56))},
        {"奇台", p, t, std::pow(p, 1.16) * 86.3 / (std::pow(p, 0.37) * std::pow(t, 0.56))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        EXPECT_EQ(q(c.city, c.p, c.t), c.expected);
    }
}

// The evaluator knows only the row: the same constants under another order give other bits.
TEST(StormFormula, RowOrderFlagsChangeTheResult) {
    StormFormula tianjin = formulaOf("天津市");
    StormFormula swapped = tianjin;
    swapped.logOrder = LogOrder::scaleFirst;
    EXPECT_NE(*stormIntensity(tianjin, 20, 10), *stormIntensity(swapped, 20, 10));

    StormFormula baotou = formulaOf("包头");
    StormFormula late = baotou;
    late.factorOrder = FactorOrder::scaleLast;
    EXPECT_NE(*stormIntensity(baotou, 5, 2), *stormIntensity(late, 5, 2));
}

// Outside its domain a formula gives nothing, and says which input took it there.
TEST(StormFormula, OutsideTheDomainGivesNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr StormFault ok = StormFault::none;
    constexpr StormFault period = StormFault::returnPeriod;
    constexpr StormFault duration = StormFault::duration;
    struct Case {
        const char* city;
        double p, t;
        StormFault fault;
    };
    const Case cases[] = {
        {"天津市", 0, 10, period},  // lg 0
        {"天津市", -1, 10, period},
        {"安阳", 0, 10, period},      // the P-power form is also defined for P > 0 only
        {"承德", 0.121, 10, period},  // lg(P − 0.121) needs P > 0.121
        {"承德", 0.12, 10, period},
        {"承德", 0.122, 10, period},  // lg(0.001) is defined, but 1 + 0.728·lg(P − 0.121) < 0
        {"承德", 0.17, 10, ok},
        {"天津市", 0.06, 10, period},  // 1 + 0.85·lg P < 0: no storm below about 0.067 years
        {"天津市", 0.07, 10, ok},
        {"水城", 0.2, 10, period},  // sum i-form: 42.25 + 62.6·lg P < 0
        {"水城", 0.25, 10, ok},
        {"天津市", 2, 0, ok},  // t + 17 > 0
        {"天津市", 2, -17, duration},
        {"天津市", 2, -16.5, ok},  // the domain is the time term, not t
        {"唐山", 2, 0, duration},  // t^0.6 needs t > 0
        {"张掖", 2, 0, duration},
        {"泸州", 2, -36, duration},      // n = 1: t + 36
        {"重庆市", 1, -12.8, duration},  // t + 12.8·P^0.076
        {"重庆市", 1, -12.7, ok},
        {"柳州", 1, -8.24, duration},
        {"石河子", 2, 0, duration},  // P^m·t^n
        {"奇台", 2, -1, duration},
        {"天津市", nan, 10, period},
        {"天津市", 2, nan, duration},
        {"天津市", inf, 10, period},
        {"天津市", 2, inf, duration},
        {"石河子", 1e300, 1e-300, period},  // overflows to infinity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " P=" + std::to_string(c.p) + " t=" + std::to_string(c.t));
        EXPECT_EQ(stormIntensity(formulaOf(c.city), c.p, c.t).has_value(), c.fault == ok);
        const StormValue v = evaluateStorm(formulaOf(c.city), c.p, c.t);
        EXPECT_EQ(v.fault, c.fault);
        if (c.fault == ok) {
            EXPECT_EQ(v.q, *stormIntensity(formulaOf(c.city), c.p, c.t));
        }
    }
}

}  // namespace
}  // namespace stormdb
