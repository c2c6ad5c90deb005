// The fire extinguisher calculator as a user drives it.
#include "fire/form5.h"

#include <QApplication>
#include <QPalette>
#include <functional>

#include "extinguishing_window_test.h"

namespace fire {
namespace {
using namespace testing_support;
using testing::itemsOf;

// The background colour the window gives a flagged result box: Text8, the count per set point, or
// Text3, the rating of one extinguisher.
const QColor kPink(255, 192, 255);

// Each test opens Form5 from the main menu and reads the eight result boxes together as one list,
// so a whole calculation is checked in one comparison.
class ExtinguisherWindow : public testing::ExtinguishingWindowTest {
  protected:
    // Goes through the main window's menu every time, so a window unloaded earlier comes back
    // newly made with its design defaults.
    Form5& open() { return openFromMenu<Form5>(&app::Form0::灭火器); }
    // U, distance, minimum rating, Qe, per set point, installed rating, total, rating of one.
    static QStringList results(Form5& f) {
        // The order follows the comment above, and an empty string means the box was never filled.
        return {f.Text2.text(), f.Text4.text(), f.Text36.text(), f.Text9.text(),
                f.Text8.text(), f.Text7.text(), f.Text12.text(), f.Text3.text()};
    }
    // Unflagged result boxes are expected in the application palette's HighlightedText colour, so
    // the check holds under any palette.
    static QColor normal() { return QApplication::palette().color(QPalette::HighlightedText); }
};

TEST_F(ExtinguisherWindow, OpensFromTheMainMenuInItsDesignState) {
    Form5& f = open();
    EXPECT_TRUE(f.isVisible());
    // Opening the calculator hides the main window.
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "灭火器配置计算  V3.00测试版");
    EXPECT_EQ(f.Combo1.listCount(), 9);
    EXPECT_EQ(f.Combo1.list(0), "1kg磷酸铵盐干粉灭火器");
    EXPECT_EQ(f.Combo1.list(8), "7kg二氧化碳灭火器");
    // The preselected extinguisher is not the first of the nine items.
    EXPECT_EQ(f.Combo1.text(), "4kg磷酸铵盐干粉灭火器");
    EXPECT_EQ(f.Text1.text(), "1000");
    EXPECT_EQ(f.Text5.text(), "1");
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Option6.value());
    EXPECT_TRUE(f.Option4.value());
    EXPECT_TRUE(f.Option9.value());
    EXPECT_EQ(
        QStringList({f.Text10.text(), f.Text11.text(), f.Text13.text(), f.Text14.text(), f.Text15.text()}),
        QStringList({"A类火灾", "中危险级", "地上建筑", "0.9", "1"}));
    EXPECT_EQ(f.Label20.caption(), "m2/A") << "the design's unit until a fire class is clicked";
    // Nothing is calculated until Command1 is clicked.
    EXPECT_EQ(results(f), QStringList({"", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(dlg().messages.empty());
}

// One worked example. The member pointers name which option of each group to click, so one loop
// drives every case. The messages field holds the prompt and title of each expected message, one
// after the other.
struct ExtinguisherCase {
    const char* what;
    ui::OptionButton Form5::*fireClass;
    ui::OptionButton Form5::*hazard;
    ui::OptionButton Form5::*position;
    ui::OptionButton Form5::*equipment;
    const char* area;
    const char* setPoints;
    const char* extinguisher;
    QStringList expected;
    QStringList messages;  // prompt, title
    bool countPink;
    bool ratingPink;
};

// The expected rows fit this arithmetic. Per set point = factor × area × position / (U × set
// points): 0.9 × 1000 × 1 / (75 × 1) = 12, and 1000 / 0.5 / 2 = 100. Count per set point = the
// rating per set point divided by the rating of one, rounded up, but never under 2: 12 / 2 = 6,
// 700 / 34 → 21, 100 / 144 → 2. Installed = count × rating (21 × 34 = 714), and total = count ×
// set points.
TEST_F(ExtinguisherWindow, WorkedExamples) {
    const ExtinguisherCase cases[] = {
        {"defaults",
         &Form5::Option1,
         &Form5::Option6,
         &Form5::Option4,
         &Form5::Option9,
         "1000",
         "1",
         "4kg磷酸铵盐干粉灭火器",
         {"75", "20", "2", "12", "6", "12", "6", "2"},
         {"每处设置的灭火器数量超过规范规定【GBJ50140-2005-6.1.2】！请增加设置点数量或改变灭火器规格！",
          "警告！"},
         true,
         false},
        {"class B severe, 8 kg",
         &Form5::Option2,
         &Form5::Option5,
         &Form5::Option4,
         &Form5::Option10,
         "100",
         "2",
         "8kg磷酸铵盐干粉灭火器",
         {"0.5", "9", "89", "100", "2", "288", "4", "144"},
         {},
         false,
         false},
        {"class A light underground, 1 kg",
         &Form5::Option1,
         &Form5::Option7,
         &Form5::Option3,
         &Form5::Option10,
         "500",
         "3",
         "1kg磷酸铵盐干粉灭火器",
         {"100", "25", "1", "2.16666666666667", "3", "3", "9", "1"},
         {},
         false,
         false},
        {"class B severe, 1 kg below the minimum",
         &Form5::Option2,
         &Form5::Option5,
         &Form5::Option4,
         &Form5::Option10,
         "1",
         "1",
         "1kg磷酸铵盐干粉灭火器",
         {"0.5", "9", "89", "2", "2", "42", "2", "21"},
         {"灭火器规格偏小，不能没满足规范最小配置级别要求！", "警告"},
         false,
         true},
        {"more than five and below the minimum",
         &Form5::Option2,
         &Form5::Option6,
         &Form5::Option4,
         &Form5::Option8,
         "1000",
         "1",
         "3kg磷酸铵盐干粉灭火器",
         {"1", "12", "55", "700", "21", "714", "21", "34"},
         {"每处设置的灭火器数量超过规范规定【GBJ50140-2005-6.1.2】！请增加设置点数量或改变灭火器规格！",
          "警告！"},
         true,
         true},
    };
    // Each case reopens the window and presses Command3 at the end, so no input carries over to
    // the next case.
    for (const ExtinguisherCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form5& f = open();
        // The fire class is clicked before the extinguisher is picked, because a pick is judged at
        // once against the class then selected.
        click(f.*c.fireClass);
        click(f.*c.hazard);
        click(f.*c.position);
        click(f.*c.equipment);
        retype(f.Text1, QString::fromUtf8(c.area));
        retype(f.Text5, QString::fromUtf8(c.setPoints));
        pick(f.Combo1, QString::fromUtf8(c.extinguisher));
        click(f.Command1);
        EXPECT_EQ(results(f), c.expected);
        QStringList shown;
        // The dialog records are flattened into prompt, title pairs to match the layout of
        // c.messages.
        for (const auto& m : dlg().messages) shown << m.prompt << m.title;
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(ui::backColor(&f.Text8), c.countPink ? kPink : normal());
        EXPECT_EQ(ui::backColor(&f.Text3), c.ratingPink ? kPink : normal());
        // The dialog log outlives the window and is cleared, so the next case sees only its own
        // messages.
        dlg().messages.clear();
        f.Command3.press();
    }
}

// Option buttons only rewrite unit captions and factor boxes. The results stay as the last
// calculation left them.
TEST_F(ExtinguisherWindow, FireClassOptionsSetTheUnitLettersOnly) {
    Form5& f = open();
    click(f.Command1);
    const QStringList before = results(f);
    click(f.Option2);
    EXPECT_EQ(f.Text10.text(), "B类火灾");
    EXPECT_EQ(f.Label20.caption(), "平米/B");
    EXPECT_EQ(QStringList({f.Label22.caption(), f.Label29.caption(), f.Label33.caption()}),
              QStringList({"B", "B", "B"}));
    // Label37 was set by the calculation done under class A, so clicking class B leaves it
    // unchanged.
    EXPECT_EQ(f.Label37.caption(), "A") << "the minimum's unit follows the calculation";
    EXPECT_EQ(results(f), before) << "options do not recalculate";
    click(f.Option1);
    EXPECT_EQ(f.Label20.caption(), "平米/A");
    EXPECT_EQ(f.Label33.caption(), "A");
    // Option12 and Option11 put 0.3 and 0.5 in the factor box. Option3 puts the 1.3 multiplier in
    // Text15, the same 1.3 that gives 2.16666666666667 in the third worked example.
    click(f.Option12);
    EXPECT_EQ(f.Text14.text(), "0.3");
    click(f.Option11);
    EXPECT_EQ(f.Text14.text(), "0.5");
    click(f.Option3);
    EXPECT_EQ(f.Text15.text(), "1.3");
}

TEST_F(ExtinguisherWindow, CarbonDioxideIsRefusedForClassAFires) {
    Form5& f = open();
    click(f.Command1);
    // Cleared, so the next assertion counts only the message raised by the pick.
    dlg().messages.clear();
    const QStringList before = results(f);

    pick(f.Combo1, "7kg二氧化碳灭火器");
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "二氧化碳灭火器不适于A类火灾");
    EXPECT_EQ(dlg().messages[0].title, "Kelvora");
    EXPECT_EQ(f.Combo1.text(), "7kg二氧化碳灭火器") << "the choice stays";

    dlg().messages.clear();
    // Calculating with the refused extinguisher shows the warning again and leaves the earlier
    // results as they were.
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "二氧化碳灭火器不适于A类火灾");
    EXPECT_EQ(results(f), before) << "never counted with the previous rating";
    // The focus moves back to the list only once pending events have run.
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Combo1);

