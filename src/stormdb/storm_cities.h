#pragma once
// Province and city lists of the storm intensity data: 29 provinces and 211 cities in their fixed
// order. Callers choose by list position, so the order is part of the storm intensity service.

#include <span>
#include <string_view>

namespace stormdb {

// The label written in front of a city's formula: "i=" for a rainfall intensity in mm/min, "q=" for a
// storm intensity in L/(s·ha).
enum class FormulaLabel { q, i };

struct ProvinceRow {
    std::string_view text;  // as the province box shows it; two-character names carry two blanks ("河  北")
};

struct CityRow {
    int province;           // position of its province in the province list
    std::string_view text;  // the city's key in the formula table
    FormulaLabel label;
};

inline constexpr int kProvinceCount = 29;
inline constexpr int kCityCount = 211;

std::span<const ProvinceRow> provinces();
// All cities, grouped by province in province order, each province's cities in list order.
std::span<const CityRow> cities();
// The cities of the province at position p (0 to 28), in list order.
std::span<const CityRow> citiesOf(int province);
// The listed city whose text equals this one character for character, or nullptr.
const CityRow* findCity(std::string_view text);

const char* labelText(FormulaLabel label);  // "q=" or "i="

}  // namespace stormdb
