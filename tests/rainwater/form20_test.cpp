// The gutter overflow calculator driven as a user drives it.
#include "rainwater/form20.h"

#include <QApplication>
#include <QTest>

#include "rain_window_test.h"
#include "rainwater/form2.h"

namespace rainwater::testing {
namespace {

using namespace testing_support;

// Inherits the drivers used below, such as openOverflow, retype, click and the recorded dlg()
// messages, from RainWindowTest and testing_support; adds no state of its own.
class Form20Test : public RainWindowTest {};

TEST_F(Form20Test, OpensFromTheMainMenuWithItsDesignTexts) {
    // Opening from the main menu hides the main window; Text1 starts at 385 and only the width,
    // head and result boxes are blank.
    Form20& f = openOverflow();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("天沟溢流口  V3.00测试版"));
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text(), f.Text3.text(), f.Text4.text()}),
              QStringList({"385", "", "", ""}));
    EXPECT_EQ(ui::foreColor(&f.Text1), QColor(Qt::blue));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command3);
    EXPECT_EQ(f.menuItem("计算器")->caption(), "计算器");
    // Tab goes from the width to the head; m and Q take no Tab stop.
    focus(f.Text2);
    QTest::keyClick(&f.Text2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Text3);
    // A focus policy without the TabFocus bit keeps a box out of the Tab chain even though it can
    // still be clicked into.
    EXPECT_FALSE(f.Text1.focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(f.Text4.focusPolicy() & Qt::TabFocus);
}

TEST_F(Form20Test, WeirDischargeByButtonAndByEnter) {
    Form20& f = openOverflow();
    retype(f.Text2, "1");
    retype(f.Text3, "0.1");
    click(f.Command1);
    // The expected figures match m·b·√(2·9.81)·h^1.5: 385 × 1 × 4.4294 × 0.1^1.5 ≈ 53.927.
    EXPECT_EQ(f.Text4.text(), "53.9274929882708");
    retype(f.Text1, "400");
    retype(f.Text2, "0.5");
    // Enter in the width box calculates as Command1, the default button, does; with the head still
    // 0.1, 400 × 0.5 × 4.4294 × 0.0316 ≈ 28.014.
    pressEnter(f.Text2);
    EXPECT_EQ(f.Text4.text(), "28.014282071829");
    EXPECT_TRUE(dlg().messages.empty());
}

// One refusal case: a pointer to the member box that receives the bad text, and the prompt the
// calculation must show for it.
struct OverflowRefusal {
    const char* what;
    ui::TextBox Form20::*box;
    const char* text;
    const char* prompt;
};

