// Kelvora V2's outdoor drainage calculator: its lists that show what is still to choose, the suggestions
// of a size pick, the minimum-slope check, the clear button and the typed texts the calculation refuses.
#include "edition2/form1.h"

#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"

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

// The filling ratio a size pick suggests for concrete and HDPE takes "0.75" from 0.9 m up (Kelvora V3 only
// above 0.9 m); full flow reads no ratio and suggests none.
TEST_F(Outdoor, SuggestedRatioAtTheBandEdges) {
    struct Case {
        ui::OptionButton drainage::Form1::*material;
        bool partial;
        const char* size;
        const char* ratio;
    };
    const Case cases[] = {
        {&drainage::Form1::Option4, true, "300", "0.55"},
        {&drainage::Form1::Option4, true, "350", "0.65"},
        {&drainage::Form1::Option4, true, "450", "0.65"},
        {&drainage::Form1::Option4, true, "500", "0.7"},
        {&drainage::Form1::Option4, true, "850", "0.7"},
        {&drainage::Form1::Option4, true, "900", "0.75"},
        {&drainage::Form1::Option4, true, "950", "0.75"},
        {&drainage::Form1::Option4, true, "1000", "0.75"},
        {&drainage::Form1::Option3, true, "300", "0.55"},
        {&drainage::Form1::Option3, true, "400", "0.65"},
        {&drainage::Form1::Option3, true, "500", "0.7"},
        {&drainage::Form1::Option3, true, "800", "0.7"},
        {&drainage::Form1::Option3, true, "900", "0.75"},
        {&drainage::Form1::Option3, true, "1000", "0.75"},
        {&drainage::Form1::Option4, false, "900", "请选择坡充满度"},
        {&drainage::Form1::Option3, false, "900", "请选择坡充满度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.partial ? " partial" : " full"));
        // A fresh material choice, then the flow mode, whose lists it rebuilds.
        click(c.material == &drainage::Form1::Option4 ? f.Option3 : f.Option4);
        click(f.*c.material);
        click(c.partial ? f.Option1 : f.Option2);
        click(c.partial ? f.Option2 : f.Option1);
        pick(f.Combo1, c.size);
        EXPECT_EQ(f.Combo3.text(), QString::fromUtf8(c.ratio));
    }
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
        if (!dlg().messages.empty()) {
            EXPECT_EQ(dlg().messages.back().title, "确认数据正确性");
        }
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
