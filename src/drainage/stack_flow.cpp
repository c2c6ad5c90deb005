/*
 * Works out stack design flows in L/s and picks rows from stack-capacity tables whose capacities
 * are held as text.
 */
#include "drainage/stack_flow.h"

#include <charconv>
#include <cmath>

namespace drainage {

double squareRootDesignFlow(double alpha, double equivalents, double maxFixtureFlow) {
    return alpha * kAlphaFlowFactor * std::sqrt(equivalents) + maxFixtureFlow;
}

double fixtureSumFlow(double equivalents) {
    return equivalents * kFixtureSumFactor;
}

double concentratedUseFlow(double equivalents) {
    return equivalents / kEquivalentsPerLitre;
}

// A capacity from_chars cannot read stays 0 and exceeds no flow of 0 or more. A flow equal to a
// capacity moves on to the next row.
std::size_t firstStackAbove(std::span<const StackCapacityRow> rows, double flow) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double capacity = 0;
        const std::string_view text = rows[i].capacity;
        std::from_chars(text.data(), text.data() + text.size(), capacity);
        if (capacity > flow) return i;
    }
    return rows.size();
}

std::size_t wcMinimumStackRow(int materialPos, std::size_t chosen, std::size_t rowCount,
                              double maxFixtureFlow) {
    // The negated test also returns the chosen row for a NaN qmax. Example: cast iron, row 1
    // chosen, qmax 1.5 gives row 2.
    if (!(maxFixtureFlow > kWcFlowThreshold)) return chosen;
    const std::size_t minimum = materialPos == 0 ? kWcMinRowCastIron : kWcMinRowPvcu;
    if (chosen < minimum && minimum < rowCount) return minimum;
    return chosen;
}

}  // namespace drainage
