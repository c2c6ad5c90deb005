/*
 * Constant table of HFC-227ea extinguishing concentrations, one row per zone kind or fuel, whose
 * array position is its list position.
 */
#pragma once
// Extinguishing concentrations of HFC-227ea: three kinds of protected zone, then 28 fuels, in list
// order.

#include <array>
#include <string_view>

namespace fire {

// One list entry: the text shown for a zone or fuel and its concentration in %, the unit
// hfc227eaDesignQuantity takes.
struct Hfc227eaConcentrationRow {
    std::string_view zone;
    double concentration;  // %
};
// With the third row, 8 % in 100 m³ at 20 °C gives S = 0.1269 + 0.000513·20 = 0.13716 and W =
// 100·8 / (0.13716·92) ≈ 63.4 kg.
inline constexpr std::array kHfc227eaConcentrations{
    Hfc227eaConcentrationRow{"图书、档案、票据和文物资料库等", 10},
    Hfc227eaConcentrationRow{"油浸变压器室、带油开关的配电室和自备发电机房等", 9},
    Hfc227eaConcentrationRow{"通讯机房和电子计算机房等", 8},
    Hfc227eaConcentrationRow{"甲烷", 8.06},
    Hfc227eaConcentrationRow{"乙烷", 9.75},
    Hfc227eaConcentrationRow{"丙烷", 8.19},
    Hfc227eaConcentrationRow{"庚烷", 7.54},
    Hfc227eaConcentrationRow{"正庚烷", 8.45},
    Hfc227eaConcentrationRow{"硝基甲烷", 13.13},
    Hfc227eaConcentrationRow{"甲苯", 6.63},
    Hfc227eaConcentrationRow{"二甲苯", 6.89},
    Hfc227eaConcentrationRow{"乙腈", 4.81},
    Hfc227eaConcentrationRow{"乙基醋酸脂", 7.28},
    Hfc227eaConcentrationRow{"丁基醋酸脂", 8.58},
    Hfc227eaConcentrationRow{"甲醇", 12.87},
    Hfc227eaConcentrationRow{"乙醇", 9.88},
    Hfc227eaConcentrationRow{"乙二醇", 10.14},
    Hfc227eaConcentrationRow{"异丙醇", 9.49},
    Hfc227eaConcentrationRow{"丁醇", 9.23},
    Hfc227eaConcentrationRow{"甲乙酮", 8.71},
    Hfc227eaConcentrationRow{"甲基异丁酮", 8.58},
    Hfc227eaConcentrationRow{"丙酮", 8.45},
    Hfc227eaConcentrationRow{"环戊酮", 8.71},
    Hfc227eaConcentrationRow{"四氢呋喃", 9.36},
    Hfc227eaConcentrationRow{"吗啉", 9.49},
    Hfc227eaConcentrationRow{"汽油(无铅,7.8%乙醇)", 8.45},
    Hfc227eaConcentrationRow{"航空燃料汽油", 8.71},
    Hfc227eaConcentrationRow{"2 号柴油", 8.71},
    Hfc227eaConcentrationRow{"喷气式发动机燃料 (-4)", 8.58},
    Hfc227eaConcentrationRow{"喷气式发动机燃料 (-5)", 8.58},
    Hfc227eaConcentrationRow{"变压器油", 8.97},
};
// Adding or removing a row fails the build here until the count is changed, so 3 zones and 28
// fuels stay 31 rows.
static_assert(kHfc227eaConcentrations.size() == 31);

}  // namespace fire
