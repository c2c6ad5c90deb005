/*
 * Minimum slopes are looked up by exact diameter text. The velocity and flow go to the drainage
 * full-flow formulas with the concrete full-flow roughness.
 */
#include "rainwater/pipe_check.h"

#include "drainage/drainage_tables.h"
#include "drainage/outdoor_pipe.h"

namespace rainwater {

namespace {
// The check is for concrete pipes running full.
const double kRoughness = drainage::roughnessOf(drainage::PipeMaterial::Concrete).fullFlow;
}  // namespace

const MinimumSlopeRow& minimumSlopeOf(std::string_view diameter) {
    for (const MinimumSlopeRow& row : kMinimumSlopes)
        if (row.diameter == diameter) return row;
    // Any unlisted text, for example "d600" or an empty box, gets the 2.0 ‰ row with no warning.
    return kOtherDiameters;
}

double pipeCheckVelocity(double diameterM, double slopePermille) {
    return drainage::fullFlowVelocity(diameterM, slopePermille, kRoughness);
}

// The flow is taken from the velocity as shown, so its rounding carries into Q.
double pipeCheckFlow(double shownVelocity, double diameterM) {
    return drainage::fullFlowRate(shownVelocity, diameterM);
}

}  // namespace rainwater
