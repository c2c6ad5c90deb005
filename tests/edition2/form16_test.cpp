// Kelvora V2's indoor drainage calculator: no α list, the fixed square-root factors, the 125 mm stacks, the
// table sum of the concentrated-use buildings and the table input that ends with the window.
#include "edition2/form16.h"

#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"
#include "supply/form17.h"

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

// A table sum too large to calculate with is refused like Np, and nothing is written.
TEST_F(Indoor, TableSumTooLargeIsRefused) {
    supply::Form17& table = forms::get<supply::Form17>();
    pick(f.Combo1, 2);
    // 10^308 trough latrines of 2.50 L/s at the coefficient 1.00 run past the largest number.
    table.Text5[15].setText(QString(308, QLatin1Char('9')));
    f.Text3.setText("before");
    calculate();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "请输入排水当量");
    EXPECT_EQ(f.Text3.text(), "before");
    EXPECT_TRUE(f.Text1.hasFocus());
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
