#pragma once
// Built-in data of the fire hydrant calculator: the nozzle characteristic coefficients and the
// specific resistances of the hoses. B and A are scaled so that q² = 10·B·Hq (q in L/s, Hq in m) and
// the hose loss is B·Ld·Hq·A in m.

#include <array>
#include <string_view>

namespace fire {

// Straight-stream nozzles in list order: diameter df in mm (the list text) and coefficient B.
struct NozzleRow {
    std::string_view diameter;
    double B;
};
inline constexpr std::array kNozzles{
    NozzleRow{"9", 0.0079},  NozzleRow{"13", 0.0346}, NozzleRow{"16", 0.0793},
    NozzleRow{"19", 0.1577}, NozzleRow{"22", 0.2834}, NozzleRow{"25", 0.4727},
};
static_assert(kNozzles.size() == 6);
inline constexpr int kDefaultNozzle = 3;  // 19 mm

// Hose diameters in mm, in list order.
inline constexpr std::array<std::string_view, 2> kHoseDiameters{"50", "65"};
inline constexpr int kDefaultHoseDiameter = 1;  // 65 mm

// Hose materials in list order, with the specific resistance A for the 50 mm and the 65 mm hose.
struct HoseMaterialRow {
    std::string_view name;
    double A50;
    double A65;
};
inline constexpr std::array kHoseMaterials{
    HoseMaterialRow{"衬胶水带", 0.0677, 0.0172},  // rubber-lined
    HoseMaterialRow{"麻织水带", 0.1501, 0.043},   // linen
};
static_assert(kHoseMaterials.size() == 2);

}  // namespace fire
