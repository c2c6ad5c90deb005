// Sizing rules and tables of the water-meter and valve wells.
#include "catalogues/well_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogues/keyed_table.h"
#include "catalogues/well_tables.h"

namespace catalogues {
namespace {

// The cases sit on both sides of each step (1999→240, 2000→370, 3499→370, 3500→490), so each band
// includes its lower bound.
TEST(WellSizes, BrickWallThicknessChangesAt2000And3500) {
    const std::pair<int, int> cases[] = {{1000, 240}, {1999, 240}, {2000, 370},
                                         {3499, 370}, {3500, 490}, {5000, 490}};
    for (auto [x, t] : cases) EXPECT_EQ(brickWallThickness(x), t) << x;
}

// Each outside side is the inside side plus two walls whose thickness is chosen by the other side.
// For 2250×5000, L=5000 gives 490, so B becomes 2250+980=3230; B=2250 gives 370, so L becomes
// 5000+740=5740.
TEST(WellSizes, MeterWellOutsideTakesEachSidesWallFromTheOtherSide) {
    struct Case {
        int b, l, outB, outL;
    };
    const Case cases[] = {
        {1000, 1250, 1480, 1730},  // both walls 240
        {2250, 5000, 3230, 5740},  // B widened by 2 × 490 (from L), L by 2 × 370 (from B)
        {2000, 3250, 2740, 3990},  // both 370
        {1750, 2750, 2490, 3230},  // 370 from L widens B, 240 from B widens L
    };
    for (const Case& c : cases) {
        const WellOutline o = meterWellOutside(c.b, c.l);
        EXPECT_EQ(o.b, c.outB) << c.b << "×" << c.l;
        EXPECT_EQ(o.l, c.outL) << c.b << "×" << c.l;
    }
}

// The tee diameter depends on both sizes (300×150 gives 1800, 300×200 gives 2000), while the cross
// diameter depends on the main size only.
TEST(WellSizes, ValveWellDiameterByMainAndBranchSize) {
    struct Case {
        int main, branch, tee, cross;
    };
    const Case cases[] = {
        {80, 80, 1400, 1400},   {100, 100, 1400, 1400}, {150, 80, 1600, 1400},  {150, 150, 1600, 1400},
        {200, 200, 1600, 1600}, {250, 100, 1800, 2000}, {250, 250, 1800, 2000}, {300, 100, 1800, 2200},
        {300, 150, 1800, 2200}, {300, 200, 2000, 2200}, {300, 300, 2000, 2200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(teeValveWellDiameter(c.main, c.branch), c.tee) << c.main << "×" << c.branch;
        EXPECT_EQ(crossValveWellDiameter(c.main), c.cross) << c.main;
    }
    // In both cases the outside diameter is the inside diameter plus 480.
    EXPECT_EQ(valveWellOutsideDiameter(1200), 1680);
    EXPECT_EQ(valveWellOutsideDiameter(2800), 3280);
}

// Cross-table consistency: every size chosen by a meter well row or straight valve well row must
// appear in the list the window offers.
TEST(WellTables, EverySizeTheTablesChooseIsAListItem) {
    auto listed = [](const auto& list, std::string_view item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (const MeterWellRow& r : kMeterWells)
        for (std::string_view size : r.size)
            EXPECT_TRUE(listed(kMeterWellSizes, size)) << r.key << " " << size;
    for (const StraightValveWellRow& r : kStraightValveWells)
        EXPECT_TRUE(listed(kValveWellDiameters, r.diameter)) << r.key;
    for (std::string_view size : kMeterWellSizes) {
        EXPECT_EQ(size.size(), std::string_view("1000×1250").size()) << size << ": four digits each side";
    }
    const MeterWellRow* dn400 = findByKey(kMeterWells, "DN400");
    ASSERT_NE(dn400, nullptr);
    EXPECT_EQ(dn400->size[kBypassCheck], "2250×5000");
    EXPECT_EQ(findByKey(kMeterWells, "DN150")->size[kBypassNoCheck], "1750×2750");
    EXPECT_EQ(findByKey(kStraightValveWells, "DN400")->diameter, "Φ1800");
    // The branched list starts with "DN 80×80", with a space after DN, unlike the other keys.
    EXPECT_EQ(kBranchedValveWellSizes.front(), "DN 80×80");
}

}  // namespace
}  // namespace catalogues
