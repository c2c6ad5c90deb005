// The hydrant, extinguisher, sprinkler water and HFC-227ea calculations and their tables.
#include <gtest/gtest.h>

#include <cmath>

#include "fire/extinguisher.h"
#include "fire/extinguisher_tables.h"
#include "fire/hfc227ea.h"
#include "fire/hfc227ea_tables.h"
#include "fire/hydrant.h"
#include "fire/hydrant_tables.h"
#include "fire/sprinkler_water.h"
#include "fire/sprinkler_water_tables.h"
#include "platform/numtext.h"

namespace fire {
namespace {

// The expected figures agree with head 13.5493 m, shown as 13.5493 / 100 = 0.1355 MPa; hose loss
// 0.0172 × 25 × 0.1577 × 13.5493 = 0.9188; outlet pressure (13.5493 + 0.9188 + 2) / 100 = 0.1647;
// and flow √(10 × 0.1577 × 13.5493) = 4.6225.
TEST(HydrantCalc, DefaultNozzleAndHoseGiveTheDesignFigures) {
    const double phi = nozzleCoefficient(19);
    const double alphaF = jetCoefficient(10);
    EXPECT_DOUBLE_EQ(alphaF, 1.198);
    const double hq = nozzlePressureHead(10, alphaF, phi);
    EXPECT_NEAR(hq, 13.5492835899, 1e-9);
    const double hd = hoseHeadLoss(0.1577, 25, hq, 0.0172);
    EXPECT_EQ(num::formatPictureStd(hq / kMetresPerMPa, "0.00##"), "0.1355");
    EXPECT_EQ(num::formatPictureStd(hd, "0.00##"), "0.9188");
    EXPECT_EQ(num::formatPictureStd(hydrantOutletPressure(hd, hq), "0.00##"), "0.1647");
    EXPECT_EQ(num::formatPictureStd(jetFlow(0.1577, hq), "0.00##"), "4.6225");
    // With zero hose loss and zero head the outlet pressure is still 0.02, so the 2 m outlet loss
    // is added even when nothing else is.
    EXPECT_DOUBLE_EQ(hydrantOutletPressure(0, 0), 0.02) << "the 2 m outlet loss is always counted";
}

// Each pair is a nozzle diameter and its longest dense column. A column 0.01 below gives a
// positive head. Anything above it, whether by 1e-6 or at 1e300, gives NaN rather than a number.
TEST(HydrantCalc, EachNozzleHasItsLongestColumn) {
    const std::pair<double, double> limits[] = {{9, 25.4810228},  {13, 31.2016599}, {16, 34.5332303},
                                                {19, 37.4432395}, {22, 40.0933966}, {25, 42.5699195}};
    for (const auto& [df, limit] : limits) {
        SCOPED_TRACE(df);
        EXPECT_NEAR(denseColumnLimit(df), limit, 1e-6);
        const double phi = nozzleCoefficient(df);
        const double below = limit - 0.01;
        EXPECT_GT(nozzlePressureHead(below, jetCoefficient(below), phi), 0);
        for (double beyond : {limit + 1e-6, limit + 5, 1e300})
            EXPECT_TRUE(std::isnan(nozzlePressureHead(beyond, jetCoefficient(beyond), phi))) << beyond;
    }
}

// The default index constants point at the 19 mm nozzle and the 65 mm hose. Materials 0 and 1 each
// carry one resistance for the 50 mm hose and one for the 65 mm hose.
TEST(HydrantTables, NozzlesAndHosesInListOrder) {
    EXPECT_EQ(kNozzles.front().diameter, "9");
    EXPECT_DOUBLE_EQ(kNozzles.front().B, 0.0079);
    EXPECT_EQ(kNozzles[kDefaultNozzle].diameter, "19");
    EXPECT_DOUBLE_EQ(kNozzles[kDefaultNozzle].B, 0.1577);
    EXPECT_EQ(kNozzles.back().diameter, "25");
    EXPECT_DOUBLE_EQ(kNozzles.back().B, 0.4727);
    EXPECT_EQ(kHoseDiameters[kDefaultHoseDiameter], "65");
    EXPECT_DOUBLE_EQ(kHoseMaterials[0].A50, 0.0677);
    EXPECT_DOUBLE_EQ(kHoseMaterials[0].A65, 0.0172);
    EXPECT_DOUBLE_EQ(kHoseMaterials[1].A50, 0.1501);
    EXPECT_DOUBLE_EQ(kHoseMaterials[1].A65, 0.043);
}

// The count is the larger of 2 and the value rounded up. So 2.0000001 gives 3 and 5.0001 gives 6,
// while anything up to 2, including 0, gives 2.
TEST(ExtinguisherCalc, CountPerSetPointIsAtLeastTwoAndRoundsUp) {
    const std::pair<double, double> cases[] = {{0, 2},         {0.69, 2},   {1.999, 2}, {2, 2},
                                               {2.0000001, 3}, {2.1667, 3}, {3, 3},     {5, 5},
                                               {5.0001, 6},    {6, 6}};
    for (const auto& [n, count] : cases) EXPECT_EQ(extinguishersPerSetPoint(n), count) << n;
}

// Each expected value is the product of the first three arguments divided by the fifth and then by
// the fourth: 0.9 × 1 × 1000 / 75 / 1 = 12, and 1 × 1.3 × 500 / 100 / 3 = 2.16666666666667.
TEST(ExtinguisherCalc, RequiredRatingPerSetPoint) {
    EXPECT_DOUBLE_EQ(requiredRatingPerSetPoint(0.9, 1, 1000, 1, 75), 12);
    EXPECT_DOUBLE_EQ(requiredRatingPerSetPoint(1, 1, 100, 2, 0.5), 100);
    EXPECT_EQ(num::fullPrecisionStd(requiredRatingPerSetPoint(1, 1.3, 500, 3, 100)), "2.16666666666667");
}

// Lookups compare whole strings, so a trailing space finds nothing. An extinguisher with no rating
// for a fire class gives an empty optional, not zero.
TEST(ExtinguisherTables, RatingsAndHazardLevels) {
    EXPECT_EQ(kExtinguishers[kDefaultExtinguisher].item, "4kg磷酸铵盐干粉灭火器");
    const auto* co2 = findExtinguisher(kExtinguishers, "7kg二氧化碳灭火器");
    ASSERT_NE(co2, nullptr);
    EXPECT_EQ(co2, &kExtinguishers.back());
    EXPECT_FALSE(ratingFor(*co2, FireClass::A).has_value());
    EXPECT_EQ(ratingFor(*co2, FireClass::B), 55);
    const auto* ten = findExtinguisher(kExtinguishers, "10kg磷酸铵盐干粉灭火器");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ratingFor(*ten, FireClass::A), 6);
    EXPECT_EQ(ratingFor(*ten, FireClass::B), 144);
    EXPECT_EQ(ratingFor(kExtinguishers.front(), FireClass::B), 21);
    EXPECT_EQ(findExtinguisher(kExtinguishers, "4kg磷酸铵盐干粉灭火器 "), nullptr) << "whole text only";

