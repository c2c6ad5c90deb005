// Design flow and stack choice of the indoor drainage stack calculation.

#include "drainage/stack_flow.h"

#include <gtest/gtest.h>

namespace drainage {
namespace {

TEST(StackFlow, DesignFlowRules) {
    // The expected values fit 0.12 × a × √N + qmax. Here 0.12 × 1.5 × 3 + 1.5 = 2.04, and 0.12 ×
    // 1.5 × 0.5 + 0 = 0.09.
    EXPECT_DOUBLE_EQ(squareRootDesignFlow(1.5, 9, 1.5), 2.04);
    EXPECT_DOUBLE_EQ(squareRootDesignFlow(1.5, 0.25, 0), 0.09);
    // 0.33 × 0.25 = 0.0825, and the concentrated-use flow of 2 gives 2 / 3.
    EXPECT_DOUBLE_EQ(fixtureSumFlow(0.25), 0.0825);
    EXPECT_DOUBLE_EQ(concentratedUseFlow(2), 2.0 / 3.0);
}

TEST(StackFlow, FirstStackAboveIsStrict) {
    struct Case {
        int material, vent;
        double flow;
        std::size_t row;
    };
    // Flows just at or around a row's value check that a flow equal to a capacity moves on to the
    // next row. For example, 1.0 gives row 1 where 0.67 gives row 0.
    const Case cases[] = {
        {0, 0, 0.67, 0}, {0, 0, 1.0, 1},  {0, 0, 2.04, 1}, {0, 0, 2.5, 2},
        {0, 0, 10.0, 4}, {1, 0, 12.5, 5}, {1, 1, 9.99, 0}, {0, 1, 25, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstStackAbove(stackCapacityTable(c.material, c.vent), c.flow), c.row) << c.flow;
}

TEST(StackFlow, WcMinimumStackRow) {
    struct Case {
        int material, vent;
        std::size_t chosen;
        double qmax;
        std::size_t shown;
    };
    const Case
        cases[] =
            {
                {0, 0, 1, 1.5, 2}, {0, 0, 1, 1.0, 1}, {0, 0, 0, 1.01, 2}, {0, 0, 3, 2, 3},
                {1, 0, 0, 1.5, 3}, {1, 0, 2, 1.5, 3}, {1, 0, 4, 1.5, 4},  {1, 0, 5, 1.5, 5},
                {0, 1, 0, 1.5, 2},  // position rule: the 150 mm dedicated-vent row
                {1, 1, 0, 1.5, 0},  // no row 3: the 110 mm stack already meets the WC minimum
                {1, 1, 2, 1.5, 2},
            };
    for (const Case& c : cases) {
        // The row count of the matching table is passed in, so a raised row can never point past
        // the end of that table.
        const std::size_t rows = stackCapacityTable(c.material, c.vent).size();
        // For material 0, qmax 1.0 keeps row 1 while 1.01 lifts row 0 to row 2; the raise starts
        // only above 1.0.
        EXPECT_EQ(wcMinimumStackRow(c.material, c.chosen, rows, c.qmax), c.shown)
            << c.material << c.vent << c.chosen << c.qmax;
    }
}

}  // namespace
}  // namespace drainage
