// The single-catchment flows, the pipe size chains, the pipe check with its minimum slopes and the
// gutter overflow weir, called directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drainage/drainage_tables.h"
#include "drainage/outdoor_pipe.h"
#include "platform/numtext.h"
#include "rainwater/gutter_overflow.h"
#include "rainwater/pipe_check.h"
#include "rainwater/pipe_size_chains.h"
#include "rainwater/single_catchment.h"

namespace rainwater {
namespace {

TEST(SingleCatchment, FlowsOfTheWorkedExamples) {
    // roof: q 300, F 1000 m², Ψ 1.0, two pipes; outdoor: q 200, F 5000 m², Ψ 0.65, one pipe
    EXPECT_EQ(num::fullPrecisionStd(intensityMmPerHour(300)), "108");
    EXPECT_EQ(num::fullPrecisionStd(designFlow(300, 1.0, 1000)), "30");
    EXPECT_EQ(num::fullPrecisionStd(flowPerPipe(300, 1.0, 1000, 2)), "15");
    EXPECT_EQ(num::fullPrecisionStd(designFlow(200, 0.65, 5000)), "65");
    EXPECT_EQ(num::fullPrecisionStd(flowPerPipe(200, 0.65, 5000, 1)), "65");
    // Here 348.2 · 0.9 · 1234 = 386710.92, divided by 10000 gives 38.671092, and divided over 3
    // pipes gives 12.890364, a non-round value checked in full.
    EXPECT_EQ(num::fullPrecisionStd(flowPerPipe(348.2, 0.9, 1234, 3)), "12.890364");
}

struct ChainCase {
    CatchmentMode mode;
    const char* material;
    double flow;
    const char* size;  // nullptr: the material names no chain of the mode
    const char* slope;
};

TEST(PipeSizeChains, ThresholdsAtAndJustAboveTheirLimits) {
    // Every limit has at most three decimals, so 1e-9 lands above a limit without reaching the
    // next one.
    constexpr double up = 1e-9;  // just above a limit
    constexpr auto roof = CatchmentMode::roof;
    constexpr auto outdoor = CatchmentMode::outdoor;
    const ChainCase cases[] = {
        // roof chains accept a flow equal to the limit
        {roof, "塑料管", 0, "De75", ""},
        {roof, "塑料管", 5.71, "De75", ""},
        {roof, "塑料管", 5.71 + up, "De110", ""},
        {roof, "塑料管", 15.98, "De110", ""},
        {roof, "塑料管", 32, "De160", ""},
        {roof, "塑料管", 52, "DN200", ""},
        {roof, "塑料管", 52 + up, ">DN200", ""},
        {roof, "铸铁管", 5.46, "DN75", ""},
        {roof, "铸铁管", 11.77, "DN100", ""},
        {roof, "铸铁管", 11.77 + up, "DN150", ""},
        {roof, "铸铁管", 52 + up, ">DN200", ""},
        {roof, "钢管", 0.5, "DN100", ""},
        {roof, "钢管", 32, "DN150", ""},
        {roof, "钢管", 60, ">DN200", ""},
        // concrete: strictly below the limit
        {outdoor, "砼管", 52.944 - up, "300", "3"},
        {outdoor, "砼管", 52.944, "350", "3"},
        {outdoor, "砼管", 79.855, "400", "2"},
        {outdoor, "砼管", 100, "450", "2"},
        {outdoor, "砼管", 127.522, "500", "2"},
        {outdoor, "砼管", 20074.76 - up, "3000", "2"},
        {outdoor, "砼管", 20074.76, ">3000", "2"},
        // HDPE: strict first row, then up to the limit
        {outdoor, "HDPE", 68.848 - up, "300", "3"},
        {outdoor, "HDPE", 68.848, "400", "2"},
        {outdoor, "HDPE", 121.014, "400", "2"},
        {outdoor, "HDPE", 121.014 + up, "500", "2"},
        {outdoor, "HDPE", 26097.188, "3000", "2"},
        {outdoor, "HDPE", 26097.188 + up, ">3000", "2"},
        {outdoor, "HDPE", 30000, ">3000", "2"},
        // materials of the other mode, typed texts and near misses pick nothing
        {roof, "HDPE", 10, nullptr, nullptr},
        {roof, "砼管", 10, nullptr, nullptr},
        {outdoor, "钢管", 10, nullptr, nullptr},
        {outdoor, "hdpe", 10, nullptr, nullptr},
        {outdoor, "", 10, nullptr, nullptr},
        {roof, "塑料管 ", 10, nullptr, nullptr},
    };
    // Trace by material and flow: std::to_string prints six decimals, so a limit and the same
    // limit plus up show the same trace (5.71 and 5.71 + 1e-9 both print "5.710000"), and only the
    // material and the list order tell them apart.
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.flow));
        const auto choice = choosePipe(c.mode, c.material, c.flow);
        // A null size means no chain matches. Continue skips the size and slope checks, which
        // would dereference an empty optional.
        if (c.size == nullptr) {
            EXPECT_FALSE(choice.has_value());
            continue;
        }
        // ASSERT here ends the whole test at the first missing choice, so no later case
        // dereferences an empty choice.
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->size, c.size);
        EXPECT_EQ(choice->slope, c.slope);
    }
}

