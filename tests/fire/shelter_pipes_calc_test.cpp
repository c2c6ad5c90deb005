// The calculations of the civil defence water, orifice plate and sprinkler pipe windows, on numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fire/orifice_plate.h"
#include "fire/shelter_water.h"
#include "fire/sprinkler_pipe.h"
#include "platform/numtext.h"

namespace fire {
namespace {

// Prints at full precision, 15 significant digits as in "0.416666666666667", so the expectations
// pin every shown digit.
std::string shown(double x) {
    return num::fullPrecisionStd(x);
}

TEST(ShelterWater, LoadDefaultsForAHundredOccupants) {
    // Class 6 without internal source and without protected external source.
    EXPECT_EQ(drinkingWater(3, 15, 100), 4500);
    EXPECT_EQ(domesticStorageDays(7, false), 7);
    EXPECT_EQ(domesticWater(7, 100, 4), 2800);
    // With zero flushing area the only part is 0.8, counted as 800.
    EXPECT_EQ(decontaminationWater({flushingWater(0, 5), 0, 0.8, 40, 0, 100}), 800);
    EXPECT_EQ(shown(reserveVolume(3, 100, 3, 4)), "0.109375");
    EXPECT_EQ(regulatingVolume(15), 1.25);
}

TEST(ShelterWater, DomesticStorageGivenInHoursCountsInDays) {
    // Ten hours counted in days is 10 / 24. When the flag is false, the value passes through as
    // days.
    EXPECT_EQ(shown(domesticStorageDays(10, true)), "0.416666666666667");
    EXPECT_EQ(domesticStorageDays(0, true), 0);
    EXPECT_EQ(domesticStorageDays(10, false), 10);
}

TEST(ShelterWater, FlushingWaterCountsAtMostTenCubicMetres) {
    struct Case {
        double area, quota, expected;
    };
    // 2000 × 5 reaches the 10000 cap exactly, and 2500 × 5 is held at it. 1e308 × 10 overflows,
    // yet the result is still the cap.
    const Case cases[] = {
        {0, 5, 0}, {1999, 5, 9995}, {2000, 5, 10000}, {2500, 5, 10000}, {100, 10, 1000}, {1e308, 10, 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flushingWater(c.area, c.quota), c.expected) << c.area << " x " << c.quota;
}

TEST(ShelterWater, DecontaminationAddsEveryPart) {
    // A directly entered flushing volume counts in full, beyond the cap of the flushing water.
    EXPECT_EQ(decontaminationWater({0, 15, 0, 40, 0, 100}), 15000);
    // The first part counts in full as 10000. The 400 equals 40 × 5 × 200 / 100, as the last term
    // below equals 40 × 20 × 50 / 100.
    EXPECT_EQ(decontaminationWater({10000, 0, 0, 40, 5, 200}), 10400);
    EXPECT_EQ(decontaminationWater({500, 2, 0.6, 40, 20, 50}), 500 + 2000 + 600 + 400);
}

TEST(OrificePlate, BoreModeExample) {
    // DN100 (D = 105.00) at 5 L/s with a bore of 50 mm.
    const double zeta = orificeResistance(50, 105);
    EXPECT_EQ(shown(zeta), "37.2966034498973");
    const double v = pipeVelocity(5, 105);
    EXPECT_EQ(shown(v), "0.577432900766463");
    // The resistance goes through its 15-digit text first, so the head loss is computed from the
    // shown value, then rounded to the "0.000" picture.
    EXPECT_EQ(num::formatPictureStd(orificeHeadLoss(*num::parseNumberStd(shown(zeta)), v), "0.000"), "0.634");
}

TEST(OrificePlate, ResistanceFallsToZeroAtTheFullBore) {
    EXPECT_NEAR(orificeResistance(105, 105), 0, 1e-20);
    // Starting at infinity lets the 1 mm bore pass. From there the resistance must fall strictly
    // with each larger bore up to 104 mm.
    double previous = std::numeric_limits<double>::infinity();
    for (int d = 1; d < 105; ++d) {
        const double z = orificeResistance(d, 105);
        EXPECT_LT(z, previous) << d;
        previous = z;
    }
    // A bore larger than the pipe is not the formula's business: it is evaluated unchanged.
    EXPECT_EQ(shown(orificeResistance(120, 105)), "1.22370835492991");
}

// 31 mm is the largest whole bore whose resistance still reaches the required 293.9. At 10 L/s the
// requirement rises and the bore shrinks to 26.
TEST(OrificePlate, RequiredResistanceAndLargestBore) {
    const double v = *num::parseNumberStd(shown(pipeVelocity(5, 105)));
    const double required = requiredResistance(5, v);
    EXPECT_EQ(shown(required), "293.915862274819");
    EXPECT_EQ(largestBore(*num::parseNumberStd(shown(required)), 105), 31);
    EXPECT_EQ(largestBore(*num::parseNumberStd(shown(requiredResistance(10, v))), 105), 26);
}

TEST(OrificePlate, LargestBoreAtTheEndsOfTheScan) {
    struct Case {
        const char* what;
        double required, innerDiameter;
        std::optional<int> expected;
    };
    // The scan returns the largest whole bore, not over the inner diameter, whose coefficient is
    // at least the requirement. A requirement of zero allows the full 105, and nullopt means not
    // even 1 mm suffices.
    const Case cases[] = {
        {"a coefficient equal to the bore's does not stop the scan", orificeResistance(31, 105), 105, 31},
        {"just above the bore's coefficient", orificeResistance(31, 105) * (1 + 1e-12), 105, 30},
        {"nothing stops the scan: the largest whole bore in the pipe", 1e-9, 14.75, 14},
        {"a requirement of zero", 0, 105, 105},
        {"even 1 mm falls short", orificeResistance(1, 105) * 2, 105, std::nullopt},
        {"exactly the 1 mm coefficient", orificeResistance(1, 105), 105, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(largestBore(c.required, c.innerDiameter), c.expected) << c.what;
}

TEST(SprinklerPipe, LossAndVelocityWithTheCalculationDiameter) {
    struct Case {
        double flow, innerDiameter;
        const char* loss;
        const char* velocity;
    };
    const Case cases[] = {
        {5, 105, "0.00702857567867246", "0.588590766544957"},
        {5, 2000, "1.10366231800382E-09", "0.00159314217662865"},
        {0, 105, "0", "0"},
    };
    for (const auto& c : cases) {
        const double dj = calculationDiameter(c.innerDiameter);
        // The calculation diameter is the inner diameter less 1 mm. Zero flow gives zero loss and
        // velocity, and very small values print with an "E-09" exponent.
        EXPECT_EQ(dj, c.innerDiameter - 1);
        EXPECT_EQ(shown(sprinklerUnitHeadLoss(c.flow, dj)), c.loss) << c.innerDiameter;
        EXPECT_EQ(shown(pipeVelocity(c.flow, dj)), c.velocity) << c.innerDiameter;
    }
}

}  // namespace
}  // namespace fire
