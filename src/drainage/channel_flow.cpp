/*
 * Manning-formula channel calculations. They give the hydraulic radius of a full or open rectangle
 * or an open trapezoid, and the velocity from that radius, the slope and the roughness. The flow
 * is the wetted area times the velocity.
 */
#include "drainage/channel_flow.h"

#include <cmath>

namespace drainage {

namespace {
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kSquareRoot = 0.5;
}  // namespace

double channelHydraulicRadius(ChannelSection section, double width, double depth, double sideSlope) {
    switch (section) {
        case ChannelSection::FullRectangle:
            // A full rectangle wets all four sides, so its perimeter is 2b+2h; width 2 and depth 1
            // give 2/6 ≈ 0.333.
            return depth * width / (2 * width + 2 * depth);
        case ChannelSection::OpenRectangle:
            return depth * width / (width + 2 * depth);
        case ChannelSection::OpenTrapezoid: {
            const double area = depth * (width + sideSlope * depth);
            // Each sloped side is depth·√(m²+1) long.
            const double perimeter = width + 2 * depth * std::sqrt(sideSlope * sideSlope + 1);
            return area / perimeter;
        }
    }
    return 0;
}

double channelVelocity(double hydraulicRadius, double slope, double roughness) {
    return std::pow(hydraulicRadius, kTwoThirds) * std::pow(slope, kSquareRoot) / roughness;
}

double channelFlow(ChannelSection section, double width, double depth, double sideSlope, double velocity) {
    if (section == ChannelSection::OpenTrapezoid) return depth * (velocity * (width + sideSlope * depth));
    return depth * (width * velocity);
}

}  // namespace drainage
