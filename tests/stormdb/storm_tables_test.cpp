// The province and city lists and the city formula table: positions, texts, labels, and that every
// formula's display texts show the constants it is computed with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "stormdb/storm_cities.h"
#include "stormdb/storm_formulas.h"

namespace stormdb {
namespace {

// Copies each city's text in the order citiesOf returns the rows for that province, so whole lists
// can be compared at once; an unknown position gives an empty vector.
std::vector<std::string> cityTexts(int province) {
    std::vector<std::string> texts;
    for (const CityRow& row : citiesOf(province)) texts.emplace_back(row.text);
    return texts;
}

// Callers pick a province by list position, so both the count and the order are pinned; the two
// blanks inside texts such as "河  北" belong to the text and must stay.
TEST(StormLists, ProvincesInOrderWithTheirBlanks) {
    ASSERT_EQ(provinces().size(), 29u);
    const char* expected[] = {"天津市", "北京市", "上海市", "重庆市", "河  北", "山  西", "内蒙古", "黑龙江",
                              "吉  林", "辽  宁", "山  东", "江  苏", "安  徽", "浙  江", "江  西", "福  建",
                              "河  南", "湖  北", "湖  南", "广  东", "广  西", "陕  西", "宁  夏", "甘  肃",
                              "青  海", "新  疆", "四  川", "贵  州", "云  南"};
    for (int p = 0; p < 29; ++p) EXPECT_EQ(provinces()[p].text, expected[p]) << p;
}

TEST(StormLists, CityCountsAndPositions) {
    // Indexed by province position; the entries add up to the 211 rows that cities() holds, which
    // the window test also counts through the city box.
    const int counts[] = {1, 1,  1, 1, 10, 11, 4,  14, 9, 11, 13, 11, 5, 15, 8,
                          7, 10, 8, 5, 6,  12, 11, 1,  6, 1,  5,  8,  7, 9};
    int total = 0;
    for (int p = 0; p < 29; ++p) {
        EXPECT_EQ(citiesOf(p).size(), static_cast<std::size_t>(counts[p])) << provinces()[p].text;
        // Each row's province field must equal the position it is listed under, or a lookup by
        // city text would report the wrong province.
        for (const CityRow& row : citiesOf(p)) EXPECT_EQ(row.province, p);
        total += counts[p];
    }
    EXPECT_EQ(total, 211);
    EXPECT_EQ(cities().size(), 211u);

    // A municipality lists itself, in the same text as its province entry.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(cityTexts(p), std::vector<std::string>{std::string(provinces()[p].text)});
    // The position inside a province is what a caller chooses, so these lists are spelled out
    // entry by entry rather than only counted.
    EXPECT_EQ(cityTexts(4), (std::vector<std::string>{"石家庄", "承德", "秦皇岛", "唐山", "廊坊", "沧州",
                                                      "保定", "邢台", "邯郸", "衡水"}));
    EXPECT_EQ(cityTexts(8), (std::vector<std::string>{"长春", "白城", "前郭尔罗斯蒙古族自治区", "四平",
                                                      "吉林", "海龙", "通化", "浑江", "延吉"}));
    EXPECT_EQ(cityTexts(17),
              (std::vector<std::string>{"汉口", "老河口", "随州", "恩施", "荆州", "沙市", "武汉", "黄石"}));
    EXPECT_EQ(cityTexts(19).back(), "海口");
    EXPECT_EQ(cityTexts(28), (std::vector<std::string>{"昆明", "丽江", "下关", "腾冲", "思茅", "昭通", "沾益",
                                                       "开远", "广南"}));
    // One past the last province gives an empty list rather than failing.
    EXPECT_TRUE(citiesOf(29).empty());
}

// Callers choose by position, so every list is pinned whole: each province's cities in list order.
TEST(StormLists, EveryProvinceListsItsCitiesInOrder) {
    // One string per province, cities joined by "、" in list order; a province with a single city
    // is just that city's text.
    const char* expected[] = {
        "天津市",
        "北京市",
        "上海市",
        "重庆市",
        "石家庄、承德、秦皇岛、唐山、廊坊、沧州、保定、邢台、邯郸、衡水",
        "太原、大同、朔县、原平、阳泉、榆次、离石、长治、临汾、侯马、运城",
        "包头、集宁、赤峰、海拉尔",
        "哈尔滨、漠河、呼玛、黑河、嫩江、北安、齐齐哈尔、大庆、佳木斯、同江、抚远、虎林、鸡西、牡丹江",
        "长春、白城、前郭尔罗斯蒙古族自治区、四平、吉林、海龙、通化、浑江、延吉",
        "沈阳、本溪、丹东、大连、营口、鞍山、辽阳、黑山、锦州、锦西、绥中",
        "济南、德州、淄博、潍坊、掖县、龙口、长岛、烟台、莱阳、海阳、青岛、莱芜、枣庄",
        "南京、徐州、连云港、淮阴、盐城、扬州、南通、镇江、常州、无锡、苏州",
        "合肥、蚌埠、淮南、芜湖、安庆",
        "杭州、诸暨、宁波、温州、台州、衢州、余姚、镇海、溪口、绍兴、湖州、嘉兴、舟山、丽水、金华",
        "南昌、庐山、修水、波阳、宜春、贵溪、吉安、赣州",
        "福州、厦门、闽侯、泉州、漳州、晋江、莆田",
        "郑州、安阳、新乡、济源、洛阳、开封、商丘、许昌、南阳、信阳",
        "汉口、老河口、随州、恩施、荆州、沙市、武汉、黄石",
        "长沙、常德、益阳、株洲、衡阳",
        "广州、韶关、汕头、深圳、佛山、海口",
        "南宁、河池、融水、桂林、柳州、百色、宁明、东兴、钦州、北海、玉林、梧州",
        "西安、榆林、子长、延安、宜川、彬县、铜川、宝鸡、商县、汉中、安康",
        "银川",
        "兰州、张掖、临夏、靖远、平凉、天水",
        "西宁",
        "乌鲁木齐、塔城、乌苏、石河子、奇台",
        "成都、内江、自贡、泸州、宜宾、乐山、雅安、渡口",
        "贵阳、桐梓、毕节、水城、安顺、罗甸、榕江",
        "昆明、丽江、下关、腾冲、思茅、昭通、沾益、开远、广南",
    };
    // Guards the loop below: a missing or extra province would otherwise index past one of the two
    // lists.
    ASSERT_EQ(std::size(expected), provinces().size());
    for (int p = 0; p < 29; ++p) {
        std::string joined;
        // The separator goes only between names, so "a、b" is produced for two cities and "a" for
        // one.
        for (const std::string& city : cityTexts(p)) joined += (joined.empty() ? "" : "、") + city;
        EXPECT_EQ(joined, expected[p]) << provinces()[p].text;
    }
}

// Cities are looked up by text, so a duplicate text would hide one of its rows.
TEST(StormLists, CityTextsAreUniqueAndHaveNoBlanks) {
    std::set<std::string_view> seen;
    for (const CityRow& row : cities()) {
        EXPECT_TRUE(seen.insert(row.text).second) << row.text;
        // No city text contains an ASCII blank, which keeps province texts like "吉  林" from ever
        // matching a city.
        EXPECT_EQ(row.text.find(' '), std::string_view::npos) << row.text;
        // findCity must return the very row stored in cities(), compared by address.
        EXPECT_EQ(findCity(row.text), &row) << row.text;
    }
    // The city "吉林" is found; the province text "吉  林" and a near miss are not cities.
    ASSERT_NE(findCity("吉林"), nullptr);
    EXPECT_EQ(findCity("吉林")->province, 8);
    EXPECT_EQ(findCity("吉  林"), nullptr);
    EXPECT_EQ(findCity("天津"), nullptr);
    EXPECT_EQ(findCity(""), nullptr);
}

// Every city in this set carries the "i=" label and every other city carries "q=", whether or not
// it has a formula row.
TEST(StormLists, FortySixCitiesCarryTheIntensityLabel) {
    const std::set<std::string_view> iCities = {
        "上海市", "秦皇岛", "廊坊", "沧州", "保定", "邢台", "邯郸", "包头", "海龙", "掖县", "龙口", "长岛",
        "烟台",   "莱阳",   "淮南", "诸暨", "余姚", "镇海", "溪口", "绍兴", "湖州", "嘉兴", "舟山", "丽水",
        "金华",   "济源",   "商丘", "南阳", "荆州", "常德", "东兴", "西安", "榆林", "子长", "延安", "宜川",
        "彬县",   "铜川",   "宝鸡", "商县", "汉中", "安康", "平凉", "天水", "雅安", "水城"};
    ASSERT_EQ(iCities.size(), 46u);
    for (const CityRow& row : cities())
        EXPECT_EQ(row.label, iCities.count(row.text) ? FormulaLabel::i : FormulaLabel::q) << row.text;
    EXPECT_STREQ(labelText(FormulaLabel::i), "i=");
    EXPECT_STREQ(labelText(FormulaLabel::q), "q=");
}

// 97 formula rows, each keyed by a listed city, and the label implied by the row's shape must
// match the label the city list gives that city.
TEST(StormFormulaTable, KeysAreListedCitiesWithMatchingLabels) {
    ASSERT_EQ(cityFormulas().size(), 97u);
    std::set<std::string_view> keys;
    for (const CityFormula& row : cityFormulas()) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second);
        const CityRow* city = findCity(row.key);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->label, labelOf(row.formula.shape));
        EXPECT_EQ(findCityFormula(row.key), &row);
    }
    EXPECT_EQ(findCityFormula(""), nullptr);
    EXPECT_EQ(findCityFormula("天津"), nullptr);
    // Lookup is exact: a trailing blank or a shortened name finds nothing.
    EXPECT_EQ(findCityFormula("天津市 "), nullptr);
    // 211 listed cities less 97 keys leaves the 114 cities that the window reports as having no
    // formula.
    EXPECT_EQ(211 - static_cast<int>(keys.size()), 114);
}

