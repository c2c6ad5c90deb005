// Septic tank sizing: volumes, the sludge-share rule, the standard tanks, model codes, base slabs
// and the users a tank serves.

#include "accessories/septic_tank.h"

#include <gtest/gtest.h>

namespace accessories {
namespace {

TEST(SepticTank, WaterAndSludgeParts) {
    EXPECT_DOUBLE_EQ(septicWaterPart(1, 0.4, 50, 12), 0.01);
    EXPECT_DOUBLE_EQ(septicSludgePart(0.00028, 1, 0.4, 180), 0.024192);
    EXPECT_DOUBLE_EQ(septicWaterPart(2000, 0.7, 150, 24), 210);
    EXPECT_DOUBLE_EQ(septicSludgePart(0.00028, 2000, 0.7, 360), 169.344);
}

TEST(SepticTank, SludgeShareRuleCoversSmallTanksOnly) {
    struct Case {
        double water, volume, share;
        std::optional<double> result;
    };
    // The share is the sludge part over the whole volume: 0.024192 / 0.034192 ≈ 0.7075. Where a
    // result exists, the share is above 0.7, the volume is at most 25 and the result is the water
    // part over 0.3, e.g. 6 / 0.3 = 20. A larger volume, or a share of exactly 0.7, gives nullopt.
    const Case cases[] = {
        {0.01, 0.034192, 0.7075, 0.01 / 0.3},
        {1.0, 5.8384, 0.8287, 1.0 / 0.3},
        {6, 25, 0.76, 20},  // bounds are inclusive
        {6, 25.0001, 0.76, std::nullopt},
        {8.75, 29.918, 0.7075, std::nullopt},
        {3, 10, 0.7, std::nullopt},  // a share of exactly 0.7 keeps the volume
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        const auto v = sludgeShareVolume(c.water, c.volume, c.share);
        ASSERT_EQ(v.has_value(), c.result.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.result);
        }
    }
}

TEST(SepticTank, RoundsUpToAStandardTank) {
    // Picks the smallest standard tank that holds the volume. The model codes give tank 0 as 2,
    // tank 1 as 4, tank 7 as 25, tank 8 as 30 and tank 12 as 100. So 2.0001 goes to tank 1, 29.918
    // to tank 8, and anything above 100 gives nullopt.
    const std::pair<double, std::optional<int>> cases[] = {
        {0.0333, 0},
        {2, 0},
        {2.0001, 1},
        {3.333, 1},
        {24.99, 7},
        {25, 7},
        {29.918, 8},
        {75.5, 12},
        {100, 12},
        {100.001, std::nullopt},
        {379.3, std::nullopt},
    };
    for (const auto& [volume, index] : cases) EXPECT_EQ(standardTankIndex(volume), index) << volume;
}

TEST(SepticTank, MaximumUsers) {
    // Compared within half a hundredth, because the expected values are given to two decimals.
    EXPECT_NEAR(septicMaxUsers(2, 0.4, 50, 12, 0.00028, 180), 58.48, 0.005);
    EXPECT_NEAR(septicMaxUsers(4, 0.4, 50, 12, 0.00028, 360), 68.50, 0.005);
    EXPECT_NEAR(septicMaxUsers(30, 0.7, 50, 12, 0.00028, 180), 501.25, 0.005);
}

TEST(SepticTank, ModelCodesAndBaseSlabs) {
    struct Case {
        TankType type;
        int tank;
        TankConditions c;
        const char* code;
        const char* slab;
    };
    // A code is Z for Brick or G for Concrete, then the tank index plus one, a hyphen and the
    // tank's volume. S, Q and F follow for the first, second and third condition, in that order.
    // The slab depends on the conditions only in some cases: brick tank 5 with the second
    // condition alone is larger than with none or with the second and third together, while
    // concrete tank 12 is the same with all conditions and with none.
    const TankConditions none{}, ground{true, false, false}, all{true, true, true};
    const TankConditions vehicles{false, true, false}, vehiclesCover{false, true, true};
    const TankConditions cover{false, false, true};
    const Case cases[] = {
        {TankType::Brick, 0, ground, "Z1-2S", "3530×1890"},
        {TankType::Brick, 0, none, "Z1-2", "3270×1630"},
        {TankType::Brick, 1, ground, "Z2-4S", "5380×1890"},
        {TankType::Brick, 2, cover, "Z3-6F", "5380×2140"},
        {TankType::Brick, 3, ground, "Z4-9S", "5620×2880"},
        {TankType::Brick, 4, ground, "Z5-12S", "5620×2880"},
        {TankType::Brick, 5, vehiclesCover, "Z6-16QF", "6880×3140"},
        {TankType::Brick, 5, vehicles, "Z6-16Q", "7120×3380"},
        {TankType::Brick, 5, none, "Z6-16", "6880×3140"},
        {TankType::Brick, 8, ground, "Z9-30S", "7120×3880"},
        {TankType::Brick, 9, vehicles, "Z10-40Q", "8520×3880"},
        {TankType::Brick, 10, none, "Z11-50", "9880×3640"},
        {TankType::Brick, 11, vehicles, "Z12-75Q", "13320×3880"},
        {TankType::Brick, 12, all, "Z13-100SQF", "14520×4640"},
        {TankType::Concrete, 12, all, "G13-100SQF", "13400×3700"},
        {TankType::Concrete, 12, none, "G13-100", "13400×3700"},
        {TankType::Concrete, 0, ground, "G1-2S", "2950×1150"},
        {TankType::Concrete, 3, none, "G4-9", "4800×2100"},
        {TankType::Concrete, 4, none, "G5-12", "4800×2100"},
        {TankType::Concrete, 7, cover, "G8-25F", "6000×3100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(septicModelCode(c.type, c.tank, c.c), c.code);
        EXPECT_EQ(septicFootprint(c.type, c.tank, c.c), c.slab);
    }
}

}  // namespace
}  // namespace accessories
