// Flow of an inlet pipe into a pool or tank.
#include "supply/inlet_pipe.h"

#include <gtest/gtest.h>

namespace supply {
namespace {

// dj is the inner diameter in mm, as listed in the size table, and zeta is the sum of the local
// loss coefficients.
struct InletCase {
    const char* what;
    double head, dj, length, zeta;
    double v, hw, q;  // rounded as the window shows them: 0.00, 0.000, 0.00
};

// Each tolerance is half the last shown decimal. With zero head, velocity, head loss and flow are
// all zero, whatever the pipe.
TEST(InletPipeCalc, ReproducesWorkedExamples) {
    const InletCase cases[] = {
        {"DN100, 10 m head, no length", 10, 105, 0, 30, 2.51, 9.677, 21.77},
        {"DN50, 20 m head, 50 m", 20, 50, 50, 5, 2.61, 19.653, 5.12},
        {"no head", 0, 50, 50, 5, 0, 0, 0},
        {"no head, long DN15", 0, 12.8, 300, 30, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = inletPipeFlow(c.head, c.dj, c.length, c.zeta);
        EXPECT_NEAR(r.velocity, c.v, 0.005);
        EXPECT_NEAR(r.headLoss, c.hw, 0.0005);
        EXPECT_NEAR(r.flow, c.q, 0.005);
    }
}

TEST(InletPipeCalc, HeadNotLostIsTheExitVelocityHead) {
    const double inputs[][4] = {{10, 105, 0, 30}, {20, 50, 50, 5}, {3.5, 12.8, 12, 0}, {45, 610, 800, 2}};
    for (const auto& in : inputs) {
        const auto r = inletPipeFlow(in[0], in[1], in[2], in[3]);
        // Head loss is the head left after the exit velocity head. In the first case, 10 −
        // 2.51²/kTwoG ≈ 9.68.
        EXPECT_NEAR(r.headLoss, in[0] - r.velocity * r.velocity / kTwoG, 1e-9);
    }
}

// Each variant changes one input of the base case: length doubled, zeta doubled, or DN50 raised to
// a 65 mm bore.
TEST(InletPipeCalc, LongerPipeOrMoreLossesSlowTheFlowLargerSizeRaisesIt) {
    const auto base = inletPipeFlow(20, 50, 50, 5);
    const auto longer = inletPipeFlow(20, 50, 100, 5);
    const auto lossier = inletPipeFlow(20, 50, 50, 10);
    const auto larger = inletPipeFlow(20, 65, 50, 5);
    EXPECT_LT(longer.velocity, base.velocity);
    EXPECT_LT(longer.flow, base.flow);
    EXPECT_LT(lossier.velocity, base.velocity);
    EXPECT_LT(lossier.flow, base.flow);
    EXPECT_GT(larger.velocity, base.velocity);
    EXPECT_GT(larger.flow, base.flow);
}

}  // namespace
}  // namespace supply