// Each outdoor limit is the full-pipe flow of its size at its slope, velocity and flow rounded to three
// decimals, with the roughness of the drainage tables; the 450 mm concrete row is the one exception.
TEST(PipeSizeChains, OutdoorLimitsAreFullPipeFlows) {
    // The table limits have three decimals, so both the velocity and the flow are rounded the same
    // way before comparing.
    auto round3 = [](double x) { return std::round(x * 1000) / 1000; };
    struct Chain {
        const SizeChain* chain;
        drainage::PipeMaterial material;
    };
    const Chain chains[] = {
        {findSizeChain(CatchmentMode::outdoor, "砼管"), drainage::PipeMaterial::Concrete},
        {findSizeChain(CatchmentMode::outdoor, "HDPE"), drainage::PipeMaterial::Hdpe},
    };
    for (const Chain& c : chains) {
        ASSERT_NE(c.chain, nullptr);
        const double n = drainage::roughnessOf(c.material).fullFlow;
        for (const ChainRow& row : c.chain->rows) {
            SCOPED_TRACE(std::string(c.chain->material) + " " + std::string(row.size));
            // Row sizes are millimetre text, divided into metres ("300" becomes 0.3). Each size
            // and slope of a row must parse, because the optional is dereferenced unchecked.
            const double d = *num::parseNumberStd(row.size) / 1000;
            const double s = *num::parseNumberStd(row.slope);
            // The velocity is rounded before the flow is taken from it, the same order the pipe
            // check below follows.
            const double v = round3(drainage::fullFlowVelocity(d, s, n));
            const double rule = round3(drainage::fullFlowRate(v, d));
            // For the 450 mm concrete row the formula gives 127.552. The table row keeps 127.522,
            // which the chain cases above also pin as the limit.
            if (c.material == drainage::PipeMaterial::Concrete && row.size == "450")
                EXPECT_DOUBLE_EQ(rule, 127.552) << "the table keeps 127.522";
            else
                EXPECT_DOUBLE_EQ(row.limitLps, rule);
        }
    }
}

// Appending each material with a comma records the order of kSizeChains within each mode, so a
// reordered table changes these strings.
TEST(PipeSizeChains, ChainsKeepTheirMaterialOrderAndAscendingLimits) {
    std::string roof, outdoor;
    for (const SizeChain& chain : kSizeChains) {
        (chain.mode == CatchmentMode::roof ? roof : outdoor) += std::string(chain.material) + ",";
        // Starting at 1 compares each row with the one before it. A chain of zero or one row
        // checks nothing, and equal neighbouring limits fail.
        for (std::size_t i = 1; i < chain.rows.size(); ++i)
            EXPECT_LT(chain.rows[i - 1].limitLps, chain.rows[i].limitLps) << chain.material;
    }
    EXPECT_EQ(roof, "塑料管,铸铁管,钢管,");
    EXPECT_EQ(outdoor, "砼管,HDPE,");
}

// Every diameter text gets a row: text that matches no size, such as the placeholder or "D200" in
// capitals, gets slope 2.0 and no warning. Only d250 to d400 offer a cancel, and only the d350
// warning contains "坡度度".
TEST(PipeCheck, MinimumSlopesAndWarnings) {
    struct Case {
        const char* diameter;
        const char* slope;
        bool warns;
        bool cancel;
        bool doubled;  // "坡度度"
    };
    const Case cases[] = {
        {"d200", "4.0", true, false, false},   {"d250", "4.0", true, true, false},
        {"d300", "3.0", true, true, false},    {"d350", "3.0", true, true, true},
        {"d400", "2.0", true, true, false},    {"d450", "2.0", false, false, false},
        {"d500", "2.0", false, false, false},  {"d1000", "2.0", false, false, false},
        {"d3000", "2.0", false, false, false}, {"请选择管径", "2.0", false, false, false},
        {"D200", "2.0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        const MinimumSlopeRow& row = minimumSlopeOf(c.diameter);
        EXPECT_EQ(row.slope, c.slope);
        EXPECT_EQ(!row.warning.empty(), c.warns);
        EXPECT_EQ(row.cancelOffered, c.cancel);
        EXPECT_EQ(row.warning.find("坡度度") != std::string_view::npos, c.doubled);
    }
}

// The 0.3 m pipe at slope 3.0 gives 52.944 L/s, which is also the first limit of the outdoor
// concrete chain.
TEST(PipeCheck, VelocityAndFlowOfAFullConcretePipe) {
    struct Case {
        double diameter, slope;
        // The picture drops the leading zero and trailing zeros, so ".749", ".66" and "20.08" are
        // the full shown texts.
        const char* velocity;  // "##.###"
        const char* flow;      // "#.###", from the velocity as shown
    };
    const Case cases[] = {
        {0.3, 3.0, ".749", "52.944"},
        {0.2, 4.0, ".66", "20.734"},
        {1.0, 2.0, "1.365", "1072.068"},
        {3.0, 100, "20.08", "141937.036"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        // The velocity is formatted, then parsed again, so the flow is computed from the rounded
        // velocity as displayed, not from the raw double.
        const std::string v = num::formatPictureStd(pipeCheckVelocity(c.diameter, c.slope), "##.###");
        EXPECT_EQ(v, c.velocity);
        EXPECT_EQ(num::formatPictureStd(pipeCheckFlow(*num::parseNumberStd(v), c.diameter), "#.###"), c.flow);
    }
}

// The first two calls compare full-precision text, so any change in the formula or the coefficient
// changes the digits.
TEST(GutterOverflow, WeirDischarge) {
    EXPECT_EQ(num::fullPrecisionStd(overflowDischarge(kDefaultWeirCoefficient, 1, 0.1)), "53.9274929882708");
    EXPECT_EQ(num::fullPrecisionStd(overflowDischarge(385, 0.5, 0.2)), "76.2649919687926");
    // Doubling the width doubles the discharge, so the result is proportional to the width at a
    // fixed coefficient and head.
    EXPECT_DOUBLE_EQ(overflowDischarge(385, 2, 0.1), 2 * overflowDischarge(385, 1, 0.1));
}

}  // namespace
}  // namespace rainwater
