/*
 * Holds lookup data only, and every number is stored as text for the window to show. Each material
 * row gives its Hazen-Williams C, views one size table and points to one temperature range.
 * Several materials point to the same range object, so editing a range changes every material that
 * uses it. The spans and pointers refer to inline constexpr arrays, so they stay valid for the
 * whole program. The two defaults at the end index first into kIndoorPipeMaterials and then into
 * that material's sizes.
 */
#pragma once
// Pipe materials of the indoor supply pipe calculator: Hazen-Williams C, nominal sizes with
// calculation inner diameters (mm) and water temperatures with correction factors.
// This is the indoor calculator's own table; it differs from the main window's (ten
// materials, no cast iron, no DN125 in the steel rows, an ABS row).

#include <array>
#include <cstddef>
#include <span>

namespace supply {

// One nominal size: its list label and the inner diameter used in the calculation, both kept as
// text.
struct PipeSize {
    const char* label;
    const char* innerDiameter;  // mm
};

// One temperature and its correction factor, as text; every range below contains exactly one row
// whose factor is 1.0.
struct TemperatureFactor {
    const char* temperature;  // °C
    const char* factor;
};

struct TemperatureRange {
    std::span<const TemperatureFactor> rows;
    // Index into rows that the window starts on; it must stay below rows.size(). In every range
    // here it lands on the row with factor 1.0.
    std::size_t defaultPosition;
    bool selectable;  // single-row ranges are shown in a disabled list
};

struct IndoorPipeMaterial {
    const char* name;
    const char* c;
    std::span<const PipeSize> sizes;
    // Non-owning pointer to one of the shared ranges below.
    const TemperatureRange* temperatures;
};

namespace indoor_tables {

// Falls from 1.0 at 10 °C to 0.72 at 95 °C; lined steel and stainless pipe use it.
inline constexpr std::array<TemperatureFactor, 10> kFullRange{{
    {"10", "1.0"},
    {"20", "0.94"},
    {"30", "0.90"},
    {"40", "0.86"},
    {"50", "0.82"},
    {"60", "0.79"},
    {"70", "0.77"},
    {"80", "0.75"},
    {"90", "0.73"},
    {"95", "0.72"},
}};
// Goes above 1.0 under 20 °C (1.061 at 10 °C), which is why this range's default position is 1,
// the 20 °C row, not 0.
inline constexpr std::array<TemperatureFactor, 4> kPprColdRange{{
    {"10", "1.061"},
    {"20", "1.0"},
    {"30", "0.949"},
    {"40", "0.908"},
}};
// One-row ranges fix the temperature: 60 °C for PP-R hot pipe, 10 °C for the cold-only materials
// and 23 °C for ABS.
inline constexpr std::array<TemperatureFactor, 1> kHotSingle{{{"60", "1.0"}}};
inline constexpr std::array<TemperatureFactor, 1> kColdSingle{{{"10", "1.0"}}};
inline constexpr std::array<TemperatureFactor, 1> kAbsSingle{{{"23", "1.0"}}};

inline constexpr TemperatureRange kFullTemperatures{kFullRange, 0, true};
inline constexpr TemperatureRange kPprColdTemperatures{kPprColdRange, 1, true};
inline constexpr TemperatureRange kHotWaterTemperature{kHotSingle, 0, false};
inline constexpr TemperatureRange kColdTemperature{kColdSingle, 0, false};
inline constexpr TemperatureRange kAbsTemperature{kAbsSingle, 0, false};

// Same 13 labels, in the same order, as kIndoorInitialSizeLabels.
inline constexpr std::array<PipeSize, 13> kSteelLinedSizes{{
    {"DN15", "12.8"},
    {"DN20", "18.3"},
    {"DN25", "24.00"},
    {"DN32", "32.8"},
    {"DN40", "38.00"},
    {"DN50", "50.00"},
    {"DN65", "65.00"},
    {"DN80", "76.50"},
    {"DN100", "102.00"},
    {"DN150", "151.00"},
    {"DN200", "202.00"},
    {"DN250", "252.00"},
    {"DN300", "302.00"},
}};
// The three PP-R cold tables share the labels De20 to De110, and the inner diameter shrinks as the
// pressure class rises; for example, De110 is 93.8, 90 and 85.4 mm.
inline constexpr std::array<PipeSize, 9> kPprPn10Sizes{{
    {"De20", "15.4"},
    {"De25", "20.4"},
    {"De32", "27.2"},
    {"De40", "34.0"},
    {"De50", "42.6"},
    {"De63", "53.6"},
    {"De75", "63.6"},
    {"De90", "76.6"},
    {"De110", "93.8"},
}};
inline constexpr std::array<PipeSize, 9> kPprPn125Sizes{{
    {"De20", "15.4"},
    {"De25", "20.4"},
    {"De32", "26"},
    {"De40", "32.6"},
    {"De50", "40.8"},
    {"De63", "51.4"},
    {"De75", "61.2"},
    {"De90", "73.6"},
    {"De110", "90"},
}};
inline constexpr std::array<PipeSize, 9> kPprPn16Sizes{{
    {"De20", "15.4"},
    {"De25", "19.4"},
    {"De32", "24.8"},
    {"De40", "31.0"},
    {"De50", "38.8"},
    {"De63", "48.8"},
    {"De75", "58.2"},
    {"De90", "69.8"},
    {"De110", "85.4"},
}};
// PP-R hot pipe stops at De63.
inline constexpr std::array<PipeSize, 6> kPprHotSizes{{
    {"De20", "13.2"},
    {"De25", "16.6"},
    {"De32", "21.2"},
    {"De40", "26.6"},
    {"De50", "33.2"},
    {"De63", "42"},
}};
inline constexpr std::array<PipeSize, 9> kStainlessSizes{{
    {"DN15", "12.80"},
    {"DN20", "18.80"},
    {"DN25", "23.80"},
    {"DN32", "33.00"},
    {"DN40", "38.00"},
    {"DN50", "59.00"},
    {"DN65", "64.60"},
    {"DN80", "73.10"},
    {"DN100", "99.00"},
}};
// Runs to DN2000. From DN450 the inner diameter text has no decimals, and from DN700 it equals the
// nominal size.
inline constexpr std::array<PipeSize, 29> kPlainSteelSizes{{
    {"DN15", "14.75"},   {"DN20", "20.25"},   {"DN25", "26.00"},   {"DN32", "34.75"},   {"DN40", "40.00"},
    {"DN50", "52.00"},   {"DN65", "67.00"},   {"DN80", "79.50"},   {"DN100", "105.00"}, {"DN150", "147.00"},
    {"DN200", "198.00"}, {"DN250", "252.00"}, {"DN300", "305.00"}, {"DN350", "357.00"}, {"DN400", "406.00"},
    {"DN450", "458"},    {"DN500", "509"},    {"DN600", "610"},    {"DN700", "700"},    {"DN800", "800"},
    {"DN900", "900"},    {"DN1000", "1000"},  {"DN1200", "1200"},  {"DN1300", "1300"},  {"DN1400", "1400"},
    {"DN1500", "1500"},  {"DN1600", "1600"},  {"DN1800", "1800"},  {"DN2000", "2000"},
}};
inline constexpr std::array<PipeSize, 9> kCopperSizes{{
    {"DN15", "13.60"},
    {"DN20", "20.20"},
    {"DN25", "26.20"},
    {"DN32", "32.80"},
    {"DN40", "38.00"},
    {"DN50", "59.00"},
    {"DN65", "64.30"},
    {"DN80", "85.00"},
    {"DN100", "105.00"},
}};
inline constexpr std::array<PipeSize, 12> kCpvcSizes{{
    {"De20", "16"},
    {"De25", "21"},
    {"De32", "27.2"},
    {"De40", "34"},
    {"De50", "42.6"},
    {"De63", "53.6"},
    {"De75", "63.8"},
    {"De90", "76.6"},
    {"De110", "93.8"},
    {"De125", "106.6"},
    {"De140", "119.4"},
    {"De160", "136.4"},
}};
inline constexpr std::array<PipeSize, 15> kAbsSizes{{
    {"De16", "12.1"},
    {"De20", "15.2"},
    {"De25", "19"},
    {"De32", "24.5"},
    {"De40", "30.7"},
    {"De50", "38.4"},
    {"De63", "48.5"},
    {"De75", "57.5"},
    {"De90", "69.1"},
    {"De110", "84.5"},
    {"De125", "96.1"},
    {"De140", "107.7"},
    {"De160", "123.3"},
    {"De180", "138.5"},
    {"De200", "153.6"},
}};

}  // namespace indoor_tables

// Row order is the window's list order. C is 140 for the plastic and lined rows, 130 for stainless
// and copper, and 100 for plain steel.
inline constexpr std::array<IndoorPipeMaterial, 10> kIndoorPipeMaterials{{
    {"钢衬塑复合管", "140", indoor_tables::kSteelLinedSizes, &indoor_tables::kFullTemperatures},
    {"PP-R冷水管PN1.0MPa", "140", indoor_tables::kPprPn10Sizes, &indoor_tables::kPprColdTemperatures},
    {"PP-R冷水管PN1.25MPa", "140", indoor_tables::kPprPn125Sizes, &indoor_tables::kPprColdTemperatures},
    {"PP-R冷水管PN1.6MPa", "140", indoor_tables::kPprPn16Sizes, &indoor_tables::kPprColdTemperatures},
    {"PP-R热水管PN2.5MPa", "140", indoor_tables::kPprHotSizes, &indoor_tables::kHotWaterTemperature},
    {"不锈钢管", "130", indoor_tables::kStainlessSizes, &indoor_tables::kFullTemperatures},
    {"普通钢管", "100", indoor_tables::kPlainSteelSizes, &indoor_tables::kColdTemperature},
    {"建筑给水铜管", "130", indoor_tables::kCopperSizes, &indoor_tables::kColdTemperature},
    {"氯化聚氯乙烯给水管", "140", indoor_tables::kCpvcSizes, &indoor_tables::kColdTemperature},
    {"ABS给水管PN1.6MPa", "140", indoor_tables::kAbsSizes, &indoor_tables::kAbsTemperature},
}};
static_assert(kIndoorPipeMaterials.size() == 10);

// The size list the window shows before its first material pick rebuilds it.
inline constexpr std::array<const char*, 13> kIndoorInitialSizeLabels{
    "DN15", "DN20",  "DN25",  "DN32",  "DN40",  "DN50",  "DN65",
    "DN80", "DN100", "DN150", "DN200", "DN250", "DN300",
};

// The material, and the size within it, that the window selects when it loads.
inline constexpr int kIndoorDefaultMaterial = 3;
// Material 3 is PP-R PN1.6MPa, and size 1 within it is De25 with 19.4 mm.
inline constexpr int kIndoorDefaultSize = 1;

}  // namespace supply
