#pragma once
// Built-in design data of the indoor drainage stack calculator: building types, the building
// coefficient alpha, stack capacities (GB 50015-2003) and the drainage fixture table with the
// usage coefficients of the concentrated-use building types.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace drainage {

// ---------------------------------------------------------------------------------------------
// Building types in list order. The square-root rule applies to the first two; the others are
// concentrated-use buildings whose fixtures discharge together with a usage coefficient.
struct BuildingTypeRow {
    std::string_view name;
    bool squareRootRule;
    int alphaPreset;  // position in kAlphaValues selected on pick; -1: alpha list hidden
};
inline constexpr std::array kBuildingTypes{
    BuildingTypeRow{"住宅、宾馆、医院、疗养院、幼儿园、养老院卫生间", true, 0},
    BuildingTypeRow{"集体宿舍、旅馆和其他公共建筑卫生间", true, 1},
    BuildingTypeRow{"工业企业生活间", false, -1},
    BuildingTypeRow{"公共浴室", false, -1},
    BuildingTypeRow{"剧院化妆间", false, -1},
    BuildingTypeRow{"体育场馆运动员休息室", false, -1},
    BuildingTypeRow{"职工食堂、营业餐馆厨房设备间", false, -1},
};
static_assert(kBuildingTypes.size() == 7);
inline constexpr int kFirstConcentratedUseType = 2;

inline constexpr std::array<std::string_view, 7> kAlphaValues{"1.5", "2.0", "2.1", "2.2",
                                                              "2.3", "2.4", "2.5"};
static_assert(kAlphaValues.size() == 7);

// ---------------------------------------------------------------------------------------------
// Stack materials and vent types, in list order.
inline constexpr std::array<std::string_view, 2> kStackMaterials{"承插排水铸铁管", "PVC-U排水塑料管"};
static_assert(kStackMaterials.size() == 2);
inline constexpr std::array<std::string_view, 2> kStackVentTypes{"仅设伸顶通气立管",
                                                                 "设专用通气立管或主通气立管"};
static_assert(kStackVentTypes.size() == 2);

// Largest drainage capacity (L/s) of a stack of the given diameter (mm), texts as shown.
struct StackCapacityRow {
    std::string_view diameter;
    std::string_view capacity;
};
inline constexpr std::array kCastIronStackVentOnly{
    StackCapacityRow{"50", "1.0"},
    StackCapacityRow{"75", "2.5"},
    StackCapacityRow{"100", "4.5"},
    StackCapacityRow{"150", "10.0"},
};
static_assert(kCastIronStackVentOnly.size() == 4);
inline constexpr std::array kCastIronDedicatedVent{
    StackCapacityRow{"75", "5"},
    StackCapacityRow{"100", "9"},
    StackCapacityRow{"150", "25"},
};
static_assert(kCastIronDedicatedVent.size() == 3);
inline constexpr std::array kPvcuStackVentOnly{
    StackCapacityRow{"50", "1.2"},  StackCapacityRow{"75", "3.0"},   StackCapacityRow{"90", "3.8"},
    StackCapacityRow{"110", "5.4"}, StackCapacityRow{"160", "12.0"},
};
static_assert(kPvcuStackVentOnly.size() == 5);
inline constexpr std::array kPvcuDedicatedVent{
    StackCapacityRow{"110", "10.0"},
    StackCapacityRow{"160", "28.0"},
};
static_assert(kPvcuDedicatedVent.size() == 2);

// The four stack tables of one edition, by material and vent type.
struct StackCapacityTables {
    std::span<const StackCapacityRow> castIronStackVentOnly, castIronDedicatedVent;
    std::span<const StackCapacityRow> pvcuStackVentOnly, pvcuDedicatedVent;
};

// Table of a (material, vent type) pair by list positions: material 0 is cast iron, any other
// position PVC-U; vent 0 is stack vent only, any other position a dedicated vent stack.
constexpr std::span<const StackCapacityRow> stackCapacityTable(const StackCapacityTables& tables,
                                                               int materialPos, int ventPos) {
    if (materialPos == 0) return ventPos == 0 ? tables.castIronStackVentOnly : tables.castIronDedicatedVent;
    return ventPos == 0 ? tables.pvcuStackVentOnly : tables.pvcuDedicatedVent;
}

constexpr std::span<const StackCapacityRow> stackCapacityTable(int materialPos, int ventPos) {
    return stackCapacityTable(
        {kCastIronStackVentOnly, kCastIronDedicatedVent, kPvcuStackVentOnly, kPvcuDedicatedVent}, materialPos,
        ventPos);
}

