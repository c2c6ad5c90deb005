// Kelvora V2's outdoor drainage calculator: its lists that show what is still to choose, the suggestions
// of a size pick, the minimum-slope check, the clear button and the typed texts the calculation refuses.
#include "edition2/drainage_windows.h"

#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"
#include "supply/form17.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

class Outdoor : public Edition2Test {
  protected:
    Form0& main = started();
    drainage::Form1& f = openFromMenu<drainage::Form1>(&Form0::室外排水);
    edition2::Form1& e2 = dynamic_cast<edition2::Form1&>(f);

    QStringList boxes() const { return {f.Combo1.text(), f.Combo2.text(), f.Combo3.text()}; }
    void calculate() {
        dlg().messages.clear();
        click(f.Command1);
    }
    QString lastPrompt() { return dlg().messages.empty() ? QString() : dlg().messages.back().prompt; }
};

TEST_F(Outdoor, OpensWithPromptsAndNothingChosen) {
    EXPECT_EQ(f.caption(), "排水管道水力计算");
    EXPECT_EQ(boxes(), QStringList({"请选择管径", "请选择坡度", "请选择坡充满度"}));
    EXPECT_FALSE(f.Combo1.pickOnly());
    const QStringList sizes = itemsOf(f.Combo1);
    EXPECT_EQ(sizes.size(), 33);
    EXPECT_EQ(QStringList({sizes.first(), sizes.last()}), QStringList({"200", "3000"}));
    QStringList slopes = itemsOf(f.Combo2);
    EXPECT_EQ(slopes.size(), 129);
    EXPECT_EQ(slopes.indexOf("10.0"), slopes.indexOf("9.9") + 1);
    EXPECT_EQ(slopes.removeDuplicates(), 0);
    EXPECT_FALSE(f.Combo3.isEnabled());
    EXPECT_EQ(itemsOf(f.Combo3).size(), 19);
    EXPECT_EQ(QStringList({itemsOf(f.Combo3).first(), itemsOf(f.Combo3).last()}), QStringList({"0.1", "1"}));
    EXPECT_EQ(f.Text11.text(), "0");
    EXPECT_TRUE(f.Check1.isHidden());
    EXPECT_TRUE(f.Command4.isHidden());
    EXPECT_EQ(e2.Label15.caption(), "PVC-U排水管");
    calculate();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "请选择管径");
    EXPECT_EQ(dlg().messages[0].title, "确认数据完整性");
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text()}), QStringList({"", ""}));
}

TEST_F(Outdoor, ListsByMaterialAndFlowMode) {
    struct Case {
        ui::OptionButton drainage::Form1::*material;
        bool partial;
        int sizes, ratios, slopes;
        QStringList firstSlopes;
        const char* lastSlope;
    };
    const Case cases[] = {
        {&drainage::Form1::Option4, true, 41, 19, 133, {"0.5", "0.6"}, "160"},
        {&drainage::Form1::Option3, true, 18, 19, 133, {"0.5", "0.6"}, "160"},
        {&drainage::Form1::Option6, true, 7, 11, 18, {"5", "6", "7"}, "80"},
        {&drainage::Form1::Option7, true, 7, 11, 24, {"1", "1.5", "2", "3"}, "60"},
        {&drainage::Form1::Option3, false, 18, 19, 129, {"0.6", "0.7"}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.sizes) + (c.partial ? " partial" : " full"));
        click(f.*c.material);
        // A flow mode's lists are rebuilt when it becomes selected.
        click(c.partial ? f.Option1 : f.Option2);
        click(c.partial ? f.Option2 : f.Option1);
        EXPECT_EQ(f.Combo1.listCount(), c.sizes);
        EXPECT_EQ(f.Combo3.listCount(), c.ratios);
        const QStringList slopes = itemsOf(f.Combo2);
        EXPECT_EQ(slopes.size(), c.slopes);
        EXPECT_EQ(slopes.mid(0, c.firstSlopes.size()), c.firstSlopes);
        EXPECT_EQ(slopes.last(), c.lastSlope);
        EXPECT_EQ(boxes(),
                  QStringList({"请选择管径", "请选择坡度", c.partial ? "请选择充满度" : "请选择坡充满度"}));
        EXPECT_EQ(f.Combo3.isEnabled(), c.partial);
    }
    // HDPE chosen while full flow is selected: the size list stays empty until a flow mode runs.
    click(f.Option4);
    click(f.Option1);
    click(f.Option3);
    EXPECT_EQ(f.Combo1.listCount(), 0);
    EXPECT_EQ(f.Combo1.text(), "请选择管径");
}

