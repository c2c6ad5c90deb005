// The segment calculator as a user drives it: its load, the city, material and ground type choices, the
// input habits, the menus, the way back and the mode switch.

#include "rainwater/form13.h"

#include "segment_window_test.h"
#include "stormdb/storm_cities.h"
#include "stormdb/storm_formulas.h"

namespace rainwater::testing {
namespace {

// Stands in for the rainwater calculator in the mode switch.
class SimplifiedStandIn : public ui::Form {
  public:
    static constexpr const char* kName = "form2";
    SimplifiedStandIn() : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水水力计算"), 4710, 6030) {}
    ui::Frame Frame6{client(), "Frame6", 0, 1035, 3750, 690, QStringLiteral("计算方式")};
    ui::OptionButton Option3{&Frame6, "Option3", 90, 315, 1320, 195, QStringLiteral("简化计算")};
    ui::OptionButton Option4{&Frame6, "Option4", 1800, 315, 1920, 195, QStringLiteral("精确计算")};
};

using Form13Test = SegmentWindowTest;

// Loading fills the province list from the storm database and preselects 天津市, whose city list then
// holds just that city and whose formula fills the labels.
TEST_F(Form13Test, LoadsWithItsDesignDefaults) {
    form13& f = open();
    EXPECT_EQ(f.caption(), QStringLiteral("雨水水力计算  V3.00测试版"));
    EXPECT_EQ(f.Combo6.listCount(), stormdb::kProvinceCount);
    EXPECT_EQ(f.Combo6.text(), "天津市");
    EXPECT_EQ(itemsOf(f.Combo3), QStringList{"天津市"});
    EXPECT_EQ(f.Combo3.text(), "天津市");
    EXPECT_EQ(f.Label5.caption(), "q=");
    // The selected city's intensity formula is split over three labels: Label5 the q= prefix,
    // Label6 the numerator, Label29 the denominator.
    EXPECT_EQ(f.Label6.caption(), "3833.34(1+0.85lgP)");
    EXPECT_EQ(f.Label29.caption(), "(t+17)^0.85");
    // the design's fixed "0.85" is kept but never shown: it would read as every city's exponent
    EXPECT_EQ(f.Label10.caption(), "0.85");
    EXPECT_FALSE(f.Label10.isVisibleTo(&f));
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text(), f.Text3.text(), f.Text4.text()}),
              QStringList({"2", "2.0", "10", "0.65"}));
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"屋面", "混凝土和沥青路面", "块石路面", "级配碎石路面",
                                              "干砖及碎石路面", "非铺砌地面", "公园绿地"}));
    // No ground type is picked at load, so Text4 keeps its designed 0.65 rather than a value from
    // the ground table.
    EXPECT_EQ(f.Combo4.text(), "");
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"钢筋混凝土管", "HDPE双壁波纹管"}));
    EXPECT_EQ(f.Combo5.text(), "钢筋混凝土管");
    EXPECT_EQ(itemsOf(f.Combo7), QStringList({"0.013", "0.01"}));
    EXPECT_EQ(f.Combo7.text(), "0.013");
    EXPECT_EQ(f.Combo1[0].listCount(), 33);
    EXPECT_EQ(f.Combo1[1].listCount(), 18);
    EXPECT_EQ(f.Combo1[0].list(20), "1640");
    EXPECT_FALSE(f.Combo7.isVisible());
    EXPECT_FALSE(f.Combo1[0].isVisible());
    EXPECT_TRUE(f.Option4.value());
    // Enter presses Command3, which opens the segment data window; Esc presses Command2, which the
    // back test relies on.
    EXPECT_EQ(f.defaultButton(), &f.Command3);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
    // Focus is set through the event loop, so events must be processed before the focus widget is
    // read.
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Combo6);
    QStringList menu;
    for (QAction* a : f.menuBar()->actions()) menu << a->text();
    EXPECT_EQ(menu, QStringList({"计算器", "使用提示", "检测"}));
}

// Picking province 4 refills the city list with its ten cities and selects the first, whose
// formula replaces the labels; the storm intensity service's Combo2 follows the same pick, so the
// windows share that service's state.
TEST_F(Form13Test, ProvinceCityMaterialAndGroundTypePicks) {
    form13& f = open();
    pick(f.Combo6, 4);
    EXPECT_EQ(f.Combo6.text(), "河  北");
    EXPECT_EQ(f.Combo3.listCount(), 10);
    EXPECT_EQ(f.Combo3.text(), "石家庄");
    EXPECT_EQ(QStringList({f.Label5.caption(), f.Label6.caption(), f.Label29.caption()}),
              QStringList({"q=", "1689(1+0.898lgP)", "(t+7)^0.729"}));
    EXPECT_EQ(service().Combo2.text(), "石家庄");

    // The material pick writes the roughness into the hidden Combo7, 0.01 for HDPE pipe and 0.013
    // for concrete, in both directions.
    pick(f.Combo5, "HDPE双壁波纹管");
    EXPECT_EQ(f.Combo7.text(), "0.01");
    pick(f.Combo5, "钢筋混凝土管");
    EXPECT_EQ(f.Combo7.text(), "0.013");

    // Each ground type checked here is paired with the runoff coefficient its pick writes into
    // Text4.
    const std::pair<const char*, const char*> grounds[] = {
        {"屋面", "0.9"},           {"块石路面", "0.6"},   {"级配碎石路面", "0.45"},
        {"干砖及碎石路面", "0.4"}, {"非铺砌地面", "0.3"}, {"公园绿地", "0.15"}};
    for (const auto& [ground, runoff] : grounds) {
        pick(f.Combo4, QString::fromUtf8(ground));
        EXPECT_EQ(f.Text4.text(), runoff) << ground;
    }
}

