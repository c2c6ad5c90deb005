#pragma once
// Storm intensity formulas: the six formula shapes of the city formulas and their evaluator.
// Pure numbers: no Qt, no texts. Shared by every city formula table (one row per city).

#include <optional>

namespace stormdb {

// Conversion of a rainfall intensity in mm/min to L/(s·ha): 1 mm/min over 1 ha is 10 m³/min = 1000/6 L/s.
// Kept as the double quotient, not rounded to 166.67, because the results were tabulated with it.
inline constexpr double kMmPerMinToLpsHa = 1000.0 / 6.0;

enum class FormulaShape {
    plainQ,       // q = A(1 + C·lg P) / (t + b)^n
    productI,     // i = A(1 + C·lg P) / (t + b)^n in mm/min, q = F·i
    sumI,         // i = (A1 + B·lg P) / (t + b)^n in mm/min, q = F·i
    shiftedLogQ,  // q = A(1 + C·lg(P + d)) / (t + b)^n
    pOffsetQ,     // q = A(1 + C·lg P) / (t + b·P^k)^n
    pPowerQ,      // q = A·P^k / (t + b)^n, or one of its variants below
};

// The two variants of the P-power shape.
enum class PowerVariant {
    none,
    offsetGrows,  // variant a: q = A·P^k / (t + b·P^m)^n
    powerBelow,   // variant b: q = A·P^k / (P^m·t^n)
};

// The handbook formulas were evaluated in two ways for C·lg x; the last digits of the result depend on it.
enum class LogOrder {
    divideFirst,  // (ln x / ln 10)·C
    scaleFirst,   // (ln x · C) / ln 10
};

// Product i-form: whether the mm/min conversion factor is applied to A first or to the whole numerator.
enum class FactorOrder {
    scaleLast,    // ((C·lg P) + 1)·A, then ·F
    factorFirst,  // ((C·lg P) + 1)·(F·A)
};

// The constants of one city formula. P in years, t in minutes; A in L/(s·ha) for the q-forms and
// mm/min for the i-forms. Constants a shape does not use stay at their defaults.
struct StormFormula {
    FormulaShape shape = FormulaShape::plainQ;
    double a = 0;  // A; A1 of the sum i-form
    double c = 0;  // C, the factor of lg P; B of the sum i-form
    // Time offset in minutes (0: the denominator is t^n); in the P-offset forms the factor of P^k.
    double b = 0;
    double n = 1;  // duration exponent (1: no power is taken)
    double d = 0;  // shifted-log form: shift of P inside the logarithm, in years
    double k = 0;  // exponent of P: of the offset term (P-offset form) or of the numerator (P-power form)
    double m = 0;  // P-power variants: exponent of P in the time term
    PowerVariant variant = PowerVariant::none;
    LogOrder logOrder = LogOrder::divideFirst;
    FactorOrder factorOrder = FactorOrder::scaleLast;
};

// Storm intensity q in L/(s·ha) for return period p (years) and rainfall duration t (minutes), evaluated
// in the fixed order of operations of the formula tables. Nothing when p or t lies outside the formula's
// domain (p ≤ 0, or p + d ≤ 0 for the shifted-log form; a time term that is not positive) or when the
// result is not a positive finite number: far below one year the logarithm term outweighs the 1 (or A1)
// and the formula no longer describes a storm, and a caller would size pipes for a negative flow.
std::optional<double> stormIntensity(const StormFormula& f, double p, double t);

// Which input puts a formula out of its domain, so that a window can name the box to correct.
enum class StormFault {
    none,
    returnPeriod,  // P not positive (P + d for the shifted-log form), or q not a positive finite number
    duration,      // the time term (t + b, t + b·P^k, t) not positive, or t not finite
};

struct StormValue {
    double q = 0;  // L/(s·ha); meaningful only without a fault
    StormFault fault = StormFault::none;
};

// The same evaluation as stormIntensity, telling which input a refusal is due to.
StormValue evaluateStorm(const StormFormula& f, double p, double t);

}  // namespace stormdb
