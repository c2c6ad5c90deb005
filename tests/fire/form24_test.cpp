// The gas suppression calculator as a user drives it.
#include "fire/form24.h"

#include <functional>

#include "extinguishing_window_test.h"

namespace fire {
namespace {
using namespace testing_support;

// Results are the specific volume, the design quantity and the total quantity.
class GasWindow : public testing::ExtinguishingWindowTest {
  protected:
    form24& open() { return openFromMenu<form24>(&app::Form0::气体灭火); }
    static QStringList results(form24& f) { return {f.Text3.text(), f.Text4.text(), f.Text5.text()}; }
};

// Both combos hold 31 entries in the same order. The hidden Combo2 carries the concentration for
// the zone at the same index, as entry 27 shows. The first zone sets 10, and the focus starts in
// the volume box.
TEST_F(GasWindow, OpensFromTheMainMenuWithTheFirstZoneType) {
    form24& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "七氟丙烷气体灭火设计计算  V3.00测试版");
    EXPECT_EQ(f.Combo1.listCount(), 31);
    EXPECT_EQ(f.Combo2.listCount(), 31);
    EXPECT_FALSE(f.Combo2.isVisible());
    EXPECT_EQ(f.Combo1.text(), "图书、档案、票据和文物资料库等");
    EXPECT_EQ(f.Combo1.list(27), "2 号柴油");
    EXPECT_EQ(f.Combo2.list(27), "8.71");
    EXPECT_EQ(f.Text2.text(), "10");
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text6.text(), f.Text7.text()}), QStringList({"0", "5", "1"}));
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
    EXPECT_FALSE(f.Text3.isEnabled());
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
}

// Each pick copies its concentration into Text2, but typing 8 afterwards wins. At 20 °C that gives
// 100 / 0.13716 × 8 / 92 = 63.3979.
TEST_F(GasWindow, ZonePicksPresetTheConcentrationAndTypingOverridesIt) {
    form24& f = open();
    const std::pair<const char*, const char*> picks[] = {{"甲醇", "12.87"},
                                                         {"硝基甲烷", "13.13"},
                                                         {"汽油(无铅,7.8%乙醇)", "8.45"},
                                                         {"变压器油", "8.97"},
                                                         {"通讯机房和电子计算机房等", "8"}};
    for (const auto& [zone, concentration] : picks) {
        pick(f.Combo1, QString::fromUtf8(zone));
        EXPECT_EQ(f.Text2.text(), concentration) << zone;
    }
    retype(f.Text2, "8");
    retype(f.Text1, "100");
    retype(f.Text6, "20");
    click(f.Command1);
    EXPECT_EQ(results(f), QStringList({"0.13716", "63.3979", "64.0319"}));
}

