// Drainage channel sections and Manning velocity.

#include "drainage/channel_flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drainage {
namespace {

TEST(ChannelFlow, HydraulicRadiusBySection) {
    // For b=1 and h=0.5, the area is 0.5. The closed rectangle's wetted perimeter is 2b+2h=3,
    // giving 0.5/3; the open rectangle's is b+2h=2, giving 0.25.
    EXPECT_DOUBLE_EQ(channelHydraulicRadius(ChannelSection::FullRectangle, 1, 0.5, 0), 0.5 / 3);
    EXPECT_DOUBLE_EQ(channelHydraulicRadius(ChannelSection::OpenRectangle, 1, 0.5, 0), 0.25);
    // With side slope 1.5, the area is (1+1.5×0.5)×0.5=0.875 and the perimeter is
    // 1+2×0.5×√(1+1.5²)≈2.8028.
    EXPECT_NEAR(channelHydraulicRadius(ChannelSection::OpenTrapezoid, 1, 0.5, 1.5), 0.875 / 2.80277563773199,
                1e-14);
    // a trapezoid without side slope is the open rectangle
    EXPECT_DOUBLE_EQ(channelHydraulicRadius(ChannelSection::OpenTrapezoid, 1, 0.5, 0),
                     channelHydraulicRadius(ChannelSection::OpenRectangle, 1, 0.5, 0));
}

TEST(ChannelFlow, VelocityAndFlow) {
    // Manning: 0.25^(2/3)≈0.39685 times √0.003≈0.054772, divided by n=0.013, gives ≈1.67203. A
    // zero slope gives exactly 0.
    EXPECT_NEAR(channelVelocity(0.25, 0.003, 0.013), 1.67202954609695, 1e-13);
    EXPECT_EQ(channelVelocity(0.25, 0, 0.013), 0);
    EXPECT_DOUBLE_EQ(channelFlow(ChannelSection::OpenRectangle, 1, 0.5, 0, 1.6), 0.8);
    // Flow is area times velocity: 0.5×1.6=0.8 for the rectangle and 0.875×2=1.75 for the
    // trapezoid.
    EXPECT_DOUBLE_EQ(channelFlow(ChannelSection::OpenTrapezoid, 1, 0.5, 1.5, 2), 1.75);
}

}  // namespace
}  // namespace drainage
