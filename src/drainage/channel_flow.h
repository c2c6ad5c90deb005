#pragma once
// Drainage channel hydraulics by Manning: V = R^(2/3) · i^(1/2) / n (m/s), Q = V · A (m³/s);
// widths, depths and R in m, slope i as a plain fraction, side slope m horizontal per vertical.

namespace drainage {

enum class ChannelSection { FullRectangle, OpenRectangle, OpenTrapezoid };

// Hydraulic radius R = A / P; the full covered rectangle is wetted on all four sides.
double channelHydraulicRadius(ChannelSection section, double width, double depth, double sideSlope);

// Mean velocity V = R^(2/3) · i^0.5 / n.
double channelVelocity(double hydraulicRadius, double slope, double roughness);

// Flow Q = H · (B · V), for the trapezoid H · (V · (B + m · H)).
double channelFlow(ChannelSection section, double width, double depth, double sideSlope, double velocity);

}  // namespace drainage