TEST_F(GasWindow, WorkedExamples) {
    struct Case {
        const char* volume;
        const char* concentration;
        const char* temperature;
        const char* margin;
        QStringList expected;
    };
    // Zero volume or zero concentration gives quantities of 0.0000 without a message. At −20 °C
    // the specific volume is 0.11664.
    const Case cases[] = {
        {"0", "10", "5", "1", {"0.129465", "0.0000", "0.0000"}},
        {"100", "8", "20", "1", {"0.13716", "63.3979", "64.0319"}},
        {"500", "9", "5", "5", {"0.129465", "381.9608", "401.0588"}},
        {"100", "0", "-20", "0", {"0.11664", "0.0000", "0.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        form24& f = open();
        retype(f.Text1, QString::fromUtf8(c.volume));
        retype(f.Text2, QString::fromUtf8(c.concentration));
        retype(f.Text6, QString::fromUtf8(c.temperature));
        retype(f.Text7, QString::fromUtf8(c.margin));
        pressEnter(f.Text7);
        EXPECT_EQ(results(f), c.expected);
        EXPECT_TRUE(dlg().messages.empty());
        f.Command2.press();
    }
}

// Every case starts from a valid run with volume 500 and the defaults: 500 / 0.129465 × 10 / 90 =
// 429.1164. A concentration of 100 or more, where 100 − C is zero or negative, gets its own
// message. −247.4 °C is refused by the −100 to 200 range before the specific volume could reach
// zero.
TEST_F(GasWindow, RefusesInputsItCannotCalculateWith) {
    const std::tuple<ui::TextBox form24::*, const char*, const char*> cases[] = {
        {&form24::Text2, "100", "灭火浓度应小于100%！"},
        {&form24::Text2, "120", "灭火浓度应小于100%！"},
        {&form24::Text2, "", "请输入灭火浓度！"},
        {&form24::Text2, "-5", "请输入灭火浓度！"},
        {&form24::Text1, "abc", "请输入防护区容积！"},
        {&form24::Text1, "-1", "请输入防护区容积！"},
        {&form24::Text1, "1.7e308", "防护区容积应在0～1000000m³之间！"},
        {&form24::Text6, "", "请输入环境温度！"},
        {&form24::Text6, "-247.4", "环境温度应在-100～200℃之间！"},
        {&form24::Text6, "-300", "环境温度应在-100～200℃之间！"},
        {&form24::Text7, "1.2.3", "请输入管网余量！"},
        {&form24::Text7, "1e308", "管网余量应在0～100%之间！"},
    };
    for (const auto& [box, text, prompt] : cases) {
        SCOPED_TRACE(text);
        form24& f = open();
        retype(f.Text1, "500");
        click(f.Command1);
        const QStringList before = results(f);
        ASSERT_EQ(before[1], "429.1164");
        focus(f.*box);
        (f.*box).setText(QString::fromUtf8(text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(results(f), before);
        expectRefocused(f.*box);
        dlg().messages.clear();
        f.Command2.press();
    }
}

// 200 m³ with the 12.87% 甲醇 preset gives 200 / 0.129465 × 12.87 / 87.13 = 228.1857 kg. The
// sentence quotes the result boxes as they are shown.
TEST_F(GasWindow, ReportSendsTheSentenceOnlyAfterACalculation) {
    form24& f = open();
    click(f.Command3);
    EXPECT_EQ(prompts(), QStringList({"还没有计算结果，请先点击“计算”。"}));
    EXPECT_FALSE(viewerOpen());

    pick(f.Combo1, "甲醇");
    retype(f.Text1, "200");
    click(f.Command1);
    click(f.Command3);
    EXPECT_EQ(viewerText(),
              "防护区类型：甲醇，灭火浓度：12.87%，防护区容积：200m3，环境温度：5℃，管网余量：1%，"
              "设计用量：" +
                  f.Text4.text() + "kg，总用量：" + f.Text5.text() + "kg。");
    EXPECT_EQ(f.Text4.text(), "228.1857");
    EXPECT_TRUE(f.isVisible());
}

// After the calculation any changed input makes the results stale: the report asks for a new
// calculation. The quantities themselves take no typing.
TEST_F(GasWindow, ReportOfChangedInputsAsksForANewCalculation) {
    // The zone change picks by index 2 rather than by text. Every change makes the report ask for
    // a new calculation until Command1 is clicked again.
    const std::pair<const char*, std::function<void(form24&)>> changes[] = {
        {"zone type", [](form24& f) { pick(f.Combo1, 2); }},
        {"concentration", [](form24& f) { retype(f.Text2, "9"); }},
        {"volume", [](form24& f) { retype(f.Text1, "300"); }},
        {"temperature", [](form24& f) { retype(f.Text6, "20"); }},
        {"margin", [](form24& f) { retype(f.Text7, "5"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        form24& f = open();
        retype(f.Text1, "200");
        click(f.Command1);
        // The quantity boxes are locked, so they are not among the changes.
        EXPECT_TRUE(f.Text4.locked());
        EXPECT_TRUE(f.Text5.locked());
        change(f);
        click(f.Command3);
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"}));
        EXPECT_FALSE(viewerOpen());
        click(f.Command1);
        click(f.Command3);
        EXPECT_TRUE(viewerText().endsWith(QStringLiteral("总用量：") + f.Text5.text() + "kg。"));
        dlg().messages.clear();
        f.Command2.press();
        forms::destroyAll();
    }
}

// Esc unloads this window, so the typed volume is lost and the next opening shows 0.
TEST_F(GasWindow, BackButtonAndCloseBoxReturnToTheMainWindow) {
    form24& f = open();
    retype(f.Text1, "300");
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    pressEsc(f.Text1);
    processEvents();
    EXPECT_EQ(forms::find<form24>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
    form24& again = open();
    EXPECT_EQ(again.Text1.text(), "0");
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<form24>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
}

}  // namespace
}  // namespace fire
