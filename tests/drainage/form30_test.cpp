// The drainage channel calculator driven as a user drives it.

#include "drainage/form30.h"

#include <QApplication>
#include <QTest>

#include "drainage/form1.h"
#include "drainage_window_test.h"
#include "platform/numtext.h"

namespace drainage::testing {
namespace {

using testing_support::click;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;
using testing_support::retype;

// Message expected whenever the numbers are valid but too large or too small for the calculation
// to carry. Every such case below puts the focus back on the width box, whichever input caused it.
const QString kOutOfRange = QStringLiteral("输入数据超出计算范围，请检查沟宽、水深、边坡和粗糙系数");

class Form30Test : public DrainageWindowTest {
  protected:
    // Opening from the main window's menu hides the main window; the form is loaded fresh after
    // each close, so each open starts from the defaults.
    Form30& open() { return openFromMenu<Form30>(mainWindow().排水沟); }

    // Width, depth and slope of the worked example.
    void enterExample(Form30& f) {
        retype(f.Text2, "1");
        retype(f.Text4, "0.5");
        retype(f.Text1, "0.003");
    }
};

// Defaults must come back on each new load. The caption suffix must appear once, not be appended
// again at the second load.
TEST_F(Form30Test, OpensWithDesignInputsAndOneVersionSuffix) {
    Form30& f = open();
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), QStringLiteral("排水沟渠水力计算  V3.00测试版"));
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(f.Text1.text(), "0.003");
    EXPECT_EQ(f.Text3.text(), "0");
    EXPECT_EQ(f.Text5.text(), "0.013");
    EXPECT_EQ(f.Text2.text(), "0");
    EXPECT_EQ(f.Text4.text(), "0");
    EXPECT_EQ(f.Text6.text(), "");
    EXPECT_EQ(f.Text7.text(), "");

    // An edit followed by Esc must be thrown away: Esc unloads the form, and processEvents lets
    // the unload finish before the form lookup.
    retype(f.Text2, "2");
    pressEsc(f);
    processEvents();
    EXPECT_EQ(forms::find<Form30>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());

    Form30& again = open();
    EXPECT_EQ(again.caption(), QStringLiteral("排水沟渠水力计算  V3.00测试版"));
    // The width typed before Esc is gone, which shows that the reopened form is a new load.
    EXPECT_EQ(again.Text2.text(), "0");
}

