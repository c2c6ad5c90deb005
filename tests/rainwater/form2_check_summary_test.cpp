// The rainwater calculator's pipe check below its visible area, and its summary in the text viewer.
#include <QApplication>
#include <QTest>
#include <functional>

#include "app/shell.h"
#include "drainage/drainage_tables.h"
#include "rain_window_test.h"
#include "rainwater/form2.h"

namespace rainwater::testing {
namespace {

using namespace testing_support;

// These are the combo texts shown while nothing is chosen; the check treats them as no choice at
// all.
const QString kDiameterPrompt = QStringLiteral("请选择管径");
const QString kSlopePrompt = QStringLiteral("请选择坡度");
const QString kBelowCode =
    QStringLiteral("您所选择的坡度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。");
// A second wording of the below-code warning; only the d350 case expects it.
const QString kBelowCodeDoubled =
    QStringLiteral("您所选择的坡度度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。");

class PipeCheckTest : public RainWindowTest {
  protected:
    // Typing replaces the combo's text without a pick, so no Click handler runs and no slope is
    // proposed.
    void typeIn(ui::ComboBox& list, const QString& text) { retypeList(list, text); }
    // Returns the two locked result boxes, full-pipe velocity in m/s and flow in L/s.
    QStringList results(form2& f) { return {f.Text19.text(), f.Text20.text()}; }
};

TEST_F(PipeCheckTest, ListsHoldTheConcreteSizesAndFullFlowSlopes) {
    form2& f = openRainwater();
    EXPECT_EQ(f.Combo1.text(), kDiameterPrompt);
    EXPECT_EQ(f.Combo2.text(), kSlopePrompt);
    // The diameter list is built from the concrete full-flow table, one entry per size, with d200
    // at index 0, d1640 at 20 and d3000 at 32.
    ASSERT_EQ(f.Combo1.listCount(), static_cast<int>(drainage::kConcreteFullFlowSizes.size()));
    EXPECT_EQ(f.Combo1.list(0), "d200");
    EXPECT_EQ(f.Combo1.list(20), "d1640");
    EXPECT_EQ(f.Combo1.list(32), "d3000");
    ASSERT_EQ(f.Combo2.listCount(), static_cast<int>(drainage::kFullFlowSlopes.size()));
    EXPECT_EQ(f.Combo2.list(0), "0.6");
    EXPECT_EQ(f.Combo2.list(f.Combo2.listCount() - 1), "100");
    // Text6 and Text7 keep their design texts until a diameter is picked, and Text6 stays hidden;
    // a pick writes the diameter in metres and its minimum slope into them.
    EXPECT_EQ(QStringList({f.Text6.text(), f.Text7.text()}), QStringList({"6", "7"}));
    EXPECT_FALSE(f.Text6.isVisible());
    EXPECT_TRUE(f.Text19.locked());
    EXPECT_TRUE(f.Text20.locked());
}

// Describes one diameter-then-slope case; style holds the warning box's flags, or 0 where no
// warning is expected.
struct SlopePick {
    const char* diameter;
    const char* field;    // Text6, m
    const char* minimum;  // proposed slope and Text7
    const char* slope;    // picked afterwards
    QString warning;      // empty: none
    int style;
};

TEST_F(PipeCheckTest, DiameterProposesItsMinimumSlopeAndWarnsBelowIt) {
    // Most sizes ask with OK and Cancel and make Cancel the default; d200 only informs, with OK
    // alone.
    const int okCancel = vb::OKCancel | vb::Critical | vb::DefaultButton2;
    const SlopePick cases[] = {
        {"d250", "0.25", "4.0", "3.0", kBelowCode, okCancel},
        {"d250", "0.25", "4.0", "4.0", {}, 0},
        {"d250", "0.25", "4.0", "5.0", {}, 0},
        {"d200", "0.2", "4.0", "3.9", kBelowCode, vb::OKOnly | vb::Critical},
        {"d300", "0.3", "3.0", "2.9", kBelowCode, okCancel},
        {"d350", "0.35", "3.0", "2.0", kBelowCodeDoubled, okCancel},
        {"d400", "0.4", "2.0", "1.9", kBelowCode, okCancel},
        {"d450", "0.45", "2.0", "0.6", {}, 0},
        {"d500", "0.5", "2.0", "0.6", {}, 0},
        {"d1000", "1", "2.0", "0.6", {}, 0},
        {"d1640", "1.64", "2.0", "1.0", {}, 0},
    };
    for (const SlopePick& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.slope);
        form2& f = openRainwater();
        // Stale results are planted so the diameter pick can be seen to clear them.
        f.Text19.setText("1");
        f.Text20.setText("2");
        pick(f.Combo1, QString::fromLatin1(c.diameter));
        EXPECT_EQ(results(f), QStringList({"", ""}));
        EXPECT_EQ(f.Text6.text(), c.field);
        EXPECT_EQ(f.Combo2.text(), c.minimum);
        EXPECT_EQ(f.Text7.text(), c.minimum);
        EXPECT_TRUE(dlg().messages.empty());
        // The warning comes again for each answer, and the slope stays as picked either way, so
        // the answer only dismisses the box.
        for (int answer : {vb::OK, vb::Cancel}) {
            dlg().answers = {answer};
            pick(f.Combo2, QString::fromLatin1(c.slope));
            EXPECT_EQ(f.Combo2.text(), c.slope) << "either answer keeps the slope";
            if (c.warning.isEmpty()) {
                EXPECT_TRUE(dlg().messages.empty());
                continue;
            }
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, c.warning);
            EXPECT_EQ(dlg().messages[0].title, QStringLiteral("确认数据正确性"));
            EXPECT_EQ(dlg().messages[0].style, c.style);
            dlg().messages.clear();
        }
        // Closing between cases makes the next openRainwater start again from the design lists.
        f.Command2.press();
        processEvents();
    }
}