    // Under class B it is rated 55, silently.
    dlg().messages.clear();
    click(f.Option2);
    // Picked away and back, so the choice is made anew while class B is selected.
    pick(f.Combo1, "4kg磷酸铵盐干粉灭火器");
    pick(f.Combo1, "7kg二氧化碳灭火器");
    EXPECT_TRUE(dlg().messages.empty());
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "55");
    // With class B at medium hazard (U = 1, as in the fifth worked example): 0.9 × 1000 / 1 = 900,
    // and 900 / 55 rounded up is 17.
    EXPECT_EQ(f.Text8.text(), "17");

    // Chosen under class B, refused once class A is clicked again.
    dlg().messages.clear();
    const QStringList classB = results(f);
    // Returning to class A makes the next calculation refuse the extinguisher. The class B results
    // stay shown.
    click(f.Option1);
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList({"二氧化碳灭火器不适于A类火灾"}));
    EXPECT_EQ(results(f), classB);
}

TEST_F(ExtinguisherWindow, RefusesInputsItCannotCalculateWith) {
    // Each entry gives the box to spoil, the text pasted into it and the prompt expected.
    const std::tuple<ui::TextBox Form5::*, const char*, const char*> cases[] = {
        {&Form5::Text5, "", "请输入设置点数量！"},
        {&Form5::Text5, "0", "请输入设置点数量！"},
        {&Form5::Text5, "1.2.3", "请输入设置点数量！"},
        {&Form5::Text1, "", "请输入保护面积！"},
        {&Form5::Text1, ".", "请输入保护面积！"},
        {&Form5::Text1, "-100", "请输入保护面积！"},
        {&Form5::Text1, "1.7e308", "保护面积应在0～10000000m²之间！"},
        {&Form5::Text5, "1e308", "设置点数量应为1～100000之间的整数！"},
        {&Form5::Text5, "1.5", "设置点数量应为1～100000之间的整数！"},
    };
    for (const auto& [box, text, prompt] : cases) {
        SCOPED_TRACE(text);
        Form5& f = open();
        click(f.Option3);  // underground: 1.3 × 1.7e308 overflows
        // A valid calculation runs first, so there are results the refusal must leave intact.
        click(f.Option10);
        retype(f.Text1, "1000");
        click(f.Command1);
        dlg().messages.clear();
        const QStringList before = results(f);
        // Shows that the baseline calculation filled its boxes, so unchanged results really mean
        // they were kept.
        ASSERT_FALSE(before[4].isEmpty());
        // The box is focused before the paste so that, after Command1 takes the focus,
        // expectRefocused can check that it comes back.
        focus(f.*box);
        (f.*box).setText(QString::fromUtf8(text));  // pasted past the key filter
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(dlg().messages[0].title, "确认数据完整性");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(results(f), before);
        expectRefocused(f.*box);
        dlg().messages.clear();
        f.Command3.press();
    }
}

