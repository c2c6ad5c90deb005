// The fire hydrant calculator as a user drives it.
#include "fire/form11.h"

#include <functional>

#include "extinguishing_window_test.h"

namespace fire {
namespace {
using namespace testing_support;
using testing::itemsOf;

// Opening goes through the main window's menu item, the same path a user takes.
class HydrantWindow : public testing::ExtinguishingWindowTest {
  protected:
    Form11& open() { return openFromMenu<Form11>(&app::Form0::消火栓); }
    // Nozzle pressure, hose loss, outlet pressure, flow.
    static QStringList results(Form11& f) {
        return {f.Text10.text(), f.Text11.text(), f.Text1.text(), f.Text2.text()};
    }
};

// On opening only the nozzle pressure is filled in, from the default 10 m column and 19 mm nozzle.
// The jet coefficient 1.198 sits in a hidden box, B is locked and the hose resistance box is
// disabled.
TEST_F(HydrantWindow, OpensFromTheMainMenuWithTheNozzlePressureOfTheDesignColumn) {
    Form11& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "消火栓水力计算  V3.00测试版");
    EXPECT_EQ(itemsOf(f.Combo1), QStringList({"9", "13", "16", "19", "22", "25"}));
    EXPECT_EQ(itemsOf(f.Combo2), QStringList({"50", "65"}));
    EXPECT_EQ(itemsOf(f.Combo3), QStringList({"衬胶水带", "麻织水带"}));
    EXPECT_EQ(f.Combo1.text(), "19");
    EXPECT_EQ(f.Combo2.text(), "65");
    EXPECT_EQ(f.Combo3.text(), "衬胶水带");
    EXPECT_EQ(f.Text3.text(), "0.1577");
    EXPECT_EQ(f.Text6.text(), "0.0172");
    EXPECT_EQ(f.Text4.text(), "10");
    EXPECT_EQ(f.Text5.text(), "25");
    EXPECT_EQ(f.Text13.text(), "2");
    EXPECT_EQ(results(f), QStringList({"0.1355", "", "", ""}));
    EXPECT_EQ(f.Text9.text(), "1.198");
    EXPECT_FALSE(f.Text7.isVisible());
    EXPECT_FALSE(f.Text9.isVisible());
    EXPECT_TRUE(f.Text3.locked());
    EXPECT_FALSE(f.Text6.isEnabled());
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command3);
}

// Enter in the last box and a click on Command1 give the same results. Command3 closes the window
// after each pass, so every pass opens it afresh.
TEST_F(HydrantWindow, CalculatesTheDesignCaseByClickAndByEnter) {
    for (bool viaEnter : {false, true}) {
        SCOPED_TRACE(viaEnter);
        Form11& f = open();
        if (viaEnter)
            pressEnter(f.Text5);
        else
            click(f.Command1);
        EXPECT_EQ(results(f), QStringList({"0.1355", "0.9188", "0.1647", "4.6225"}));
        EXPECT_EQ(f.Text9.text(), "1.198");
        EXPECT_TRUE(dlg().messages.empty());
        f.Command3.press();
    }
}

// One row per calculation: the combo texts, the typed column and length as entered, and the four
// expected result texts.
struct HydrantCase {
    const char* nozzle;
    const char* hose;
    const char* material;
    const char* column;
    const char* length;
    QStringList expected;  // Hq, hd, Hxh, q
};

// A zero column gives zero head and flow, leaving only the 2 m outlet loss, 0.02 MPa. The "0.00##"
// picture shows these zeros with two decimals.
TEST_F(HydrantWindow, OtherNozzlesAndHoses) {
    const HydrantCase cases[] = {
        {"13", "50", "麻织水带", "7", "20", {"0.0967", "1.0045", "0.1268", "1.8292"}},
        {"25", "65", "衬胶水带", "13", "25", {"0.1746", "3.5492", "0.2301", "9.0851"}},
        {"16", "50", "衬胶水带", "0", "25", {"0.00", "0.00", "0.02", "0.00"}},
    };
    for (const HydrantCase& c : cases) {
        SCOPED_TRACE(c.nozzle);
        Form11& f = open();
        pick(f.Combo1, QString::fromUtf8(c.nozzle));
        pick(f.Combo2, QString::fromUtf8(c.hose));
        pick(f.Combo3, QString::fromUtf8(c.material));
        retype(f.Text4, QString::fromUtf8(c.column));
        retype(f.Text5, QString::fromUtf8(c.length));
        click(f.Command1);
        EXPECT_EQ(results(f), c.expected);
        f.Command3.press();
    }
}

