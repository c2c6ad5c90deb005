// The layout sweep: every registered window is loaded as the main menu loads it and looked at with the
// fonts and style in use. Every window must satisfy:
//  - every visible caption, label, option, check box, button and frame caption shows its whole text;
//  - a list shows its whole current text, or has it as its tooltip, and its open list shows every item
//    whole;
//  - a text box whose text is wider than the box shows the text's beginning;
//  - no control of a frame is crossed by the frame's lines or covered by its caption;
//  - no visible control lies across the edge of the client area (hidden fields lie wholly outside it);
//    the few that the designs place across the edge on purpose are listed in layout_check.cpp.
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

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });

}  // namespace
