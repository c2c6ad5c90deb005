#pragma once
// Built-in design data of gravity drainage pipes: Manning roughness per material, the
// nominal size lists, the slope lists and the filling ratios with their section angles.
// The rainwater calculators take their concrete and HDPE sizes and roughness from here too.

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace drainage {

enum class PipeMaterial { Concrete, Hdpe, CastIron, PvcU };

// ---------------------------------------------------------------------------------------------
// Manning roughness n. Cast iron and PVC-U pipes are only calculated partly full.
struct RoughnessRow {
    PipeMaterial material;
    bool fullFlowOffered;
    double fullFlow;
    double partialFlow;
};
inline constexpr std::array kRoughness{
    RoughnessRow{PipeMaterial::Concrete, true, 0.013, 0.014},
    RoughnessRow{PipeMaterial::Hdpe, true, 0.01, 0.01},
    RoughnessRow{PipeMaterial::CastIron, false, 0.0, 0.013},
    RoughnessRow{PipeMaterial::PvcU, false, 0.0, 0.009},
};
static_assert(kRoughness.size() == 4);

constexpr const RoughnessRow& roughnessOf(PipeMaterial material) {
    for (const RoughnessRow& row : kRoughness)
        if (row.material == material) return row;
    return kRoughness.front();
}

// ---------------------------------------------------------------------------------------------
// Nominal diameters in mm, in list order.
inline constexpr std::array<std::string_view, 33> kConcreteFullFlowSizes{
    "200",  "250",  "300",  "350",  "400",  "450",  "500",  "600",  "700",  "800",  "900",
    "1000", "1100", "1200", "1250", "1300", "1350", "1400", "1500", "1600", "1640", "1800",
    "2000", "2100", "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900", "3000"};
static_assert(kConcreteFullFlowSizes.size() == 33);

inline constexpr std::array<std::string_view, 41> kConcretePartialFlowSizes{
    "150",  "200",  "250",  "300",  "350",  "400",  "450",  "500",  "550",  "600",  "650",
    "700",  "750",  "800",  "850",  "900",  "950",  "1000", "1050", "1100", "1200", "1250",
    "1350", "1400", "1500", "1600", "1640", "1750", "1800", "1900", "2000", "2100", "2200",
    "2300", "2400", "2500", "2600", "2700", "2800", "2900", "3000"};
static_assert(kConcretePartialFlowSizes.size() == 41);

// HDPE double-wall corrugated pipe: the same sizes in both flow modes.
inline constexpr std::array<std::string_view, 18> kHdpeSizes{"225",  "300",  "400",  "500",  "600",  "700",
                                                             "800",  "900",  "1000", "1200", "1400", "1500",
                                                             "1600", "1800", "2000", "2200", "2500", "3000"};
static_assert(kHdpeSizes.size() == 18);

inline constexpr std::array<std::string_view, 7> kCastIronSizes{"75",  "100", "125", "150",
                                                                "200", "250", "300"};
static_assert(kCastIronSizes.size() == 7);

// PVC-U drainage pipe: nominal size and the inner diameter the calculation uses, both in mm.
struct PvcuSizeRow {
    std::string_view nominal;
    std::string_view inner;
};
inline constexpr std::array kPvcuSizes{
    PvcuSizeRow{"50", "46.0"},   PvcuSizeRow{"75", "70.4"},   PvcuSizeRow{"90", "83.6"},
    PvcuSizeRow{"110", "103.6"}, PvcuSizeRow{"125", "118.6"}, PvcuSizeRow{"160", "152.0"},
    PvcuSizeRow{"200", "190"},
};
static_assert(kPvcuSizes.size() == 7);

// ---------------------------------------------------------------------------------------------
// Slopes in per mille: one decimal below 10, whole numbers from 10 up.
inline constexpr std::array<std::string_view, 129> kFullFlowSlopes{
    "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0",
    "2.1", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "2.8", "2.9", "3.0", "3.1", "3.2", "3.3", "3.4", "3.5",
    "3.6", "3.7", "3.8", "3.9", "4.0", "4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "4.7", "4.8", "4.9", "5.0",
    "5.1", "5.2", "5.3", "5.4", "5.5", "5.6", "5.7", "5.8", "5.9", "6.0", "6.1", "6.2", "6.3", "6.4", "6.5",
    "6.6", "6.7", "6.8", "6.9", "7.0", "7.1", "7.2", "7.3", "7.4", "7.5", "7.6", "7.7", "7.8", "7.9", "8.0",
    "8.1", "8.2", "8.3", "8.4", "8.5", "8.6", "8.7", "8.8", "8.9", "9.0", "9.1", "9.2", "9.3", "9.4", "9.5",
    "9.6", "9.7", "9.8", "9.9", "10",  "11",  "12",  "13",  "14",  "15",  "16",  "17",  "18",  "19",  "20",
    "21",  "22",  "23",  "24",  "25",  "26",  "27",  "28",  "29",  "30",  "35",  "40",  "45",  "50",  "55",
    "60",  "65",  "70",  "75",  "80",  "85",  "90",  "95",  "100"};
static_assert(kFullFlowSlopes.size() == 129);

namespace detail {
template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<std::string_view, A + B + C> joined(const std::array<std::string_view, A>& a,
                                                         const std::array<std::string_view, B>& b,
                                                         const std::array<std::string_view, C>& c) {
    std::array<std::string_view, A + B + C> out{};
    std::size_t k = 0;
    for (auto s : a) out[k++] = s;
    for (auto s : b) out[k++] = s;
    for (auto s : c) out[k++] = s;
    return out;
}
}  // namespace detail

// Partial flow allows a flatter "0.5" and the steep slopes of small branch sewers.
inline constexpr auto kPartialFlowSlopes =
    detail::joined(std::array<std::string_view, 1>{"0.5"}, kFullFlowSlopes,
                   std::array<std::string_view, 3>{"120", "140", "160"});
static_assert(kPartialFlowSlopes.size() == 133);

inline constexpr std::array<std::string_view, 18> kCastIronSlopes{"5.0", "6.0", "7.0", "8.0", "9.0", "10",
                                                                  "12",  "15",  "20",  "25",  "26",  "30",
                                                                  "40",  "45",  "50",  "60",  "70",  "80"};
static_assert(kCastIronSlopes.size() == 18);

inline constexpr std::array<std::string_view, 24> kPvcuSlopes{
    "1.0", "1.5", "2.0", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0", "9.0",
    "10",  "12",  "15",  "20",  "25",  "26",  "30",  "35",  "40",  "45",  "50",  "60"};
static_assert(kPvcuSlopes.size() == 24);

// ---------------------------------------------------------------------------------------------
// Filling ratio h/D and the half angle (degrees) of the wetted arc below 0.5, of the dry arc
// from 0.5 up. The angles are used as listed, rounded ones (36.8333, 53, 66.5, 78.5) included.
struct FillingRatioRow {
    std::string_view text;
    double sectionAngleDeg;
    std::string_view edition2Text;  // Kelvora V2 writes the shortest form
};
inline constexpr std::array kFillingRatios{
    FillingRatioRow{"0.10", 36.8333, "0.1"}, FillingRatioRow{"0.15", 45.572996, "0.15"},
    FillingRatioRow{"0.20", 53, "0.2"},      FillingRatioRow{"0.25", 60, "0.25"},
    FillingRatioRow{"0.30", 66.5, "0.3"},    FillingRatioRow{"0.35", 72.54239688, "0.35"},
    FillingRatioRow{"0.40", 78.5, "0.4"},    FillingRatioRow{"0.45", 84.26082952, "0.45"},
    FillingRatioRow{"0.50", 90, "0.5"},      FillingRatioRow{"0.55", 84.26082952, "0.55"},
    FillingRatioRow{"0.60", 78.5, "0.6"},    FillingRatioRow{"0.65", 72.54239688, "0.65"},
    FillingRatioRow{"0.70", 66.5, "0.7"},    FillingRatioRow{"0.75", 60, "0.75"},
    FillingRatioRow{"0.80", 53, "0.8"},      FillingRatioRow{"0.85", 45.572996, "0.85"},
    FillingRatioRow{"0.90", 36.8333, "0.9"}, FillingRatioRow{"0.95", 25.8419328, "0.95"},
    FillingRatioRow{"1.00", 0, "1"},
};
static_assert(kFillingRatios.size() == 19);
// Cast iron and PVC-U offer only the first rows, "0.10" to "0.60".
inline constexpr std::size_t kNarrowFillingRatioCount = 11;
static_assert(kFillingRatios[kNarrowFillingRatioCount - 1].text == "0.60");

// ---------------------------------------------------------------------------------------------
// Suggested slope on a diameter pick, by nominal size text.
struct SizeSlopeRow {
    std::string_view size;
    std::string_view slope;
    std::string_view edition2Slope = {};  // Kelvora V2's text where it differs
};
inline constexpr std::array kFullFlowDefaultSlopes{
    SizeSlopeRow{"200", "4.0"}, SizeSlopeRow{"225", "4.0"}, SizeSlopeRow{"250", "4.0"},
    SizeSlopeRow{"300", "3.0"}, SizeSlopeRow{"350", "3.0"},
};
static_assert(kFullFlowDefaultSlopes.size() == 5);
inline constexpr std::string_view kFullFlowOtherSizesSlope = "2.0";

inline constexpr std::array kCastIronDefaultSlopes{
    SizeSlopeRow{"75", "15"},        SizeSlopeRow{"100", "12"},       SizeSlopeRow{"125", "10"},
    SizeSlopeRow{"150", "7.0", "7"}, SizeSlopeRow{"200", "5.0", "5"},
};
static_assert(kCastIronDefaultSlopes.size() == 5);

inline constexpr std::array kPvcuDefaultSlopes{
    SizeSlopeRow{"50", "7.0", "7"},  SizeSlopeRow{"75", "5.0", "5"}, SizeSlopeRow{"90", "4.0", "4"},
    SizeSlopeRow{"110", "4.0", "4"}, SizeSlopeRow{"125", "3.5"},     SizeSlopeRow{"160", "3.0", "3"},
    SizeSlopeRow{"200", "3.0", "3"},
};
static_assert(kPvcuDefaultSlopes.size() == 7);

// Slope by diameter band (D in m, lower bound inclusive), checked from the largest band down;
// below the last bound no slope is suggested.
struct DiameterBandSlopeRow {
    double minDiameterM;
    std::string_view slope;
    std::string_view edition2Slope = {};  // Kelvora V2's text where it differs
};
inline constexpr std::array kDiameterBandSlopes{
    DiameterBandSlopeRow{0.4, "2.0"},
    DiameterBandSlopeRow{0.3, "3.0"},
    DiameterBandSlopeRow{0.2, "4.0"},
    DiameterBandSlopeRow{0.15, "8.0", "8"},
};
static_assert(kDiameterBandSlopes.size() == 4);

// Suggested filling ratio by D in m: the first band whose upper bound D stays under (or, where
// inclusive, reaches) gives the ratio. Cast iron and PVC-U suggest nothing above 0.21 m.
struct FillingRatioBandRow {
    double upperM;
    bool upperInclusive;
    std::string_view ratio;
};
inline constexpr std::array kConcreteHdpeFillingBands{
    FillingRatioBandRow{0.35, false, "0.55"},
    FillingRatioBandRow{0.5, false, "0.65"},
    FillingRatioBandRow{0.9, true, "0.70"},
    FillingRatioBandRow{std::numeric_limits<double>::infinity(), true, "0.75"},
};
static_assert(kConcreteHdpeFillingBands.size() == 4);
inline constexpr std::array kCastIronPvcuFillingBands{
    FillingRatioBandRow{0.14, false, "0.50"},
    FillingRatioBandRow{0.21, false, "0.60"},
};
static_assert(kCastIronPvcuFillingBands.size() == 2);

// Largest filling ratio the outdoor drainage code (GBJ 14-87, 3.2.3) allows for concrete and
// HDPE pipes, by D in m below the band's upper bound.
struct FillingLimitRow {
    double upperM;
    double maxRatio;
};
inline constexpr std::array kFillingLimits{
    FillingLimitRow{0.31, 0.55},
    FillingLimitRow{0.46, 0.65},
    FillingLimitRow{0.91, 0.70},
    FillingLimitRow{std::numeric_limits<double>::infinity(), 0.75},
};
static_assert(kFillingLimits.size() == 4);

}  // namespace drainage
