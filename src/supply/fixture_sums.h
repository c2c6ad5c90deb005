#pragma once
// Arithmetic of the fixture table window: one row's contribution to the equivalent sum and
// the flow of a fixture. The window adds the terms row by row and keeps the running sum as text.

namespace supply {

// Term of one row in the computed sum: quantity · coefficient · equivalent · multiplier,
// multiplied in this order (the multiplier counts identical pipe segments).
constexpr double fixtureSumTerm(double quantity, double coefficient, double equivalent, double multiplier) {
    return quantity * coefficient * equivalent * multiplier;
}

// Term of one row in the direct return: (coefficient · quantity) · equivalent, no multiplier.
constexpr double fixtureDirectTerm(double quantity, double coefficient, double equivalent) {
    return coefficient * quantity * equivalent;
}

// Flow of a fixture, L/s: equivalent · flow per equivalent.
constexpr double fixtureFlow(double equivalent, double flowPerEquivalent) {
    return equivalent * flowPerEquivalent;
}

}  // namespace supply