// Command3 shows the data window with the form's coefficient preset in its Text3 and the length
// box focused with its text selected; the loop shows that a second press does the same.
TEST_F(Form13Test, InputPresetsTheRunoffCoefficientAndFocusesTheLength) {
    form13& f = open();
    enter(f, {{"50", "1200", "0.65"}});
    pick(f.Combo4, "级配碎石路面");
    for (int press = 0; press < 2; ++press) {
        // Text3 is overwritten first so that the check after the press sees the preset and not a
        // leftover value.
        retype(data().Text3, "0.3");
        click(f.Command3);
        EXPECT_TRUE(data().isVisible());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(data().Text3.text(), "0.45");
        processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &data().Text1);
        EXPECT_EQ(data().Text1.selectedText(), data().Text1.text());
    }
    EXPECT_EQ(data().cell(1, 3), "0.65");  // segments entered before keep their coefficient
    // A typed coefficient wins over the ground type picked before.
    retype(f.Text4, "0.7");
    click(f.Command3);
    EXPECT_EQ(data().Text3.text(), "0.7");
}

// The filter keeps digits and points in order and drops all else: from a1-b.2,5 x. it keeps 1, .,
// 2, 5 and the last ., giving 1.25. with its second point.
TEST_F(Form13Test, ParameterBoxesTakeDigitsAndPointsAndSelectOnFocus) {
    form13& f = open();
    for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) {
        retype(*box, QStringLiteral("a1-b.2,5 x."));
        EXPECT_EQ(box->text(), "1.25.") << box->objectName().toStdString();
        // Moving focus away and back makes the focus-in handling run, which selects the whole
        // text.
        testing_support::focus(f.Combo6);
        testing_support::focus(*box);
        EXPECT_EQ(box->selectedText(), box->text());
    }
    // A double-click empties Text1 only; the other three boxes keep what they hold.
    testing_support::doubleClick(f.Text1);
    EXPECT_EQ(f.Text1.text(), "");
    for (ui::TextBox* box : {&f.Text2, &f.Text3, &f.Text4}) {
        testing_support::doubleClick(*box);
        EXPECT_EQ(box->text(), "1.25.");
    }
}

// dlg() records each message box, so the message count grows by one for each menu item that shows
// one.
TEST_F(Form13Test, MenusTipCalculatorAndSelfTest) {
    form13& f = open();
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("选择好设计参数后请点击“输入”进行各段数据输入，完成后点击“计算”。"));
    EXPECT_EQ(dlg().messages[0].title, "使用提示");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);

    f.检测->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(dlg().messages[1].prompt, "检测成功！");
    EXPECT_EQ(dlg().messages[1].title, dialogs::kAppTitle);
    EXPECT_EQ(service().Text4.text(), "2");
    EXPECT_EQ(service().Text5.text(), "5");

    // A city without a formula: only the service's own message.
    const stormdb::CityRow* missing = nullptr;
    // Any city row without a formula will do: the loop keeps the last one found, and the test
    // stops if there is none.
    for (const stormdb::CityRow& c : stormdb::cities())
        if (!stormdb::findCityFormula(c.text)) missing = &c;
    ASSERT_NE(missing, nullptr);
    pick(f.Combo6, missing->province);
    // The city text is converted with its explicit size, so exactly its stored bytes are read as
    // UTF-8.
    pick(f.Combo3, QString::fromUtf8(missing->text.data(), static_cast<qsizetype>(missing->text.size())));
    f.检测->trigger();
    ASSERT_EQ(dlg().messages.size(), 3u);
    EXPECT_EQ(dlg().messages[2].prompt, "您所在城市暴雨强度数据暂未完成！抱歉！");

    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
}

