// Heat loads of the hot-water calculator and its design tables.
#include "supply/hot_water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "supply/hot_water_tables.h"

namespace supply {
namespace {

// The test always passes 4187 as the specific heat. lossPercent and pipeDrop feed only
// circulationFlow.
struct HeatCase {
    const char* what;
    double kh, users, quota, hot, cold, density, lossPercent, pipeDrop;
    double qh, qrh, qx;  // rounded to 2 decimals as the window shows them
};

TEST(HotWaterCalc, ReproducesWorkedExamples) {
    const HeatCase cases[] = {
        {"hotel rooms at load, 100 users", 6.84, 100, 140, 60, 5, 0.9833, 3, 5, 250970.16, 3990.19, 1294.77},
        {"office, 200 staff", 1.50, 200, 8, 60, 5, 0.9833, 3, 5, 6289.98, 100.00, 32.45},
        {"no users", 6.84, 0, 140, 60, 5, 0.9833, 3, 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hotel row: 6.84·100·140·4187·55·0.9833/86400 ≈ 250970.16.
        const double qh = hourlyHeatLoad(c.kh, c.users, c.quota, 4187, c.hot, c.cold, c.density);
        EXPECT_NEAR(qh, c.qh, 0.005);
        // Both worked cases fit Qh/(1.163·Δt·ρ). For the hotel, 250970.16/(1.163·55·0.9833) ≈
        // 3990.19.
        EXPECT_NEAR(hourlyHotWaterFlow(qh, c.density, c.hot, c.cold), c.qrh, 0.005);
        // The cases fit Qh·loss%/100/(1.163·drop). For the hotel, 250970.16·0.03/(1.163·5) ≈
        // 1294.77.
        EXPECT_NEAR(circulationFlow(qh, c.lossPercent, c.pipeDrop), c.qx, 0.005);
    }
}

TEST(HotWaterCalc, FlowsUseFixedFactorNotSpecificHeat) {
    // 1.163 W·h/(kg·°C) stands for C/3600 even when C differs; the flow follows only Qh.
    EXPECT_DOUBLE_EQ(hourlyHotWaterFlow(1163, 1, 11, 1), 100);
    EXPECT_DOUBLE_EQ(circulationFlow(1163, 5, 10), 5);
    // A heat load four times larger gives a flow four times larger.
    EXPECT_DOUBLE_EQ(hourlyHotWaterFlow(4 * 1163, 1, 11, 1), 400);
}

TEST(HotWaterCalc, ProductOrderIsLeftToRight) {
    const double kh = 6.84, m = 100, qr = 140, c = 4187, dt = 55, rho = 0.9833;
    // The comparison is exact, so the product must be formed in this left-to-right order. Another
    // grouping could round differently in the last bit.
    EXPECT_EQ(hourlyHeatLoad(kh, m, qr, c, 60, 5, rho), kh * m * qr * c * dt * rho / 86400);
}

TEST(HotWaterTables, BuildingTypesPickTheirQuotaAndKhGroup) {
    struct Row {
        int pos;
        std::string_view name, quota, kh;
    };
    const Row rows[] = {
        {0, "住宅自备热水供应、沐浴", "60", "5.12"},
        {2, "别墅", "90", "5.12"},
        {3, "宾馆客房", "140", "6.84"},
        {8, "宿舍、培训中心、招待所独立卫生间、公共洗衣室", "80", "6.84"},
        {9, "医院住院部公共盥洗室", "80", "4.55"},
        {11, "医院住院部独立卫生间", "150", "4.55"},
        {12, "办公楼", "8", "1.50"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pos);
        const auto& t = kHotWaterBuildingTypes[r.pos];
        EXPECT_EQ(t.name, r.name);
        EXPECT_EQ(t.quota, r.quota);
        // khEntry indexes kKhReferences, and khValueOf takes the value at the end of that text.
        // Several building types share one Kh group.
        EXPECT_EQ(khValueOf(kKhReferences[t.khEntry]), r.kh);
    }
}

TEST(HotWaterTables, KhEntriesEndInTheirValue) {
    EXPECT_EQ(khValueOf(kKhReferences[16]), "3.78");
    EXPECT_EQ(kKhReferences[16], "医院床位75 Kh=3.78");
    EXPECT_EQ(kKhReferences[22], "办公楼 Kh=1.50");
    // Every reference text must be unique, so a set built from them is as large as the table.
    std::set<std::string_view> distinct(kKhReferences.begin(), kKhReferences.end());
    EXPECT_EQ(distinct.size(), kKhReferences.size());
}

TEST(HotWaterTables, DensityFollowsTemperatureInStepsOfFive) {
    for (std::size_t i = 0; i < kHotWaterDensities.size(); ++i) {
        // Row i holds 5·i °C. The default index must therefore be 12 to reach 60, and index 20 is
        // 100 °C.
        EXPECT_EQ(kHotWaterDensities[i].temperature, std::to_string(5 * i));
    }
    EXPECT_EQ(kHotWaterDensities[kDefaultHotWaterTemperature].temperature, "60");
    EXPECT_EQ(kHotWaterDensities[kDefaultHotWaterTemperature].density, "0.9833");
    EXPECT_EQ(kHotWaterDensities[20].density, "0.9584");
    EXPECT_EQ(kHotWaterBuildingTypes[kDefaultHotWaterBuildingType].name, "宾馆客房");
}

}  // namespace
}  // namespace supply