TEST_F(ExtinguisherWindow, ReportReadsTheBoxesWithTheRatingInItsPicture) {
    Form5& f = open();
    click(f.Command2);
    // Asking for the report before any calculation gives a prompt and opens no viewer.
    EXPECT_EQ(prompts(), QStringList({"还没有计算结果，请先点击“计算”。"}));
    EXPECT_FALSE(viewerOpen());

    dlg().messages.clear();
    click(f.Command1);
    click(f.Command2);
    EXPECT_EQ(
        viewerText(),
        "建筑面积为1000平方米，危险等级为中危险级,火灾种类为A类火灾，配置基准为75m2/A，灭火器设置点为1处，"
        "每处灭火级别为12.A，选用4kg磷酸铵盐干粉灭火器6具，实际配置级别为12A，共需配置灭火器6具"
        "（超过规范规定【GBJ50140-2005-6.1.2】，不推荐采用）。");
    // Text35 holds the remark added to the report when the count per set point exceeds five.
    EXPECT_EQ(f.Text35.text(), "（超过规范规定【GBJ50140-2005-6.1.2】，不推荐采用）");

    // A rating below 1 has no leading zero; no remark at five or fewer.
    click(f.Option2);
    // Clicking class B and then class A rewrites Label20 from the design's unit to the clicked
    // one, and the report quotes Label20 with the base: "75m2/A" before, "100平米/A" after.
    click(f.Option1);
    click(f.Option7);
    // Light hazard with a factor of 0.5: 0.5 × 100 / 100 = 0.5 per set point, printed ".5A". The
    // minimum of two extinguishers rated 2 each gives 4A.
    click(f.Option11);
    retype(f.Text1, "100");
    click(f.Command1);
    click(f.Command2);
    EXPECT_EQ(
        viewerText(),
        "建筑面积为100平方米，危险等级为轻危险级,火灾种类为A类火灾，配置基准为100平米/A，灭火器设置点为1处，"
        "每处灭火级别为.5A，选用4kg磷酸铵盐干粉灭火器2具，实际配置级别为4A，共需配置灭火器2具。");
    EXPECT_EQ(f.Text35.text(), "");
}

