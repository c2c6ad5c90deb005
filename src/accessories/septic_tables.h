#pragma once
// Septic tank design data: building types with their user coefficient and sewage quotas, the list
// presets of the selector, and the thirteen standard tanks of the brick and reinforced-concrete
// standard drawings with their base slab sizes L×B in mm.

#include <array>
#include <span>
#include <string_view>

namespace accessories {

inline constexpr std::array<std::string_view, 6> kOfficeQuotas{"30", "40", "50", "100", "150", "200"};
inline constexpr std::array<std::string_view, 7> kHospitalQuotas{"50",  "100", "150", "200",
                                                                 "250", "300", "400"};
inline constexpr std::array<std::string_view, 8> kResidentialQuotas{"50",  "100", "150", "200",
                                                                    "250", "300", "400", "500"};
inline constexpr std::array<std::string_view, 5> kPublicQuotas{"10", "20", "30", "40", "50"};

struct BuildingTypeRow {
    std::string_view name;
    std::string_view alpha;                    // user coefficient α, the text written into the α box
    std::span<const std::string_view> quotas;  // sewage quotas, L per user per day
};

inline constexpr std::array<BuildingTypeRow, 4> kBuildingTypes{{
    {"办公楼、教学楼、工业企业生活间", "0.40", kOfficeQuotas},
    {"医院、疗养院、幼儿园（有住宿）", "1.00", kHospitalQuotas},
    {"住宅、集体宿舍、旅馆、宾馆", "0.70", kResidentialQuotas},
    {"公共食堂、影剧院、体育馆（场）、其他类似公共场所", "0.10", kPublicQuotas},
}};
static_assert(kBuildingTypes.size() == 4);

// Every quota list holds the preset quota.
inline constexpr std::string_view kPresetQuota = "50";

struct DrainageTypeRow {
    std::string_view name;
    double sludgeCoefficient;  // a, m³ of sludge per user per day
};
inline constexpr std::array<DrainageTypeRow, 2> kDrainageTypes{{
    {"污、废合流制", 0.00028},
    {"污、废分流制", 0.00016},
}};

inline constexpr std::array<std::string_view, 4> kAlphaItems{"0.10", "0.40", "0.70", "1.00"};
inline constexpr std::array<std::string_view, 2> kRetentionItems{"12", "24"};         // hours
inline constexpr std::array<std::string_view, 3> kCleaningItems{"90", "180", "360"};  // days
inline constexpr std::string_view kPresetRetention = "12";
inline constexpr std::string_view kPresetCleaning = "180";

inline constexpr std::array<std::string_view, 2> kGroundWaterItems{"有地下水", "无地下水"};
inline constexpr std::array<std::string_view, 2> kVehicleItems{"可过汽车", "不过汽车"};
inline constexpr std::array<std::string_view, 2> kSoilCoverItems{"有覆土", "无覆土"};

enum class TankType { Brick, Concrete };
struct TankTypeRow {
    std::string_view name;
    std::string_view letter;  // first letter of the model code
};
inline constexpr std::array<TankTypeRow, 2> kTankTypes{{
    {"砖砌化粪池", "Z"},
    {"钢混化粪池", "G"},
}};

// Base slab sizes of a brick tank; the conditions are tested in this order: ground water, soil
// cover, vehicles.
struct BrickFootprints {
    std::string_view groundWater;
    std::string_view soilCover;  // no ground water, soil cover
    std::string_view vehicles;   // no ground water, no cover, vehicles drive over
    std::string_view plain;      // none of the three
};

struct StandardTankRow {
    int volume;             // m³
    std::string_view code;  // model number, "-", volume
    BrickFootprints brick;
    std::string_view concrete;
};

inline constexpr std::array<StandardTankRow, 13> kStandardTanks{{
    {2, "1-2", {"3530×1890", "3270×1630", "3270×1630", "3270×1630"}, "2950×1150"},
    {4, "2-4", {"5380×1890", "5380×1890", "5380×1890", "5380×1890"}, "4800×1350"},
    {6, "3-6", {"5620×2380", "5380×2140", "5380×2140", "5380×2140"}, "4800×1600"},
    {9, "4-9", {"5620×2880", "5380×2640", "5380×2640", "5380×2640"}, "4800×2100"},
    {12, "5-12", {"5620×2880", "5380×2640", "5380×2640", "5380×2640"}, "4800×2100"},
    {16, "6-16", {"7120×3380", "6880×3140", "7120×3380", "6880×3140"}, "6000×2600"},
    {20, "7-20", {"7120×3880", "6880×3640", "7120×3880", "6880×3640"}, "6000×3100"},
    {25, "8-25", {"7120×3880", "6880×3640", "7120×3880", "6880×3640"}, "6000×3100"},
    {30, "9-30", {"7120×3880", "6880×3640", "7120×3880", "6880×3640"}, "6000×3100"},
    {40, "10-40", {"8520×3880", "8280×3640", "8520×3880", "8280×3640"}, "7400×3100"},
    {50, "11-50", {"10120×3880", "9880×3640", "10120×3880", "9880×3640"}, "9000×3100"},
    {75, "12-75", {"13320×4140", "13320×3880", "13320×3880", "13320×3880"}, "12000×3200"},
    {100, "13-100", {"14520×4640", "14520×4380", "14520×4380", "14520×4380"}, "13400×3700"},
}};
static_assert(kStandardTanks.size() == 13);

}  // namespace accessories
