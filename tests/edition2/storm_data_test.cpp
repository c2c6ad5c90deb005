// Kelvora V2's storm data: its formulas are the storm data's rows with its own constants laid over them,
// its lists and labels are its own, and both rainwater calculators read them through one small API.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "edition2/storm_cities.h"
#include "platform/numtext.h"
#include "stormdb/storm_formula.h"

namespace edition2 {
namespace {

using stormdb::FactorOrder;
using stormdb::FormulaShape;
using stormdb::LogOrder;
using stormdb::PowerVariant;

// The order of these kinds must match the shapes array in expectedFormula, which is indexed by
// them.
enum Kind { general, shifted, iSum, iProduct, pTime, pPower };

// The constants Kelvora V2 publishes for each city, in its table order: A (A1), C (B), d, b, k, n.
struct Published {
    const char* key;
    // Picks the formula shape; shifted also uses d inside the logarithm, pTime uses k as the power
    // of P added to t, and pPower uses k as the power of P in the numerator.
    Kind kind;
    double a, c, d, b, k, n;
};

// clang-format off
const Published kPublished[] = {
    {"天津市", general, 3841, 0.85, 0, 17, 0, 0.85},
    {"北京市", general, 2001, 0.811, 0, 8, 0, 0.711},
    {"上海市", iSum, 9.45, 6.7932, 0, 5.54, 0, 0.6514},
    {"重庆市", pTime, 2822, 0.775, 0, 12.8, 0.076, 0.77},
    {"石家庄", general, 1689, 0.898, 0, 7, 0, 0.729},
    {"承德", shifted, 2839, 0.728, -0.121, 9.6, 0, 0.87},
    {"唐山", general, 935, 0.87, 0, 0, 0, 0.6},
    {"保定", iSum, 14.973, 10.266, 0, 13.877, 0, 0.776},
    {"太原", general, 880, 0.86, 0, 4.6, 0, 0.62},
    {"大同", general, 1532.7, 1.08, 0, 6.9, 0, 0.87},
    {"包头", iProduct, 9.96, 0.985, 0, 5.4, 0, 0.85},
    {"赤峰", general, 1600, 1.35, 0, 10, 0, 0.8},
    {"哈尔滨", general, 2889, 0.9, 0, 10, 0, 0.88},
    {"齐齐哈尔", general, 1920, 0.89, 0, 6.4, 0, 0.86},
    {"大庆", general, 1820, 0.91, 0, 8.3, 0, 0.77},
    {"佳木斯", general, 2310, 0.81, 0, 8, 0, 0.87},
    {"长春", general, 1600, 0.8, 0, 5, 0, 0.76},
    {"白城", general, 662, 0.7, 0, 0, 0, 0.6},
    {"通化", general, 1154.3, 0.7, 0, 0, 0, 0.6},
    {"延吉", general, 666.2, 0.7, 0, 0, 0, 0.6},
    {"沈阳", general, 1984, 0.77, 0, 0.9, 0, 0.77},
    {"大连", general, 1900, 0.66, 0, 8, 0, 0.8},
    {"鞍山", general, 2306, 0.701, 0, 11, 0, 0.757},
    {"辽阳", general, 1220, 0.75, 0, 5, 0, 0.65},
    {"锦州", general, 2200, 0.85, 0, 7, 0, 0.8},
    {"济南", general, 1869.916, 0.7573, 0, 11.0911, 0, 0.6645},
    {"德州", general, 3082, 0.7, 0, 15, 0, 0.79},
    {"青岛", general, 469.938, 0.7, 0, 0, 0, 0.5},
    {"莱芜", general, 2448.22, 0.3581, 0, 1, 0, 0.802},
    {"枣庄", general, 10940.504, 0.801, 0, 22.378, 0, 1.069},
    {"海阳", general, 827.151, 0.82, 0, 0.158, 0, 0.523},
    {"潍坊", general, 4091.166, 0.824, 0, 16.7, 0, 0.87},
    {"淄博", general, 2650.791, 0.78, 0, 10, 0, 0.91},
    {"烟台", iSum, 6.912, 7.373, 0, 9.018, 0, 0.609},
    {"南京", general, 2989.3, 0.67, 0, 13.3, 0, 0.8},
    {"徐州", general, 1510.7, 0.514, 0, 9, 0, 0.64},
    {"连云港", general, 3360.04, 0.82, 0, 35.7, 0, 0.74},
    {"无锡", general, 10579, 0.828, 0, 46.4, 0, 0.99},
    {"苏州", general, 2887.43, 0.794, 0, 18.8, 0, 0.81},
    {"扬州", general, 8248.13, 0.641, 0, 40.3, 0, 0.95},
    {"合肥", general, 3600, 0.76, 0, 14, 0, 0.84},
    {"淮南", iProduct, 12.8, 0.71, 0, 6.29, 0, 0.71},
    {"安庆", general, 1986.8, 0.777, 0, 8.404, 0, 0.689},
    {"蚌埠", general, 2550, 0.77, 0, 12, 0, 0.774},
    {"杭州", general, 3360.04, 0.639, 0, 11.945, 0, 0.825},
    {"宁波", general, 8413.46, 0.71, 0, 22.51, 0, 0.96},
    {"温州", general, 2216.758, 0.573, 0, 12.641, 0, 0.663},
    {"南昌", general, 1386, 0.69, 0, 1.4, 0, 0.64},
    {"庐山", general, 2121, 0.61, 0, 8, 0, 0.73},
    {"赣州", general, 3173, 0.56, 0, 10, 0, 0.79},
    {"福州", general, 2041.102, 0.7, 0, 8.008, 0, 0.691},
    {"厦门", general, 1085.02, 0.581, 0, 2.954, 0, 0.559},
    {"闽侯", general, 7168.946, 0.545, 0, 21.329, 0, 0.949},
    {"泉州", general, 1639.461, 0.59, 0, 7.695, 0, 0.658},
    {"郑州", shifted, 7650, 1.15, 0.143, 37.3, 0, 0.99},
    {"洛阳", general, 3336, 0.872, 0, 14.8, 0, 0.884},
    {"开封", general, 5075, 0.61, 0, 19, 0, 0.92},
    {"武汉", general, 983, 0.65, 0, 4, 0, 0.56},
    {"黄石", general, 1871, 0.869, 0, 9.7, 0, 0.746},
    {"长沙", general, 3920, 0.68, 0, 17, 0, 0.86},
    {"衡阳", general, 892, 0.67, 0, 0, 0, 0.57},
    {"广州", general, 2424.17, 0.533, 0, 11, 0, 0.668},
    {"汕头", general, 1042, 0.56, 0, 0, 0, 0.488},
    {"深圳", general, 975, 0.745, 0, 0, 0, 0.442},
    {"海口", general, 2338, 0.4, 0, 9, 0, 0.65},
    {"南宁", pTime, 10500, 0.707, 0, 21.1, 0.119, 1},
    {"桂林", general, 4230, 0.402, 0, 13.5, 0, 0.841},
    {"北海", general, 1625, 0.437, 0, 4, 0, 0.57},
    {"西安", iProduct, 6.041, 1.475, 0, 14.72, 0, 0.704},
    {"延安", iProduct, 5.582, 1.292, 0, 8.22, 0, 0.7},
    {"宝鸡", iProduct, 11.01, 0.94, 0, 12, 0, 0.932},
    {"银川", general, 242, 0.83, 0, 0, 0, 0.477},
    {"兰州", general, 1140, 0.96, 0, 8, 0, 0.8},
    {"西宁", general, 308, 1.39, 0, 0, 0, 0.58},
    {"乌鲁木齐", general, 195, 0.82, 0, 7.8, 0, 0.63},
    {"石河子", pPower, 198, 0, 0, 0, 1.318, 0.56},  // 198·P^1.318 / (P^0.306·t^0.56)
    {"成都", pTime, 2806, 0.803, 0, 12.8, 0.231, 0.768},
    {"宜宾", pTime, 1169, 0.828, 0, 4.4, 0.428, 0.561},
    {"贵阳", pTime, 1887, 0.707, 0, 9.35, 0.031, 0.695},
    {"昆明", general, 700, 0.775, 0, 0, 0, 0.496},
};
// clang-format on

stormdb::StormFormula expectedFormula(const Published& p) {
    stormdb::StormFormula f;
    const FormulaShape shapes[] = {FormulaShape::plainQ,   FormulaShape::shiftedLogQ, FormulaShape::sumI,
                                   FormulaShape::productI, FormulaShape::pOffsetQ,    FormulaShape::pPowerQ};
    // The Kind value indexes this array: general → plainQ, shifted → shiftedLogQ, and so on.
    f.shape = shapes[p.kind];
    f.a = p.a;
    f.c = p.c;
    f.d = p.d;
    f.b = p.b;
    f.k = p.k;
    f.n = p.n;
    // Only the productI shape is compared on factor order in the test below.
    if (p.kind == iProduct) f.factorOrder = FactorOrder::factorFirst;
    if (p.kind == pPower) {
        // For pPower, P^0.306 moves below the fraction next to t^0.56, as the table comment on 石河子
        // writes it.
        f.m = 0.306;
        f.variant = PowerVariant::powerBelow;
    }
    // Three formulas scale the logarithm before dividing by ln 10; the last digits depend on it.
    const std::string key = p.key;
    // All other cities keep the default log order; these three are compared with scaleFirst.
    if (key == "北京市" || key == "承德" || key == "郑州") f.logOrder = LogOrder::scaleFirst;
    return f;
}

TEST(Edition2StormData, EveryCityComputesWithTheConstantsKelvoraV2Publishes) {
    // The keys are distinct (checked where the table is built): the same count means the same cities.
    ASSERT_EQ(stormCities().size(), std::size(kPublished));
    for (const Published& p : kPublished) {
        SCOPED_TRACE(p.key);
        const auto f = stormFormula(p.key);
        ASSERT_TRUE(f.has_value());
        const stormdb::StormFormula e = expectedFormula(p);
        EXPECT_EQ(f->shape, e.shape);
        EXPECT_EQ(f->a, e.a);
        EXPECT_EQ(f->c, e.c);
        EXPECT_EQ(f->d, e.d);
        EXPECT_EQ(f->b, e.b);
        EXPECT_EQ(f->k, e.k);
        EXPECT_EQ(f->n, e.n);
        EXPECT_EQ(f->m, e.m);
        EXPECT_EQ(f->variant, e.variant);
        EXPECT_EQ(f->logOrder, e.logOrder);
        if (e.shape == FormulaShape::productI) {
            EXPECT_EQ(f->factorOrder, e.factorOrder);
        }
    }
}

// The storm intensity a pipe-by-pipe run writes, from the 15-digit text, to two decimals.
QString cell(const char* city, double p, double t) {
    const auto f = stormFormula(city);
    // Marker texts make a missing formula or a refused intensity fail with readable output instead
    // of a number.
    if (!f) return QStringLiteral("no formula");
    const auto q = stormdb::stormIntensity(*f, p, t);
    if (!q) return QStringLiteral("refused");
    // The intensity goes through its 15-digit text and back before rounding to two decimals, the
    // same path a segment run takes.
    return num::formatPicture(num::parseNumber(num::fullPrecision(*q)).value_or(0), "0.00");
}

TEST(Edition2StormData, SegmentIntensities) {
    struct Case {
        const char* city;
        double p, t;
        const char* expected;
    };
    // 南宁 with P = 1: P^0.119 = 1, so the base is 10 + 21.1 = 31.1 with power 1, and 10500 / 31.1 =
    // 337.62.
    const Case cases[] = {
        {"天津市", 1, 10, "233.23"},                             // 3841 / 27^0.85
        {"天津市", 2, 20, "224.09"}, {"沈阳", 1, 10, "315.30"},  // b 0.9
        {"南宁", 1, 10, "337.62"},                               // 10500 / 31.1, no power taken
        {"石河子", 2, 15, "87.64"},                              // both powers of P
        {"上海市", 2, 15, "267.50"},  // the formula computed for it, not the one its old label showed
        {"承德", 1, 10, "204.56"},    // lg(1 − 0.121) < 0
        {"安庆", 1, 10, "267.07"},    // 1986.8 / 18.404^0.689, as its label shows it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " P=" + std::to_string(c.p) + " t=" + std::to_string(c.t));
        EXPECT_EQ(cell(c.city, c.p, c.t), c.expected);
    }
}

// What lies outside a formula's domain gives nothing, naming the input at fault.
TEST(Edition2StormData, DomainOfTheFormulas) {
    using stormdb::StormFault;
    struct Case {
        const char* city;
        double p, t;
        StormFault fault;
    };
    // 承德 needs P > 0.121 and 1 + 0.728·lg(P − 0.121) > 0. At P = 0.2, lg 0.079 ≈ −1.10 leaves
    // 0.198; at 0.1211, lg 0.0001 = −4 gives −1.91.
    const Case cases[] = {
        {"天津市", 0, 5, StormFault::returnPeriod},
        {"天津市", -1, 5, StormFault::returnPeriod},
        {"承德", 0.121, 5, StormFault::returnPeriod},
        {"承德", 0.2, 5, StormFault::none},
        // Just above 0.121 the logarithm outweighs the 1: a negative intensity is no storm.
        {"承德", 0.1211, 5, StormFault::returnPeriod},
        {"郑州", 0.01, 5, StormFault::none},
        {"唐山", 2, 0, StormFault::duration},
        {"天津市", 2, 0, StormFault::none},
        {"天津市", 2, -17, StormFault::duration},
        {"石河子", 2, 0, StormFault::duration},
        {"南宁", 1, -21.1, StormFault::duration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " P=" + std::to_string(c.p) + " t=" + std::to_string(c.t));
        // The formula is dereferenced unchecked, which holds because every city in these cases has
        // a formula.
        EXPECT_EQ(stormdb::evaluateStorm(*stormFormula(c.city), c.p, c.t).fault, c.fault);
    }
}

TEST(Edition2StormData, ProvinceAndCityLists) {
    struct Province {
        const char* text;
        std::vector<const char*> cities;
    };
    const Province expected[] = {
        {"天津市", {"天津市"}},
        {"北京市", {"北京市"}},
        {"上海市", {"上海市"}},
        {"重庆市", {"重庆市"}},
        {"河  北", {"石家庄", "承德", "唐山", "保定"}},
        {"山  西", {"太原", "大同"}},
        {"内蒙古", {"包头", "赤峰"}},
        {"黑龙江", {"哈尔滨", "齐齐哈尔", "大庆", "佳木斯"}},
        {"吉  林", {"长春", "通化", "延吉", "白城"}},
        {"辽  宁", {"沈阳", "大连", "鞍山", "辽阳", "锦州"}},
        {"山  东", {"济南", "德州", "烟台", "青岛", "莱芜", "枣庄", "海阳", "潍坊", "淄博"}},
        {"江  苏", {"南京", "徐州", "连云港", "无锡", "苏州", "扬州"}},
        {"安  徽", {"合肥", "淮南", "安庆", "蚌埠"}},
        {"浙  江", {"杭州", "宁波", "温州"}},
        {"江  西", {"南昌", "庐山", "赣州"}},
        {"福  建", {"福州", "厦门", "闽侯", "泉州"}},
        {"河  南", {"郑州", "洛阳", "开封"}},
        {"湖  北", {"武汉", "黄石"}},
        {"湖  南", {"长沙", "衡阳"}},
        {"广  东", {"广州", "汕头", "深圳", "海口"}},
        {"广  西", {"南宁", "桂林", "柳州"}},
        {"陕  西", {"西安", "延安", "宝鸡"}},
        {"宁  夏", {"银川"}},
        {"甘  肃", {"兰州"}},
        {"青  海", {"西宁"}},
        {"新  疆", {"乌鲁木齐"}},
        {"四  川", {"成都", "宜宾"}},
        {"贵  州", {"贵阳"}},
        {"云  南", {"昆明"}},
    };
    // The 29 province texts keep their inner blanks exactly as listed, since lookup by text is
    // exact.
    ASSERT_EQ(provinces().size(), std::size(expected));
    std::size_t listed = 0;
    for (std::size_t p = 0; p < std::size(expected); ++p) {
        SCOPED_TRACE(expected[p].text);
        EXPECT_EQ(provinces()[p].text, expected[p].text);
        EXPECT_EQ(provinceIndex(expected[p].text), static_cast<int>(p));
        std::vector<std::string> cities;
        for (const ListedCity& c : citiesOf(static_cast<int>(p))) cities.emplace_back(c.key);
        EXPECT_EQ(cities, std::vector<std::string>(expected[p].cities.begin(), expected[p].cities.end()));
        listed += cities.size();
    }
    // 79 listed cities: this includes 柳州, which has no formula, and leaves out 北海 and 石河子, which
    // have formulas.
    EXPECT_EQ(listed, 79u);
    EXPECT_EQ(listedCities().size(), 79u);
    // Blanks count: a province text is found only as it is listed.
    EXPECT_EQ(provinceIndex("河北"), -1);
    EXPECT_EQ(provinceIndex("河  北 "), -1);
    // Indexes outside 0–28 give an empty list rather than failing.
    EXPECT_TRUE(citiesOf(29).empty());
    EXPECT_TRUE(citiesOf(-1).empty());
}

TEST(Edition2StormData, CitiesWithoutAFormulaOrWithoutAList) {
    // Listed without a formula.
    EXPECT_EQ(findStormCity("柳州"), nullptr);
    EXPECT_FALSE(stormFormula("柳州").has_value());
    // A city without a formula still gets the q label.
    EXPECT_EQ(formulaLabel("柳州"), stormdb::FormulaLabel::q);
    // In the storm data of Kelvora V3 only.
    for (const char* city : {"秦皇岛", "汉口", "衡水", ""}) {
        SCOPED_TRACE(city);
        EXPECT_EQ(findStormCity(city), nullptr);
        EXPECT_FALSE(stormFormula(city).has_value());
    }
    // A formula, in no list.
    for (const char* city : {"北海", "石河子"}) {
        SCOPED_TRACE(city);
        EXPECT_NE(findStormCity(city), nullptr);
        EXPECT_TRUE(stormFormula(city).has_value());
        // Neither of these keys appears among the listed cities.
        for (const ListedCity& listed : listedCities()) EXPECT_NE(listed.key, city);
    }
}

TEST(Edition2StormData, FormulaLabelsAndTexts) {
    // These are exactly the iSum and iProduct cities of kPublished; every other city must carry
    // the q label.
    const std::vector<std::string> iCities{"上海市", "保定", "包头", "烟台", "淮南", "西安", "延安", "宝鸡"};
    for (const StormCity& city : stormCities()) {
        const bool i = std::find(iCities.begin(), iCities.end(), std::string(city.key)) != iCities.end();
        EXPECT_EQ(formulaLabel(city.key), i ? stormdb::FormulaLabel::i : stormdb::FormulaLabel::q)
            << city.key;
    }
    struct Texts {
        const char* city;
        const char* numerator;
        const char* denominator;
    };
    // Kelvora V2's own texts, its typos and trailing zeros included; 上海市 shows what it computes.
    const Texts cases[] = {
        {"天津市", "3841(1+0.85lgP)", "(t+17)^0.85"},
        {"上海市", "9.45+6.7932lgP", "(t+5.54)^0.6514"},
        {"承德", "2839(1+0.728lg(P-0.121)))", "(t+9.6)^0.87"},
        {"包头", "9.96(1+0.985lgP)", "(t+5.40)^0.85"},
        {"沈阳", "1984(1+0.77lgP)", "(t+0.9)^0.77"},
        {"徐州", "1510.7(1+0.514lgP)", "(t+9.0)^0.64"},
        {"扬州", "8248.13*(1+0.641lgP)", "(t+40.3)^0.95"},
        {"安庆", "1986.8(1+0.777lgP)", "(t+8.404)^0.689"},
        {"厦门", "1085.020(1+0.581lgP)", "(t+2.954)^0.559"},
        {"广州", "2424.17(1+0.533lgP)", "(t+11.0)^0.668"},
        {"南宁", "10500(1+0.707lgP)", "t+21.1P^0.119"},
        {"北海", "1625(1+0.437lgP)", "(t+4)^0.57"},
        {"石河子", "198P^1.318)", "(t^0.56)*(p^0.306)"},
        {"昆明", "700(1+0.775lgP)", "t^0.496"},
    };
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.city);
        const StormCity* city = findStormCity(c.city);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->numerator, c.numerator);
        EXPECT_EQ(city->denominator, c.denominator);
    }
}

}  // namespace
}  // namespace edition2