TEST_F(Outdoor, SizePicksSuggestSlopeAndRatio) {
    struct Case {
        ui::OptionButton drainage::Form1::*material;
        const char* size;
        const char* slope;
        const char* ratio;
    };
    const Case cases[] = {
        {&drainage::Form1::Option4, "600", "2.0", "0.7"},
        {&drainage::Form1::Option6, "75", "15", "0.5"},
        {&drainage::Form1::Option6, "125", "10", "0.5"},
        {&drainage::Form1::Option6, "150", "8", "0.6"},
        {&drainage::Form1::Option6, "250", "4.0", "请选择充满度"},
        {&drainage::Form1::Option7, "50", "7", "0.5"},
        {&drainage::Form1::Option7, "90", "4", "0.5"},
        {&drainage::Form1::Option7, "160", "8", "0.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each case starts from a fresh material choice.
        click(c.material == &drainage::Form1::Option4 ? f.Option3 : f.Option4);
        click(f.*c.material);
        if (!f.Option2.value()) click(f.Option2);
        pick(f.Combo1, c.size);
        EXPECT_EQ(boxes(), QStringList({c.size, c.slope, c.ratio}));
        EXPECT_EQ(f.Text5.text(), c.slope);
    }
    // A suggested ratio is a key of the section table: the calculation finds it.
    click(f.Option4);
    click(f.Option2);
    pick(f.Combo1, "600");
    calculate();
    EXPECT_TRUE(dlg().messages.empty()) << lastPrompt().toStdString();
    EXPECT_FALSE(f.Text1.text().isEmpty());
    EXPECT_FALSE(f.Text2.text().isEmpty());
    // Cast iron at 250 mm suggests no ratio: the calculation asks for one.
    click(f.Option6);
    pick(f.Combo1, "250");
    calculate();
    EXPECT_EQ(lastPrompt(), "请选择充满度");
    EXPECT_EQ(dlg().messages.back().title, "确认数据正确性");
}

TEST_F(Outdoor, MinimumSlopeCheck) {
    struct Case {
        const char* size;
        const char* slope;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {"300", "2.5", "您所选择的坡度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。"},
        {"300", "3.0", ""},
        {"350", "2.0", "您所选择的坡度度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。"},
        {"450", "0.6", ""},
        {"200", "3.9", "您所选择的坡度小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。"},
    };
    // Before any size was picked from the list there is nothing to check against.
    retypeList(f.Combo1, "300");
    dlg().messages.clear();
    pick(f.Combo2, "0.6");
    EXPECT_TRUE(dlg().messages.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.slope);
        pick(f.Combo1, c.size);
        dlg().messages.clear();
        pick(f.Combo2, c.slope);
        EXPECT_EQ(lastPrompt(), QString::fromUtf8(c.warning));
        if (!dlg().messages.empty()) EXPECT_EQ(dlg().messages.back().title, "确认数据正确性");
        EXPECT_EQ(f.Combo2.text(), c.slope);
    }
}