// Each diameter and material pair sets the resistance from the table. Results computed earlier
// stay on screen.
TEST_F(HydrantWindow, HoseChoiceSetsTheResistanceAndKeepsTheResults) {
    Form11& f = open();
    click(f.Command1);
    const QStringList before = results(f);
    const std::tuple<const char*, const char*, const char*> picks[] = {{"50", "麻织水带", "0.1501"},
                                                                       {"65", "麻织水带", "0.043"},
                                                                       {"50", "衬胶水带", "0.0677"},
                                                                       {"65", "衬胶水带", "0.0172"}};
    for (const auto& [hose, material, a] : picks) {
        pick(f.Combo2, QString::fromUtf8(hose));
        pick(f.Combo3, QString::fromUtf8(material));
        EXPECT_EQ(f.Text6.text(), a) << hose << material;
        EXPECT_EQ(results(f), before) << "a hose choice leaves the results standing";
    }
}

// A nozzle change clears all four results, whereas retyping the column does not.
TEST_F(HydrantWindow, NozzleChoiceSetsBAndEmptiesTheResults) {
    Form11& f = open();
    click(f.Command1);
    pick(f.Combo1, "9");
    EXPECT_EQ(f.Text3.text(), "0.0079");
    EXPECT_EQ(results(f), QStringList({"", "", "", ""}));
    pick(f.Combo1, "25");
    EXPECT_EQ(f.Text3.text(), "0.4727");
    // A column change leaves old results standing until the next calculation.
    click(f.Command1);
    const QStringList after25 = results(f);
    retype(f.Text4, "12");
    EXPECT_EQ(results(f), after25);
}

// The box is locked, so typed keys are dropped and the 2 m stays. That 2 m is counted in the
// outlet pressure of 0.1647.
TEST_F(HydrantWindow, OutletLossBoxCannotBeTypedInto) {
    Form11& f = open();
    EXPECT_TRUE(f.Text13.locked());
    typeInto(f.Text13, "5");
    EXPECT_EQ(f.Text13.text(), "2");
    click(f.Command1);
    EXPECT_EQ(f.Text1.text(), "0.1647") << "the outlet pressure always includes 2 m";
}

// Signs, exponents, letters and spaces are dropped as they are typed, so "-1e2a.5" becomes "12.5".
TEST_F(HydrantWindow, KeyFilterLetsOnlyDigitsAndPointsThrough) {
    Form11& f = open();
    retype(f.Text4, "-1e2a.5");
    EXPECT_EQ(f.Text4.text(), "12.5");
    retype(f.Text5, "3 0");
    EXPECT_EQ(f.Text5.text(), "30");
}

// A column at or beyond the limit the message names is refused: the message's "less than" holds.
TEST_F(HydrantWindow, ColumnBeyondTheNozzleIsRefusedWithItsLimit) {
    // The limit in the message is cut, not rounded, to one decimal: 25.4810 shows as 25.4 and
    // 40.0934 as 40.0. So 25.4 is refused even though it lies below the true limit. 99999 is
    // outside 0–1000 and gets the range message instead.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"9", "25.5", "充实水柱超出喷嘴直径9mm的水枪所能达到的范围，应小于25.4m！"},
        {"9", "25.44", "充实水柱超出喷嘴直径9mm的水枪所能达到的范围，应小于25.4m！"},
        {"9", "25.4", "充实水柱超出喷嘴直径9mm的水枪所能达到的范围，应小于25.4m！"},
        {"13", "31.2", "充实水柱超出喷嘴直径13mm的水枪所能达到的范围，应小于31.2m！"},
        {"19", "37.4", "充实水柱超出喷嘴直径19mm的水枪所能达到的范围，应小于37.4m！"},
        {"19", "37.5", "充实水柱超出喷嘴直径19mm的水枪所能达到的范围，应小于37.4m！"},
        {"22", "45", "充实水柱超出喷嘴直径22mm的水枪所能达到的范围，应小于40.0m！"},
        {"25", "50", "充实水柱超出喷嘴直径25mm的水枪所能达到的范围，应小于42.5m！"},
        {"25", "99999", "充实水柱应在0～1000m之间！"},
    };
    // Each case first calculates the valid default so there are results to compare. After the
    // refused click they must be unchanged, and the column box must have the focus with its text
    // selected.
    for (const auto& [nozzle, column, prompt] : cases) {
        SCOPED_TRACE(nozzle);
        Form11& f = open();
        pick(f.Combo1, QString::fromUtf8(nozzle));
        click(f.Command1);
        const QStringList before = results(f);
        ASSERT_FALSE(before[3].isEmpty());
        retype(f.Text4, QString::fromUtf8(column));
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(results(f), before);
        expectRefocused(f.Text4);
        f.Command3.press();
    }
    // Just inside the limit the nozzle still works.
    dlg().messages.clear();
    // 37.39 lies below both the shown 37.4 and the true 37.4432 limit of the 19 mm nozzle.
    Form11& f = open();
    retype(f.Text4, "37.39");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(f.Text2.text().isEmpty());
}

