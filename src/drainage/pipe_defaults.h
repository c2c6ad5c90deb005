#pragma once
// Look-ups over the drainage pipe tables: the slope and filling ratio suggested on a diameter
// pick, the filling-ratio limit of the code and the section angle of a filling ratio.

#include <optional>
#include <span>
#include <string_view>

#include "drainage/drainage_tables.h"

namespace drainage {

// Which program's number texts a look-up returns ("0.70" and "7.0" in Kelvora V3, "0.7" and "7" in V2).
enum class NumberTexts { Edition3, Edition2 };

// Slope (per mille text) the diameter pick suggests from its own tables for a nominal size;
// nothing when the material and flow mode have no row for that size.
std::optional<std::string_view> pickDefaultSlope(PipeMaterial material, bool fullFlow, std::string_view size,
                                                 NumberTexts texts = NumberTexts::Edition3);

// Slope of the diameter band that D (m) falls in; nothing below 0.15 m.
std::optional<std::string_view> bandSlope(double diameterM, NumberTexts texts = NumberTexts::Edition3);

// Filling ratio suggested for D (m); nothing for cast iron and PVC-U above 0.21 m. Concrete and HDPE
// take the bands given (Kelvora V2 draws the bound at 0.9 m on the other side).
std::optional<std::string_view> defaultFillingRatio(
    PipeMaterial material, double diameterM, NumberTexts texts = NumberTexts::Edition3,
    std::span<const FillingRatioBandRow> concreteHdpeBands = kConcreteHdpeFillingBands);

// A row of the filling-ratio list as the program writes it.
std::string_view fillingRatioText(const FillingRatioRow& row, NumberTexts texts);

// Largest filling ratio allowed for concrete and HDPE pipes of D (m).
double fillingRatioLimit(double diameterM);

// Section angle in degrees for a filling ratio text, matched exactly.
std::optional<double> sectionAngle(std::string_view fillingRatio, NumberTexts texts = NumberTexts::Edition3);

}  // namespace drainage
