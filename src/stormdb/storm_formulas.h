#pragma once
// The city storm intensity formulas of the storm intensity data: one row per city that has a published
// formula here, with the texts shown for it. Cities of the lists without a row have no formula yet.

#include <span>
#include <string_view>

#include "stormdb/storm_cities.h"
#include "stormdb/storm_formula.h"

namespace stormdb {

struct CityFormula {
    std::string_view key;  // the city text exactly as in the city list
    StormFormula formula;
    std::string_view numerator;    // display text of the numerator, e.g. "3833.34(1+0.85lgP)"
    std::string_view denominator;  // display text of the denominator, e.g. "(t+17)^0.85"
};

inline constexpr int kCityFormulaCount = 97;

std::span<const CityFormula> cityFormulas();

// The row whose key equals the city text character for character, or nullptr.
const CityFormula* findCityFormula(std::string_view city);

// The label that belongs to a formula shape: "i=" for the two i-forms.
FormulaLabel labelOf(FormulaShape shape);

}  // namespace stormdb
