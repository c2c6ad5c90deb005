// The inlet pipe calculator's size list, built from the main window's material table.
#include "supply/inlet_pipe_sizes.h"

#include <gtest/gtest.h>

#include <string_view>

namespace supply {
namespace {

TEST(InletPipeSizes, LinedSteelUpToDN80ThenPlainSteel) {
    // Values are compared as text, so the differing decimal styles ("12.8", "24.00", "458") are
    // part of the expected output. There are 30 entries in all.
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"DN15", "12.8"},    {"DN20", "18.3"},    {"DN25", "24.00"},   {"DN32", "32.8"},
        {"DN40", "38.00"},   {"DN50", "50.00"},   {"DN65", "65.00"},   {"DN80", "76.50"},
        {"DN100", "105.00"}, {"DN125", "124.00"}, {"DN150", "147.00"}, {"DN200", "198.00"},
        {"DN250", "252.00"}, {"DN300", "305.00"}, {"DN350", "357.00"}, {"DN400", "406.00"},
        {"DN450", "458"},    {"DN500", "509"},    {"DN600", "610"},    {"DN700", "700"},
        {"DN800", "800"},    {"DN900", "900"},    {"DN1000", "1000"},  {"DN1200", "1200"},
        {"DN1300", "1300"},  {"DN1400", "1400"},  {"DN1500", "1500"},  {"DN1600", "1600"},
        {"DN1800", "1800"},  {"DN2000", "2000"},
    };
    const auto sizes = inletPipeSizes();
    // Checking the size first keeps the indexed loop below inside both arrays.
    ASSERT_EQ(sizes.size(), std::size(expected));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i].label, expected[i].first) << i;
        EXPECT_EQ(sizes[i].innerDiameter, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace supply