// The self-test checks the city this window shows, as its calculation computes with it, whichever city
// another rainwater window made the storm intensity service current on meanwhile.
TEST_F(Form13Test, SelfTestChecksTheCityShown) {
    const stormdb::CityRow* missing = nullptr;
    for (const stormdb::CityRow& c : stormdb::cities())
        if (!stormdb::findCityFormula(c.text)) missing = &c;
    ASSERT_NE(missing, nullptr);
    const QString missingCity =
        QString::fromUtf8(missing->text.data(), static_cast<qsizetype>(missing->text.size()));

    form13& f = open();
    pick(f.Combo6, missing->province);
    pick(f.Combo3, missingCity);
    // Another window chooses 天津市 in the service.
    service().Combo1.setListIndex(0);
    service().Combo2.setListIndex(0);
    f.检测->trigger();
    EXPECT_EQ(prompts(), QStringList({"您所在城市暴雨强度数据暂未完成！抱歉！"}));
    // The self-test puts this window's city back into the service before checking, so it fails on
    // the missing city and the service shows that city afterwards.
    EXPECT_EQ(service().Combo2.text(), missingCity);

    dlg().messages.clear();
    // The reverse case: the form shows 天津市 while the service holds the missing city, and success
    // shows the form's city was used.
    pick(f.Combo6, 0);
    service().Combo1.setListIndex(missing->province);
    service().Combo2.setText(missingCity);
    f.检测->trigger();
    EXPECT_EQ(prompts(), QStringList({"检测成功！"}));
    EXPECT_EQ(service().Combo2.text(), "天津市");
}

// "溢流口" beside the mode frame shows the gutter overflow calculator; this window stays shown. Where that
// calculator is not part of the program the user is told so.
TEST_F(Form13Test, OverflowButtonShowsTheGutterCalculatorBeside) {
    // Once an earlier test has registered the Form20 factory it stays registered, so this branch
    // runs only when none has.
    if (!forms::hasFactory(QStringLiteral("Form20"))) {  // not yet registered by an earlier test
        form13& f = open();
        EXPECT_EQ(f.Command7.caption(), "溢流口");
        EXPECT_EQ(ui::leftTw(&f.Command7), 3825);
        EXPECT_EQ(ui::topTw(&f.Command7), 1125);
        click(f.Command7);
        EXPECT_EQ(prompts(), QStringList({"该功能尚未完成，暂不可用，敬请期待。"}));
        EXPECT_TRUE(f.isVisible());
    }
    // Destroying every form and registering the simplified forms gives a fresh form13 whose
    // Command7 finds Form20, with no message.
    forms::destroyAll();
    dlg().messages.clear();
    registerSimplifiedForms();
    form13& f = open();
    click(f.Command7);
    ui::Form* overflow = forms::find(QStringLiteral("Form20"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(dlg().messages.empty());
}

// Esc and the close box both unload form13 and show the main window; reopening reloads the design
// defaults, while the data window's segments carry over.
TEST_F(Form13Test, BackAndCloseReturnToTheMainWindowAndReloadAfresh) {
    form13& f = open();
    enter(f, {{"50", "1200", "0.65"}});
    pick(f.Combo6, 4);
    retype(f.Text1, "5");
    data().hide();
    pressEsc(f);
    processEvents();
    EXPECT_EQ(forms::find<form13>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(service().Combo2.text(), "石家庄");  // the service keeps its city until the next load

    // A new load resets the province, the parameters and the service to 天津市 and the design values,
    // but the segment grid lives on.
    form13& again = open();
    EXPECT_EQ(again.Text1.text(), "2");
    EXPECT_EQ(again.Combo6.text(), "天津市");
    EXPECT_EQ(service().Combo2.text(), "天津市");
    EXPECT_EQ(data().cell(1, 1), "50");  // the segments stay

    // The main window is hidden first, so its being visible after the close shows that the close
    // brought it back.
    mainWindow().hide();
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<form13>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
}

TEST_F(Form13Test, SimplifiedModeShowsTheRainwaterCalculatorInItsPlace) {
    forms::registerForm<SimplifiedStandIn>();
    form13& f = open();
    f.move(137, 91);
    retype(f.Text1, "5");
    click(f.Option3);
    processEvents();
    auto* simplified = forms::find<SimplifiedStandIn>();
    ASSERT_NE(simplified, nullptr);
    EXPECT_TRUE(simplified->isVisible());
    EXPECT_TRUE(simplified->Option3.value());
    EXPECT_EQ(simplified->pos(), QPoint(137, 91));
    EXPECT_FALSE(f.isVisible());
    ASSERT_NE(forms::find<form13>(), nullptr);  // hidden, not unloaded

    // The way back, as the rainwater calculator's precise mode does it.
    f.Option4.setValue(true);
    f.show();
    EXPECT_EQ(f.Text1.text(), "5");
}

// With no simplified form registered, choosing Option3 gives one message, leaves the form shown
// and resets the choice to Option4.
TEST_F(Form13Test, SimplifiedModeWithoutTheRainwaterCalculatorSaysSoAndStays) {
    form13& f = open();
    click(f.Option3);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Option4.value());
    EXPECT_EQ(dlg().messages.size(), 1u);
}

}  // namespace
}  // namespace rainwater::testing
