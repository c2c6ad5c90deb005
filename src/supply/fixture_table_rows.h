#pragma once
// The rows the fixture table window shows until a caller rewrites them, and which of them the supply
// callers count as the flush-valve water closet.

#include <array>
#include <span>

#include "supply/supply_units.h"

namespace supply {

struct FixtureTableRow {
    const char* name;
    const char* equivalent;
    const char* flow;  // L/s
};

inline constexpr std::array<FixtureTableRow, 23> kInitialFixtureRows{{
    {"洗涤盆、污水盆", "1.00", "0.33"},
    {"厨房、餐厅单格洗涤盆", "2.00", "0.67"},
    {"厨房、餐厅双格洗涤盆", "3.00", "1.00"},
    {"盥洗槽水嘴", "1.00", "0.33"},
    {"洗手盆", "0.30", "0.10"},
    {"洗脸盆", "0.75", "0.25"},
    {"浴盆", "3.00", "1.00"},
    {"淋浴器（无隔断）", "0.45", "0.15"},
    {"淋浴器（有隔断）", "4.50", "1.50"},
    {"高、低水箱大便器", "4.50", "1.50"},
    {"冲落式大便器", "4.50", "1.50"},
    {"虹吸式、喷射虹吸式大便器", "6.00", "2.00"},
    {"自闭式冲洗阀大便器", "4.50", "1.50"},
    {"医用倒便器", "4.50", "1.50"},
    {"自闭式冲洗阀小便器", "0.30", "0.10"},
    {"感应式冲洗阀小便器", "0.30", "0.10"},
    {"大便槽（4个及以下蹲位）", "7.50", "2.50"},
    {"大便槽（4个以上蹲位）", "9.00", "3.00"},
    {"自动冲洗水箱小便槽/每米", "0.50", "0.17"},
    {"化验盆（无塞）", "0.60", "0.20"},
    {"净身器", "0.30", "0.10"},
    {"饮水器", "0.15", "0.05"},
    {"家用洗衣机", "1.50", "0.50"},
}};
static_assert(kInitialFixtureRows.size() == 23);

// What a fixture table window is made with: its rows as designed (their number is the number of rows
// every caller loops over) and the row whose quantity the supply callers read as the flush-valve count.
// Each program has its own.
struct FixtureTableRows {
    std::span<const FixtureTableRow> rows;
    int flushValveRow;
};

// Kelvora V3's table: 23 rows, the flush-valve water closet in row 11 of the supply rows.
inline constexpr FixtureTableRows kFixtureTableRows{kInitialFixtureRows, 11};

// Flow of one flush valve, L/s: the supply table always shows it for the flush-valve row.
inline constexpr const char* kFlushValveFlowText = "1.20";

}  // namespace supply
