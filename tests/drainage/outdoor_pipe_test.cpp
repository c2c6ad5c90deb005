// Manning full and partial flow of the outdoor drainage pipe calculation.

#include "drainage/outdoor_pipe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "drainage/pipe_defaults.h"

namespace drainage {
namespace {

// Formats with 15 significant digits, so comparisons fix the exact printed result, such as
// 0.529849271536711, rather than a tolerance.
std::string g15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

TEST(OutdoorPipe, FullFlowVelocityAndFlow) {
    struct Case {
        double d, slope, n, velocity, displayedVelocity, flow;
    };
    // Each expected flow equals the displayed velocity × 3.14159 × d² / 4 × 1000. For example,
    // 0.749 × 3.14159 × 0.09 / 4 × 1000 = 52.943645475.
    const Case cases[] = {
        {0.3, 3, 0.013, 0.749304114426269, 0.749, 52.943645475},
        {0.2, 4, 0.013, 0.660287860717352, 0.66, 20.734494},
        {0.5, 5, 0.013, 1.35982073305105, 1.36, 267.03515},
        {0.3, 3, 0.01, 0.97409534875415, 0.974, 68.84794485},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(fullFlowVelocity(c.d, c.slope, c.n), c.velocity, 1e-12) << c.d;
        // The flow takes the velocity as displayed, rounded, and not the computed one.
        EXPECT_NEAR(fullFlowRate(c.displayedVelocity, c.d), c.flow, 1e-9) << c.d;
    }
    // the flow of the unrounded velocity differs in the second decimal
    EXPECT_NEAR(fullFlowRate(fullFlowVelocity(0.3, 3, 0.013), 0.3), 52.965, 5e-4);
}

TEST(OutdoorPipe, PartialSectionUsesTheTwoPiValues) {
    struct Case {
        std::string_view ratio;
        double d;
        std::string radiusRatio, area;
    };
    const Case cases[] = {
        {"0.55", 0.3, "0.529849271536711", "0.0398477651659984"},
        {"1.00", 0.3, "0.500000007957747", "0.070685834625"},
        {"0.50", 0.3, "0.500094321867963", "0.0353562519774949"},
        {"0.30", 0.046, "0.342374069396356", "0.000420342796389063"},
    };
    for (const Case& c : cases) {
        const double ratio = std::stod(std::string(c.ratio));
        // sectionAngle takes the ratio as text and is dereferenced without a check, so every ratio
        // listed here must yield a value.
        const PartialSection s = partialSection(*sectionAngle(c.ratio), ratio, c.d);
        EXPECT_EQ(g15(s.radiusRatio), c.radiusRatio) << c.ratio;
        EXPECT_EQ(g15(s.wettedArea), c.area) << c.ratio;
    }
}

TEST(OutdoorPipe, PartialFlowVelocityAndFlow) {
    EXPECT_NEAR(partialFlowVelocity(0.3, 0.529849271536711, 3, 0.014), 0.723205397538868, 1e-12);
    EXPECT_NEAR(partialFlowVelocity(0.1036, 0.500094321867963, 4, 0.009), 0.615236285946076, 1e-12);
    // 0.723 × 0.0398477651659984 × 1000 = 28.8099342150168, the same ×1000 scaling as the
    // full-flow rate.
    EXPECT_NEAR(partialFlowRate(0.723, 0.0398477651659984), 28.8099342150168, 1e-9);
}

}  // namespace
}  // namespace drainage
