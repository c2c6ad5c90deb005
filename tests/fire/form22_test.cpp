// The sprinkler water calculator as a user drives it.
#include "fire/form22.h"

#include <QTest>

#include "extinguishing_window_test.h"

namespace fire {
namespace {
using namespace testing_support;
using testing::itemsOf;

// Results are the flow in Text3 and the spacing in Text5. Text5 holds the square spacing, or the
// corridor spacing once the corridor box is ticked.
class SprinklerWindow : public testing::ExtinguishingWindowTest {
  protected:
    Form22& open() { return openFromMenu<Form22>(&app::Form0::喷淋); }
    static QStringList results(Form22& f) { return {f.Text3.text(), f.Text5.text()}; }
};

// The light hazard density 4 is filled in and locked. The corridor width starts at 0 and disabled.
// The back button lies at or below 3780 twips, outside the visible area, yet it is still the
// cancel button.
TEST_F(SprinklerWindow, OpensFromTheMainMenuInItsDesignState) {
    Form22& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "喷淋水量计算  V3.00测试版");
    EXPECT_EQ(itemsOf(f.Combo1), QStringList({"轻危险级", "中危险级I级", "中危险级II级", "严重危险级I级",
                                              "严重危险级II级", "手工填写"}));
    EXPECT_EQ(f.Combo1.text(), "轻危险级");
    EXPECT_EQ(f.Text1.text(), "4");
    EXPECT_TRUE(f.Text1.locked());
    EXPECT_EQ(f.Text2.text(), "0.05");
    EXPECT_EQ(f.Text4.text(), "80");
    EXPECT_EQ(f.Text6.text(), "0");
    EXPECT_FALSE(f.Text6.isEnabled());
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(results(f), QStringList({"", ""}));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
    EXPECT_GE(ui::topTw(&f.Command2), 3780) << "the back button lies below the visible area";
}

TEST_F(SprinklerWindow, SquareAndCorridorLayouts) {
    struct Case {
        const char* level;
        const char* pressure;
        const char* k;
        const char* width;  // nullptr: square layout only
        QStringList square;
        const char* corridor;
    };
    // Width 2 gives a corridor spacing of 2√(4.5015 − 1) = 3.7425. Width 0 gives the full coverage
    // diameter, 4.2434. A pressure of 0 gives flow and spacing of 0 without any message.
    const Case cases[] = {
        {"轻危险级", "0.05", "80", "2", {"56.5685424949238", "3.76060309308639"}, "3.74250471375096"},
        {"轻危险级", "0.05", "80", "0", {"56.5685424949238", "3.76060309308639"}, "4.24338797807226"},
        {"中危险级I级", "0.1", "80", nullptr, {"80", "3.65148371670111"}, nullptr},
        {"严重危险级II级", "0", "80", nullptr, {"0", "0"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Form22& f = open();
        pick(f.Combo1, QString::fromUtf8(c.level));
        retype(f.Text2, QString::fromUtf8(c.pressure));
        retype(f.Text4, QString::fromUtf8(c.k));
        pressEnter(f.Text4);
        EXPECT_EQ(results(f), c.square);
        if (c.width) {
            // Ticking the box enables and focuses the width box. The corridor calculation then
            // overwrites only the spacing.
            click(f.Check1);
            EXPECT_TRUE(f.Text6.isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), &f.Text6);
            retype(f.Text6, QString::fromUtf8(c.width));
            click(f.Command1);
            EXPECT_EQ(f.Text5.text(), c.corridor);
            EXPECT_EQ(f.Text3.text(), c.square[0]) << "the corridor reuses the flow";
        }
        EXPECT_TRUE(dlg().messages.empty());
        f.close();
        processEvents();
    }
}

// The corridor takes its flow from Text3 as typed, with no square calculation before it.
TEST_F(SprinklerWindow, CorridorUsesTheFlowAsTyped) {
    Form22& f = open();
    click(f.Check1);
    retype(f.Text6, "2");
    typeInto(f.Text3, "56.5685424949238");
    click(f.Command1);
    EXPECT_EQ(f.Text5.text(), "3.74250471375096");
}

// Manual entry unlocks the density box and focuses it with the old 12 selected, so one keystroke
// replaces it. Density 5 gives √(56.5685 / 5) = 3.3636. Picking a listed level locks the box
// again.
TEST_F(SprinklerWindow, ManualDensityKeepsThePreviousValueUntilTyped) {
    Form22& f = open();
    pick(f.Combo1, "严重危险级I级");
    EXPECT_EQ(f.Text1.text(), "12");
    pick(f.Combo1, "手工填写");
    EXPECT_EQ(f.Text1.text(), "12");
    EXPECT_FALSE(f.Text1.locked());
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    EXPECT_EQ(f.Text1.selectedText(), "12");
    QTest::keyClicks(&f.Text1, "5");
    click(f.Command1);
    EXPECT_EQ(f.Text1.text(), "5");
    EXPECT_EQ(f.Text5.text(), "3.36358566101486");
    pick(f.Combo1, "中危险级II级");
    EXPECT_EQ(f.Text1.text(), "8");
    EXPECT_TRUE(f.Text1.locked());
}

// Unticking disables the width box but keeps its text.
TEST_F(SprinklerWindow, ClearingTheCorridorBoxKeepsTheWidth) {
    Form22& f = open();
    click(f.Check1);
    retype(f.Text6, "1.5");
    click(f.Check1);
    EXPECT_FALSE(f.Text6.isEnabled());
    EXPECT_EQ(f.Text6.text(), "1.5");
}

TEST_F(SprinklerWindow, RefusesInputsItCannotCalculateWith) {
    struct Case {
        bool corridor;
        const char* pressure;
        ui::TextBox Form22::*box;
        const char* text;
        const char* prompt;
    };
    // The K case uses pressure 10, the top of the 0–10 range. A density of 1e-320 is positive, but
    // the flow divided by it exceeds the largest double. Width 4.25 exceeds twice the coverage
    // radius, 4.2434, which the message shows cut to 4.24.
    const Case cases[] = {
        {false, "0.05", &Form22::Text2, "", "请输入工作压力！"},
        {false, "0.05", &Form22::Text2, "-0.1", "请输入工作压力！"},
        {false, "0.05", &Form22::Text2, "1e308", "工作压力应在0～10MPa之间！"},
        {false, "0.05", &Form22::Text4, "八十", "请输入流量系数K！"},
        {false, "10", &Form22::Text4, "1e308", "流量系数K应在0～1000之间！"},
        {false, "0.05", &Form22::Text1, "0", "请输入喷水强度！"},
        {false, "0.05", &Form22::Text1, "1e-320", "喷水强度数值超出计算范围，无法计算！"},
        {true, "0.05", &Form22::Text1, "0", "请输入喷水强度！"},
        {true, "0.05", &Form22::Text3, "", "请先计算或输入喷头流量！"},
        {true, "0.05", &Form22::Text3, "abc", "请先计算或输入喷头流量！"},
        {true, "0.05", &Form22::Text6, "", "请输入走道宽度！"},
        {true, "0.05", &Form22::Text6, "4.25", "走道宽度超出喷头的保护范围，应不大于4.24m！"},
        {true, "0.05", &Form22::Text6, "1e300", "走道宽度应在0～10000m之间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Form22& f = open();
        pick(f.Combo1, "手工填写");
        retype(f.Text2, QString::fromUtf8(c.pressure));
        click(f.Command1);
        // Corridor cases first produce a corridor result, so Text5 holds a spacing before the bad
        // input goes in.
        if (c.corridor) {
            click(f.Check1);
            retype(f.Text6, "2");
            click(f.Command1);
        }
        const QStringList before = results(f);
        ASSERT_FALSE(before[1].isEmpty());
        focus(f.*c.box);
        (f.*c.box).setText(QString::fromUtf8(c.text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        // Text3 is itself a result box, so results are compared only when some other box was set.
        if (c.box != &Form22::Text3) {
            EXPECT_EQ(results(f), before);
        }
        expectRefocused(f.*c.box);
        dlg().messages.clear();
        f.close();
        processEvents();
    }
}

// With no flow at all, the corridor is refused and the focus moves to the empty flow box.
TEST_F(SprinklerWindow, CorridorBeforeAnyCalculationHasNoFlow) {
    Form22& f = open();
    click(f.Check1);
    retype(f.Text6, "2");
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList({"请先计算或输入喷头流量！"}));
    EXPECT_EQ(results(f), QStringList({"", ""}));
    expectRefocused(f.Text3);
}

// Esc only hides this window, keeping every value and the ticked box, and reopening returns the
// same object. The close box unloads it.
TEST_F(SprinklerWindow, BackButtonHidesAndKeepsTheValues) {
    Form22& f = open();
    pick(f.Combo1, "中危险级I级");
    retype(f.Text2, "0.1");
    click(f.Command1);
    click(f.Check1);
    pressEsc(f.Text6);
    processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(forms::find<Form22>(), &f) << "only hidden";
    EXPECT_TRUE(mainWindow().isVisible());

    Form22& again = open();
    EXPECT_EQ(&again, &f);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Combo1.text(), "中危险级I级");
    EXPECT_EQ(again.Text2.text(), "0.1");
    EXPECT_EQ(results(again), QStringList({"80", "3.65148371670111"}));
    EXPECT_EQ(again.Check1.value(), 1);
    EXPECT_EQ(startedByCalculatorItem(again.计算器).size(), 1);

    // The close box unloads it: the next opening starts afresh.
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<Form22>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(results(open()), QStringList({"", ""}));
}

}  // namespace
}  // namespace fire