TEST_F(Form30Test, WorkedExampleForEachSection) {
    // option is a pointer to member, so one table can click a different section radio on the same
    // form type. velocity and flow are the exact texts shown; the rough values check the same
    // results to two decimals.
    struct Case {
        ui::OptionButton Form30::*option;
        QString sideSlope;
        QString velocity, flow;
        double roughVelocity, roughFlow;
    };
    // Flow is section area times velocity. Both rectangles have area 1 × 0.5 = 0.5, so 0.5 ×
    // 1.27599735692477 = 0.637998678462385. The trapezoid has area 0.5 × (1 + 1.5 × 0.5) = 0.875,
    // and 0.875 × 1.0082473706859 ≈ 0.8822164.
    const Case cases[] = {
        {&Form30::Option1, "", "1.27599735692477", "0.637998678462385", 1.28, 0.64},
        {&Form30::Option2, "", "1.67202954609695", "0.836014773048475", 1.67, 0.84},
        {&Form30::Option3, "1.5", "1.0082473706859", "0.882216449350163", 1.01, 0.88},
    };
    for (const Case& c : cases) {
        Form30& f = open();
        // The section is clicked first because the click presets side slope and roughness, which
        // would overwrite values typed before it.
        click(f.*c.option);
        enterExample(f);
        // The side slope is typed after the click, since choosing the trapezoid resets the side
        // slope to 0.
        if (!c.sideSlope.isEmpty()) retype(f.Text3, c.sideSlope);
        // Enter runs the same calculation as the calculate button and must raise no message box.
        pressEnter(f);
        EXPECT_TRUE(dlg().messages.empty());
        EXPECT_EQ(f.Text6.text(), c.velocity);
        EXPECT_EQ(f.Text7.text(), c.flow);
        EXPECT_NEAR(f.Text6.text().toDouble(), c.roughVelocity, 0.005);
        EXPECT_NEAR(f.Text7.text().toDouble(), c.roughFlow, 0.005);
        // Command2 closes the form, so the next case opens a fresh one with default roughness.
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form30Test, FlowComesFromTheDisplayedVelocity) {
    Form30& f = open();
    click(f.Option3);
    enterExample(f);
    retype(f.Text3, "1.5");
    click(f.Command1);
    // The velocity is read back from its box, so the expected flow is built from the digits
    // actually shown rather than from the unrounded value.
    const double shown = f.Text6.text().toDouble();
    // With depth 0.5, width 1 and side slope 1.5 the area is 0.5 × (1 + 0.75) = 0.875. The flow
    // text must match fullPrecision of that area times the shown velocity.
    EXPECT_EQ(f.Text7.text(), num::fullPrecision(0.5 * (shown * (1 + 1.5 * 0.5))));
}

TEST_F(Form30Test, TrapezoidWithoutSideSlopeIsTheOpenRectangle) {
    Form30& f = open();
    click(f.Option2);
    enterExample(f);
    click(f.Command1);
    const QString velocity = f.Text6.text();
    const QString flow = f.Text7.text();
    // Choosing the trapezoid presets side slope 0 and roughness 0.025.
    click(f.Option3);
    // The roughness is set back to the open rectangle's 0.013, so only the section type differs
    // between the two runs.
    retype(f.Text5, "0.013");
    click(f.Command1);
    EXPECT_EQ(f.Text6.text(), velocity);
    EXPECT_EQ(f.Text7.text(), flow);
}

TEST_F(Form30Test, SectionChoicePresetsSideSlopeAndRoughnessOnly) {
    Form30& f = open();
    enterExample(f);
    click(f.Command1);
    const QString velocity = f.Text6.text();
    retype(f.Text3, "2");
    // Changing the section overwrites only the side slope and roughness boxes; the side slope of 2
    // typed before is lost.
    click(f.Option3);
    EXPECT_EQ(f.Text3.text(), "0");
    EXPECT_EQ(f.Text5.text(), "0.025");
    // results, width, depth and slope stay
    EXPECT_EQ(f.Text6.text(), velocity);
    EXPECT_EQ(f.Text2.text(), "1");
    EXPECT_EQ(f.Text4.text(), "0.5");
    EXPECT_EQ(f.Text1.text(), "0.003");
    // Returning to the first section restores its roughness of 0.013.
    click(f.Option1);
    EXPECT_EQ(f.Text5.text(), "0.013");
}

// Unlike width, depth and roughness, a slope of zero is accepted and simply gives zero velocity
// and flow.
TEST_F(Form30Test, SlopeOfZeroGivesNoFlow) {
    Form30& f = open();
    enterExample(f);
    retype(f.Text1, "0");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(f.Text6.text(), "0");
    EXPECT_EQ(f.Text7.text(), "0");
}

// The input checks run in the order slope, width, depth, roughness (side slope for the trapezoid);
// the first failing box gets its message, the focus and a selected text, and nothing is computed.
TEST_F(Form30Test, InputChecks) {
    struct Case {
        QString slope, width, depth, roughness, sideSlope;
        bool trapezoid;
        QString prompt;
        ui::TextBox Form30::*box;
    };
    // Cases that fail in several boxes show the order of the checks. With slope empty and width 0,
    // the slope prompt wins; with width and depth both 0, only the width prompt appears.
    const Case cases[] = {
        {"0.003", "0", "0", "0.013", "0", false, "请输入沟宽", &Form30::Text2},
        {"", "0", "0", "0.013", "0", false, "请输入坡度", &Form30::Text1},
        {"0.003", "1", "00", "0.013", "0", false, "请输入水深", &Form30::Text4},
        {"0.003", "1", "0.5", "0.0", "0", false, "请输入粗糙系数", &Form30::Text5},
        {"0.003", "1", "0.5", "", "0", false, "请输入粗糙系数", &Form30::Text5},
        // text that is no number, or a negative value, counts as missing
        {"1.2.3", "1", "0.5", "0.013", "0", false, "请输入坡度", &Form30::Text1},
        {"-0.003", "1", "0.5", "0.013", "0", false, "请输入坡度", &Form30::Text1},
        {"0.003", ".", "0.5", "0.013", "0", false, "请输入沟宽", &Form30::Text2},
        {"0.003", "-1", "0.5", "0.013", "0", false, "请输入沟宽", &Form30::Text2},
        {"0.003", "1", "abc", "0.013", "0", false, "请输入水深", &Form30::Text4},
        {"0.003", "1", "0.5", "-0.013", "0", false, "请输入粗糙系数", &Form30::Text5},
        {"0.003", "1", "0.5", "0.025", "", true, "请输入边坡", &Form30::Text3},
        {"0.003", "1", "0.5", "0.025", "-1", true, "请输入边坡", &Form30::Text3},
        // numbers the calculation cannot carry: overflowing sizes, flow or velocity, a section that
        // vanishes below the smallest number; the engineer is sent back to the sizes
        {"0.003", "1e200", "1e200", "0.013", "0", false, kOutOfRange, &Form30::Text2},
        {"0.003", "1e-200", "1e-200", "0.013", "0", false, kOutOfRange, &Form30::Text2},
        {"0.003", "1", "0.5", "1e-320", "0", false, kOutOfRange, &Form30::Text2},
        {"0.003", "1", "0.5", "0.025", "1e200", true, kOutOfRange, &Form30::Text2},
        {"1e300", "1e100", "1e100", "0.013", "0", false, kOutOfRange, &Form30::Text2},
    };
    for (const Case& c : cases) {
        Form30& f = open();
        if (c.trapezoid) click(f.Option3);
        retype(f.Text1, c.slope);
        retype(f.Text2, c.width);
        retype(f.Text4, c.depth);
        retype(f.Text5, c.roughness);
        retype(f.Text3, c.sideSlope);
        // Cleared just before the click, so the count below covers only the messages raised by
        // this calculation.
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u) << c.prompt.toStdString();
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(dlg().messages[0].title, dialogs::kAppTitle);
        // The refused box must hold the application focus, so the engineer can retype at once.
        EXPECT_EQ(QApplication::focusWidget(), &(f.*c.box)) << c.prompt.toStdString();
        // A selection equal to the whole text means the next keystroke replaces the refused value.
        EXPECT_EQ((f.*c.box).selectedText(), (f.*c.box).text());
        EXPECT_EQ(f.Text6.text(), "");
        EXPECT_EQ(f.Text7.text(), "");
        // Command2 closes the form, so the next case begins from a newly loaded form.
        f.Command2.press();
        processEvents();
    }
}

