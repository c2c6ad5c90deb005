#pragma once
// Checks that hold for the main window of either program.

#include <gtest/gtest.h>

#include "app/main_window.h"

namespace app::testing {

// The unit "mH2O/m" stands to the right of the unit head loss box, in its row, inside the results frame.
inline void expectUnitHeadLossUnitRightOfItsBox(const MainWindow& f) {
    const QRect box = f.Text6.geometry(), unit = f.Label21.geometry();
    EXPECT_EQ(f.Label21.caption(), "mH2O/m");
    EXPECT_EQ(f.Label21.parentWidget(), &f.Frame2);
    EXPECT_GT(unit.left(), box.right());
    EXPECT_LT(unit.top(), box.bottom());
    EXPECT_GT(unit.bottom(), box.top());
    EXPECT_LT(unit.right(), f.Frame2.width());
}

}  // namespace app::testing
