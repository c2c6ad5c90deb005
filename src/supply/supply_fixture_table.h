#pragma once
// Sanitary fixtures of the water-supply side: the 23 rows that the indoor and residential
// supply calculators load into the fixture table window, and the simultaneous-use
// coefficients of the concentrated-use building types.

#include <array>
#include <cstddef>

namespace supply {

struct SupplyFixture {
    const char* name;
    const char* equivalent;  // two-decimal text, as written into the table window
};

inline constexpr std::size_t kFixtureRowCount = 23;

// Row 11 is the flush-valve water closet: its quantity is the flush-valve count.
inline constexpr std::size_t kFlushValveRow = 11;

inline constexpr std::array<SupplyFixture, kFixtureRowCount> kSupplyFixtures{{
    {"单阀洗涤盆、污水盆、盥洗槽", "1.00"},
    {"混合水嘴（单）洗涤盆、污水盆、盥洗槽", "0.70"},
    {"单阀水嘴洗脸盆", "0.75"},
    {"混合水嘴（单）洗脸盆", "0.50"},
    {"感应水嘴（混水单）洗手盆", "0.50"},
    {"混合水嘴洗手盆", "0.75"},
    {"单阀水嘴（混水单）浴盆", "1.00"},
    {"混合水嘴浴盆", "1.20"},
    {"混合水嘴淋浴器", "0.75"},
    {"混合水嘴（单）淋浴器", "0.50"},
    {"冲洗水箱浮球阀大便器", "0.50"},
    {"自闭式冲洗阀大便器", "6.00"},
    {"自闭式冲洗阀小便器", "0.50"},
    {"自动冲洗水箱小便器", "0.50"},
    {"小便槽冲洗管/每米", "0.25"},
    {"净身器冲洗水嘴", "0.50"},
    {"医用倒便器", "1.00"},
    {"单联化验水嘴", "0.35"},
    {"双联化验水嘴", "0.75"},
    {"三联化验水嘴", "1.00"},
    {"饮水器喷嘴", "0.25"},
    {"洒水栓", "2.00"},
    {"家用洗衣机水嘴", "1.00"},
}};
static_assert(kSupplyFixtures.size() == 23);

// For the square-root building types each flush valve counts with this equivalent
// (the narrow layout); the full equivalent 6.00 stays in the table above.
inline constexpr const char* kNarrowFlushValveEquivalent = "0.50";

// Coefficients of the concentrated-use building types (positions 7 to 11 of the building
// type list). Only rows that differ for at least one type are listed; all others are "1.00".
inline constexpr int kFirstConcentratedType = 7;
inline constexpr int kConcentratedTypeCount = 5;
inline constexpr const char* kDefaultUsageCoefficient = "1.00";

struct UsageCoefficientRow {
    std::size_t row;
    std::array<const char*, kConcentratedTypeCount> byType;  // types 7, 8, 9, 10, 11
};

inline constexpr std::array<UsageCoefficientRow, 13> kSupplyUsageCoefficients{{
    {0, {"0.33", "0.15", "0.15", "0.15", "0.50"}},
    {1, {"0.33", "0.15", "0.15", "0.15", "0.70"}},
    {2, {"0.80", "0.80", "0.50", "0.80", "0.70"}},
    {3, {"0.80", "0.80", "0.50", "0.80", "1.00"}},
    {4, {"0.50", "0.50", "0.50", "0.50", "1.00"}},
    {5, {"0.50", "0.50", "0.50", "0.50", "1.00"}},
    {8, {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {9, {"1.00", "1.00", "1.00", "1.00", "1.00"}},
    {10, {"0.30", "0.20", "0.20", "0.20", "1.00"}},
    {11, {"0.02", "0.02", "0.02", "0.02", "1.00"}},
    {12, {"0.10", "0.10", "0.10", "0.10", "1.00"}},
    {15, {"0.33", "1.00", "1.00", "1.00", "1.00"}},
    {20, {"0.60", "0.30", "0.30", "0.60", "1.00"}},
}};
static_assert(kSupplyUsageCoefficients.size() == 13);

// The coefficient text of one row for a concentrated-use building type, "1.00" where the
// table lists none; nullptr when the type has no coefficients at all.
constexpr const char* supplyUsageCoefficient(int buildingType, std::size_t row) {
    if (buildingType < kFirstConcentratedType ||
        buildingType >= kFirstConcentratedType + kConcentratedTypeCount)
        return nullptr;
    for (const auto& r : kSupplyUsageCoefficients)
        if (r.row == row) return r.byType[static_cast<std::size_t>(buildingType - kFirstConcentratedType)];
    return kDefaultUsageCoefficient;
}

}  // namespace supply