// ---------------------------------------------------------------------------------------------
// Drainage fixtures, rows 0 to 22 of the fixture table window. One drainage equivalent is
// 0.33 L/s; the flows are computed from the equivalents when the table is loaded.
struct DrainageFixtureRow {
    std::string_view name;
    std::string_view equivalent;
};
inline constexpr std::array kDrainageFixtures{
    DrainageFixtureRow{"洗涤盆、污水盆", "1.00"},
    DrainageFixtureRow{"厨房、餐厅单格洗涤盆", "2.00"},
    DrainageFixtureRow{"厨房、餐厅双格洗涤盆", "3.00"},
    DrainageFixtureRow{"盥洗槽水嘴", "1.00"},
    DrainageFixtureRow{"洗手盆", "0.30"},
    DrainageFixtureRow{"洗脸盆", "0.75"},
    DrainageFixtureRow{"浴盆", "3.00"},
    DrainageFixtureRow{"淋浴器(无间隔)", "0.45"},
    DrainageFixtureRow{"淋浴器(有间隔)", "0.45"},
    DrainageFixtureRow{"高、低水箱大便器", "4.50"},
    DrainageFixtureRow{"冲落式大便器", "4.50"},
    DrainageFixtureRow{"虹吸式、喷射虹吸式大便器", "6.00"},
    DrainageFixtureRow{"自闭式冲洗阀大便器", "4.50"},
    DrainageFixtureRow{"医用倒便器", "4.50"},
    DrainageFixtureRow{"自闭式冲洗阀小便器", "0.30"},
    DrainageFixtureRow{"感应式冲洗阀小便器", "0.30"},
    DrainageFixtureRow{"大便槽（≤4个蹲位）", "7.50"},
    DrainageFixtureRow{"大便槽（＞4个蹲位）", "9.00"},
    DrainageFixtureRow{"自动冲洗水箱小便槽/每米", "0.50"},
    DrainageFixtureRow{"化验盆（无塞）", "0.60"},
    DrainageFixtureRow{"净身器", "0.30"},
    DrainageFixtureRow{"饮水器", "0.15"},
    DrainageFixtureRow{"家用洗衣机", "1.50"},
};
static_assert(kDrainageFixtures.size() == 23);

// Flow of one drainage equivalent in L/s as the fixture table computes it (not exactly 1/3).
inline constexpr double kDrainageFlowPerEquivalent = 0.3333334;

// Usage coefficients of the concentrated-use building types 2 to 6 for the fixture rows that
// have one; an empty text keeps the row's "1.00".
inline constexpr std::size_t kConcentratedUseTypeCount = 5;
struct DrainageUsageRow {
    int fixtureRow;
    std::array<std::string_view, kConcentratedUseTypeCount> byType;  // building types 2..6
};
inline constexpr std::array kDrainageUsageCoefficients{
    DrainageUsageRow{0, {"0.33", "0.15", "0.15", "0.15", "0.50"}},
    DrainageUsageRow{1, {"", "", "", "", "0.70"}},
    DrainageUsageRow{2, {"", "", "", "", "0.70"}},
    DrainageUsageRow{4, {"0.50", "0.50", "0.50", "0.50", ""}},
    DrainageUsageRow{5, {"0.80", "0.80", "0.50", "0.80", ""}},
    DrainageUsageRow{6, {"", "0.50", "", "", ""}},
    DrainageUsageRow{7, {"", "", "0.80", "", ""}},
    DrainageUsageRow{8, {"0.80", "0.80", "0.80", "0.80", ""}},
    DrainageUsageRow{9, {"0.30", "0.20", "0.20", "0.20", ""}},
    DrainageUsageRow{10, {"0.30", "0.20", "0.20", "0.20", ""}},
    DrainageUsageRow{11, {"0.30", "0.20", "0.20", "0.20", ""}},
    DrainageUsageRow{12, {"0.02", "0.02", "0.02", "0.02", ""}},
    DrainageUsageRow{14, {"0.10", "0.10", "0.10", "0.10", ""}},
    DrainageUsageRow{20, {"0.33", "", "", "", ""}},
    DrainageUsageRow{21, {"0.60", "0.30", "0.30", "0.30", ""}},
};
static_assert(kDrainageUsageCoefficients.size() == 15);

}  // namespace drainage
