/*
 * Evaluates one city formula. The numerator is built from A and either a scaled common logarithm
 * of P or a power of P, the denominator from t, an offset and the exponent n, and q is their
 * quotient. evaluateStorm does the work and reports which input left the domain; stormIntensity
 * turns any fault into an empty optional.
 */
#include "stormdb/storm_formula.h"

#include <cmath>

namespace stormdb {

namespace {

// C·lg x with the common logarithm formed from natural logarithms, in the row's order.
double scaledLog10(double x, double c, LogOrder order) {
    const double ln10 = std::log(10.0);
    return order == LogOrder::scaleFirst ? (std::log(x) * c) / ln10 : (std::log(x) / ln10) * c;
}

// (base)^n, or base itself for n = 1; the base must be positive.
double timePower(double base, double n) {
    return n == 1 ? base : std::pow(base, n);
}

}  // namespace

std::optional<double> stormIntensity(const StormFormula& f, double p, double t) {
    const StormValue v = evaluateStorm(f, p, t);
    if (v.fault != StormFault::none) return std::nullopt;
    return v.q;
}

StormValue evaluateStorm(const StormFormula& f, double p, double t) {
    constexpr StormValue badPeriod{0, StormFault::returnPeriod};
    constexpr StormValue badDuration{0, StormFault::duration};
    // A NaN p fails p > 0, so the negated test rejects NaN as well as zero and negative values.
    if (!std::isfinite(p) || !(p > 0)) return badPeriod;
    if (!std::isfinite(t)) return badDuration;

    double numerator = 0;
    if (f.shape == FormulaShape::pPowerQ) {
        numerator = std::pow(p, f.k) * f.a;
    } else {
        const double x = f.shape == FormulaShape::shiftedLogQ ? p + f.d : p;
        // Once p > 0, only the shifted-log form can fail here. For example, 承德 with d = -0.121
        // refuses p = 0.1, because x = -0.021.
        if (!(x > 0)) return badPeriod;
        const double logTerm = scaledLog10(x, f.c, f.logOrder);
        switch (f.shape) {
            case FormulaShape::productI:
                numerator = f.factorOrder == FactorOrder::factorFirst
                                ? (logTerm + 1) * (kMmPerMinToLpsHa * f.a)
                                : ((logTerm + 1) * f.a) * kMmPerMinToLpsHa;
                break;
            case FormulaShape::sumI:
                numerator = (logTerm + f.a) * kMmPerMinToLpsHa;
                break;
            default:
                numerator = (logTerm + 1) * f.a;
                break;
        }
    }

    double denominator = 0;
    if (f.shape == FormulaShape::pPowerQ && f.variant == PowerVariant::powerBelow) {
        if (!(t > 0)) return badDuration;
        denominator = std::pow(p, f.m) * std::pow(t, f.n);
    } else {
        double timeTerm = t;
        if (f.shape == FormulaShape::pOffsetQ) {
            timeTerm = t + std::pow(p, f.k) * f.b;
        } else if (f.shape == FormulaShape::pPowerQ && f.variant == PowerVariant::offsetGrows) {
            timeTerm = t + std::pow(p, f.m) * f.b;
        } else if (f.b != 0) {
            timeTerm = t + f.b;
        }
        // Checked before pow, which would give NaN for a negative base with a fractional exponent.
        if (!(timeTerm > 0)) return badDuration;
        denominator = timePower(timeTerm, f.n);
    }

    const double q = numerator / denominator;
    // A negative numerator ends here as a return-period fault. For 天津市 at p = 0.05, 1 + 0.85·lg
    // 0.05 ≈ -0.106, so q < 0.
    if (!std::isfinite(q) || !(q > 0)) return badPeriod;
    return {q, StormFault::none};
}

}  // namespace stormdb
