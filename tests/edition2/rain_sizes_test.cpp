// Kelvora V2's pipe size tables of its rainwater calculator: every limit, at it and just above it, gives
// the size and slope Kelvora V2 writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edition2/rain_tables.h"

namespace edition2 {
namespace {

using rainwater::CatchmentMode;

// The size and slope are compared as the exact text written, leading spaces included.
struct Row {
    double limit;  // L/s per pipe
    const char* size;
    const char* slope;
};

// strict means a flow equal to a limit already takes the next row. The concrete table is strict at
// every limit, HDPE only at its first, and the roof tables nowhere.
struct Table {
    CatchmentMode mode;
    const char* material;
    bool strictFirstRowOnly;  // HDPE: the first limit is strict, the others may be reached
    bool strict;              // concrete: every limit is strict
    std::vector<Row> rows;
    // above has no limit of its own. It is what any flow beyond the last limit gets.
    Row above;  // beyond the last limit
};

const Table kTables[] = {
    {CatchmentMode::outdoor,
     "砼管",
     false,
     true,
     {{52.944, "d300", "3"},
      {79.855, "d350", "3"},
      {93.117, "d400", "2"},
      {127.522, " d450", "2"},
      {168.86, "d500", "2"},
      {274.544, "d600", "2"},
      {414.093, "d700", "2"},
      {591.122, "d800", "2"},
      {809.847, "d900", "2"},
      {1072.068, "d1000", "2"}},
     {0, ">d1000", "2"}},
    {CatchmentMode::outdoor,
     "HDPE",
     true,
     false,
     {{68.848, "DN300", "3"},
      {121.014, "DN400", "2"},
      {219.519, "DN500", "2"},
      {357.105, "DN600", "2"},
      {538.398, "DN700", "2"},
      {768.559, "DN800", "2"},
      {1052.228, "DN900", "2"},
      {1394.081, "DN1000", "2"},
      {2266.469, "DN1200", "2"},
      {3418.961, "DN1400", "2"},
      {4110.378, "DN1500", "2"},
      {4881.78, "DN1600", "2"},
      {6682.35, "DN1800", "2"},
      {8849.859, "DN2000", "2"},
      {11411.574, "DN2200", "2"},
      {16046.653, "DN2500", "2"},
      {26097.188, "DN3000", "2"}},
     {0, ">DN3000", "2"}},
    {CatchmentMode::roof,
     "塑料管",
     false,
     false,
     {{5.71, "De75", ""}, {15.98, "De110", ""}, {32, "De160", ""}, {52, "DN200", ""}},
     {0, ">DN200", ""}},
    {CatchmentMode::roof,
     "铸铁管",
     false,
     false,
     {{5.46, "DN75", ""}, {11.77, "DN100", ""}, {32, "DN150", ""}, {52, "DN200", ""}},
     {0, ">DN200", ""}},
    {CatchmentMode::roof,
     "钢管",
     false,
     false,
     {{11.77, "DN100", ""}, {32, "DN150", ""}, {52, "DN200", ""}},
     {0, ">DN200", ""}},
};

// Flattens a choice to "size|slope", so roof choices end in "|", or to "none" when nothing is
// chosen.
std::string chosen(CatchmentMode mode, const char* material, double flow) {
    const auto choice = rainwater::choosePipe(kSizeChains, mode, material, flow);
    if (!choice) return "none";
    return std::string(choice->size) + "|" + std::string(choice->slope);
}

std::string expected(const Row& r) {
    return std::string(r.size) + "|" + r.slope;
}

TEST(Edition2RainSizes, EveryLimitAtAndJustAbove) {
    for (const Table& t : kTables) {
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const Row& row = t.rows[i];
            const Row& next = i + 1 < t.rows.size() ? t.rows[i + 1] : t.above;
            // For example, concrete at exactly 52.944 expects "d350|3", while HDPE expects
            // "DN400|2" at 68.848 but still "DN400|2" at its second limit, 121.014.
            const bool strict = t.strict || (t.strictFirstRowOnly && i == 0);
            SCOPED_TRACE(std::string(t.material) + " " + row.size);
            EXPECT_EQ(chosen(t.mode, t.material, row.limit), expected(strict ? next : row)) << "at the limit";
            EXPECT_EQ(chosen(t.mode, t.material, row.limit + 0.001), expected(next)) << "just above";
            // nextafter toward zero gives the largest double below the limit, so the row itself
            // applies there even in a strict table.
            EXPECT_EQ(chosen(t.mode, t.material, std::nextafter(row.limit, 0.0)), expected(row))
                << "just below";
        }
        // A tiny flow takes the first row, and a flow of 1e6, beyond every limit, takes the above
        // row.
        EXPECT_EQ(chosen(t.mode, t.material, 0.001), expected(t.rows.front()));
        EXPECT_EQ(chosen(t.mode, t.material, 1e6), expected(t.above));
    }
    // Every concrete flow from the 1000 mm limit up, far beyond it too.
    EXPECT_EQ(chosen(CatchmentMode::outdoor, "砼管", 2000), ">d1000|2");
}

// A material is found only under its own site's mode and by exact text. A wrong mode, a different
// case or a leading space each give "none".
TEST(Edition2RainSizes, MaterialsNameTheirSiteOnly) {
    EXPECT_EQ(chosen(CatchmentMode::roof, "砼管", 10), "none");
    EXPECT_EQ(chosen(CatchmentMode::outdoor, "塑料管", 10), "none");
    EXPECT_EQ(chosen(CatchmentMode::outdoor, "hdpe", 10), "none");
    EXPECT_EQ(chosen(CatchmentMode::outdoor, " 砼管", 10), "none");
}

// The checked entries fit steps of 0.1 from 0.6 to 10.0 at index 94 (0.6 + 94 × 0.1), then whole
// numbers 11 to 30 at 95 to 114, then steps of 5 from 35 at 115 to 100 at 128, 129 in all.
TEST(Edition2RainSizes, PipeCheckSlopes) {
    ASSERT_EQ(kCheckSlopes.size(), 129u);
    EXPECT_EQ(kCheckSlopes[0], "0.6");
    EXPECT_EQ(kCheckSlopes[70], "7.6");
    EXPECT_EQ(kCheckSlopes[80], "8.6");
    EXPECT_EQ(kCheckSlopes[90], "9.6");
    EXPECT_EQ(kCheckSlopes[94], "10.0");
    EXPECT_EQ(kCheckSlopes[95], "11");
    EXPECT_EQ(kCheckSlopes[114], "30");
    EXPECT_EQ(kCheckSlopes[115], "35");
    EXPECT_EQ(kCheckSlopes[128], "100");
}

}  // namespace
}  // namespace edition2
