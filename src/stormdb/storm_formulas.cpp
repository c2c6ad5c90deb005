/*
 * Holds the constants of every city that has a published formula in one constexpr array, one row
 * per city in city list order, and looks rows up by city text. Each row pairs a key matching a
 * CityRow text with a StormFormula given by designated initializers and two display texts, the
 * numerator and the denominator. Fields a row leaves out keep the StormFormula defaults (b = 0, n
 * = 1, d = k = m = 0, divideFirst, scaleLast), which is how plain t^n denominators and default
 * evaluation orders are written. A compile-time check guards the keys, and labelOf derives the
 * label from the shape.
 */
#include "stormdb/storm_formulas.h"

#include <array>

namespace stormdb {

namespace {

using enum FormulaShape;
using enum PowerVariant;
using enum LogOrder;
using enum FactorOrder;

// Constants of the published city formulas of the drainage design handbook, in city list order.
// Constants are written with the handbook's digits; the display texts show the same constants (for
// 上海市, 安庆, 恩施, 沙市 and 罗甸 the older texts showed other constants than the ones computed with;
// they now show the computed ones). A listed city without a row has no formula yet.
// One line per city.
// clang-format off
constexpr std::array<CityFormula, kCityFormulaCount> kFormulas{{
    {"天津市", {.shape = plainQ, .a = 3833.34, .c = 0.85, .b = 17, .n = 0.85}, "3833.34(1+0.85lgP)", "(t+17)^0.85"},
    {"北京市", {.shape = plainQ, .a = 2001, .c = 0.811, .b = 8, .n = 0.711, .logOrder = scaleFirst}, "2001(1+0.811lgP)", "(t+8)^0.711"},
    {"上海市", {.shape = sumI, .a = 9.45, .c = 6.7932, .b = 5.54, .n = 0.6514}, "9.45+6.7932lgP", "(t+5.54)^0.6514"},
    {"重庆市", {.shape = pOffsetQ, .a = 2822, .c = 0.775, .b = 12.8, .n = 0.77, .k = 0.076}, "2822(1+0.775lgP)", "(t+12.8P^0.076)^0.77"},
    {"石家庄", {.shape = plainQ, .a = 1689, .c = 0.898, .b = 7, .n = 0.729}, "1689(1+0.898lgP)", "(t+7)^0.729"},
    {"承德", {.shape = shiftedLogQ, .a = 2839, .c = 0.728, .b = 9.6, .n = 0.87, .d = -0.121, .logOrder = scaleFirst}, "2839(1+0.728lg(P-0.121))", "(t+9.6)^0.87"},
    {"秦皇岛", {.shape = sumI, .a = 7.369, .c = 5.589, .b = 7.067, .n = 0.615}, "7.369+5.589lgP", "(t+7.067)^0.615"},
    {"唐山", {.shape = plainQ, .a = 935, .c = 0.87, .n = 0.6}, "935(1+0.87lgP)", "t^0.6"},
    {"保定", {.shape = sumI, .a = 14.973, .c = 10.266, .b = 13.877, .n = 0.776}, "14.973+10.266lgP", "(t+13.877)^0.776"},
    {"衡水", {.shape = plainQ, .a = 3575, .c = 1, .b = 18, .n = 0.87}, "3575(1+lgP)", "(t+18)^0.87"},
    {"太原", {.shape = plainQ, .a = 880, .c = 0.86, .b = 4.6, .n = 0.62}, "880(1+0.86lgP)", "(t+4.6)^0.62"},
    {"大同", {.shape = plainQ, .a = 1532.7, .c = 1.08, .b = 6.9, .n = 0.87}, "1532.7(1+1.08lgP)", "(t+6.9)^0.87"},
    {"包头", {.shape = productI, .a = 9.96, .c = 0.985, .b = 5.4, .n = 0.85, .factorOrder = factorFirst}, "9.96(1+0.985lgP)", "(t+5.40)^0.85"},
    {"赤峰", {.shape = plainQ, .a = 1600, .c = 1.35, .b = 10, .n = 0.8}, "1600(1+1.35lgP)", "(t+10)^0.8"},
    {"哈尔滨", {.shape = plainQ, .a = 2889, .c = 0.9, .b = 10, .n = 0.88}, "2889(1+0.9lgP)", "(t+10)^0.88"},
    {"齐齐哈尔", {.shape = plainQ, .a = 1920, .c = 0.89, .b = 6.4, .n = 0.86}, "1920(1+0.89lgP)", "(t+6.4)^0.86"},
    {"大庆", {.shape = plainQ, .a = 1820, .c = 0.91, .b = 8.3, .n = 0.77}, "1820(1+0.91lgP)", "(t+8.3)^0.77"},
    {"佳木斯", {.shape = plainQ, .a = 2310, .c = 0.81, .b = 8, .n = 0.87}, "2310(1+0.81lgP)", "(t+8)^0.87"},
    {"长春", {.shape = plainQ, .a = 1600, .c = 0.8, .b = 5, .n = 0.76}, "1600(1+0.8lgP)", "(t+5)^0.76"},
    {"白城", {.shape = plainQ, .a = 662, .c = 0.7, .n = 0.6}, "662(1+0.7lgP)", "t^0.6"},
    {"海龙", {.shape = productI, .a = 16.4, .c = 0.899, .b = 10, .n = 0.867}, "16.4(1+0.899lgP)", "(t+10)^0.867"},
    {"通化", {.shape = plainQ, .a = 1154.3, .c = 0.7, .n = 0.6}, "1154.3(1+0.7lgP)", "t^0.6"},
    {"延吉", {.shape = plainQ, .a = 666.2, .c = 0.7, .n = 0.6}, "666.2(1+0.7lgP)", "t^0.6"},
    {"沈阳", {.shape = plainQ, .a = 1984, .c = 0.77, .b = 9, .n = 0.77}, "1984(1+0.77lgP)", "(t+9)^0.77"},
    {"大连", {.shape = plainQ, .a = 1900, .c = 0.66, .b = 8, .n = 0.8}, "1900(1+0.66lgP)", "(t+8)^0.8"},
    {"鞍山", {.shape = plainQ, .a = 2306, .c = 0.701, .b = 11, .n = 0.757}, "2306(1+0.701lgP)", "(t+11)^0.757"},
    {"辽阳", {.shape = plainQ, .a = 1220, .c = 0.75, .b = 5, .n = 0.65}, "1220(1+0.75lgP)", "(t+5)^0.65"},
    {"锦州", {.shape = plainQ, .a = 2200, .c = 0.85, .b = 7, .n = 0.8}, "2200(1+0.85lgP)", "(t+7)^0.8"},
    {"济南", {.shape = plainQ, .a = 1869.916, .c = 0.7573, .b = 11.0911, .n = 0.6645}, "1869.916(1+0.7573lgP)", "(t+11.0911)^0.6645"},
    {"德州", {.shape = plainQ, .a = 3082, .c = 0.7, .b = 15, .n = 0.79}, "3082(1+0.7lgP)", "(t+15)^0.79"},
    {"淄博", {.shape = plainQ, .a = 2650.791, .c = 0.78, .b = 10, .n = 0.91}, "2650.791(1+0.78lgP)", "(t+10)^0.91"},
    {"潍坊", {.shape = plainQ, .a = 4091.166, .c = 0.824, .b = 16.7, .n = 0.87}, "4091.166(1+0.824lgP)", "(t+16.7)^0.87"},
    {"烟台", {.shape = sumI, .a = 6.912, .c = 7.373, .b = 9.018, .n = 0.609}, "6.912+7.373lgP", "(t+9.018)^0.609"},
    {"海阳", {.shape = plainQ, .a = 827.151, .c = 0.82, .b = 0.158, .n = 0.523}, "827.151(1+0.82lgP)", "(t+0.158)^0.523"},
    {"青岛", {.shape = plainQ, .a = 469.938, .c = 0.7, .n = 0.5}, "469.938(1+0.7lgP)", "t^0.5"},
    {"莱芜", {.shape = plainQ, .a = 2448.22, .c = 0.3581, .b = 1, .n = 0.802}, "2448.22(1+0.3581lgP)", "(t+1)^0.802"},
    {"枣庄", {.shape = plainQ, .a = 10940.504, .c = 0.801, .b = 22.378, .n = 1.069}, "10940.504(1+0.801lgP)", "(t+22.378)^1.069"},
    {"南京", {.shape = plainQ, .a = 2989.3, .c = 0.67, .b = 13.3, .n = 0.8}, "2989.3(1+0.67lgP)", "(t+13.3)^0.8"},
    {"徐州", {.shape = plainQ, .a = 1510.7, .c = 0.514, .b = 9, .n = 0.64}, "1510.7(1+0.514lgP)", "(t+9.0)^0.64"},
    {"连云港", {.shape = plainQ, .a = 3360.04, .c = 0.82, .b = 35.7, .n = 0.74}, "3360.04(1+0.82lgP)", "(t+35.7)^0.74"},
    {"扬州", {.shape = plainQ, .a = 8248.13, .c = 0.641, .b = 40.3, .n = 0.95}, "8248.13(1+0.641lgP)", "(t+40.3)^0.95"},
    {"无锡", {.shape = plainQ, .a = 10579, .c = 0.828, .b = 46.4, .n = 0.99}, "10579(1+0.828lgP)", "(t+46.4)^0.99"},
    {"苏州", {.shape = plainQ, .a = 2887.43, .c = 0.794, .b = 18.8, .n = 0.81}, "2887.43(1+0.794lgP)", "(t+18.8)^0.81"},
    {"合肥", {.shape = plainQ, .a = 3600, .c = 0.76, .b = 14, .n = 0.84}, "3600(1+0.76lgP)", "(t+14)^0.84"},
    {"蚌埠", {.shape = plainQ, .a = 2550, .c = 0.77, .b = 12, .n = 0.774}, "2550(1+0.77lgP)", "(t+12)^0.774"},
    {"淮南", {.shape = productI, .a = 12.8, .c = 0.71, .b = 6.29, .n = 0.71, .factorOrder = factorFirst}, "12.8(1+0.71lgP)", "(t+6.29)^0.71"},
    {"安庆", {.shape = plainQ, .a = 1986, .c = 0.777, .b = 8.404, .n = 0.689}, "1986(1+0.777lgP)", "(t+8.404)^0.689"},
    {"杭州", {.shape = plainQ, .a = 3360.04, .c = 0.639, .b = 11.945, .n = 0.825}, "3360.04(1+0.639lgP)", "(t+11.945)^0.825"},
    {"宁波", {.shape = plainQ, .a = 8413.46, .c = 0.71, .b = 22.51, .n = 0.96}, "8413.46(1+0.71lgP)", "(t+22.51)^0.96"},
    {"温州", {.shape = plainQ, .a = 2216.758, .c = 0.573, .b = 12.641, .n = 0.663}, "2216.758(1+0.573lgP)", "(t+12.641)^0.663"},
    {"绍兴", {.shape = sumI, .a = 21.032, .c = 0.593, .b = 11.814, .n = 0.827}, "21.032+0.593lgP", "(t+11.814)^0.827"},
    {"南昌", {.shape = plainQ, .a = 1386, .c = 0.69, .b = 1.4, .n = 0.64}, "1386(1+0.69lgP)", "(t+1.4)^0.64"},
    {"庐山", {.shape = plainQ, .a = 2121, .c = 0.61, .b = 8, .n = 0.73}, "2121(1+0.61lgP)", "(t+8)^0.73"},
    {"赣州", {.shape = plainQ, .a = 3173, .c = 0.56, .b = 10, .n = 0.79}, "3173(1+0.56lgP)", "(t+10)^0.79"},
    {"福州", {.shape = plainQ, .a = 2041.102, .c = 0.7, .b = 8.008, .n = 0.691}, "2041.102(1+0.7lgP)", "(t+8.008)^0.691"},
    {"厦门", {.shape = plainQ, .a = 1085.02, .c = 0.581, .b = 2.954, .n = 0.559}, "1085.020(1+0.581lgP)", "(t+2.954)^0.559"},
    {"闽侯", {.shape = plainQ, .a = 7168.946, .c = 0.545, .b = 21.329, .n = 0.949}, "7168.946(1+0.545lgP)", "(t+21.329)^0.949"},
    {"泉州", {.shape = plainQ, .a = 1639.461, .c = 0.59, .b = 7.695, .n = 0.658}, "1639.461(1+0.59lgP)", "(t+7.695)^0.658"},
    {"郑州", {.shape = shiftedLogQ, .a = 7650, .c = 1.15, .b = 37.3, .n = 0.99, .d = 0.143, .logOrder = scaleFirst}, "7650(1+1.15lg(P+0.143))", "(t+37.3)^0.99"},
    {"安阳", {.shape = pPowerQ, .a = 3680, .b = 16.7, .n = 0.858, .k = 0.4}, "3680P^0.4", "(t+16.7)^0.858"},
    {"洛阳", {.shape = plainQ, .a = 3336, .c = 0.872, .b = 14.8, .n = 0.884}, "3336(1+0.872lgP)", "(t+14.8)^0.884"},
    {"开封", {.shape = plainQ, .a = 5075, .c = 0.61, .b = 19, .n = 0.92}, "5075(1+0.61lgP)", "(t+19)^0.92"},
    {"信阳", {.shape = pPowerQ, .a = 2058, .b = 11.9, .n = 0.723, .k = 0.341}, "2058P^0.341", "(t+11.9)^0.723"},
    {"汉口", {.shape = plainQ, .a = 983, .c = 0.65, .b = 4, .n = 0.56}, "983(1+0.65lgP)", "(t+4)^0.56"},
    {"老河口", {.shape = plainQ, .a = 6400, .c = 0.059, .b = 23.36, .n = 1}, "6400(1+0.059lgP)", "t+23.36"},
    {"恩施", {.shape = plainQ, .a = 1108, .c = 0.73, .n = 0.625}, "1108(1+0.73lgP)", "t^0.625"},
    {"沙市", {.shape = plainQ, .a = 684.7, .c = 0.854, .n = 0.5265}, "684.7(1+0.854lgP)", "t^0.5265"},
    {"武汉", {.shape = plainQ, .a = 983, .c = 0.65, .b = 4, .n = 0.56}, "983(1+0.65lgP)", "(t+4)^0.56"},
    {"黄石", {.shape = plainQ, .a = 1871, .c = 0.869, .b = 9.7, .n = 0.746}, "1871(1+0.869lgP)", "(t+9.7)^0.746"},
    {"长沙", {.shape = plainQ, .a = 3920, .c = 0.68, .b = 17, .n = 0.86}, "3920(1+0.68lgP)", "(t+17)^0.86"},
    {"衡阳", {.shape = plainQ, .a = 892, .c = 0.67, .n = 0.57}, "892(1+0.67lgP)", "t^0.57"},
    {"广州", {.shape = plainQ, .a = 2424.17, .c = 0.533, .b = 11, .n = 0.668}, "2424.17(1+0.533lgP)", "(t+11.0)^0.668"},
    {"汕头", {.shape = plainQ, .a = 1042, .c = 0.56, .n = 0.488}, "1042(1+0.56lgP)", "t^0.488"},
    {"深圳", {.shape = plainQ, .a = 975, .c = 0.745, .n = 0.442}, "975(1+0.745lgP)", "t^0.442"},
    {"海口", {.shape = plainQ, .a = 2338, .c = 0.4, .b = 9, .n = 0.65}, "2338(1+0.4lgP)", "(t+9)^0.65"},
    {"南宁", {.shape = pOffsetQ, .a = 10500, .c = 0.707, .b = 21.1, .n = 1, .k = 0.119}, "10500(1+0.707lgP)", "t+21.1P^0.119"},
    {"桂林", {.shape = plainQ, .a = 4230, .c = 0.402, .b = 13.5, .n = 0.841}, "4230(1+0.402lgP)", "(t+13.5)^0.841"},
    {"柳州", {.shape = pPowerQ, .a = 2415, .b = 8.24, .n = 0.725, .k = 0.34, .m = 0.327, .variant = offsetGrows}, "2415P^0.34", "(t+8.24P^0.327)^0.725"},
    {"北海", {.shape = plainQ, .a = 1625, .c = 0.437, .b = 4, .n = 0.57}, "1625(1+0.437lgP)", "(t+4)^0.57"},
    {"西安", {.shape = productI, .a = 6.041, .c = 1.475, .b = 14.72, .n = 0.704, .factorOrder = factorFirst}, "6.041(1+1.475lgP)", "(t+14.72)^0.704"},
    {"延安", {.shape = productI, .a = 5.582, .c = 1.292, .b = 8.22, .n = 0.7, .factorOrder = factorFirst}, "5.582(1+1.292lgP)", "(t+8.22)^0.7"},
    {"宝鸡", {.shape = productI, .a = 11.01, .c = 0.94, .b = 12, .n = 0.932, .factorOrder = factorFirst}, "11.01(1+0.94lgP)", "(t+12)^0.932"},
    {"银川", {.shape = plainQ, .a = 242, .c = 0.83, .n = 0.477}, "242(1+0.83lgP)", "t^0.477"},
    {"兰州", {.shape = plainQ, .a = 1140, .c = 0.96, .b = 8, .n = 0.8}, "1140(1+0.96lgP)", "(t+8)^0.8"},
    {"张掖", {.shape = pPowerQ, .a = 88.4, .n = 0.456, .k = 0.623}, "88.4P^0.623", "t^0.456"},
    {"西宁", {.shape = plainQ, .a = 308, .c = 1.39, .n = 0.58}, "308(1+1.39lgP)", "t^0.58"},
    {"乌鲁木齐", {.shape = plainQ, .a = 195, .c = 0.82, .b = 7.8, .n = 0.63}, "195(1+0.82lgP)", "(t+7.8)^0.63"},
    {"乌苏", {.shape = pPowerQ, .a = 1135, .b = 4, .n = 1, .k = 0.583}, "1135P^0.583", "t+4"},
    {"石河子", {.shape = pPowerQ, .a = 198, .n = 0.56, .k = 1.318, .m = 0.306, .variant = powerBelow}, "198P^1.318", "(t^0.56)*(p^0.306)"},
    {"奇台", {.shape = pPowerQ, .a = 86.3, .n = 0.56, .k = 1.16, .m = 0.37, .variant = powerBelow}, "86.3P^1.16", "t^0.56P^0.37"},
    {"成都", {.shape = pOffsetQ, .a = 2806, .c = 0.803, .b = 12.8, .n = 0.768, .k = 0.231}, "2806(1+0.803lgP)", "(t+12.8P^0.231)^0.768"},
    {"泸州", {.shape = plainQ, .a = 10020, .c = 0.56, .b = 36, .n = 1}, "10020(1+0.56lgP)", "t+36"},
    {"宜宾", {.shape = pOffsetQ, .a = 1169, .c = 0.828, .b = 4.4, .n = 0.561, .k = 0.428}, "1169(1+0.828lgP)", "(t+4.4P^0.428)^0.561"},
    {"贵阳", {.shape = pOffsetQ, .a = 1887, .c = 0.707, .b = 9.35, .n = 0.695, .k = 0.031}, "1887(1+0.707lgP)", "(t+9.35P^0.031)^0.695"},
    {"水城", {.shape = sumI, .a = 42.25, .c = 62.6, .b = 35, .n = 1}, "42.25+62.6lgP", "t+35"},
    {"罗甸", {.shape = pOffsetQ, .a = 763, .c = 0.674, .b = 0.915, .n = 0.51, .k = 0.775}, "763(1+0.674lgP)", "(t+0.915P^0.775)^0.51"},
    {"昆明", {.shape = plainQ, .a = 700, .c = 0.775, .n = 0.496}, "700(1+0.775lgP)", "t^0.496"},
}};
// clang-format on

// A short initializer list would leave empty rows at the end; every row needs its own key.
constexpr bool keysPresentAndDistinct() {
    // Runs over all kCityFormulaCount rows, including any the initializer list did not fill, since
    // those are value-initialized rows with empty keys and default constants.
    for (std::size_t r = 0; r < kFormulas.size(); ++r) {
        // An empty key marks an unfilled trailing row or a row written without its city text;
        // either one fails the build here.
        if (kFormulas[r].key.empty()) return false;
        // Compares each key with every earlier one, which is quadratic but runs only at compile
        // time. A duplicate would make the later row unreachable, because findCityFormula returns
        // the first match. Identical constants under different keys pass, as 汉口 and 武汉 show.
        for (std::size_t s = 0; s < r; ++s)
            if (kFormulas[s].key == kFormulas[r].key) return false;
    }
    // Reached only when every key is non-empty and no two keys are equal.
    return true;
}
// Breaking either rule stops compilation instead of producing a table with a blank or shadowed
// row.
static_assert(keysPresentAndDistinct());

}  // namespace

// The span shows every row's constants as tabulated, including the evaluation-order flags:
// scaleFirst logarithms for 北京市, 承德 and 郑州, and factorFirst conversion for 包头, 淮南, 西安, 延安 and 宝鸡.
// 海龙, the other productI row, keeps the default scaleLast, so its conversion factor is applied to
// the whole numerator.
std::span<const CityFormula> cityFormulas() {
    // Converts the static std::array to a read-only span that stays valid for the whole program.
    return kFormulas;
}

// Compares the text exactly against each key in turn; a listed city with no row, such as 廊坊, gives
// nullptr. For 乌苏, evaluating the returned constants at p = 1 and t = 6 gives 1135·1 / (6 + 4) =
// 113.5 L/(s·ha). The offset is added because b ≠ 0, and n = 1 skips pow.
const CityFormula* findCityFormula(std::string_view city) {
    // Scans from the first row; the compile-time key check ensures at most one row can match.
    for (const CityFormula& row : kFormulas)
        if (row.key == city) return &row;
    // nullptr means the text has no formula row. Whether the text names a listed city at all is a
    // separate question answered by findCity.
    return nullptr;
}

// Only the two i-forms map to the i label. Their A is in mm/min and their numerator is multiplied
// by kMmPerMinToLpsHa. Every other shape, including pPowerQ and both of its variants, maps to q.
FormulaLabel labelOf(FormulaShape shape) {
    // For 包头 (productI) this gives i, the same label as its city row; for 安阳 (pPowerQ) it gives q,
    // again matching its city row.
    return shape == FormulaShape::productI || shape == FormulaShape::sumI ? FormulaLabel::i : FormulaLabel::q;
}

}  // namespace stormdb
