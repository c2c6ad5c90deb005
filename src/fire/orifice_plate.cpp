/*
 * Orifice plate formulas; largestBore searches whole bores through orificeResistance.
 */
#include "fire/orifice_plate.h"

namespace fire {

double orificeResistance(double bore, double innerDiameter) {
    const double area = (bore / innerDiameter) * (bore / innerDiameter);
    const double inverse = (innerDiameter / bore) * (innerDiameter / bore);
    const double term = 1.75 * inverse * (1.1 - area) / (1.175 - area) - 1;
    return term * term;
}

double pipeVelocity(double flow, double innerDiameter) {
    const double radius = innerDiameter / 2000;
    // For 10 L/s in D = 100 mm: r = 0.05 m, area ≈ 0.007854 m², v ≈ 1.27 m/s.
    return flow * 0.001 / (radius * radius * kPipeVelocityPi);
}

double orificeHeadLoss(double resistance, double velocity) {
    return resistance * velocity * velocity / kTwoG;
}

double requiredResistance(double head, double velocity) {
    return 2 * head * kG / (velocity * velocity);
}

std::optional<int> largestBore(double requiredResistance, double innerDiameter) {
    int d = 1;
    while (d <= innerDiameter) {
        if (orificeResistance(d, innerDiameter) < requiredResistance) break;
        ++d;
    }
    // d is still 1 only when the 1 mm bore already fell below the requirement, or when D is under
    // 1.
    if (d == 1) return std::nullopt;
    return d - 1;
}

}  // namespace fire
