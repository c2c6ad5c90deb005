// The main window's water-supply pipe calculator, driven as a user does.
#include <QSignalSpy>
#include <QTest>

#include "app/form0.h"
#include "app/hydraulics.h"
#include "app/pipe_materials.h"
#include "app/register.h"
#include "fixture.h"
#include "main_window_checks.h"
#include "platform/numtext.h"

namespace {
using namespace testing_support;
using app::Form0;

// The shell's windows, registered before the fixture's window is made.
class ShellWindows : public WindowTest {
  protected:
    // The registration runs in the base constructor, so it comes before any member initialiser of
    // a derived fixture that fetches a registered window.
    ShellWindows() { app::registerForms(); }
};

class PipeCalculator : public ShellWindows {
  protected:
    // Fetched while the fixture is being constructed: after ShellWindows has registered the forms,
    // and before SetUp shows the window.
    Form0& f = forms::get<Form0>();
    void SetUp() override {
        WindowTest::SetUp();
        // The window is shown so that focus and key presses sent by the helpers reach its boxes.
        f.show();
    }
    // Runs the calculation the way a user does, with Enter pressed while the flow box has focus.
    // The refusal tests below press Command1 instead.
    void calculate() {
        focus(f.Text1);
        pressEnter(f);
    }
};

TEST(Hydraulics, HazenWilliamsAndVelocity) {
    // 7.2 is 2 L/s × 3.6, the flow of the L/s worked example below.
    EXPECT_NEAR(app::hazenWilliamsUnitLoss(1.0, 140, 50, 7.2), 0.0247613, 1e-7);
    // 7.2 / 3600 = 0.002 m³/s, divided by the area of a 50 mm bore (0.0019635 m²), gives 1.01859.
    EXPECT_NEAR(app::pipeVelocity(7.2, 50), 1.01859, 1e-5);
    // Zero flow yields exactly zero loss, with no division failure.
    EXPECT_EQ(app::hazenWilliamsUnitLoss(1.0, 140, 50, 0), 0);
}

TEST(PipeMaterials, TableMatchesTheListsTheWindowShows) {
    EXPECT_EQ(app::kPipeMaterials.front().name, "钢衬塑复合管");
    EXPECT_EQ(app::kPipeMaterials.back().name, "氯化聚氯乙烯给水管");
    const auto dn = app::dnInnerDiameters();
    // The size count is asserted, so the indexed checks below cannot read past the end.
    ASSERT_EQ(dn.size(), 30u);
    EXPECT_EQ(dn.front().label, "DN15");
    // Index 22 is DN1000, so the entry after it shows the gap in the series.
    EXPECT_EQ(dn[22].label, "DN1000");
    EXPECT_EQ(dn[23].label, "DN1200");  // there is no DN1100
    EXPECT_EQ(dn.back().innerDiameter, "2000");
}

// The unit of the unit head loss stands to the right of its box.
TEST_F(PipeCalculator, UnitHeadLossUnitStandsRightOfItsBox) {
    app::testing::expectUnitHeadLossUnitRightOfItsBox(f);
}

// A calculation writes each result box once: the same inputs again change nothing, and a refused input
// still leaves the results at "0".
TEST_F(PipeCalculator, ResultBoxesAreWrittenOnce) {
    retype(f.Text1, "2");
    calculate();
    const QString velocity = f.Text4.text();
    ASSERT_NE(velocity, "0");
    // The spy is attached after the first run, so it counts only what the second, identical run
    // writes into the velocity box.
    QSignalSpy changes(&f.Text4, &QLineEdit::textChanged);
    calculate();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(f.Text4.text(), velocity);
    // A C of "abc" is refused: the results go back to "0" and exactly one message is shown.
    retype(f.Text9, "abc");
    calculate();
    EXPECT_EQ(f.Text4.text(), "0");
    EXPECT_EQ(dlg().messages.size(), 1u);
}

TEST_F(PipeCalculator, StartState) {
    EXPECT_EQ(f.Combo1.text(), "PP-R冷水管PN1.6MPa");
    EXPECT_EQ(f.Combo2.text(), "De20");
    EXPECT_EQ(f.Combo3.text(), "15.4");
    EXPECT_EQ(f.Combo4.text(), "20");
    EXPECT_EQ(f.Text7.text(), "1.0");
    EXPECT_EQ(f.Text9.text(), "140");
    EXPECT_TRUE(f.Combo4.isEnabled());
    // Text10 holds the flow-unit mode. It reads 1 here and turns to 2 once Text2 is double-clicked
    // (see the T/h example).
    EXPECT_EQ(f.Text10.text(), "1");
    EXPECT_EQ(f.caption(), "给水管道水力计算  V3.00测试版");
}

TEST_F(PipeCalculator, MaterialPicksRebuildTheLists) {
    // One row per material. It gives the C written into Text9, the size count shared by the size
    // list and the inner-diameter list, and the first and last sizes. It also gives the
    // temperature and factor after the pick, and whether the temperature list stays usable.
    struct Case {
        const char* material;
        const char* c;
        int sizes;
        const char* firstSize;
        const char* lastSize;
        const char* temperature;
        const char* factor;
        bool temperatureEnabled;
    };
    const Case cases[] = {
        {"PP-R冷水管PN1.0MPa", "140", 9, "De20", "De110", "20", "1.0", true},
        {"普通钢管", "100", 30, "DN15", "DN2000", "10", "1.0", false},
        {"PP-R热水管PN2.5MPa", "140", 6, "De20", "De63", "60", "1.0", false},
        {"衬树脂铸铁管", "130", 8, "DN75", "DN400", "10", "1.0", false},
        {"普通铸铁管", "100", 9, "DN75", "DN400", "10", "1.0", false},
        {"钢衬塑复合管", "140", 14, "DN15", "DN300", "10", "1.0", true},
        {"氯化聚氯乙烯给水管", "140", 12, "De20", "De160", "10", "1.0", false},
    };
    for (const auto& c : cases) {
        pick(f.Combo1, QString::fromUtf8(c.material));
        EXPECT_EQ(f.Text9.text(), c.c) << c.material;
        EXPECT_EQ(f.Combo2.listCount(), c.sizes) << c.material;
        // Both lists must have the same length, because a pick in one selects the entry at the
        // same position in the other.
        EXPECT_EQ(f.Combo3.listCount(), c.sizes) << c.material;
        EXPECT_EQ(f.Combo2.text(), c.firstSize) << c.material;
        EXPECT_EQ(f.Combo2.list(c.sizes - 1), c.lastSize) << c.material;
        EXPECT_EQ(f.Combo4.text(), c.temperature) << c.material;
        EXPECT_EQ(f.Text7.text(), c.factor) << c.material;
        EXPECT_EQ(f.Combo4.isEnabled(), c.temperatureEnabled) << c.material;
    }
    // The resin-lined cast iron list lacks DN125, while plain cast iron has it with an inner
    // diameter of 124.
    pick(f.Combo1, QStringLiteral("衬树脂铸铁管"));
    EXPECT_FALSE(itemsOf(f.Combo2).contains("DN125"));
    pick(f.Combo1, QStringLiteral("普通铸铁管"));
    pick(f.Combo2, QStringLiteral("DN125"));
    EXPECT_EQ(f.Combo3.text(), "124");
}

TEST_F(PipeCalculator, TemperatureAndSizePicksFollowByPosition) {
    pick(f.Combo1, QStringLiteral("PP-R冷水管PN1.0MPa"));
    // The factor follows the temperature's position in the material's table: 10 °C for PP-R cold
    // water gives 1.061.
    pick(f.Combo4, QStringLiteral("10"));
    EXPECT_EQ(f.Text7.text(), "1.061");
    // Two materials whose tables give the same factor, 0.72, at 95.
    for (const char* m : {"钢衬塑复合管", "不锈钢管"}) {
        pick(f.Combo1, QString::fromUtf8(m));
        pick(f.Combo4, QStringLiteral("95"));
        EXPECT_EQ(f.Text7.text(), "0.72") << m;
    }
    pick(f.Combo1, QStringLiteral("钢衬塑复合管"));
    EXPECT_EQ(f.Text7.text(), "1.0") << "a material pick resets the temperature";
    pick(f.Combo2, QStringLiteral("DN50"));
    // The inner diameter keeps the text of the material's table, "50.00" here against "15.4" for
    // De20.
    EXPECT_EQ(f.Combo3.text(), "50.00");
}

TEST_F(PipeCalculator, TypedCSurvivesSizeAndTemperatureButNotMaterial) {
    retype(f.Text9, "120");
    // Size and temperature are picked by position, and the typed C of 120 survives both. The
    // material pick below reloads C from the material, 130 for stainless steel.
    pick(f.Combo2, 3);
    pick(f.Combo4, 0);
    EXPECT_EQ(f.Text9.text(), "120");
    pick(f.Combo1, QStringLiteral("不锈钢管"));
    EXPECT_EQ(f.Text9.text(), "130");
}

TEST_F(PipeCalculator, WorkedExampleInLitresPerSecond) {
    pick(f.Combo1, QStringLiteral("钢衬塑复合管"));
    pick(f.Combo2, QStringLiteral("DN50"));
    typeInto(f.Text1, "2");
    // A click empties the length box, so the key clicks leave exactly "100".
    click(f.Text3);
    QTest::keyClicks(&f.Text3, "100");
    calculate();
    EXPECT_EQ(f.Text2.text(), "7.2");
    // The unloss from the Hydraulics test, 0.0247613, shown with six decimals.
    EXPECT_EQ(f.Text6.text(), "0.024761");
    // 1.01859 rounded to three decimals.
    EXPECT_EQ(f.Text4.text(), "1.019");
    // 100 × 0.024761 = 2.4761. With the unrounded value it would be 2.47613.
    EXPECT_EQ(f.Text5.text(), "2.4761") << "length times the displayed unit loss";
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(PipeCalculator, WorkedExampleInTonnesPerHour) {
    // Double-clicking the tonnes box switches the window to T/h input. It empties that box, sets
    // the L/s box to 0 and sets the mode to 2.
    doubleClick(f.Text2);
    EXPECT_EQ(f.Text2.text(), "");
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text10.text(), "2");
    QTest::keyClicks(&f.Text2, "10");
    click(f.Text3);
    QTest::keyClicks(&f.Text3, "10");
    calculate();
    // 10 T/h / 3.6 = 2.777… L/s, written with 15 significant digits.
    EXPECT_EQ(f.Text1.text(), "2.77777777777778");
    // the long result shows its beginning, not "…777777778"
    EXPECT_EQ(f.Text1.cursorPosition(), 0);
    EXPECT_EQ(f.Text6.text(), "14.075599");
    EXPECT_EQ(f.Text4.text(), "14.913");
    // 10 m × 14.075599 = 140.75599.
    EXPECT_EQ(f.Text5.text(), "140.75599");
}

// A user whose desktop writes numbers with a decimal comma gets the same results: 1.5 L/s is 5.4 T/h.
TEST_F(PipeCalculator, ResultsDoNotDependOnTheLocale) {
    // Each run retypes the inputs, so both runs start from the same boxes whatever the first run
    // left behind.
    auto run = [this] {
        retype(f.Text1, "1.5");
        retype(f.Text3, "10");
        calculate();
        return QStringList{f.Text2.text(), f.Text4.text(), f.Text5.text(), f.Text6.text()};
    };
    const QStringList inC = run();
    EXPECT_EQ(inC.value(0), "5.4");
    // The decimal-comma locale takes effect only after the reference run in the default locale. If
    // the system lacks such a locale, the test is skipped.
    ScopedDecimalCommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << comma.why().toStdString();
    EXPECT_EQ(run(), inC);
    // 10 m times the unit loss shown for 1.5 L/s.
    EXPECT_EQ(f.Text5.text(), "45.01895");
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(PipeCalculator, ZeroFlowAndEmptyLength) {
    // The flow is still the "0" of the start state. The click empties the length box.
    click(f.Text3);
    EXPECT_EQ(f.Text3.text(), "");
    calculate();
    // A zero result passes through the picture "0.0#####" and shows as "0.0". The empty length
    // gives a loss of plain "0".
    EXPECT_EQ(f.Text6.text(), "0.0");
    EXPECT_EQ(f.Text4.text(), "0.0");
    EXPECT_EQ(f.Text5.text(), "0");
}

TEST_F(PipeCalculator, TonnesTypedInLitreModeAreIgnored) {
    retype(f.Text1, "1");
    // In L/s mode Text2 is an output. The typed 99 is replaced by 1 × 3.6.
    retype(f.Text2, "99");
    calculate();
    EXPECT_EQ(f.Text2.text(), "3.6");
}

TEST_F(PipeCalculator, RefusedInputWritesNoResults) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* prompt;
        QWidget* focusBox;
    };
    const std::vector<Case> cases = {
        {"empty flow", [&] { f.Text1.setText(""); }, "请输入流量！", &f.Text1},
        {"lone point", [&] { f.Text1.setText("."); }, "请输入流量！", &f.Text1},
        {"two points", [&] { f.Text1.setText("1.2.3"); }, "请输入流量！", &f.Text1},
        {"pasted text", [&] { f.Text1.setText("abc"); }, "请输入流量！", &f.Text1},
        {"empty C", [&] { f.Text9.setText(""); }, "请输入正确的海澄-威廉系数C！", &f.Text9},
        {"zero C", [&] { f.Text9.setText("0"); }, "请输入正确的海澄-威廉系数C！", &f.Text9},
        {"bad length", [&] { f.Text3.setText("1..2"); }, "请输入正确的管段长度！", &f.Text3},
    };
    // Each case starts from a clear and the material at position 3, with valid flow and length. It
    // then preloads the results with "9", so the check sees that a refusal resets them to "0".
    for (const auto& c : cases) {
        f.Command3.press();
        pick(f.Combo1, 3);
        f.Text1.setText("2");
        f.Text3.setText("10");
        f.Text4.setText("9");
        f.Text5.setText("9");
        f.Text6.setText("9");
        c.set();
        // Messages raised while preparing are dropped, so only those from Command1 are counted.
        dlg().messages.clear();
        f.Command1.press();
        ASSERT_EQ(dlg().messages.size(), 1u) << c.what;
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt)) << c.what;
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
        EXPECT_EQ(f.focusWidget(), c.focusBox) << c.what;
        EXPECT_EQ(f.Text4.text(), "0") << c.what;
        EXPECT_EQ(f.Text5.text(), "0") << c.what;
        EXPECT_EQ(f.Text6.text(), "0") << c.what;
        EXPECT_EQ(f.Text2.text(), "0") << c.what << ": no derived flow from refused input";
    }
}