TEST_F(PipeCheckTest, CalculatesFullPipeVelocityAndFlow) {
    form2& f = openRainwater();
    pick(f.Combo1, "d300");
    // With no slope picked, the check uses the one proposed for d300, 3.0; flow is velocity times
    // the full bore: 0.749 m/s × π·0.15² m² ≈ 52.944 L/s.
    click(f.Command4);
    EXPECT_EQ(results(f), QStringList({".749", "52.944"}));
    EXPECT_TRUE(dlg().messages.empty());
    // A picked slope is used; picking it does not clear the results.
    pick(f.Combo2, "10");
    EXPECT_EQ(results(f), QStringList({".749", "52.944"}));
    click(f.Command4);
    // Velocity grows with the square root of the slope: .749 × √(10/3) ≈ 1.368, and 1.368 × 70.686
    // ≈ 96.70 L/s.
    EXPECT_EQ(results(f), QStringList({"1.368", "96.698"}));
    // A slope typed rather than picked counts as well.
    typeIn(f.Combo2, "2.55");
    click(f.Command4);
    // .749 × √(2.55/3) ≈ .691, so a typed slope enters the formula just as a picked one does.
    EXPECT_EQ(results(f), QStringList({".691", "48.844"}));
}

// The check computes with the diameter the box shows: a typed listed size is used as it stands (typing
// is no pick, so the slope shown stays), anything else is refused, never replaced by the diameter picked
// before.
TEST_F(PipeCheckTest, UsesTheDiameterItShows) {
    form2& f = openRainwater();
    pick(f.Combo1, "d300");
    typeIn(f.Combo1, "d1000");
    // Tab leaves the typed size without any Click, so the slope proposed for d300 stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.Combo2.text(), "3.0") << "leaving the typed size proposes no slope";
    click(f.Command4);
    EXPECT_EQ(f.Text6.text(), "1");
    EXPECT_EQ(f.Combo2.text(), "3.0");
    // d1000 at 3.0 gives 1.672 m/s × π·0.5² m² ≈ 1313.2 L/s, and Text6 now shows the 1 m diameter
    // that the check used.
    EXPECT_EQ(results(f), QStringList({"1.672", "1313.185"}));
    typeIn(f.Combo2, "2.0");
    click(f.Command4);
    EXPECT_EQ(results(f), QStringList({"1.365", "1072.068"}));

    // An unlisted size, a bare number, letters and an empty box are each refused, with focus sent
    // back to the diameter list.
    for (const QString& typed :
         {QStringLiteral("d310"), QStringLiteral("300"), QStringLiteral("abc"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        typeIn(f.Combo1, typed);
        click(f.Command4);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, kDiameterPrompt);
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("确认数据完整性"));
        EXPECT_TRUE(focusIn(f, f.Combo1));
        EXPECT_EQ(results(f), QStringList({"1.365", "1072.068"})) << "nothing written";
        dlg().messages.clear();
    }
    typeIn(f.Combo1, "d1000");
    // With d1000 typed back in, each slope that is not a positive number is refused in the same
    // way.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-2"),
                                 QStringLiteral("1.2.3"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        typeIn(f.Combo2, typed);
        click(f.Command4);
        EXPECT_EQ(prompts(), QStringList{kSlopePrompt});
        EXPECT_TRUE(focusIn(f, f.Combo2));
        dlg().messages.clear();
    }
}

