// Kelvora V2's gutter overflow calculator: opened from the menu and from the rainwater calculator, its
// own caption, no P50 shortcut, and a back button and close box that only unload it.
#include "edition2/form20.h"

#include <functional>

#include "edition2/form2.h"
#include "edition2_test.h"
#include "menu_windows.h"

namespace edition2::testing {
namespace {

using namespace testing_support;

// Each open() calls started() first so that the main window's menu exists before the calculator is
// opened from it; the exit test calls open() several times in one run.
class Form20Test : public Edition2Test {
  protected:
    Form20& open() {
        started();
        return openFromMenu<Form20>(&Form0::溢流口);
    }
};

// The calculator's Enter key reaches its default button Command1. An empty width is refused with
// one prompt rather than a stale result.
TEST_F(Form20Test, OpensFromTheMenuAndCalculates) {
    Form20& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(forms::get<Form0>().isMinimized());
    EXPECT_EQ(f.caption(), QStringLiteral("天沟溢流口计算"));
    EXPECT_FALSE(f.Command3.isVisible()) << "no P50 shortcut";
    EXPECT_EQ(f.Command2.text(), QStringLiteral("返 回"));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
    retype(f.Text2, "1");
    retype(f.Text3, "0.1");
    pressEnter(f.Text3);
    EXPECT_EQ(f.Text4.text(), "53.9274929882708");
    // Emptying the width after a successful run makes the next click stop at the width check.
    retype(f.Text2, "");
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入溢流口宽度")});
}

// Each of the three exits is checked on a fresh window. The main window stays minimized, the
// rainwater calculator is not opened, and no message appears.
TEST_F(Form20Test, BackEscAndCloseOnlyUnload) {
    const std::function<void(Form20&)> ways[] = {
        [](Form20& f) { f.Command2.press(); },
        [](Form20& f) { pressEsc(f); },
        [](Form20& f) { f.close(); },
    };
    for (const auto& leave : ways) {
        Form20& f = open();
        retype(f.Text2, "1");
        leave(f);
        processEvents();
        EXPECT_EQ(forms::find<Form20>(), nullptr);
        EXPECT_TRUE(forms::get<Form0>().isMinimized()) << "the main window is not shown again";
        EXPECT_EQ(forms::find<form2>(), nullptr) << "no shortcut opened the rainwater calculator";
        // Reopening shows an empty width, so the typed "1" did not outlive the unload. Command2
        // then closes this fresh window so the next pass starts clean.
        EXPECT_EQ(open().Text2.text(), "");
        forms::get<Form20>().Command2.press();
        processEvents();
    }
    EXPECT_TRUE(dlg().messages.empty());
}

// From the rainwater calculator, Command7 shows the gutter calculator beside it, and closing the
// gutter calculator leaves the rainwater window visible.
TEST_F(Form20Test, RainwaterCalculatorShowsItBeside) {
    started();
    form2& rain = openFromMenu<form2>(&Form0::雨水计算);
    click(rain.Command7);
    Form20* f = forms::find<Form20>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->visible());
    EXPECT_TRUE(rain.visible());
    f->Command2.press();
    processEvents();
    EXPECT_TRUE(rain.visible());
}

}  // namespace
}  // namespace edition2::testing
