#pragma once
// Design data of the hot-water system calculator: building types with their daily hot-water
// quota, the hourly variation coefficient (Kh) reference entries and the hot-water density by
// temperature. The window fills its lists from these rows; nothing else holds a copy.

#include <array>
#include <string_view>

namespace supply {

struct HotWaterBuildingType {
    std::string_view name;   // shown in the building type list
    std::string_view quota;  // daily hot-water quota, L per person, bed or staff shift
    int khEntry;             // position in kKhReferences chosen with this type
};

inline constexpr std::array<HotWaterBuildingType, 13> kHotWaterBuildingTypes{{
    {"住宅自备热水供应、沐浴", "60", 0},
    {"住宅集中热水供应、沐浴", "80", 0},
    {"别墅", "90", 0},
    {"宾馆客房", "140", 9},
    {"宾馆员工", "40", 9},
    {"宿舍、培训中心、招待所公共盥洗室", "30", 9},
    {"宿舍、培训中心、招待所公共盥洗、淋浴室", "50", 9},
    {"宿舍、培训中心、招待所公共盥洗、淋浴、洗衣室", "65", 9},
    {"宿舍、培训中心、招待所独立卫生间、公共洗衣室", "80", 9},
    {"医院住院部公共盥洗室", "80", 15},
    {"医院住院部公共盥洗、淋浴室", "100", 15},
    {"医院住院部独立卫生间", "150", 15},
    {"办公楼", "8", 22},
}};
static_assert(kHotWaterBuildingTypes.size() == 13);

// Each entry ends with its Kh value in exactly four characters; the window takes those.
inline constexpr std::array<std::string_view, 23> kKhReferences{{
    "住宅、别墅居住人数≤100 Kh=5.12",
    "住宅、别墅居住人数150 Kh=4.49",
    "住宅、别墅居住人数200 Kh=4.13",
    "住宅、别墅居住人数250 Kh=3.88",
    "住宅、别墅居住人数300 Kh=3.70",
    "住宅、别墅居住人数500 Kh=3.28",
    "住宅、别墅居住人数1000 Kh=2.86",
    "住宅、别墅居住人数3000 Kh=2.48",
    "住宅、别墅居住人数≥6000 Kh=2.34",
    "宾馆、宿舍等床位≤150 Kh=6.84",
    "宾馆、宿舍等床位300 Kh=5.61",
    "宾馆、宿舍等床位450 Kh=4.97",
    "宾馆、宿舍等床位600 Kh=4.58",
    "宾馆、宿舍等床位900 Kh=4.19",
    "宾馆、宿舍等床位≥1200 Kh=3.90",
    "医院床位≤50 Kh=4.55",
    "医院床位75 Kh=3.78",
    "医院床位100 Kh=3.54",
    "医院床位200 Kh=2.93",
    "医院床位300 Kh=2.60",
    "医院床位500 Kh=2.23",
    "医院床位≥1000 Kh=1.95",
    "办公楼 Kh=1.50",
}};
static_assert(kKhReferences.size() == 23);

// The Kh value is the entry's last four characters (ASCII, so four bytes).
constexpr std::string_view khValueOf(std::string_view entry) {
    return entry.substr(entry.size() - 4);
}

namespace detail {
constexpr bool khEntriesWellFormed() {
    for (std::string_view e : kKhReferences) {
        if (e.size() < 8 || e.substr(e.size() - 7, 3) != "Kh=") return false;
    }
    for (const auto& t : kHotWaterBuildingTypes) {
        if (t.khEntry < 0 || t.khEntry >= static_cast<int>(kKhReferences.size())) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::khEntriesWellFormed());

struct HotWaterDensityRow {
    std::string_view temperature;  // hot-water temperature, °C
    std::string_view density;      // kg/L at that temperature
};

inline constexpr std::array<HotWaterDensityRow, 21> kHotWaterDensities{{
    {"0", "0.9998"},   {"5", "0.9999"},  {"10", "0.9994"}, {"15", "0.9988"}, {"20", "0.9980"},
    {"25", "0.9968"},  {"30", "0.9955"}, {"35", "0.9939"}, {"40", "0.9922"}, {"45", "0.9902"},
    {"50", "0.9880"},  {"55", "0.9857"}, {"60", "0.9833"}, {"65", "0.9806"}, {"70", "0.9779"},
    {"75", "0.9749"},  {"80", "0.9719"}, {"85", "0.9687"}, {"90", "0.9654"}, {"95", "0.9620"},
    {"100", "0.9584"},
}};
static_assert(kHotWaterDensities.size() == 21);

// Positions the window selects when it opens: "宾馆客房" and 60 °C.
inline constexpr int kDefaultHotWaterBuildingType = 3;
inline constexpr int kDefaultHotWaterTemperature = 12;

}  // namespace supply
