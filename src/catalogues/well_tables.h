#pragma once
// The well size selector's data: water-meter well sizes B×L (mm) by pipe size and arrangement of
// bypass and check valve, and circular valve well diameters Φ (mm). Texts as the lists show them:
// "×" is U+00D7, "Φ" U+03A6.

#include <array>
#include <string_view>

namespace catalogues {

// Meter well sizes, inside B×L, each side four digits.
inline constexpr auto kMeterWellSizes = std::to_array<std::string_view>({
    "1000×1250", "1000×1500", "1000×1750", "1250×1750", "1250×2000", "1250×2250", "1250×2500",
    "1250×2750", "1250×3000", "1500×2000", "1500×2250", "1500×2500", "1500×2750", "1500×3000",
    "1500×3250", "1500×3500", "1750×2750", "1750×3000", "1750×3500", "1750×4000", "2000×3250",
    "2000×3500", "2000×4250", "2250×4250", "2250×5000",
});
static_assert(kMeterWellSizes.size() == 25);

// Arrangements in the order of the window's options: no bypass or bypass, no check valve or one.
enum MeterArrangement { kNoBypassNoCheck, kNoBypassCheck, kBypassNoCheck, kBypassCheck, kArrangementCount };

struct MeterWellRow {
    std::string_view key;  // the meter pipe size
    std::array<std::string_view, kArrangementCount> size;
};

inline constexpr auto kMeterWells = std::to_array<MeterWellRow>({
    {"DN50", {"1000×1250", "1000×1500", "1250×2000", "1250×2000"}},
    {"DN80", {"1000×1500", "1000×1750", "1500×2000", "1250×2250"}},
    {"DN100", {"1000×1500", "1000×1750", "1500×2250", "1500×2500"}},
    {"DN150", {"1250×1750", "1250×2250", "1750×2750", "1500×3250"}},
    {"DN200", {"1250×2000", "1250×2500", "1750×3000", "1750×3500"}},
    {"DN250", {"1250×2250", "1250×2750", "2000×3250", "1750×4000"}},
    {"DN300", {"1250×2250", "1250×3000", "2000×3500", "2000×4250"}},
    {"DN400", {"1500×2750", "1500×3500", "2250×4250", "2250×5000"}},
});
static_assert(kMeterWells.size() == 8);

// Valve well inside diameters.
inline constexpr auto kValveWellDiameters = std::to_array<std::string_view>({
    "Φ1200",
    "Φ1400",
    "Φ1600",
    "Φ1800",
    "Φ2000",
    "Φ2200",
    "Φ2400",
    "Φ2800",
});
static_assert(kValveWellDiameters.size() == 8);

// Straight-through valve wells: the diameter by pipe size.
struct StraightValveWellRow {
    std::string_view key;
    std::string_view diameter;
};

inline constexpr auto kStraightValveWells = std::to_array<StraightValveWellRow>({
    {"DN80", "Φ1200"},
    {"DN100", "Φ1200"},
    {"DN150", "Φ1200"},
    {"DN200", "Φ1400"},
    {"DN250", "Φ1400"},
    {"DN300", "Φ1600"},
    {"DN400", "Φ1800"},
});
static_assert(kStraightValveWells.size() == 7);

// Pipe sizes of the tee and cross valve wells: "DN", the main size in three characters (80 padded
// with a blank), "×" and the branch size.
inline constexpr auto kBranchedValveWellSizes = std::to_array<std::string_view>({
    "DN 80×80",
    "DN100×80",
    "DN100×100",
    "DN150×80",
    "DN150×100",
    "DN150×150",
    "DN200×100",
    "DN200×150",
    "DN200×200",
    "DN250×100",
    "DN250×150",
    "DN250×200",
    "DN250×250",
    "DN300×100",
    "DN300×150",
    "DN300×200",
    "DN300×250",
    "DN300×300",
});
static_assert(kBranchedValveWellSizes.size() == 18);

}  // namespace catalogues
