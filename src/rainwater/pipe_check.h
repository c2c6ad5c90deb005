#pragma once
// Pipe check of the rainwater calculator: full-pipe velocity and flow of a circular concrete pipe by
// Manning, and the minimum slopes that GBJ 14-87 clause 3.2.9 sets for small sewers.

#include <array>
#include <string_view>

namespace rainwater {

// Diameters are offered as "d" and the nominal diameter in mm ("d300").
inline constexpr std::string_view kPipeCheckDiameterPrefix = "d";

struct MinimumSlopeRow {
    std::string_view diameter;  // list item, "d200"
    std::string_view slope;     // minimum slope in ‰, as proposed in the slope box
    std::string_view warning;   // shown when a smaller slope is picked; empty: no warning
    bool cancelOffered;         // the warning offers OK and Cancel (Cancel the default), else OK only
};

inline constexpr std::string_view kSlopeBelowCode =
    "您所选择的坡度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。";
inline constexpr std::string_view kSlopeBelowCodeD350 =
    "您所选择的坡度度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。";

inline constexpr std::array<MinimumSlopeRow, 7> kMinimumSlopes{{
    {"d200", "4.0", kSlopeBelowCode, false},
    {"d250", "4.0", kSlopeBelowCode, true},
    {"d300", "3.0", kSlopeBelowCode, true},
    {"d350", "3.0", kSlopeBelowCodeD350, true},
    {"d400", "2.0", kSlopeBelowCode, true},
    {"d450", "2.0", "", false},
    {"d500", "2.0", "", false},
}};
// Every other diameter: minimum slope 2.0 ‰, no warning.
inline constexpr MinimumSlopeRow kOtherDiameters{"", "2.0", "", false};

// The row of this diameter text (exact match), or the row of every other diameter.
const MinimumSlopeRow& minimumSlopeOf(std::string_view diameter);

struct PipeCheckResult {
    double velocity;  // m/s
    double flow;      // L/s
};

// Full-pipe velocity (m/s) of a concrete pipe, D in m and S in ‰: v = (D/4)^(2/3) · (S/1000)^(1/2) / n.
double pipeCheckVelocity(double diameterM, double slopePermille);
// Full-pipe flow (L/s) from the velocity as shown: Q = v · D² · 3.14159 · 1000 / 4.
double pipeCheckFlow(double shownVelocity, double diameterM);

}  // namespace rainwater
