// The layout sweep: every registered window is loaded as the main menu loads it and looked at with the
// fonts and style in use. Every window must satisfy:
//  - every visible caption, label, option, check box, button and frame caption shows its whole text;
//  - a list shows every item whole in its closed width as well as in its open list, and its open list
//    shows at most about a dozen rows before it scrolls;
//  - a text box whose text is wider than the box shows the text's beginning;
//  - no control of a frame is crossed by the frame's lines or covered by its caption;
//  - no label's text runs into another control, and it keeps at least 2 px from the control next to it in
//    its row and from the edges of the client area;
//  - every text is drawn in the window font's size or larger (unless its Part gives the control a smaller
//    font, listed in layout_check.cpp), each character in the control's face, the faces the program maps it
//    to, the window font or the symbol font, never in a fallback the system picks;
//  - no visible control lies across the edge of the client area (hidden fields lie wholly outside it);
//    the few that the designs place across the edge on purpose are listed in layout_check.cpp.
// All of it holds as the window is loaded and again after each of its option buttons and check boxes is
// pressed in turn, since those refill lists and show other controls.
// A window found through the registry is checked without any edit here.
#include "layout_check.h"
#include "sweep_support.h"

namespace {
using namespace testing_support;

class LayoutSweep : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        sweeps::registerProgram();
    }
};

TEST_P(LayoutSweep, TextsFitFramesClearControlsInside) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* window = sweeps::openAsFromMenu(name);
    ASSERT_NE(window, nullptr) << GetParam();
    sweeps::settle();
    const QStringList faults = sweeps::layoutFaults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_P(LayoutSweep, TextsStillFitAfterEachOptionIsPressed) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* window = sweeps::openAsFromMenu(name);
    ASSERT_NE(window, nullptr) << GetParam();
    sweeps::settle();
    const QStringList faults = sweeps::layoutFaultsInEveryOptionState(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });

}  // namespace