TEST_F(Outdoor, ClearAndTypedTexts) {
    click(f.Option4);
    click(f.Option2);
    pick(f.Combo1, "600");
    calculate();
    ASSERT_FALSE(f.Text1.text().isEmpty());
    // A typed ratio in the old form is no key: refused, and the earlier section data are not reused.
    retypeList(f.Combo3, "0.70");
    calculate();
    EXPECT_EQ(lastPrompt(), "请选择充满度");
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text()}), QStringList({"", ""}));
    retypeList(f.Combo3, "0.7");
    retypeList(f.Combo1, "612");
    calculate();
    EXPECT_EQ(lastPrompt(), "请选择管径");
    retypeList(f.Combo1, "600");
    retypeList(f.Combo2, "abc");
    calculate();
    EXPECT_EQ(lastPrompt(), "请选择坡度");
    retypeList(f.Combo2, "2.0");
    calculate();
    EXPECT_TRUE(dlg().messages.empty());

    // The clear button, reached with Tab below the visible area.
    e2.Command3.setFocus();
    pressEnter(e2.Command3);
    EXPECT_EQ(boxes(), QStringList({"请选择管径", "请选择坡度", "请选择充满度"}));
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text(), f.Text11.text()}), QStringList({"", "", "0"}));
    EXPECT_EQ(f.Combo1.listCount(), 41);
    EXPECT_TRUE(f.Option2.value());
}

TEST_F(Outdoor, TipAndBack) {
    f.提示->trigger();
    EXPECT_EQ(lastPrompt(), "请先选定管材，然后选择水流形式：满流或非满流，再选择管材等。");
    pressEsc(f.Combo1);
    processEvents();
    EXPECT_EQ(forms::find<drainage::Form1>(), nullptr);
    EXPECT_TRUE(main.isMinimized());
}

// Kelvora V2 has no drainage channel calculator: its button is hidden, and pressing it anyway opens no
// Kelvora V3 window.
TEST_F(Outdoor, DrainageChannelButtonLeadsNowhere) {
    EXPECT_TRUE(f.Command4.isHidden());
    dlg().messages.clear();
    f.Command4.Click();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(lastPrompt(), "该功能尚未完成，暂不可用，敬请期待。");
    EXPECT_FALSE(f.isHidden());
    EXPECT_EQ(forms::find(QStringLiteral("Form30")), nullptr);
}

}  // namespace
}  // namespace edition2::testing

namespace edition2::testing {
namespace {
using namespace testing_support;

class Indoor : public Edition2Test {
  protected:
    Form0& main = started();
    drainage::form16& f = openFromMenu<drainage::form16>(&Form0::室内排水);

    void calculate() {
        dlg().messages.clear();
        focus(f.Text1);
        pressEnter(f);
    }
    QStringList stack() const { return {f.Combo4.text(), f.Combo5.text()}; }
};

TEST_F(Indoor, OpensWithoutAlphaAndWithThe125Stacks) {
    EXPECT_NE(dynamic_cast<edition2::form16*>(&f), nullptr);
    EXPECT_EQ(f.caption(), "室内排水管道水力计算");
    EXPECT_TRUE(f.Combo6.isHidden());
    EXPECT_EQ(f.Command3.caption(), "清 零");
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"50", "75", "100", "125", "150"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"1.0", "2.5", "4.5", "7.0", "10.0"}));
    // Either order of material and vent type gives the same lists.
    pick(f.Combo3, 1);
    pick(f.Combo2, 1);
    const QStringList materialFirst = itemsOf(f.Combo4) + itemsOf(f.Combo5);
    pick(f.Combo3, 0);
    pick(f.Combo2, 0);
    pick(f.Combo2, 1);
    pick(f.Combo3, 1);
    EXPECT_EQ(itemsOf(f.Combo4) + itemsOf(f.Combo5), materialFirst);
    EXPECT_EQ(materialFirst, QStringList({"110", "125", "160", "10.0", "16.0", "28.0"}));
    pick(f.Combo3, 0);
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"75", "100", "125", "150"}));
}

