// Checks of the built-in drainage pipe tables and the defaults looked up in them.

#include "drainage/drainage_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "drainage/pipe_defaults.h"

namespace drainage {
namespace {

// Parses the leading decimal with from_chars. Text it cannot read leaves v at 0.
double value(std::string_view text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// adjacent_find with >= flags equal neighbours as well as drops, so a repeated value fails as
// surely as a falling one.
template <typename List>
bool strictlyRising(const List& list) {
    return std::adjacent_find(list.begin(), list.end(),
                              [](auto a, auto b) { return value(a) >= value(b); }) == list.end();
}

template <typename List>
bool contains(const List& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(DrainageTables, SlopeListsRiseWithEachValueOnce) {
    EXPECT_TRUE(strictlyRising(kFullFlowSlopes));
    EXPECT_TRUE(strictlyRising(kPartialFlowSlopes));
    EXPECT_TRUE(strictlyRising(kCastIronSlopes));
    EXPECT_TRUE(strictlyRising(kPvcuSlopes));
    EXPECT_EQ(kFullFlowSlopes.front(), "0.6");
    EXPECT_EQ(kFullFlowSlopes.back(), "100");
    EXPECT_EQ(kPartialFlowSlopes.front(), "0.5");
    EXPECT_EQ(kPartialFlowSlopes.back(), "160");
    // every tenth from 0.6 to 9.9 once, written with one decimal
    for (int tenths = 6; tenths <= 99; ++tenths) {
        const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        EXPECT_TRUE(contains(kFullFlowSlopes, text)) << text;
        EXPECT_TRUE(contains(kPartialFlowSlopes, text)) << text;
    }
    // These values open and extend the partial-flow list beyond the full-flow list, which runs
    // from 0.6 to 100.
    for (std::string_view onlyPartial : {"0.5", "120", "140", "160"}) {
        EXPECT_FALSE(contains(kFullFlowSlopes, onlyPartial));
        EXPECT_TRUE(contains(kPartialFlowSlopes, onlyPartial));
    }
}

TEST(DrainageTables, SizeListsRiseAndDifferWhereTheyShould) {
    EXPECT_TRUE(strictlyRising(kConcreteFullFlowSizes));
    EXPECT_TRUE(strictlyRising(kConcretePartialFlowSizes));
    EXPECT_TRUE(strictlyRising(kHdpeSizes));
    EXPECT_TRUE(strictlyRising(kCastIronSizes));
    EXPECT_TRUE(contains(kConcreteFullFlowSizes, "1300"));
    EXPECT_FALSE(contains(kConcretePartialFlowSizes, "1300"));
    // Partial-flow concrete offers these intermediate sizes, full flow does not; "1300" is the
    // reverse, and "1640" is in both.
    for (std::string_view s : {"150", "550", "650", "750", "850", "950", "1050", "1750", "1900"}) {
        EXPECT_FALSE(contains(kConcreteFullFlowSizes, s)) << s;
        EXPECT_TRUE(contains(kConcretePartialFlowSizes, s)) << s;
    }
    EXPECT_TRUE(contains(kConcreteFullFlowSizes, "1640"));
    EXPECT_TRUE(contains(kConcretePartialFlowSizes, "1640"));
    // inner diameters of PVC-U stay below their nominal size
    for (const PvcuSizeRow& row : kPvcuSizes) EXPECT_LT(value(row.inner), value(row.nominal)) << row.nominal;
}

TEST(DrainageTables, FillingRatiosMirrorAroundHalf) {
    // The angle check pairs by index around 8, so index 8 must be the 0.50 row.
    ASSERT_EQ(kFillingRatios[8].text, "0.50");
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_EQ(kFillingRatios[8 - k].sectionAngleDeg, kFillingRatios[8 + k].sectionAngleDeg) << k;
    for (std::size_t i = 0; i < kFillingRatios.size(); ++i)
        EXPECT_DOUBLE_EQ(value(kFillingRatios[i].text), 0.10 + 0.05 * static_cast<double>(i));
}

TEST(DrainageTables, EverySuggestedSlopeIsInItsList) {
    for (auto size : kConcreteFullFlowSizes)
        EXPECT_TRUE(contains(kFullFlowSlopes, *pickDefaultSlope(PipeMaterial::Concrete, true, size)));
    for (const SizeSlopeRow& row : kCastIronDefaultSlopes) EXPECT_TRUE(contains(kCastIronSlopes, row.slope));
    for (const SizeSlopeRow& row : kPvcuDefaultSlopes) EXPECT_TRUE(contains(kPvcuSlopes, row.slope));
    // The band slopes must be offered by all three lists they can be written into.
    for (const DiameterBandSlopeRow& band : kDiameterBandSlopes) {
        EXPECT_TRUE(contains(kFullFlowSlopes, band.slope));
        EXPECT_TRUE(contains(kPartialFlowSlopes, band.slope));
        EXPECT_TRUE(contains(kPvcuSlopes, band.slope));
    }
}

TEST(PipeDefaults, PickDefaultSlope) {
    struct Case {
        PipeMaterial material;
        bool fullFlow;
        std::string_view size;
        std::optional<std::string_view> slope;
    };
    // Concrete and HDPE full flow share one rule by diameter (≤250→4.0, 300–350→3.0, ≥400→2.0).
    // Cast iron and PVC-U partial flow use their own rows, and cast iron beyond its rows, like
    // 250, gets no slope. Concrete or HDPE with partial flow give none.
    const Case cases[] = {
        {PipeMaterial::Concrete, true, "200", "4.0"},  {PipeMaterial::Hdpe, true, "225", "4.0"},
        {PipeMaterial::Concrete, true, "250", "4.0"},  {PipeMaterial::Concrete, true, "300", "3.0"},
        {PipeMaterial::Concrete, true, "350", "3.0"},  {PipeMaterial::Concrete, true, "400", "2.0"},
        {PipeMaterial::Concrete, true, "3000", "2.0"}, {PipeMaterial::CastIron, false, "75", "15"},
        {PipeMaterial::CastIron, false, "150", "7.0"}, {PipeMaterial::CastIron, false, "200", "5.0"},
        {PipeMaterial::CastIron, false, "250", {}},    {PipeMaterial::PvcU, false, "50", "7.0"},
        {PipeMaterial::PvcU, false, "125", "3.5"},     {PipeMaterial::PvcU, false, "200", "3.0"},
        {PipeMaterial::Concrete, false, "300", {}},    {PipeMaterial::Hdpe, false, "225", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickDefaultSlope(c.material, c.fullFlow, c.size), c.slope) << c.size;
}

TEST(PipeDefaults, BandSlopeBoundsAreInclusive) {
    struct Case {
        double d;
        std::optional<std::string_view> slope;
    };
    // Both ends of each band are inclusive: 0.4→2.0, 0.35 and 0.3→3.0, 0.25 and 0.2→4.0, 0.19 and
    // 0.15→8.0. Below 0.15 there is no slope.
    const Case cases[] = {{3.0, "2.0"}, {0.4, "2.0"},  {0.35, "3.0"}, {0.3, "3.0"}, {0.25, "4.0"},
                          {0.2, "4.0"}, {0.19, "8.0"}, {0.15, "8.0"}, {0.125, {}},  {0, {}}};
    for (const Case& c : cases) EXPECT_EQ(bandSlope(c.d), c.slope) << c.d;
    // the diameter texts written by a pick read back as exactly the bounds
    EXPECT_EQ(bandSlope(150 / 1000.0), "8.0");
    EXPECT_EQ(bandSlope(400 / 1000.0), "2.0");
}

TEST(PipeDefaults, DefaultFillingRatio) {
    struct Case {
        PipeMaterial material;
        double d;
        std::optional<std::string_view> ratio;
    };
    // Concrete and HDPE follow the limit bands, while cast iron and PVC-U have their own steps:
    // 0.50 for small pipes, then 0.60. Cast iron at 0.25 has no default.
    const Case cases[] = {
        {PipeMaterial::Concrete, 0.15, "0.55"},  {PipeMaterial::Concrete, 0.3, "0.55"},
        {PipeMaterial::Hdpe, 0.35, "0.65"},      {PipeMaterial::Concrete, 0.4, "0.65"},
        {PipeMaterial::Concrete, 0.5, "0.70"},   {PipeMaterial::Concrete, 0.9, "0.70"},
        {PipeMaterial::Concrete, 0.95, "0.75"},  {PipeMaterial::Hdpe, 3.0, "0.75"},
        {PipeMaterial::CastIron, 0.125, "0.50"}, {PipeMaterial::CastIron, 0.15, "0.60"},
        {PipeMaterial::CastIron, 0.2, "0.60"},   {PipeMaterial::CastIron, 0.25, {}},
        {PipeMaterial::PvcU, 0.11, "0.50"},      {PipeMaterial::PvcU, 0.16, "0.60"},
        {PipeMaterial::PvcU, 0.2, "0.60"},
    };
    for (const Case& c : cases) EXPECT_EQ(defaultFillingRatio(c.material, c.d), c.ratio) << c.d;
}

TEST(PipeDefaults, FillingRatioLimitBands) {
    struct Case {
        double d;
        double limit;
    };
    const Case cases[] = {{0.15, 0.55}, {0.3, 0.55},  {0.35, 0.65}, {0.45, 0.65}, {0.5, 0.70},
                          {0.9, 0.70},  {0.95, 0.75}, {1.0, 0.75},  {3.0, 0.75}};
    // Limits are compared with EXPECT_EQ on doubles, so the function must return exactly the
    // literal of each band.
    for (const Case& c : cases) EXPECT_EQ(fillingRatioLimit(c.d), c.limit) << c.d;
}

TEST(PipeDefaults, SectionAngleMatchesTextExactly) {
    // The angle is compared with ==, so the table value comes back untouched.
    EXPECT_EQ(sectionAngle("0.55"), 84.26082952);
    EXPECT_EQ(sectionAngle("0.10"), 36.8333);
    EXPECT_EQ(sectionAngle("1.00"), 0.0);
    // Lookup is by exact text, so "0.10" finds its row but "0.1" does not.
    EXPECT_FALSE(sectionAngle("0.1").has_value());
    EXPECT_FALSE(sectionAngle("").has_value());
}

}  // namespace
}  // namespace drainage