// Shape membership of the cities the catalogue names outside the plain q-form.
TEST(StormFormulaTable, ShapeMembership) {
    struct Case {
        const char* city;
        FormulaShape shape;
        PowerVariant variant;
    };
    // The shape decides which evaluator path runs; the variant refines pPowerQ only, and is none
    // for every other shape listed here.
    const Case cases[] = {
        {"包头", FormulaShape::productI, PowerVariant::none},
        {"海龙", FormulaShape::productI, PowerVariant::none},
        {"上海市", FormulaShape::sumI, PowerVariant::none},
        {"水城", FormulaShape::sumI, PowerVariant::none},
        {"承德", FormulaShape::shiftedLogQ, PowerVariant::none},
        {"郑州", FormulaShape::shiftedLogQ, PowerVariant::none},
        {"重庆市", FormulaShape::pOffsetQ, PowerVariant::none},
        {"罗甸", FormulaShape::pOffsetQ, PowerVariant::none},
        {"安阳", FormulaShape::pPowerQ, PowerVariant::none},
        {"乌苏", FormulaShape::pPowerQ, PowerVariant::none},
        {"柳州", FormulaShape::pPowerQ, PowerVariant::offsetGrows},
        {"石河子", FormulaShape::pPowerQ, PowerVariant::powerBelow},
        {"奇台", FormulaShape::pPowerQ, PowerVariant::powerBelow},
        {"天津市", FormulaShape::plainQ, PowerVariant::none},
        {"北海", FormulaShape::plainQ, PowerVariant::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        const CityFormula* row = findCityFormula(c.city);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->formula.shape, c.shape);
        EXPECT_EQ(row->formula.variant, c.variant);
    }
    // Only these three rows compute lg as (ln x · C) / ln 10, and only these five apply the mm/min
    // factor before the other scaling; every other row must keep the default order, since the last
    // digits depend on it.
    for (const CityFormula& row : cityFormulas()) {
        const bool scaleFirst = row.key == "北京市" || row.key == "承德" || row.key == "郑州";
        EXPECT_EQ(row.formula.logOrder, scaleFirst ? LogOrder::scaleFirst : LogOrder::divideFirst) << row.key;
        const bool factorFirst = row.key == "包头" || row.key == "淮南" || row.key == "西安" ||
                                 row.key == "延安" || row.key == "宝鸡";
        EXPECT_EQ(row.formula.factorOrder, factorFirst ? FactorOrder::factorFirst : FactorOrder::scaleLast)
            << row.key;
    }
}