// Numbers that take the calculation out of the range of doubles are refused like any other bad input:
// the message, the focus on the box at fault, and no box showing "Infinity" or "NaN".
TEST_F(PipeCalculator, OutOfRangeNumbersAreRefusedNeverShownAsInfinity) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* prompt;
        QWidget* focusBox;
    };
    const std::vector<Case> cases = {
        {"huge L/s", [&] { paste(f.Text1, "1e308"); }, "输入数值超出计算范围，请检查输入数据！", &f.Text1},
        {"huge T/h",
         [&] {
             doubleClick(f.Text2);
             paste(f.Text2, "1e308");
         },
         "输入数值超出计算范围，请检查输入数据！", &f.Text2},
        {"tiny C, no flow",
         [&] {
             paste(f.Text1, "0");
             paste(f.Text9, "1e-320");
         },
         "输入数值超出计算范围，请检查输入数据！", &f.Text9},
        {"tiny C", [&] { paste(f.Text9, "1e-320"); }, "输入数值超出计算范围，请检查输入数据！", &f.Text9},
        {"huge length",
         [&] {
             // A nonzero flow, so the huge length multiplies a real unit loss.
             f.Text1.setText("50");
             paste(f.Text3, "1e308");
         },
         "输入数值超出计算范围，请检查输入数据！", &f.Text3},
        {"huge factor typed in the temperature list", [&] { paste(*f.Combo5.lineEdit(), "1e308"); },
         "输入数值超出计算范围，请检查输入数据！", &f.Combo5},
        {"factor that is no number", [&] { f.Combo5.setText("abc"); }, "请输入正确的温度修正系数！",
         &f.Combo5},
    };
    for (const auto& c : cases) {
        f.Command3.press();
        pick(f.Combo1, 3);
        // Each case starts in L/s mode, so a case that switched to T/h does not carry into the
        // next.
        doubleClick(f.Text1);  // flow in L/s
        f.Text1.setText("2");
        f.Text3.setText("10");
        c.set();
        dlg().messages.clear();
        f.Command1.press();
        ASSERT_EQ(dlg().messages.size(), 1u) << c.what;
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt)) << c.what;
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        // Focus may land on the editable part inside the combo box, whose parent is the box at
        // fault, so both are accepted.
        QWidget* focused = f.focusWidget();
        EXPECT_TRUE(focused == c.focusBox || (focused && focused->parentWidget() == c.focusBox)) << c.what;
        for (ui::TextBox* b : {&f.Text4, &f.Text5, &f.Text6}) EXPECT_EQ(b->text(), "0") << c.what;
        // The flow boxes are checked too, because a derived flow would be written into one of
        // them.
        for (ui::TextBox* b : {&f.Text1, &f.Text2})
            EXPECT_FALSE(b->text().contains("inf", Qt::CaseInsensitive) ||
                         b->text().contains("nan", Qt::CaseInsensitive))
                << c.what;
    }
}

TEST_F(PipeCalculator, ClearButtonKeepsMaterialAndSetsFactorToOne) {
    pick(f.Combo1, QStringLiteral("钢衬塑复合管"));
    // 60 in this material's table gives a factor of 0.79.
    pick(f.Combo4, QStringLiteral("60"));
    EXPECT_EQ(f.Text7.text(), "0.79");
    pick(f.Combo2, QStringLiteral("DN50"));
    retype(f.Text1, "2");
    // The clear zeroes the six boxes and returns the size to its first entry. It keeps the
    // material and the temperature pick, yet the factor goes back to 1.0.
    f.Command3.press();
    for (ui::TextBox* t : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6})
        EXPECT_EQ(t->text(), "0");
    EXPECT_EQ(f.Text7.text(), "1.0");
    EXPECT_EQ(f.Combo2.text(), "DN15");
    EXPECT_EQ(f.Combo4.text(), "60");
    retype(f.Text1, "2");
    f.Command1.press();
    // Factor 1.0 at DN15 (12.8 mm) instead of 0.79.
    EXPECT_EQ(f.Text6.text(),
              num::formatPicture(app::hazenWilliamsUnitLoss(1.0, 140, 12.8, 7.2), "0.0#####"));
}

}  // namespace