TEST_F(Form20Test, RefusesWhatItCannotComputeWith) {
    const OverflowRefusal cases[] = {
        {"width empty", &Form20::Text2, "", "请输入溢流口宽度"},
        {"width zero", &Form20::Text2, "0", "请输入溢流口宽度"},
        {"width negative", &Form20::Text2, "-1", "请输入溢流口宽度"},
        {"width letters", &Form20::Text2, "宽", "请输入溢流口宽度"},
        {"head empty", &Form20::Text3, "", "请输入溢流口高度"},
        {"head two points", &Form20::Text3, "0.1.2", "请输入溢流口高度"},
        {"head negative", &Form20::Text3, "-0.1", "请输入溢流口高度"},
        {"m empty", &Form20::Text1, "", "请输入径流系数"},
        {"m zero", &Form20::Text1, "0", "请输入径流系数"},
        {"m letters", &Form20::Text1, "abc", "请输入径流系数"},
        {"beyond its range", &Form20::Text3, "1e300", "溢流口高度应大于0且不超过10000m！"},
    };
    for (const OverflowRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        Form20& f = openOverflow();
        retype(f.Text2, "1");
        retype(f.Text3, "0.1");
        // A valid calculation comes first, so each case can show that a refusal leaves the earlier
        // Q in Text4.
        click(f.Command1);
        ASSERT_EQ(f.Text4.text(), "53.9274929882708");
        // The box is emptied and then typed into key by key, so the text reaches the box through
        // its own key handling, as a user's would.
        retype(f.*c.box, QString());
        typeText(&(f.*c.box), QString::fromUtf8(c.text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("确认"));
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(f.Text4.text(), "53.9274929882708") << "the result keeps its text";
        dlg().messages.clear();
        // Back closes the form, so the next case opens a fresh one from its design texts.
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form20Test, WidthIsAskedForBeforeTheHead) {
    Form20& f = openOverflow();
    // With only m filled in, the width is asked for and focused; the head is asked for only once
    // the width is valid.
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入溢流口宽度")});
    EXPECT_EQ(f.focusWidget(), &f.Text2);
    dlg().messages.clear();
    retype(f.Text2, "1");
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入溢流口高度")});
    EXPECT_EQ(f.focusWidget(), &f.Text3);
}

TEST_F(Form20Test, EscPutsTheRainwaterCalculatorIntoRoofModeAtFiftyYears) {
    form2& rain = openRainwater();
    click(rain.Option2);
    retype(rain.Text14, "0.4");
    click(rain.Command7);
    Form20* f = forms::find<Form20>();
    ASSERT_NE(f, nullptr);
    retype(f->Text2, "1");
    // Esc triggers the cancel button Command3 (P50), which switches the rainwater window from
    // outdoor back to roof mode and writes P 50, t 5, Ψ 1.0 and the plastic pipe there; focus and
    // selection go to its P box, and the typed width here survives.
    pressEsc(*f);
    EXPECT_TRUE(f->visible()) << "Esc presses P50, it does not close";
    EXPECT_TRUE(rain.visible());
    EXPECT_TRUE(rain.Option1.value());
    EXPECT_EQ(rain.Text12.text(), "50");
    EXPECT_EQ(rain.Text11.text(), "5");
    EXPECT_EQ(rain.Text14.text(), "1.0");
    EXPECT_EQ(rain.Combo5.text(), QStringLiteral("塑料管"));
    EXPECT_EQ(rain.focusWidget(), &rain.Text12);
    EXPECT_EQ(rain.Text12.selectedText(), "50");
    EXPECT_EQ(f->Text2.text(), "1");
}

TEST_F(Form20Test, P50OpensTheRainwaterCalculatorWhenItIsNotLoaded) {
    Form20& f = openOverflow();
    // With no rainwater window loaded, P50 creates one on the first province's city and still
    // writes P 50 into it.
    f.Command3.press();
    form2* rain = forms::find<form2>();
    ASSERT_NE(rain, nullptr);
    EXPECT_TRUE(rain->visible());
    EXPECT_EQ(rain->Text12.text(), "50");
    EXPECT_EQ(rain->Combo6.text(), QStringLiteral("天津市"));
}

TEST_F(Form20Test, BackAndCloseAlwaysShowTheMainWindow) {
    // From the main menu, by the back button and by the close box.
    for (bool closeBox : {false, true}) {
        Form20& f = openOverflow();
        retype(f.Text2, "2");
        // Both the close box and the back button must destroy the form and bring back the main
        // window.
        closeBox ? (void)f.close() : f.Command2.press();
        processEvents();
        EXPECT_EQ(forms::find<Form20>(), nullptr);
        EXPECT_TRUE(mainWindow().visible());
        EXPECT_EQ(openOverflow().Text2.text(), "") << "opened again from the design texts";
        // Closes the form reopened by the check above, so the next pass starts with no Form20
        // loaded.
        forms::find<Form20>()->Command2.press();
        processEvents();
    }
    // Opened from the rainwater calculator, which stays open beside the main window.
    form2& rain = openRainwater();
    // Opened from a rainwater window, leaving still shows the main window and does not close the
    // rainwater one.
    click(rain.Command7);
    forms::find<Form20>()->Command2.press();
    processEvents();
    EXPECT_TRUE(mainWindow().visible());
    EXPECT_TRUE(rain.visible());
}

}  // namespace
}  // namespace rainwater::testing