TEST_F(PipeCheckTest, PromptsAskForTheMissingChoiceFirst) {
    form2& f = openRainwater();
    click(f.Command4);
    EXPECT_EQ(prompts(), QStringList{kDiameterPrompt});
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    dlg().messages.clear();
    pick(f.Combo1, "d300");
    // The slope prompt's own text, typed in, counts as no slope, so nothing is computed.
    typeIn(f.Combo2, kSlopePrompt);
    click(f.Command4);
    EXPECT_EQ(prompts(), QStringList{kSlopePrompt});
    EXPECT_EQ(results(f), QStringList({"", ""}));
}

TEST_F(PipeCheckTest, ClearAndBackButtons) {
    form2& f = openRainwater();
    pick(f.Combo1, "d300");
    click(f.Command4);
    ASSERT_FALSE(f.Text19.text().isEmpty());
    // Command6 puts both lists back to their prompts and empties the results.
    f.Command6.press();
    EXPECT_EQ(f.Combo1.text(), kDiameterPrompt);
    EXPECT_EQ(f.Combo2.text(), kSlopePrompt);
    EXPECT_EQ(results(f), QStringList({"", ""}));
    // Pressed with Space twice, the height is 6450 both times, so the button sets the height
    // rather than toggling it.
    for (int i = 0; i < 2; ++i) {
        focus(f.Command5);
        QTest::keyClick(&f.Command5, Qt::Key_Space);
        EXPECT_EQ(f.heightTw(), 6450);
    }
}

// ---- summary ----

class SummaryTest : public RainWindowTest {};

TEST_F(SummaryTest, RightAfterTheLoad) {
    form2& f = openRainwater();
    // The summary is built from the boxes as they stand: before any calculation its result fields
    // are simply empty, and the rainwater window stays open beside the viewer.
    click(f.Command3);
    EXPECT_TRUE(forms::get<app::Form9>().visible());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(viewerText(), QStringLiteral("城市:天津市- 天津市\n"
                                           "暴雨强度公式:q=3833.34(1+0.85lgP)/(t+17)^0.85\n"
                                           "重现期:2年   降雨历时:5Min\n"
                                           "汇水面积:m2   径流系数:1.0\n"
                                           "暴雨强度:L/s·ha,总 流 量L/s,管道数量1,每条管道流量为:L/s,"
                                           "雨水管径mm(塑料管),设计坡度‰。"));
}

TEST_F(SummaryTest, AfterTheRoofWorkedExample) {
    form2& f = openRainwater();
    serviceAnswers("300");
    retype(f.Text13, "1000");
    retype(f.Text9, "2");
    click(f.Command1);
    // 300 × 1.0 × 1000 / 10000 = 30 L/s in total, 15 L/s on each of 2 pipes; whole values keep
    // their trailing point.
    click(f.Command3);
    const QString summary = QStringLiteral(
        "城市:天津市- 天津市\n"
        "暴雨强度公式:q=3833.34(1+0.85lgP)/(t+17)^0.85\n"
        "重现期:2年   降雨历时:5Min\n"
        "汇水面积:1000m2   径流系数:1.0\n"
        "暴雨强度:300.L/s·ha,总 流 量30.L/s,管道数量2,每条管道流量为:15.L/s,"
        "雨水管径De110mm(塑料管),设计坡度‰。");
    EXPECT_EQ(viewerText(), summary);
    // Pressed twice the viewer shows one summary.
    click(f.Command3);
    EXPECT_EQ(viewerText(), summary);
}

TEST_F(SummaryTest, OutdoorProvinceWithBlanksAndRoundedFlows) {
    form2& f = openRainwater();
    // Picks by list index fire the same handlers as a user's pick; outdoor mode then makes t 20
    // and the pipe concrete.
    pick(f.Combo6, 25);  // 新  疆
    pick(f.Combo3, 2);   // 乌苏
    click(f.Option2);
    serviceAnswers("250.12345");
    retype(f.Text13, "10");
    retype(f.Text14, "1");
    retype(f.Text9, "3");
    click(f.Command1);
    // 250.12345 × 1 × 10 / 10000 = 0.25012345 L/s in total, shared by 3 pipes.
    ASSERT_EQ(f.Text4.text(), "0.0833744833333333");
    click(f.Command3);
    const QStringList lines = viewerText().split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("城市:新  疆- 乌苏"));
    // The formula line is assembled from the labels the window shows, so it is checked against
    // Label6 rather than a fixed text.
    EXPECT_EQ(lines[1], QStringLiteral("暴雨强度公式:q=") + f.Label6.caption() + "/t+4");
    EXPECT_EQ(lines[2], QStringLiteral("重现期:2年   降雨历时:20Min"));
    EXPECT_EQ(lines[3], QStringLiteral("汇水面积:10m2   径流系数:1"));
    // The summary rounds to 250.123, 0.25 and 0.08, and quotes the outdoor size and its proposed
    // slope.
    EXPECT_EQ(lines[4],
              QStringLiteral("暴雨强度:250.123L/s·ha,总 流 量0.25L/s,管道数量3,每条管道流量为:0.08L/s,"
                             "雨水管径300mm(砼管),设计坡度3‰。"));
}