TEST_F(Indoor, WorkedExamples) {
    struct Case {
        int type, material, vent;
        const char *np, *qmax;
        QStringList flowAndStack;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, 0, "100", "1.5", {"3.3", "100", "4.5"}, ""},
        {0, 1, 0, "100", "1.5", {"3.3", "110", "5.4"}, ""},
        {1, 0, 0, "4", "0.5", {"1.1", "75", "2.5"}, ""},
        {0, 0, 0, "0", "1.5", {"1.5", "100", "4.5"}, ""},
        {0, 0, 0, "625", "0", {"4.5", "125", "7.0"}, ""},
        {0, 0, 1, "0", "1.5", {"1.5", "125", "14"}, ""},
        {0, 1, 1, "0", "30", {"30", "160", "28.0"}, "流量过大，请注意校核"},
        // PVC-U with a dedicated vent stack has no entry at the rule's position: the chosen one stays.
        {0, 1, 1, "0", "1.5", {"1.5", "110", "10.0"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.np) + " " + c.qmax);
        pick(f.Combo1, c.type);
        pick(f.Combo3, c.material);
        pick(f.Combo2, c.vent);
        retype(f.Text1, c.np);
        retype(f.Text2, c.qmax);
        calculate();
        EXPECT_EQ(QStringList({f.Text3.text()}) + stack(), c.flowAndStack);
        EXPECT_EQ(dlg().messages.empty() ? QString() : dlg().messages[0].prompt,
                  QString::fromUtf8(c.message));
    }
}

TEST_F(Indoor, ConcentratedUseSumsTheTableRows) {
    supply::Form17& table = forms::get<supply::Form17>();
    pick(f.Combo1, 2);
    EXPECT_FALSE(f.Option1.isEnabled());
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.Text7.text(), "1");
    EXPECT_NEAR(table.widthTw(), 6170, 15);
    EXPECT_TRUE(table.Text6[0].isEnabled());
    EXPECT_EQ(QStringList({table.Text2[4].text(), table.Text3[4].text(), table.Text4[4].text(),
                           table.Text6[4].text(), table.Text6[8].text(), table.Text6[1].text()}),
              QStringList({"洗手盆", "0.3", "0.10", "0.50", "0.12", "1.00"}));
    // All quantities 0: q is qmax.
    click(table.Command1);
    calculate();
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text(), f.Text3.text()}), QStringList({"0", "0", "0"}));
    // Two high-tank WCs and ten basins: 0.86, raised to the largest fixture flow 1.50.
    pick(f.Combo1, 3);
    pick(f.Combo1, 2);
    retype(table.Text5[8], "2");
    retype(table.Text5[4], "10");
    click(table.Command1);
    calculate();
    EXPECT_EQ(QStringList({f.Text2.text(), f.Text3.text()}), QStringList({"1.50", "1.50"}));
    retype(f.Text2, "0");
    calculate();
    EXPECT_EQ(f.Text3.text(), "0.86");
    // The coefficients of the other types.
    pick(f.Combo1, 3);
    EXPECT_EQ(table.Text6[6].text(), "0.50");
    pick(f.Combo1, 4);
    EXPECT_EQ(QStringList({table.Text6[7].text(), table.Text6[5].text()}), QStringList({"0.80", "0.50"}));
    // Back to a square-root type: manual input, the table keeps its names with its quantities reset.
    pick(f.Combo1, 0);
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(QStringList({table.Text2[4].text(), table.Text5[8].text(), table.Text6[7].text()}),
              QStringList({"洗手盆", "0.00", "1.00"}));
}

TEST_F(Indoor, RefusesEquivalentsThatAreNoNumberOfAtLeastZero) {
    for (const char* np : {"abc", "", "-4"}) {
        SCOPED_TRACE(np);
        f.Text3.setText("");
        paste(f.Text1, QString::fromUtf8(np));
        calculate();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, "请输入排水当量");
        EXPECT_EQ(f.Text3.text(), "");
        EXPECT_TRUE(f.Text1.hasFocus());
    }
}

// Closing the calculator during its table input closes the table too: a later 返回(&R) cannot write into
// the calculator opened afresh.
TEST_F(Indoor, TableInputEndsWithTheWindow) {
    pick(f.Combo1, 2);
    ASSERT_TRUE(forms::get<supply::Form17>().isVisible());
    pressEsc(f.Text1);
    processEvents();
    EXPECT_EQ(forms::find<drainage::form16>(), nullptr);
    EXPECT_EQ(forms::find<supply::Form17>(), nullptr);
    EXPECT_TRUE(main.isMinimized());
    drainage::form16& again = openFromMenu<drainage::form16>(&Form0::室内排水);
    EXPECT_FALSE(forms::get<supply::Form17>().isVisible());
    EXPECT_EQ(again.Text1.text(), "0");
}

}  // namespace
}  // namespace edition2::testing
