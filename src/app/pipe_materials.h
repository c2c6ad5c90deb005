#pragma once
// The water-supply pipe material table of the main window's pipe calculator: per material the
// Hazen-Williams coefficient C, the nominal sizes with their calculation inner diameters (mm) and the
// water temperatures with their correction factors. Values are kept as the texts the lists show.
// The plain steel row is the program's DN inner-diameter table (DN15 to DN2000).

#include <array>
#include <span>
#include <string_view>

namespace app {

struct PipeSize {
    std::string_view label;          // "DN50", "De20"
    std::string_view innerDiameter;  // mm, as shown ("50.00", "15.4")
};

struct WaterTemperature {
    std::string_view temperature;  // °C
    std::string_view factor;       // temperature correction factor
};

struct TemperatureRange {
    std::span<const WaterTemperature> rows;
    int defaultPosition;
    bool choosable;  // false: the list holds one temperature and is disabled
};

struct PipeMaterial {
    std::string_view name;
    std::string_view c;  // Hazen-Williams coefficient, as shown
    const TemperatureRange* temperatures;
    std::span<const PipeSize> sizes;
};

extern const std::array<PipeMaterial, 11> kPipeMaterials;
// Position of the plain steel row, the DN inner-diameter table.
inline constexpr int kPlainSteel = 7;
// Position the main window selects at start (PP-R cold-water pipe PN1.6MPa).
inline constexpr int kDefaultMaterial = 3;

// The DN inner-diameter table (plain steel pipe): nominal size label → inner diameter text.
std::span<const PipeSize> dnInnerDiameters();

}  // namespace app