    const auto* severeB = findHazardLevel(FireClass::B, "严重危险级");
    ASSERT_NE(severeB, nullptr);
    EXPECT_EQ(severeB->minimumRating, 89);
    EXPECT_DOUBLE_EQ(severeB->areaPerUnit, 0.5);
    EXPECT_DOUBLE_EQ(severeB->maximumDistance, 9);
    const auto* lightA = findHazardLevel(FireClass::A, "轻危险级");
    ASSERT_NE(lightA, nullptr);
    EXPECT_EQ(lightA->minimumRating, 1);
    EXPECT_DOUBLE_EQ(lightA->areaPerUnit, 100);
    EXPECT_DOUBLE_EQ(lightA->maximumDistance, 25);
    // A text that is only a prefix of a listed hazard level is not found.
    EXPECT_EQ(findHazardLevel(FireClass::A, "中危险"), nullptr);
}

// Expected values follow these formulas. Flow is K × √(10P): 80 × √0.5 = 56.5685. Square spacing
// is √(q / density): √(56.5685 / 4) = 3.7606. Radius for density 4 is √(q / (4 × 3.14159)).
// Corridor spacing is 2√(R² − (w/2)²): 2√(4.5015 − 1) = 3.7425.
TEST(SprinklerWaterCalc, WorkedExamples) {
    const double q = sprinklerFlow(80, 0.05);
    EXPECT_EQ(num::fullPrecisionStd(q), "56.5685424949238");
    EXPECT_EQ(num::fullPrecisionStd(squareSpacing(q, 4)), "3.76060309308639");
    EXPECT_EQ(num::fullPrecisionStd(sprinklerFlow(80, 0.1)), "80");
    EXPECT_EQ(num::fullPrecisionStd(squareSpacing(80, 6)), "3.65148371670111");
    EXPECT_EQ(num::fullPrecisionStd(corridorSpacing(56.5685424949238, 4, 2)), "3.74250471375096");
    EXPECT_DOUBLE_EQ(corridorSpacing(q, 4, 0), 2 * std::sqrt(q / (4 * 3.14159)));
    EXPECT_DOUBLE_EQ(coverageRadius(q, 4), std::sqrt(q / (4 * 3.14159)));
}

// Twice the coverage radius, 4.2434 m here, is the widest corridor allowed. Any width beyond it
// gives NaN, while 4.24 still gives a spacing of zero or more.
TEST(SprinklerWaterCalc, CorridorWiderThanTheCoverageHasNoSpacing) {
    const double q = sprinklerFlow(80, 0.05);
    const double radius = coverageRadius(q, 4);
    EXPECT_NEAR(2 * radius, 4.2434, 1e-4);
    EXPECT_TRUE(std::isnan(corridorSpacing(q, 4, 2 * radius + 1e-9)));
    EXPECT_TRUE(std::isnan(corridorSpacing(q, 4, 1e200)));
    EXPECT_GE(corridorSpacing(q, 4, 4.24), 0);
}

// The last entry carries no density at all, unlike every listed hazard level.
TEST(SprinklerWaterTables, DensitiesInListOrder) {
    EXPECT_EQ(kSprinklerDensities.front().level, "轻危险级");
    EXPECT_EQ(kSprinklerDensities.front().density, 4);
    EXPECT_EQ(kSprinklerDensities[4].level, "严重危险级II级");
    EXPECT_EQ(kSprinklerDensities[4].density, 16);
    EXPECT_EQ(kSprinklerDensities.back().level, "手工填写");
    EXPECT_FALSE(kSprinklerDensities.back().density.has_value());
}

// Specific volume rises 0.000513 per °C, from 0.129465 at 5 °C to 0.13716 at 20 °C. The design
// quantity is V / s × C / (100 − C): 100 / 0.13716 × 8 / 92 = 63.3979. The total adds the margin
// percent: 63.3979 × 1.01 = 64.0319.
TEST(Hfc227eaCalc, WorkedExamples) {
    struct Case {
        double volume, concentration, temperature, margin;
        const char* specificVolume;
        const char* design;
        const char* total;
    };
    const Case cases[] = {
        {100, 8, 20, 1, "0.13716", "63.3979", "64.0319"},
        {500, 9, 5, 5, "0.129465", "381.9608", "401.0588"},
        {0, 10, 5, 1, "0.129465", "0.0000", "0.0000"},
    };
    for (const Case& c : cases) {
        const double s = hfc227eaSpecificVolume(c.temperature);
        EXPECT_EQ(num::fullPrecisionStd(s), c.specificVolume);
        const double w = hfc227eaDesignQuantity(c.volume, c.concentration, s);
        EXPECT_EQ(num::formatPictureStd(w, "0.0000"), c.design);
        EXPECT_EQ(num::formatPictureStd(hfc227eaTotalQuantity(w, c.margin), "0.0000"), c.total);
    }
    // Specific volume crosses zero between −247.4 and −247.3 °C. At or below that point it gives
    // no usable quantity.
    EXPECT_LE(hfc227eaSpecificVolume(-247.4), 0) << "the vapour has no volume left near −247.4 °C";
    EXPECT_GT(hfc227eaSpecificVolume(-247.3), 0);
}

// Zone types come first and fuels follow in the same list, so index 3 is already a fuel.
TEST(Hfc227eaTables, ZonesThenFuels) {
    EXPECT_EQ(kHfc227eaConcentrations.front().zone, "图书、档案、票据和文物资料库等");
    EXPECT_DOUBLE_EQ(kHfc227eaConcentrations.front().concentration, 10);
    EXPECT_EQ(kHfc227eaConcentrations[3].zone, "甲烷");
    EXPECT_DOUBLE_EQ(kHfc227eaConcentrations[8].concentration, 13.13);
    EXPECT_EQ(kHfc227eaConcentrations[14].zone, "甲醇");
    EXPECT_DOUBLE_EQ(kHfc227eaConcentrations[14].concentration, 12.87);
    EXPECT_EQ(kHfc227eaConcentrations.back().zone, "变压器油");
    EXPECT_DOUBLE_EQ(kHfc227eaConcentrations.back().concentration, 8.97);
}

}  // namespace
}  // namespace fire
