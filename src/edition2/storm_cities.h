#pragma once
// Kelvora V2's built-in storm data, the one table that both of its rainwater calculators read (the
// single-catchment calculator and the pipe-by-pipe calculator): the cities each of the 29 provinces
// lists, and its 80 cities with the formula texts it shows and the formula it computes. A city's formula
// is the storm data's row of the same key (one evaluator, one set of constants) with the few constants
// that Kelvora V2 publishes otherwise laid over it. No Qt.
//
// Reading it:
//   provinces()[p].text, citiesOf(p)[i].key      the lists a province box and a city box offer
//   findStormCity(key)->numerator / denominator   the formula texts shown for a city
//   formulaLabel(key)                             "q=" or "i=" (stormdb::labelText)
//   stormFormula(key)                             the formula, for stormdb::stormIntensity/evaluateStorm
// Keys are compared character for character, as the city box shows them.

#include <optional>
#include <span>
#include <string_view>

#include "stormdb/storm_cities.h"
#include "stormdb/storm_formula.h"

namespace edition2 {

// Constants of a city formula that Kelvora V2 states otherwise than the storm data; unset: the same.
struct FormulaOverlay {
    std::optional<double> a;  // A
    std::optional<double> b;  // the time offset b
};

struct StormCity {
    std::string_view key;          // the city text, compared character for character
    std::string_view numerator;    // formula texts as Kelvora V2 shows them, its typos included
    std::string_view denominator;  //
    FormulaOverlay overlay;
};

inline constexpr int kStormCityCount = 80;

// The 80 cities in table order.
std::span<const StormCity> stormCities();
// The city whose key equals the text, or nullptr (柳州, which a list offers, has no row).
const StormCity* findStormCity(std::string_view key);

// The formula computed for the city: the storm data's row of that key with the overlay applied; nothing
// when the city has no row here.
std::optional<stormdb::StormFormula> stormFormula(std::string_view key);

// "i=" for a city whose formula gives a rainfall intensity in mm/min, "q=" for every other text.
stormdb::FormulaLabel formulaLabel(std::string_view key);

// The 29 provinces in list order. Kelvora V2 shows the storm data's province texts, in its order
// (two-character names with two blanks: "河  北").
std::span<const stormdb::ProvinceRow> provinces();

// A city as a province lists it.
struct ListedCity {
    int province;  // position of its province in provinces()
    std::string_view key;
};

inline constexpr int kListedCityCount = 79;

// Every listed city, grouped by province in province order.
std::span<const ListedCity> listedCities();
// The cities of the province at position p (0 to 28), in list order; none for any other p.
std::span<const ListedCity> citiesOf(int province);
// Position of the province whose text equals this one, or -1.
int provinceIndex(std::string_view text);

}  // namespace edition2
