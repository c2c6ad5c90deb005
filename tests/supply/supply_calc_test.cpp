// Direct tests of the supply calculations: indoor design flow, residential
// outflow-probability method. Values a window reads back from a box are passed through the
// same 15-digit text round trip here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "supply/fixture_sums.h"
#include "supply/residential_flow.h"
#include "supply/supply_design_flow.h"

namespace {

// Tests the supply formulas by printing each result with %.15g and comparing it to fixed text, so
// a change within fifteen significant digits fails while noise below them does not. readBack
// parses that text again, and results that a later step consumes go through it first, as a window
// does when it reads a value back from its box. single chains U0, αc, design flow and the flow
// times 3.6 this way, and the combined-segment test does the same by hand. EXPECT_NEAR appears
// only for αc, whose expected values carry seven decimals.
std::string text15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}
double readBack(double x) {
    return std::strtod(text15(x).c_str(), nullptr);
}

TEST(IndoorSupplyFlow, SquareRootMethodWithLimits) {
    // Office, α 1.5, Ng 16: 0.3 · 4.
    EXPECT_EQ(text15(supply::squareRootFlow(1.5, 16)), "1.2");
    // Bus station, α 3.0, Ng 1: 0.6 exceeds the upper limit 0.2 · Ng.
    EXPECT_EQ(text15(supply::squareRootFlow(3.0, 1)), "0.6");
    // squareRootFlow does not apply the limit itself: it still returns 0.6, and equivalentFlow(1)
    // supplies the 0.2 cap separately.
    EXPECT_EQ(text15(supply::equivalentFlow(1)), "0.2");
    // Hospital with one flush valve as the largest fixture: 0.4 · √10 + 1.1, limit 0.2 · 15.5.
    const double q = readBack(supply::squareRootFlow(2.0, 10)) + supply::kFlushValveExtraFlow;
    // After the round trip, 0.4·√10 is 1.26491106406735, and adding 1.1 gives the expected
    // 2.36491106406735.
    EXPECT_EQ(text15(q), "2.36491106406735");
    // One flush valve raises the count from 10 to 15.5, and 0.2 times that is the 3.1 cap, which
    // the 2.36 flow stays under.
    EXPECT_EQ(text15(supply::flushValveFullEquivalent(10, 1)), "15.5");
    EXPECT_EQ(text15(supply::equivalentFlow(15.5)), "3.1");
}

TEST(IndoorSupplyFlow, PercentageMethodFlushValveShare) {
    struct Case {
        double ng, b, e, n;
        const char* expected;
    };
    const Case cases[] = {
        {20, 0.5, 6.0, 1, "4.6"},     // 4.0 − 0.5 · 1.2 + 1.2
        {20, 0.02, 6.0, 10, "4.96"},  // 4.0 − 0.02 · 12 + 1.2
    };
    for (const auto& c : cases) {
        // Ng is turned into a flow first (20 gives 4.0) and read back. Following the case
        // comments, b·n·1.2 is then removed and 1.2 (0.2·e with e 6.0) is added once; with b 0.02
        // and n 10 that is 4.0 − 0.24 + 1.2 = 4.96.
        const double q = readBack(supply::equivalentFlow(c.ng));
        EXPECT_EQ(text15(supply::flushValveShareReplaced(q, c.b, c.e, c.n)), c.expected)
            << c.ng << " " << c.n;
    }
}

TEST(ResidentialFlow, AlphaCFromOutflowProbability) {
    struct Case {
        double u0;
        double alpha;
    };
    // The tolerance of 5e-8 is half a unit in the seventh decimal given. U0 0.5 gives αc exactly
    // zero and 0.4 gives a negative αc, which is the region ResultFaults reports as
    // outflowProbabilityLow.
    const Case cases[] = {{1.0, 0.0032339}, {2.0, 0.0109653}, {3.5, 0.0237405}, {0.5, 0.0}};
    for (const auto& c : cases) EXPECT_NEAR(supply::alphaC(c.u0), c.alpha, 5e-8) << c.u0;
    EXPECT_LT(supply::alphaC(0.4), 0.0);
}

TEST(ResidentialFlow, OutflowProbabilityDomain) {
    // The cases pin the domain as open at both 0 and 20000, with NaN and infinity also rejected.
    EXPECT_TRUE(supply::outflowProbabilityUsable(5.06));
    EXPECT_TRUE(supply::outflowProbabilityUsable(19999.9));
    EXPECT_FALSE(supply::outflowProbabilityUsable(0.0));
    EXPECT_FALSE(supply::outflowProbabilityUsable(-1.0));
    EXPECT_FALSE(supply::outflowProbabilityUsable(20000.0));
    EXPECT_FALSE(supply::outflowProbabilityUsable(std::nan("")));
    EXPECT_FALSE(supply::outflowProbabilityUsable(INFINITY));
}