// The displayed formula and the computed one must not drift apart: read the constants back out of the
// display texts and compare them with the row's constants.
TEST(StormFormulaTable, DisplayTextsShowTheComputedConstants) {
    // Unsigned decimal with an optional fraction and no exponent; a negative constant in a display
    // text would not match, which is why the sign of d is captured separately below.
    const std::string num = R"(([0-9]+(?:\.[0-9]+)?))";
    // strtod rounds the decimal text to the nearest double, as the compiler does for the table's
    // literal, so the exact comparisons below hold; "5.40" and 5.4 give the same value.
    auto value = [](const std::ssub_match& m) { return std::strtod(m.str().c_str(), nullptr); };
    for (const CityFormula& row : cityFormulas()) {
        const StormFormula& f = row.formula;
        const std::string numerator(row.numerator), denominator(row.denominator);
        SCOPED_TRACE(std::string(row.key) + ": " + numerator + " / " + denominator);
        std::smatch m;
        switch (f.shape) {
            case FormulaShape::sumI:
                ASSERT_TRUE(std::regex_match(numerator, m, std::regex(num + "\\+" + num + "lgP")));
                EXPECT_EQ(value(m[1]), f.a);
                EXPECT_EQ(value(m[2]), f.c);
                break;
            case FormulaShape::pPowerQ:
                ASSERT_TRUE(std::regex_match(numerator, m, std::regex(num + "P\\^" + num)));
                EXPECT_EQ(value(m[1]), f.a);
                EXPECT_EQ(value(m[2]), f.k);
                break;
            case FormulaShape::shiftedLogQ:
                ASSERT_TRUE(std::regex_match(
                    numerator, m, std::regex(num + "\\(1\\+" + num + "lg\\(P([+-])" + num + "\\)\\)")));
                EXPECT_EQ(value(m[1]), f.a);
                EXPECT_EQ(value(m[2]), f.c);
                // "lg(P-0.121)" means d = −0.121, so d is added to P: a minus sign negates the
                // captured number.
                EXPECT_EQ((m[3] == "-" ? -1 : 1) * value(m[4]), f.d);
                break;
            default:
                // A coefficient of exactly 1 is written without a number, as in 衡水's
                // "3575(1+lgP)".
                if (f.c == 1) {
                    ASSERT_TRUE(std::regex_match(numerator, m, std::regex(num + "\\(1\\+lgP\\)")));
                    EXPECT_EQ(value(m[1]), f.a);
                } else {
                    ASSERT_TRUE(std::regex_match(numerator, m, std::regex(num + "\\(1\\+" + num + "lgP\\)")));
                    EXPECT_EQ(value(m[1]), f.a);
                    EXPECT_EQ(value(m[2]), f.c);
                }
                break;
        }

        // Both spellings put the t exponent first, so m[1] is n and m[2] is m in either case; the
        // older one writes a lower-case p.
        if (f.variant == PowerVariant::powerBelow) {
            // "t^0.56P^0.37", or the older spelling "(t^0.56)*(p^0.306)"
            ASSERT_TRUE(std::regex_match(denominator, m, std::regex("t\\^" + num + "P\\^" + num)) ||
                        std::regex_match(denominator, m,
                                         std::regex("\\(t\\^" + num + "\\)\\*\\(p\\^" + num + "\\)")));
            // m comes from whichever regex_match in the assertion above last ran, and that is the
            // one that matched.
            EXPECT_EQ(value(m[1]), f.n);
            EXPECT_EQ(value(m[2]), f.m);
        } else if (f.shape == FormulaShape::pOffsetQ || f.variant == PowerVariant::offsetGrows) {
            // In pOffsetQ the offset's P exponent is k, while in pPowerQ k is already the
            // numerator's exponent, so offsetGrows stores it in m; for 柳州, k = 0.34 and m = 0.327.
            const double exponent = f.shape == FormulaShape::pOffsetQ ? f.k : f.m;
            // With n = 1 the denominator has no outer parentheses or power, as in 南宁's
            // "t+21.1P^0.119".
            if (f.n == 1) {
                ASSERT_TRUE(std::regex_match(denominator, m, std::regex("t\\+" + num + "P\\^" + num)));
            } else {
                ASSERT_TRUE(std::regex_match(denominator, m,
                                             std::regex("\\(t\\+" + num + "P\\^" + num + "\\)\\^" + num)));
                EXPECT_EQ(value(m[3]), f.n);
            }
            EXPECT_EQ(value(m[1]), f.b);
            EXPECT_EQ(value(m[2]), exponent);
        } else if (f.b == 0) {
            // b = 0 with n = 1 would leave a bare "t", which no pattern here accepts.
            ASSERT_NE(f.n, 1);
            // For 唐山, b = 0 and the text is "t^0.6", so n is the only constant to read back.
            ASSERT_TRUE(std::regex_match(denominator, m, std::regex("t\\^" + num)));
            EXPECT_EQ(value(m[1]), f.n);
        } else if (f.n == 1) {
            // n = 1 drops the power, as in 乌苏's "t+4".
            ASSERT_TRUE(std::regex_match(denominator, m, std::regex("t\\+" + num)));
            EXPECT_EQ(value(m[1]), f.b);
        } else {
            // The general case: both the offset b and the exponent n appear, as in "(t+17)^0.85".
            ASSERT_TRUE(std::regex_match(denominator, m, std::regex("\\(t\\+" + num + "\\)\\^" + num)));
            EXPECT_EQ(value(m[1]), f.b);
            EXPECT_EQ(value(m[2]), f.n);
        }
    }
}

