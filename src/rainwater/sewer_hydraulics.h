#pragma once
// Full circular rainwater sewer pipes by Manning, hydraulic radius D/4, and the automatic choice of
// diameter and slope of the pipe-by-pipe design. D in mm, slopes in per mille, flows in L/s.
// Pure numbers: no Qt, no texts.

#include <optional>
#include <span>

namespace rainwater {

// The design's own constants: capacities and diameters use these values of π, not std::numbers::pi,
// so that results keep the digits of the published tables.
inline constexpr double kPiForCapacity = 3.1415926;         // Qmax = … · 3.1415926 · …
inline constexpr double kPiTimesThousand = 3141.5926;       // π · 1000: turns L/s into m³/s inside Dreq
inline constexpr double kRequiredDiameterExponent = 0.375;  // 3/8: Manning solved for D
inline constexpr double kSmallestPipeMm = 300;              // below this the design takes 300 mm at 3 ‰
inline constexpr const char* kSmallestPipeText = "300";     // that diameter as the table shows it
inline constexpr double kSmallestPipeSlope = 3;             // ‰
inline constexpr double kListSlope = 2;                     // ‰, slope of every size taken from the list
inline constexpr double kTrialSlopeStart = 2.0;             // ‰, first slope tried at the largest size
inline constexpr double kTrialSlopeStep = 0.1;              // ‰, added in double precision
inline constexpr double kTrialSlopeLimit = 20;              // ‰, tried while s ≤ 20 (the last is 19.9)

// Full-pipe velocity v = (D/1000)^(2/3) · (S/1000)^0.5 / (n · 4^(2/3)), m/s.
double fullPipeVelocity(double diameterMm, double slopePermille, double roughness);

// Full-pipe capacity Qmax = (D/1000)^(8/3) · 3.1415926 · (S/1000)^0.5 · 1000 / (n · 4^(5/3)), L/s.
double fullPipeCapacity(double diameterMm, double slopePermille, double roughness);

// Diameter that carries Q full at slope S: Dreq = 1000 · [Q · n · 4^(5/3) / (3141.5926 · √(S/1000))]^0.375,
// in mm.
double requiredDiameter(double flowLps, double roughness, double slopePermille);

// Whether a flow needing exactly 300 mm at 3 ‰ still takes the smallest pipe: the calculation run takes
// it (Dreq ≤ 300), the edit dialog's downstream recompute does not (Dreq < 300) and walks the list.
enum class SmallestPipeRule { upToLimit, belowLimit };

struct SewerPipe {
    int sizeIndex;  // position in the size list; −1 for the fixed smallest pipe of 300 mm
    double slope;   // ‰: 3, 2, or the first trial slope that suffices at the largest size
};

// The automatic choice for design flow Q over an ascending size list (mm):
// 1. Dreq(3 ‰) ≤ 300 (or < 300, see the rule): 300 mm at 3 ‰;
// 2. otherwise the first size from the list's second on that exceeds Dreq(2 ‰), at 2 ‰;
// 3. otherwise the last size at the first slope 2.0, 2.1, … (while ≤ 20) with Dreq(s) below it.
// Nothing when even the last size at 19.9 ‰ is too small.
std::optional<SewerPipe> chooseSewerPipe(double flowLps, double roughness, std::span<const double> sizesMm,
                                         SmallestPipeRule rule);

}  // namespace rainwater