// Intensity and total flow with up to three decimals, the flow per pipe with two; a whole value keeps
// its point.
TEST_F(SummaryTest, NumbersOfTheResultLine) {
    struct Case {
        const char* q;
        const char* area;
        const char* pipes;
        const char* line;
    };
    // 348.12345 × 1000 / 10000 = 34.812345 → 34.812, and divided by 3 it is 11.604 → 11.6 with the
    // zero dropped; 100.0005 rounds up to 100.001, while 0.1000005 gives 0.1.
    const Case cases[] = {
        {"300", "50", "1", "暴雨强度:300.L/s·ha,总 流 量1.5L/s,管道数量1,每条管道流量为:1.5L/s,"},
        {"348.12345", "1000", "3",
         "暴雨强度:348.123L/s·ha,总 流 量34.812L/s,管道数量3,每条管道流量为:11.6L/s,"},
        {"100.0005", "10", "1", "暴雨强度:100.001L/s·ha,总 流 量0.1L/s,管道数量1,每条管道流量为:0.1L/s,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        form2& f = openRainwater();
        serviceAnswers(QString::fromLatin1(c.q));
        retype(f.Text13, QString::fromLatin1(c.area));
        retype(f.Text9, QString::fromLatin1(c.pipes));
        click(f.Command1);
        click(f.Command3);
        EXPECT_TRUE(viewerText().split('\n').value(4).startsWith(QString::fromUtf8(c.line)))
            << viewerText().toStdString();
        f.Command2.press();
        processEvents();
    }
}

// After a calculation any changed input makes the results stale: the summary asks for a new calculation
// instead of quoting the new input beside the old flows.
TEST_F(SummaryTest, ChangedInputsAskForANewCalculation) {
    // Each entry changes one input after a good calculation; every one of them must make the
    // results count as stale.
    const std::pair<const char*, std::function<void(form2&)>> changes[] = {
        {"area", [](form2& f) { retype(f.Text13, "3000"); }},
        {"P", [](form2& f) { retype(f.Text12, "5"); }},
        {"t", [](form2& f) { retype(f.Text11, "10"); }},
        {"pipes", [](form2& f) { retype(f.Text9, "3"); }},
        {"runoff", [](form2& f) { retype(f.Text14, "0.9"); }},
        {"mode", [](form2& f) { click(f.Option2); }},
        {"material", [](form2& f) { pick(f.Combo5, QStringLiteral("钢管")); }},
        {"city", [](form2& f) { pick(f.Combo6, 4); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        form2& f = openRainwater();
        serviceAnswers("300");
        retype(f.Text13, "1000");
        click(f.Command1);
        change(f);
        click(f.Command3);
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"}));
        // On refusal the viewer is not even created.
        EXPECT_FALSE(forms::find<app::Form9>());
        dlg().messages.clear();
        click(f.Command1);
        click(f.Command3);
        EXPECT_TRUE(dlg().messages.empty());
        // After a fresh calculation the summary quotes the changed input.
        EXPECT_TRUE(viewerText().contains(QStringLiteral("汇水面积:") + f.Text13.text()));
        f.Command2.press();
        // Destroys every loaded window, the viewer included, so the next case starts as if freshly
        // launched.
        forms::destroyAll();
    }
}

TEST_F(SummaryTest, ReplacesWhateverTheViewerHeld) {
    form2& f = openRainwater();
    // Text from another window is put into the viewer first, to show the summary replaces it.
    app::showInTextViewer(QStringLiteral("另一窗口的结果"));
    click(f.Command3);
    EXPECT_TRUE(viewerText().startsWith(QStringLiteral("城市:天津市- 天津市\n")));
    EXPECT_FALSE(viewerText().contains(QStringLiteral("另一窗口")));
}

}  // namespace
}  // namespace rainwater::testing