// The five input boxes select their text when they get the focus, so typing replaces it; the two
// result boxes keep their text and the typing goes to its end.
TEST_F(Form30Test, InputBoxesSelectTheirTextOnFocus) {
    Form30& f = open();
    enterExample(f);
    click(f.Command1);
    ui::TextBox Form30::*const inputs[] = {&Form30::Text1, &Form30::Text2, &Form30::Text3, &Form30::Text4,
                                           &Form30::Text5};
    for (ui::TextBox Form30::*box : inputs) {
        (f.*box).setFocus(Qt::OtherFocusReason);  // a focus reason that selects nothing by itself
        // Because focus selected the whole text, the single typed character replaces it.
        QTest::keyClicks(&(f.*box), "5");
        EXPECT_EQ((f.*box).text(), "5") << (f.*box).objectName().toStdString();
    }
    for (ui::TextBox Form30::*box : {&Form30::Text6, &Form30::Text7}) {
        const QString result = (f.*box).text();
        (f.*box).setFocus(Qt::OtherFocusReason);
        (f.*box).end(false);
        QTest::keyClicks(&(f.*box), "5");
        EXPECT_EQ((f.*box).text(), result + "5");
    }
}

TEST_F(Form30Test, RefusedInputKeepsThePreviousResults) {
    Form30& f = open();
    enterExample(f);
    click(f.Command1);
    const QString velocity = f.Text6.text();
    // A depth of zero is refused, and the refused text stays in its box.
    retype(f.Text4, "0");
    click(f.Command1);
    // The refused calculation clears nothing; the earlier velocity is still shown.
    EXPECT_EQ(f.Text6.text(), velocity);
    EXPECT_EQ(f.Text4.text(), "0");
}

TEST_F(Form30Test, CloseBoxReturnsToTheMainWindow) {
    Form30& f = open();
    // close() goes the same way as the window's close box; processEvents lets the unload complete
    // before the lookup.
    f.close();
    processEvents();
    EXPECT_EQ(forms::find<Form30>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
}

TEST_F(Form30Test, OpenedFromTheOutdoorCalculatorReturnsToTheMainWindow) {
    Form1& outdoor = openFromMenu<Form1>(mainWindow().室外排水);
    // Option6 followed by Command4 in the outdoor calculator opens the channel calculator and
    // hides the outdoor one.
    click(outdoor.Option6);
    click(outdoor.Command4);
    Form30* channel = forms::find<Form30>();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->visible());
    EXPECT_FALSE(outdoor.visible());
    // Leaving the channel calculator returns to the main window, not to the outdoor calculator
    // that opened it.
    click(channel->Command2);
    processEvents();
    EXPECT_TRUE(mainWindow().visible());
    // the outdoor calculator stays loaded and hidden with its state
    ASSERT_EQ(forms::find<Form1>(), &outdoor);
    EXPECT_FALSE(outdoor.visible());
    EXPECT_TRUE(outdoor.Option6.value());
}

TEST_F(Form30Test, CalculatorMenuStartsTheCalculator) {
    Form30& f = open();
    // Collects the command lines started by the calculator menu item; exactly one program must be
    // launched.
    const QStringList started = startedByCalculatorItem(f.计算器);
    ASSERT_EQ(started.size(), 1);
    // The started path ends with the first program candidate for the calculator.
    EXPECT_TRUE(started[0].endsWith(dialogs::programCandidates(dialogs::Program::Calculator).value(0)));
    // A successful launch shows no message box.
    EXPECT_TRUE(dlg().messages.empty());
}

}  // namespace
}  // namespace drainage::testing
