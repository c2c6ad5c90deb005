/*
 * Evaluates the indoor design-flow formulas with the fixed constants; each function stands alone
 * and nothing here chooses among them. For example, α 1.5 and Ng 4 give 0.3·2 = 0.6 L/s.
 */
#include "supply/supply_design_flow.h"

#include <cmath>

namespace supply {

double squareRootFlow(double alpha, double equivalentTotal) {
    return alpha * kSupplyFlowPerEquivalent * std::sqrt(equivalentTotal);
}

double flushValveFullEquivalent(double equivalentTotal, double flushValveCount) {
    return equivalentTotal + kFlushValveMissingEquivalent * flushValveCount;
}

double equivalentFlow(double equivalentTotal) {
    return equivalentTotal * kSupplyFlowPerEquivalent;
}

double flushValveShareReplaced(double flow, double usageCoefficient, double equivalent,
                               double flushValveCount) {
    // The valves' share is subtracted before the single valve's 1.2 L/s is added back.
    return (flow - usageCoefficient * (equivalent * kSupplyFlowPerEquivalent * flushValveCount)) +
           kFlushValveFlow;
}

}  // namespace supply
