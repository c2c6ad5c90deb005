// Manning full-pipe formulas and the automatic diameter and slope choice of the pipe-by-pipe design.

#include "rainwater/sewer_hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drainage/drainage_tables.h"
#include "rainwater/segment_materials.h"

namespace rainwater {
namespace {

std::vector<double> sizesOf(std::size_t material) {
    std::vector<double> out;
    for (std::string_view s : kSegmentMaterials[material].sizes) out.push_back(std::stod(std::string(s)));
    return out;
}

TEST(SewerHydraulics, VelocityCapacityAndRequiredDiameter) {
    struct Case {
        double d, s, n, velocity, capacity;
    };
    const Case cases[] = {
        {300, 3, 0.013, 0.7493041144262689, 52.9651858732002},
        {800, 2, 0.013, 1.176499217433431, 591.3729976631453},
        {300, 3, 0.01, 0.9740953487541494, 68.85474163516025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(fullPipeVelocity(c.d, c.s, c.n), c.velocity, 1e-4 * c.velocity);
        EXPECT_NEAR(fullPipeCapacity(c.d, c.s, c.n), c.capacity, 1e-3 * c.capacity);
        // The required diameter is the diameter whose full-pipe capacity is the flow.
        EXPECT_NEAR(requiredDiameter(fullPipeCapacity(c.d, c.s, c.n), c.n, c.s), c.d, 1e-9 * c.d);
    }
    EXPECT_DOUBLE_EQ(fullPipeVelocity(300, 3, 0.013), 0.7493041144262689);
}

TEST(SewerHydraulics, AutomaticChoiceFollowsTheThreeRules) {
    const std::vector<double> concrete = sizesOf(0), hdpe = sizesOf(1);
    struct Case {
        double flow;
        const std::vector<double>* sizes;
        int index;  // −1: the fixed 300 mm
        double slope;
    };
    const Case cases[] = {
        {0.5, &concrete, -1, 3},      // small flows: 300 mm at 3 ‰
        {52.9, &concrete, -1, 3},     // just below the 300 mm capacity
        {53.0, &concrete, 3, 2},      // 350 mm at 2 ‰
        {100, &concrete, 5, 2},       // 450
        {502.68, &concrete, 9, 2},    // 800
        {20000, &concrete, 32, 2},    // 3000 mm at 2 ‰
        {100, &hdpe, 2, 2},           // HDPE: 400
        {30000, &concrete, 32, 4.5},  // larger than 3000 mm at 2 ‰: the first trial slope that suffices
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        const auto choice =
            chooseSewerPipe(c.flow, c.sizes == &hdpe ? 0.01 : 0.013, *c.sizes, SmallestPipeRule::upToLimit);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->sizeIndex, c.index);
        EXPECT_NEAR(choice->slope, c.slope, 1e-9);
    }
}

TEST(SewerHydraulics, TrialSlopesStopBelowTwentyAndNeverTakeTheFirstSize) {
    const std::vector<double> concrete = sizesOf(0);
    // 60000 L/s needs 17.9 ‰ at 3000 mm; 80000 L/s is beyond 19.9 ‰.
    const auto steep = chooseSewerPipe(60000, 0.013, concrete, SmallestPipeRule::upToLimit);
    ASSERT_TRUE(steep);
    EXPECT_NEAR(steep->slope, 17.9, 1e-9);
    EXPECT_FALSE(chooseSewerPipe(80000, 0.013, concrete, SmallestPipeRule::upToLimit));
    // A flow that 3000 mm carries only at 20.0 ‰: that slope itself is never tried.
    const double atTwenty = fullPipeCapacity(3000, 20.0, 0.013) * (1 - 1e-9);
    EXPECT_LT(requiredDiameter(atTwenty, 0.013, 20.0), 3000);
    EXPECT_FALSE(chooseSewerPipe(atTwenty, 0.013, concrete, SmallestPipeRule::upToLimit));

    // A size exactly equal to Dreq(2 ‰) does not qualify; the next larger one does. The first size never
    // qualifies, however large.
    const double flow = 700;
    const double exact = requiredDiameter(flow, 0.013, 2);
    const std::vector<double> sizes{5000, exact, exact + 1};
    const auto choice = chooseSewerPipe(flow, 0.013, sizes, SmallestPipeRule::upToLimit);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->sizeIndex, 2);
}

TEST(SewerHydraulics, ExactlyThreeHundredDependsOnTheRule) {
    // Find the flow whose Dreq at 3 ‰ is exactly 300 mm.
    double flow = fullPipeCapacity(300, 3, 0.013);
    bool found = false;
    for (int k = 0; k < 4000 && !found; ++k) {
        for (double candidate : {std::nextafter(flow, 0.0), std::nextafter(flow, 1e9)}) {
            if (requiredDiameter(candidate, 0.013, 3) == 300.0) {
                flow = candidate;
                found = true;
                break;
            }
        }
        if (!found)
            flow = requiredDiameter(flow, 0.013, 3) > 300 ? std::nextafter(flow, 0.0)
                                                          : std::nextafter(flow, 1e9);
    }
    ASSERT_TRUE(found);
    const std::vector<double> concrete = sizesOf(0);
    const auto run = chooseSewerPipe(flow, 0.013, concrete, SmallestPipeRule::upToLimit);
    const auto recompute = chooseSewerPipe(flow, 0.013, concrete, SmallestPipeRule::belowLimit);
    ASSERT_TRUE(run && recompute);
    EXPECT_EQ(run->sizeIndex, -1);
    EXPECT_EQ(run->slope, 3);
    EXPECT_EQ(recompute->sizeIndex, 3);  // the list walk at 2 ‰: 350 mm
    EXPECT_EQ(recompute->slope, 2);
}

TEST(SegmentMaterials, ListsComeFromTheDrainageTables) {
    EXPECT_EQ(kSegmentMaterials[0].sizes.size(), 33u);
    EXPECT_EQ(kSegmentMaterials[1].sizes.size(), 18u);
    EXPECT_EQ(kSegmentMaterials[0].sizes[20], "1640");
    EXPECT_EQ(kSegmentMaterials[1].sizes.front(), "225");
    EXPECT_DOUBLE_EQ(roughnessOf(kSegmentMaterials[0]), 0.013);
    EXPECT_DOUBLE_EQ(roughnessOf(kSegmentMaterials[1]), 0.01);
    EXPECT_EQ(kEditSlopes.size(), 41u);
    EXPECT_EQ(kEditSlopes[1], "1.1");
    EXPECT_EQ(kEditSlopes.back(), "5.0");
}

}  // namespace
}  // namespace rainwater