// After the calculation any changed input makes the results stale: the report asks for a new
// calculation instead of quoting the new area beside the counts for the old one.
TEST_F(ExtinguisherWindow, ReportOfChangedInputsAsksForANewCalculation) {
    // Each entry changes exactly one input after a calculation.
    const std::pair<const char*, std::function<void(Form5&)>> changes[] = {
        {"area", [](Form5& f) { retype(f.Text1, "3000"); }},
        {"set points", [](Form5& f) { retype(f.Text5, "2"); }},
        {"extinguisher", [](Form5& f) { pick(f.Combo1, 4); }},
        {"fire class", [](Form5& f) { click(f.Option2); }},
        {"hazard level", [](Form5& f) { click(f.Option5); }},
        {"under ground", [](Form5& f) { click(f.Option3); }},
        {"facilities", [](Form5& f) { click(f.Option10); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Form5& f = open();
        click(f.Command1);
        dlg().messages.clear();
        change(f);
        click(f.Command2);
        // This prompt differs from the one shown when nothing has been calculated yet.
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"}));
        EXPECT_FALSE(viewerOpen());
        dlg().messages.clear();
        // A new calculation clears the stale state, and the report then quotes the changed area.
        click(f.Command1);
        dlg().messages.clear();
        click(f.Command2);
        EXPECT_TRUE(dlg().messages.empty());
        EXPECT_TRUE(viewerText().startsWith(QStringLiteral("建筑面积为") + f.Text1.text()));
        f.Command3.press();
        // Every window is destroyed, so the next change starts from a newly made window.
        forms::destroyAll();
    }
}

TEST_F(ExtinguisherWindow, InputBoxesBackButtonAndCloseBox) {
    Form5& f = open();
    // A double-click empties the box.
    doubleClick(f.Text1);
    EXPECT_EQ(f.Text1.text(), "");
    // The numeric filter drops the letter and the minus sign as they are typed.
    typeInto(f.Text1, "12a-3.5");
    EXPECT_EQ(f.Text1.text(), "123.5");
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);

    // Esc unloads the window. The unload and the return of the main window take effect only after
    // pending events run.
    pressEsc(f.Text1);
    processEvents();
    EXPECT_EQ(forms::find<Form5>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());

    Form5& again = open();
    // The reopened window is new: the typed 123.5 is gone.
    EXPECT_EQ(again.Text1.text(), "1000");
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<Form5>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
}

}  // namespace
}  // namespace fire