// The texts of the cities the window's examples name, exactly as shown.
TEST(StormFormulaTable, ExampleTexts) {
    struct Case {
        const char* city;
        const char* numerator;
        const char* denominator;
    };
    // These are the exact strings the window shows in Text1 and Text2; the last five are shown
    // with the constants they are computed with.
    const Case cases[] = {
        {"天津市", "3833.34(1+0.85lgP)", "(t+17)^0.85"},
        {"包头", "9.96(1+0.985lgP)", "(t+5.40)^0.85"},
        {"衡水", "3575(1+lgP)", "(t+18)^0.87"},
        {"秦皇岛", "7.369+5.589lgP", "(t+7.067)^0.615"},
        {"郑州", "7650(1+1.15lg(P+0.143))", "(t+37.3)^0.99"},
        {"承德", "2839(1+0.728lg(P-0.121))", "(t+9.6)^0.87"},
        {"安阳", "3680P^0.4", "(t+16.7)^0.858"},
        {"石家庄", "1689(1+0.898lgP)", "(t+7)^0.729"},
        {"唐山", "935(1+0.87lgP)", "t^0.6"},
        {"重庆市", "2822(1+0.775lgP)", "(t+12.8P^0.076)^0.77"},
        {"南宁", "10500(1+0.707lgP)", "t+21.1P^0.119"},
        {"乌苏", "1135P^0.583", "t+4"},
        {"奇台", "86.3P^1.16", "t^0.56P^0.37"},
        {"石河子", "198P^1.318", "(t^0.56)*(p^0.306)"},
        {"沈阳", "1984(1+0.77lgP)", "(t+9)^0.77"},
        // Shown with the constants they are computed with.
        {"上海市", "9.45+6.7932lgP", "(t+5.54)^0.6514"},
        {"安庆", "1986(1+0.777lgP)", "(t+8.404)^0.689"},
        {"恩施", "1108(1+0.73lgP)", "t^0.625"},
        {"沙市", "684.7(1+0.854lgP)", "t^0.5265"},
        {"罗甸", "763(1+0.674lgP)", "(t+0.915P^0.775)^0.51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        const CityFormula* row = findCityFormula(c.city);
        ASSERT_NE(row, nullptr);
        // Compared as text, so a changed spelling such as "5.40" becoming "5.4" fails here even
        // though the regex check above still passes.
        EXPECT_EQ(row->numerator, c.numerator);
        EXPECT_EQ(row->denominator, c.denominator);
    }
}

}  // namespace
}  // namespace stormdb