TEST(ResidentialFlow, ResultFaults) {
    using supply::ResidentialFault;
    struct Case {
        double u0, q;
        ResidentialFault fault;
    };
    // U0 faults take precedence over flow faults, as the 0.01 case with a negative flow shows.
    // With a usable U0, infinity and NaN flows count as too large, while zero and negative flows
    // count as not positive.
    const Case cases[] = {
        {5.06, 1.77, ResidentialFault::none},
        {0.5, 0.63, ResidentialFault::none},
        {0.4999999, 0.63, ResidentialFault::outflowProbabilityLow},
        {0.01, -562.37, ResidentialFault::outflowProbabilityLow},
        {0.0, 0.2, ResidentialFault::outflowProbabilityLow},
        {20000.0, 1.0, ResidentialFault::outflowProbabilityHigh},
        {std::nan(""), 1.0, ResidentialFault::outflowProbabilityHigh},
        {5.06, INFINITY, ResidentialFault::flowTooLarge},
        {5.06, std::nan(""), ResidentialFault::flowTooLarge},
        {5.06, 0.0, ResidentialFault::flowNotPositive},
        {5.06, -0.1, ResidentialFault::flowNotPositive},
    };
    for (const auto& c : cases)
        EXPECT_EQ(supply::residentialResultFault(c.u0, c.q), c.fault) << c.u0 << " " << c.q;
}

// A single segment as the residential window computes it, each result read back from its box.
struct SingleResult {
    std::string u0, alpha, flow, total, cubic;
};
SingleResult single(double q0, double t, double kh, double m, double ng1, double n) {
    SingleResult r;
    // outflowProbabilityPercent takes its arguments in the order q0, kh, m, n, t, ng1, which
    // differs from the parameter order of single.
    r.u0 = text15(supply::outflowProbabilityPercent(q0, kh, m, n, t, ng1));
    r.alpha = text15(supply::alphaC(std::strtod(r.u0.c_str(), nullptr)));
    // The total n·ng1 is passed unrounded, while αc arrives through its 15-digit text.
    r.flow = text15(supply::residentialDesignFlow(n * ng1, std::strtod(r.alpha.c_str(), nullptr)));
    r.total = text15(n * ng1);
    r.cubic = text15(std::strtod(r.flow.c_str(), nullptr) * 3.6);
    return r;
}

TEST(ResidentialFlow, SingleSegmentWorkedExamples) {
    // With q0 250, t 24, kh 2.5, m 3.5, ng1 2.5 and n 20, the total is 2.5·20 = 50, and
    // 1.77344226836798·3.6 = 6.38439216612473.
    const SingleResult ii = single(250, 24, 2.5, 3.5, 2.5, 20);
    EXPECT_EQ(ii.u0, "5.06365740740741");
    EXPECT_EQ(ii.alpha, "0.037727667579777");
    EXPECT_EQ(ii.flow, "1.77344226836798");
    EXPECT_EQ(ii.total, "50");
    EXPECT_EQ(ii.cubic, "6.38439216612473");

    const SingleResult i = single(130, 24, 3.0, 3, 1.5, 1);
    EXPECT_EQ(i.u0, "4.51388888888889");
    EXPECT_EQ(i.alpha, "0.032757189446938");
    EXPECT_EQ(i.flow, "0.250662149707187");
    EXPECT_EQ(i.total, "1.5");

    // Ng = 1 gives 0.2 whatever αc is.
    EXPECT_EQ(single(250, 24, 2.5, 3.5, 1, 1).flow, "0.2");
    // 0.5·2 also makes Ng 1, so the fixed 0.2 follows the product n·ng1 rather than either factor
    // alone.
    EXPECT_EQ(single(250, 24, 2.5, 3.5, 0.5, 2).flow, "0.2");
}

TEST(ResidentialFlow, CombinedSegmentsWorkedExample) {
    const std::vector<supply::ResidentialSegment> segments{
        {250, 24, 2.5, 3.5, 2.5, 20},
        {130, 24, 3.0, 3, 1.5, 10},
    };
    // The equivalents sum to 2.5·20 + 1.5·10 = 65, and one combined U0 results; the remaining
    // chain then runs exactly as in single.
    const auto combined = supply::combineSegments(segments);
    EXPECT_EQ(text15(combined.equivalentTotal), "65");
    const std::string u0 = text15(combined.outflowProbability);
    EXPECT_EQ(u0, "4.93678774928775");
    const std::string alpha = text15(supply::alphaC(std::strtod(u0.c_str(), nullptr)));
    EXPECT_EQ(alpha, "0.0365763719007264");
    const std::string flow = text15(supply::residentialDesignFlow(65, std::strtod(alpha.c_str(), nullptr)));
    EXPECT_EQ(flow, "2.06505252529018");
    EXPECT_EQ(text15(std::strtod(flow.c_str(), nullptr) * 3.6), "7.43418909104465");
}

TEST(FixtureSums, TermsAndFlows) {
    // Each result equals the product of the arguments (2·1·1·3 = 6, 3·1·0.75·1 = 2.25), and these
    // values are exact in binary, so EXPECT_EQ is safe here.
    EXPECT_EQ(supply::fixtureSumTerm(2, 1, 1, 3), 6.0);
    EXPECT_EQ(supply::fixtureDirectTerm(2, 1, 1), 2.0);
    EXPECT_EQ(text15(supply::fixtureSumTerm(3, 1, 0.75, 1)), "2.25");
    // Only seven digits print where %.15g would show fifteen, so this result comes back already
    // rounded to seven decimals.
    EXPECT_EQ(text15(supply::fixtureFlow(0.5, supply::kDrainageFlowPerEquivalent)), "0.1666667");
    EXPECT_EQ(text15(supply::fixtureFlow(6.0, supply::kSupplyFlowPerEquivalent)), "1.2");
}

}  // namespace