TEST_F(HydrantWindow, RefusesInputsItCannotCalculateWith) {
    // setText bypasses the key filter, so texts no user could type reach the parser. Text that
    // cannot be read as a non-negative number is asked for again, and so is "1e999", which
    // overflows. The finite 1.7e308 gets the range message instead.
    const std::tuple<ui::TextBox Form11::*, const char*, const char*> cases[] = {
        {&Form11::Text4, "", "请输入充实水柱！"},
        {&Form11::Text4, ".", "请输入充实水柱！"},
        {&Form11::Text4, "1.2.3", "请输入充实水柱！"},
        {&Form11::Text4, "-3", "请输入充实水柱！"},
        {&Form11::Text5, "", "请输入水带长度！"},
        {&Form11::Text5, "abc", "请输入水带长度！"},
        {&Form11::Text5, "1e999", "请输入水带长度！"},
        {&Form11::Text5, "1.7e308", "水带长度应在0～10000m之间！"},
    };
    for (const auto& [box, text, prompt] : cases) {
        SCOPED_TRACE(text);
        Form11& f = open();
        click(f.Command1);
        const QStringList before = results(f);
        focus(f.*box);
        (f.*box).setText(QString::fromUtf8(text));  // pasted past the key filter
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(results(f), before) << "nothing written from a refused input";
        expectRefocused(f.*box);
        dlg().messages.clear();
        f.Command3.press();
    }
}

// Before any calculation the report shows a prompt and opens no viewer. Switching the material
// away and back before calculating still lets the later report through.
TEST_F(HydrantWindow, ReportSendsTheSentenceOnlyAfterACalculation) {
    Form11& f = open();
    click(f.Command2);
    EXPECT_EQ(prompts(), QStringList({"还没有计算结果，请先点击“计算”。"}));
    EXPECT_FALSE(viewerOpen());

    pick(f.Combo3, "麻织水带");
    pick(f.Combo3, "衬胶水带");
    click(f.Command1);
    click(f.Command2);
    // The sentence quotes the inputs, then the flow and outlet pressure exactly as shown in the
    // result boxes.
    EXPECT_EQ(viewerText(),
              "充实水柱长度 Hm=10米,水枪喷口直径 df=19毫米,水带长度 Ld=25米,采用直径d=65毫米衬胶水带。"
              "水枪喷口的射流量 Qxh=4.6225升/秒,消火栓口所需水压 Hxh=0.1647MPa。");
    EXPECT_TRUE(f.isVisible());

    // A new nozzle empties the results: again nothing to report.
    dlg().messages.clear();
    // Picking a nozzle empties the results, so the report falls back to the no-results prompt.
    pick(f.Combo1, "16");
    click(f.Command2);
    EXPECT_EQ(prompts(), QStringList({"还没有计算结果，请先点击“计算”。"}));
}

// After the calculation any changed input makes the results stale: the report asks for a new
// calculation instead of quoting the new input beside the old flow and pressure.
TEST_F(HydrantWindow, ReportOfChangedInputsAsksForANewCalculation) {
    // After each change the report prompt differs from the one shown when nothing was ever
    // calculated.
    const std::pair<const char*, std::function<void(Form11&)>> changes[] = {
        {"Hm", [](Form11& f) { retype(f.Text4, "15"); }},
        {"hose material", [](Form11& f) { pick(f.Combo3, "麻织水带"); }},
        {"hose diameter", [](Form11& f) { pick(f.Combo2, "50"); }},
        {"hose length", [](Form11& f) { retype(f.Text5, "20"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Form11& f = open();
        click(f.Command1);
        change(f);
        click(f.Command2);
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"}));
        EXPECT_FALSE(viewerOpen());
        // Back to what was calculated, or calculated anew: the report is sent.
        click(f.Command1);
        click(f.Command2);
        EXPECT_TRUE(viewerText().contains(QStringLiteral("Qxh=") + f.Text2.text()));
        dlg().messages.clear();
        f.Command3.press();
        // All forms are destroyed between passes, so each pass works on a new window.
        forms::destroyAll();
    }
}

// The hint item shows one OK-only message about the 2 m outlet loss, and the calculator item
// yields exactly one start.
TEST_F(HydrantWindow, MenusBackButtonAndCloseBox) {
    Form11& f = open();
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              "本程序计算时考虑了消火栓栓口2m水头损失，如不需要，可在得到计算结果后手动减少2m水头。");
    EXPECT_EQ(dlg().messages[0].title, "使用提示");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);

    // Esc unloads the window rather than hiding it, so the typed 12 is lost and the next opening
    // shows 10 again.
    retype(f.Text4, "12");
    pressEsc(f.Text4);
    processEvents();
    EXPECT_EQ(forms::find<Form11>(), nullptr) << "the back button unloads the window";
    EXPECT_TRUE(mainWindow().isVisible());

    Form11& again = open();
    EXPECT_EQ(again.Text4.text(), "10") << "each opening starts from the defaults";
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<Form11>(), nullptr);
    EXPECT_TRUE(mainWindow().isVisible());
}

}  // namespace
}  // namespace fire
