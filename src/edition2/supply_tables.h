#pragma once
// Kelvora V2's own water-supply and drainage data: the 22-row fixture tables that its supply and drainage
// calculators write into the fixture table window (with the usage coefficients of the concentrated-use
// building types), the rows that window is made with, and the eight materials of the indoor supply
// calculator.

#include <array>
#include <cstddef>
#include <span>

#include "supply/fixture_table_rows.h"
#include "supply/indoor_pipe_materials.h"

namespace edition2 {

inline constexpr std::size_t kFixtureRows = 22;

// The flush-valve water closet: its quantity is the flush-valve count of the indoor supply calculation.
inline constexpr int kFlushValveRow = 10;

// Both tables have usage coefficients for five concentrated-use building types.
inline constexpr std::size_t kConcentratedTypeCount = 5;

// A fixture row: name, equivalent, flow (L/s, as a fixed text) and the usage coefficients of the
// concentrated-use building types in their order.
struct FixtureRow {
    const char* name;
    const char* equivalent;
    const char* flow;
    std::array<const char*, kConcentratedTypeCount> coefficients;
};

// Supply rows: the flow is equivalent × 0.2; the coefficients are those of the supply building types 7 to 11.
inline constexpr int kFirstConcentratedSupplyType = 7;

inline constexpr std::array<FixtureRow, kFixtureRows> kSupplyFixtures{{
    {"单阀洗涤盆、污水盆、盥洗槽", "1.00", "0.20", {"0.33", "0.15", "0.15", "0.15", "0.50"}},
    {"混水洗涤盆、污水盆、盥洗槽", "0.70", "0.14", {"0.33", "0.15", "0.15", "0.15", "0.70"}},
    {"单阀水嘴洗脸盆", "0.75", "0.15", {"0.80", "0.80", "0.50", "0.80", "0.70"}},
    {"混合水嘴洗脸盆", "0.50", "0.10", {"0.80", "0.80", "0.50", "0.80", "1.00"}},
    {"感应水嘴洗手盆", "0.50", "0.10", {"0.50", "0.50", "0.50", "0.50", "1.00"}},
    {"混合水嘴洗手盆", "0.75", "0.15", {"0.50", "0.50", "0.50", "0.50", "1.00"}},
    {"单阀水嘴浴盆", "1.00", "0.20", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"混合水嘴浴盆", "1.20", "0.24", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"混合水嘴淋浴器", "0.75", "0.15", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"冲洗水箱浮球阀大便器", "0.50", "0.10", {"0.30", "0.20", "0.20", "0.20", "1.00"}},
    {"自闭式冲洗阀大便器", "6.00", "1.20", {"0.02", "0.02", "0.02", "0.02", "1.00"}},
    {"自闭式冲洗阀小便器", "0.50", "0.10", {"0.10", "0.10", "0.10", "0.10", "1.00"}},
    {"自动冲洗水箱小便器", "0.50", "0.10", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"小便槽冲洗管/每米", "0.25", "0.05", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"净身器冲洗水嘴", "0.50", "0.10", {"0.33", "1.00", "1.00", "1.00", "1.00"}},
    {"医用倒便器", "1.00", "0.20", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"单联化验水嘴", "0.35", "0.07", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"双联化验水嘴", "0.75", "0.15", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"三联化验水嘴", "1.00", "0.20", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"饮水器喷嘴", "0.25", "0.05", {"0.60", "0.30", "0.30", "0.60", "1.00"}},
    {"洒水栓", "2.00", "0.40", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {"家用洗衣机水嘴", "1.00", "0.20", {"1.00", "1.00", "1.00", "1.00", "1.00"}},
}};
static_assert(kSupplyFixtures.size() == kFixtureRows);

// Drainage rows: the flow is equivalent / 3; the coefficients are those of the drainage building types 2 to
// 6, nullptr keeping the "1.00" the table's clear button wrote.
inline constexpr int kFirstConcentratedDrainageType = 2;

inline constexpr std::array<FixtureRow, kFixtureRows> kDrainageFixtures{{
    {"洗涤盆、污水盆", "1.00", "0.33", {"0.33", "0.15", "0.15", "0.15", "0.50"}},
    {"厨房、餐厅单格洗涤盆", "2.00", "0.67", {nullptr, nullptr, nullptr, nullptr, "0.70"}},
    {"厨房、餐厅双格洗涤盆", "3.00", "1.00", {nullptr, nullptr, nullptr, nullptr, "0.70"}},
    {"盥洗槽水嘴", "1.00", "0.33", {}},
    {"洗手盆", "0.3", "0.10", {"0.50", "0.50", "0.50", "0.50", nullptr}},
    {"洗脸盆", "0.75", "0.25", {"0.80", "0.80", "0.50", "0.80", nullptr}},
    {"浴盆", "3.00", "1.00", {nullptr, "0.50", nullptr, nullptr, nullptr}},
    {"淋浴器", "0.45", "0.15", {nullptr, nullptr, "0.80", nullptr, nullptr}},
    {"高水箱大便器", "4.50", "1.50", {"0.12", "0.12", "0.12", "0.12", nullptr}},
    {"冲落式大便器", "4.50", "1.50", {"0.12", "0.12", "0.12", "0.12", nullptr}},
    {"虹吸式、喷射虹吸式大便器", "6.00", "2.00", {"0.12", "0.12", "0.12", "0.12", nullptr}},
    {"自闭式冲洗阀大便器", "4.50", "1.50", {"0.02", "0.02", "0.02", "0.02", nullptr}},
    {"医用倒便器", "4.50", "1.50", {}},
    {"自闭式冲洗阀小便器", "0.30", "0.10", {"0.10", "0.10", "0.10", "0.10", nullptr}},
    {"感应式冲洗阀小便器", "0.30", "0.10", {}},
    {"大便槽（4个及以下蹲位）", "7.50", "2.50", {}},
    {"大便槽（4个以上蹲位）", "9.00", "3.00", {}},
    {"自动冲洗水箱小便槽/每米", "0.50", "0.17", {}},
    {"化验盆（无塞）", "0.60", "0.20", {}},
    {"净身器", "0.30", "0.10", {"0.33", nullptr, nullptr, nullptr, nullptr}},
    {"饮水器", "0.15", "0.05", {"0.60", "0.30", "0.30", "0.30", nullptr}},
    {"家用洗衣机", "1.50", "0.50", {}},
}};
static_assert(kDrainageFixtures.size() == kFixtureRows);

// The fixture table window is made with the drainage rows, the hand-washing basin written "0.30".
inline constexpr std::array<supply::FixtureTableRow, kFixtureRows> kDesignFixtureRows = [] {
    std::array<supply::FixtureTableRow, kFixtureRows> rows{};
    for (std::size_t i = 0; i < kFixtureRows; ++i)
        rows[i] = {kDrainageFixtures[i].name, kDrainageFixtures[i].equivalent, kDrainageFixtures[i].flow};
    rows[4].equivalent = "0.30";
    return rows;
}();
inline constexpr supply::FixtureTableRows kFixtureTableRows{kDesignFixtureRows, kFlushValveRow};

// The indoor supply calculator's eight materials: Kelvora V3's without the PP-R PN1.0 and PN1.6 cold-water
// pipes, the PN1.25 sizes ending at De63.
inline constexpr std::array<supply::IndoorPipeMaterial, 8> kIndoorPipeMaterials = [] {
    const auto& v3 = supply::kIndoorPipeMaterials;
    std::array<supply::IndoorPipeMaterial, 8> m{v3[0], v3[2], v3[4], v3[5], v3[6], v3[7], v3[8], v3[9]};
    m[1].sizes = m[1].sizes.first(6);
    return m;
}();
static_assert(kIndoorPipeMaterials.size() == 8);

}  // namespace edition2
