// The indoor drainage stack calculator driven as a user drives it, with its table input through
// the fixture table window.

#include "drainage/form16.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "drainage/indoor_drainage_tables.h"
#include "drainage_window_test.h"
#include "platform/twips.h"
#include "supply/form17.h"

namespace drainage::testing {
namespace {

using testing_support::click;
using testing_support::doubleClick;
using testing_support::focus;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;
using testing_support::retype;
using testing_support::typeInto;

// Item texts of the material list (Combo3) and the vent list (Combo2), handed to pick and compared
// with the combo texts.
const QString kCastIron = QStringLiteral("承插排水铸铁管");
const QString kPvcu = QStringLiteral("PVC-U排水塑料管");
const QString kStackVentOnly = QStringLiteral("仅设伸顶通气立管");
const QString kDedicatedVent = QStringLiteral("设专用通气立管或主通气立管");

// The fixture opens form16 through the main window's 室内排水 item. table() gets the Form17 fixture
// table, which must already exist.
class Form16Test : public DrainageWindowTest {
  protected:
    form16& open() { return openFromMenu<form16>(mainWindow().室内排水); }
    supply::Form17& table() { return forms::get<supply::Form17>(); }

    // Collects the texts of a control array in index order for whole-column comparison.
    QStringList column(ui::ControlArray<ui::TextBox>& boxes) {
        QStringList out;
        for (int i = 0; i < boxes.size(); ++i) out << boxes[i].text();
        return out;
    }
};

TEST_F(Form16Test, OpensWithTheFirstChoices) {
    form16& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("室内排水管道水力计算  V3.00测试版"));
    EXPECT_EQ(f.Combo1.listCount(), 7);
    EXPECT_EQ(f.Combo1.listIndex(), 0);
    EXPECT_EQ(f.Combo1.text(), QStringLiteral("住宅、宾馆、医院、疗养院、幼儿园、养老院卫生间"));
    EXPECT_EQ(itemsOf(f.Combo6), QStringList({"1.5", "2.0", "2.1", "2.2", "2.3", "2.4", "2.5"}));
    EXPECT_EQ(f.Combo6.text(), "1.5");
    EXPECT_TRUE(f.Combo6.isVisible());
    EXPECT_TRUE(f.Label11.isVisible());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Option1.isEnabled());
    EXPECT_EQ(f.Combo3.text(), kCastIron);
    EXPECT_EQ(f.Combo2.text(), kStackVentOnly);
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"50", "75", "100", "150"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"1.0", "2.5", "4.5", "10.0"}));
    // The stack lists are filled on opening, but no diameter or capacity is shown until a
    // calculation.
    EXPECT_EQ(f.Combo4.text(), "");
    EXPECT_EQ(f.Combo5.text(), "");
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "0.00");
    EXPECT_EQ(f.Option2.toolTip(), QStringLiteral("双击本项输入数据"));
    // the fixture table window is created by the manual input, but not shown
    ASSERT_NE(forms::find<supply::Form17>(), nullptr);
    EXPECT_FALSE(table().visible());
}

TEST_F(Form16Test, StackTableFollowsMaterialAndVentType) {
    form16& f = open();
    pick(f.Combo2, kDedicatedVent);
    // The stack table depends on material and vent type together: cast iron with a dedicated vent
    // has three rows, and PVC-U with a dedicated vent has two.
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"75", "100", "150"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"5", "9", "25"}));
    pick(f.Combo3, kPvcu);
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"110", "160"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"10.0", "28.0"}));
    pick(f.Combo2, kStackVentOnly);
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"50", "75", "90", "110", "160"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"1.2", "3.0", "3.8", "5.4", "12.0"}));
    // the other order of picks gives the same table
    pick(f.Combo3, kCastIron);
    pick(f.Combo2, kDedicatedVent);
    pick(f.Combo3, kPvcu);
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"110", "160"}));

    // a new table empties the shown result
    typeInto(f.Text1, "9");
    click(f.Command1);
    ASSERT_FALSE(f.Combo4.text().isEmpty());
    pick(f.Combo3, kCastIron);
    EXPECT_EQ(f.Combo4.text(), "");
    EXPECT_EQ(f.Combo5.text(), "");
}

TEST_F(Form16Test, BuildingTypeSetsAlphaAndInputMode) {
    form16& f = open();
    pick(f.Combo1, 1);
    // Type 1 offers alpha starting at 2.0. The user may still pick another value, as 2.5 shows.
    EXPECT_EQ(f.Combo6.text(), "2.0");
    EXPECT_TRUE(f.Combo6.isVisible());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(table().visible());
    pick(f.Combo6, "2.5");
    EXPECT_EQ(f.Combo6.text(), "2.5");

    pick(f.Combo1, 4);
    // Type 4 hides alpha, forces table input by disabling Option1, and shows the fixture table at
    // once.
    EXPECT_FALSE(f.Combo6.isVisible());
    EXPECT_FALSE(f.Label11.isVisible());
    EXPECT_TRUE(f.Option2.value());
    EXPECT_FALSE(f.Option1.isEnabled());
    EXPECT_TRUE(table().visible());

    // Returning to type 0 re-enables manual input and resets alpha to 1.5.
    pick(f.Combo1, 0);
    EXPECT_TRUE(f.Option1.isEnabled());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(f.Combo6.text(), "1.5");
}

TEST_F(Form16Test, EveryBuildingTypeChangeResetsTheEquivalents) {
    form16& f = open();
    retype(f.Text1, "12");
    retype(f.Text2, "1.5");
    pick(f.Combo1, 1);
    // A type change resets Np to "0" but leaves qmax as typed.
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "1.5");
}

// Worked examples: inputs typed (Np, qmax), the table chosen, calculate; Text3 and the stack shown.
TEST_F(Form16Test, CalculationExamples) {
    struct Case {
        const char* what;
        int type;
        QString alpha, np, qmax, material, vent;
        QString flow, diameter, capacity;
        bool tooLarge;
    };
    // For type 0 with alpha 1.5, Np=9 and qmax=1.5: 0.12×1.5×√9=0.54, plus 1.5, gives 2.04. Cast
    // iron with a stack vent only fits 2.04 in 75 (2.5), but qmax above 1 counts as a WC and
    // raises the stack to 100. In the concentrated-use rows the flow is a third of Np where that
    // exceeds qmax (2→.67, 7.5→2.5) and qmax otherwise. A flow equal to a row's capacity moves to
    // the next row.
    const Case cases[] = {
        {"square root, WC raises to 100", 0, "1.5", "9", "1.5", kCastIron, kStackVentOnly, "2.04", "100",
         "4.5", false},
        {"capped by the fixture sum", 0, "1.5", "0.25", "0", kCastIron, kStackVentOnly, "0.0825", "50", "1.0",
         false},
        {"concentrated use", 2, "", "2", "0.33", kCastIron, kStackVentOnly, ".67", "50", "1.0", false},
        {"qmax copied unchanged", 0, "1.5", "1", "1.50", kCastIron, kStackVentOnly, "1.50", "100", "4.5",
         false},
        {"equal capacity is not enough", 2, "", "7.5", "0", kCastIron, kStackVentOnly, "2.5", "100", "4.5",
         false},
        {"too large", 2, "", "37.5", "0", kPvcu, kStackVentOnly, "12.5", "160", "12.0", true},
        {"qmax 1 is no WC", 2, "", "0.3", "1", kCastIron, kStackVentOnly, "1", "75", "2.5", false},
        {"qmax 1.01 is a WC", 2, "", "0.3", "1.01", kCastIron, kStackVentOnly, "1.01", "100", "4.5", false},
        {"PVC-U WC raises to 110", 2, "", "3", "1.2", kPvcu, kStackVentOnly, "1.2", "110", "5.4", false},
        {"alpha of type 1", 1, "2.0", "36", "0", kCastIron, kStackVentOnly, "1.44", "75", "2.5", false},
        {"cast iron dedicated vent, WC row 2", 0, "1.5", "4", "1.5", kCastIron, kDedicatedVent, "1.5", "150",
         "25", false},
        // no 110 mm row to raise to: both dedicated-vent PVC-U stacks already meet the WC minimum
        {"PVC-U dedicated vent keeps its row", 0, "1.5", "4", "1.5", kPvcu, kDedicatedVent, "1.5", "110",
         "10.0", false},
        {"zero flow of concentrated use", 3, "", "0", "0", kCastIron, kStackVentOnly, "0", "50", "1.0",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form16& f = open();
        pick(f.Combo1, c.type);
        if (!c.alpha.isEmpty()) pick(f.Combo6, c.alpha);
        pick(f.Combo3, c.material);
        pick(f.Combo2, c.vent);
        retype(f.Text1, c.np);
        retype(f.Text2, c.qmax);
        // Clearing first means only messages raised by this calculation are counted.
        dlg().messages.clear();
        // Enter on the form must give the same result as the calculate button.
        pressEnter(f);
        EXPECT_EQ(f.Text3.text(), c.flow);
        EXPECT_EQ(f.Combo4.text(), c.diameter);
        EXPECT_EQ(f.Combo5.text(), c.capacity);
        if (c.tooLarge) {
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("流量过大，请注意校核"));
            EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
            EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        } else {
            EXPECT_TRUE(dlg().messages.empty());
        }
        // Closing through Command2 and processing events lets the next case open a new window.
        f.Command2.press();
        processEvents();
    }
}

// The diameter and capacity boxes show the chosen row of the table; the user cannot pick another
// row by wheel, arrow keys or the drop-down, which would show a diameter with a foreign capacity.
TEST_F(Form16Test, ChosenStackCannotBeRepickedByTheUser) {
    form16& f = open();
    retype(f.Text1, "9");
    retype(f.Text2, "1.5");
    click(f.Command1);
    ASSERT_EQ(f.Combo4.text(), "100");
    for (ui::ComboBox* shown : {&f.Combo4, &f.Combo5}) {
        focus(*shown);
        // Arrow keys, PageDown and a one-notch wheel (delta -120) are all tried. The texts must
        // still be 100 and 4.5 afterwards, and every list item must be disabled.
        QTest::keyClick(shown, Qt::Key_Down);
        QTest::keyClick(shown, Qt::Key_PageDown);
        const QPoint centre = shown->rect().center();
        QWheelEvent wheel(centre, shown->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown, &wheel);
        for (int i = 0; i < shown->listCount(); ++i)
            EXPECT_FALSE(shown->model()->flags(shown->model()->index(i, 0)) & Qt::ItemIsEnabled) << i;
    }
    EXPECT_EQ(f.Combo4.text(), "100");
    EXPECT_EQ(f.Combo5.text(), "4.5");
    // a new table is not pickable either
    pick(f.Combo3, kPvcu);
    // Rebuilding the list for another material keeps its items unpickable.
    EXPECT_FALSE(f.Combo4.model()->flags(f.Combo4.model()->index(0, 0)) & Qt::ItemIsEnabled);
}

TEST_F(Form16Test, ClearKeepsTheShownStack) {
    form16& f = open();
    retype(f.Text1, "9");
    retype(f.Text2, "1.5");
    click(f.Command1);
    click(f.Command3);
    // Clear writes "0.00" into Np, unlike the "0" shown on opening, and empties the flow while the
    // stack boxes stay.
    EXPECT_EQ(f.Text1.text(), "0.00");
    EXPECT_EQ(f.Text2.text(), "0.00");
    EXPECT_EQ(f.Text3.text(), "");
    EXPECT_EQ(f.Combo4.text(), "100");
    EXPECT_EQ(f.Combo5.text(), "4.5");
}

TEST_F(Form16Test, InvalidInputIsRefused) {
    struct Case {
        QString np, qmax, prompt;
        ui::TextBox form16::*box;
    };
    const Case cases[] = {
        {"", "0", "请输入排水当量", &form16::Text1},
        {"abc", "0", "请输入排水当量", &form16::Text1},
        {"-4", "0", "请输入排水当量", &form16::Text1},
        {"9", "1.2.3", "请输入最大器具流量", &form16::Text2},
        {"9", ".", "请输入最大器具流量", &form16::Text2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        form16& f = open();
        // A valid calculation first puts a result in Text3, so the test can show that a refused
        // input leaves that result untouched.
        retype(f.Text1, "9");
        click(f.Command1);
        const QString before = f.Text3.text();
        retype(f.Text1, c.np);
        retype(f.Text2, c.qmax);
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
        // Focus goes to the box holding the bad value: Text1 for empty, non-numeric or negative
        // Np, Text2 for malformed qmax.
        EXPECT_EQ(QApplication::focusWidget(), &(f.*c.box));
        EXPECT_EQ(f.Text3.text(), before);
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form16Test, MaxFlowBoxHabits) {
    form16& f = open();
    typeInto(f.Text2, "a-1,5");
    EXPECT_EQ(f.Text2.text(), "15");  // select-all replaced "0.00"; only digits and points pass
    retype(f.Text2, "");
    focus(f.Text1);
    // An emptied qmax box becomes "0" when it loses focus.
    EXPECT_EQ(f.Text2.text(), "0");
    typeInto(f.Text1, "7");
    // Text1 ends as "7", so the "0" it held was replaced rather than appended to.
    EXPECT_EQ(f.Text1.text(), "7");
}

TEST_F(Form16Test, BackCloseAndCalculatorMenu) {
    form16& f = open();
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    // Esc and the close box both destroy the window and show the main window again; a reopened
    // window has the same caption.
    pressEsc(f);
    processEvents();
    EXPECT_EQ(forms::find<form16>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
    form16& again = open();
    EXPECT_EQ(again.caption(), QStringLiteral("室内排水管道水力计算  V3.00测试版"));
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<form16>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
}

// ---- table input ----

TEST_F(Form16Test, TableInputForDwellingsUsesTheNarrowLayout) {
    form16& f = open();
    click(f.Option2);
    supply::Form17& t = table();
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text7.text(), "1");
    // The width is checked to within one pixel in twips, because the window is sized in whole
    // pixels.
    EXPECT_NEAR(t.widthTw(), supply::Form17::kNarrowWidth, twips::kPerPixel);  // whole pixels
    EXPECT_EQ(ui::leftTw(&t.Command2), 2790);
    EXPECT_EQ(ui::leftTw(&t.Command1), 3960);
    QStringList names, equivalents;
    // The name and equivalent columns are filled from kDrainageFixtures in order, 23 rows.
    for (const DrainageFixtureRow& row : kDrainageFixtures) {
        names << QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        equivalents << QString::fromUtf8(row.equivalent.data(),
                                         static_cast<qsizetype>(row.equivalent.size()));
    }
    EXPECT_EQ(column(t.Text2), names);
    EXPECT_EQ(column(t.Text3), equivalents);
    EXPECT_EQ(column(t.Text4), QStringList({"0.33", "0.67", "1.00", "0.33", "0.10", "0.25", "1.00", "0.15",
                                            "0.15", "1.50", "1.50", "2.00", "1.50", "1.50", "0.10", "0.10",
                                            "2.50", "3.00", "0.17", "0.20", "0.10", "0.05", "0.50"}));
    EXPECT_EQ(column(t.Text5), QStringList(23, "0.00"));
    EXPECT_EQ(column(t.Text6), QStringList(23, "1.00"));
    // For dwellings the usage coefficients are fixed at 1.00 and cannot be edited; Command3,
    // Command5 and Command6 are also off.
    for (int i = 0; i < supply::Form17::kRows; ++i) EXPECT_FALSE(t.Text6[i].isEnabled()) << i;
    EXPECT_FALSE(t.Command3.isEnabled());
    EXPECT_FALSE(t.Command5.isEnabled());
    EXPECT_FALSE(t.Command6.isEnabled());
    EXPECT_EQ(t.Text8.text(), "1");
}

TEST_F(Form16Test, ConcentratedUseTypesPresetTheirUsageCoefficients) {
    struct Case {
        int type;
        std::vector<std::pair<int, QString>> differing;
    };
    const Case cases[] = {
        {3,
         {{0, "0.15"},
          {4, "0.50"},
          {5, "0.80"},
          {6, "0.50"},
          {8, "0.80"},
          {9, "0.20"},
          {10, "0.20"},
          {11, "0.20"},
          {12, "0.02"},
          {14, "0.10"},
          {21, "0.30"}}},
        {6, {{0, "0.50"}, {1, "0.70"}, {2, "0.70"}}},
        {2,
         {{0, "0.33"},
          {4, "0.50"},
          {5, "0.80"},
          {8, "0.80"},
          {9, "0.30"},
          {10, "0.30"},
          {11, "0.30"},
          {12, "0.02"},
          {14, "0.10"},
          {20, "0.33"},
          {21, "0.60"}}},
        {4,
         {{0, "0.15"},
          {4, "0.50"},
          {5, "0.50"},
          {7, "0.80"},
          {8, "0.80"},
          {9, "0.20"},
          {10, "0.20"},
          {11, "0.20"},
          {12, "0.02"},
          {14, "0.10"},
          {21, "0.30"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        form16& f = open();
        pick(f.Combo1, c.type);
        supply::Form17& t = table();
        EXPECT_TRUE(t.visible());
        // Concentrated-use types switch the table to the wide layout and move Command2 and
        // Command1 to the right.
        EXPECT_NEAR(t.widthTw(), supply::Form17::kWideWidth, twips::kPerPixel);
        EXPECT_EQ(ui::leftTw(&t.Command2), 3960);
        EXPECT_EQ(ui::leftTw(&t.Command1), 5040);
        // Every row starts at "1.00", and only the coefficients listed for the type are
        // overwritten.
        QStringList expected(23, "1.00");
        for (const auto& [row, coefficient] : c.differing) expected[row] = coefficient;
        EXPECT_EQ(column(t.Text6), expected);
        // Unlike dwellings, these coefficients are editable. Command5 stays off until Command4 has
        // calculated.
        for (int i = 0; i < supply::Form17::kRows; ++i) EXPECT_TRUE(t.Text6[i].isEnabled()) << i;
        EXPECT_FALSE(t.Command5.isEnabled());
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form16Test, ManualInputAfterTableInputClearsQuantities) {
    form16& f = open();
    click(f.Option2);
    // The table quantity, Np and qmax are set first, so switching back to manual input has values
    // to clear.
    retype(table().Text5[3], "2");
    retype(f.Text2, "1.5");
    retype(f.Text1, "8");
    click(f.Option1);
    // Np resets to "0" and qmax is kept. The table's quantities go back to 0.00 and its
    // coefficients to 1.00.
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "1.5");
    EXPECT_EQ(column(table().Text5), QStringList(23, "0.00"));
    EXPECT_EQ(column(table().Text6), QStringList(23, "1.00"));
}

// A public bath: quantities typed in the table, its results returned, then the stack sized.
TEST_F(Form16Test, TableResultsComeBackAndAreCalculated) {
    form16& f = open();
    pick(f.Combo1, 3);
    supply::Form17& t = table();
    retype(t.Text5[0], "2");  // 2 × 0.15 × 1.00
    retype(t.Text5[9], "1");  // 1 × 0.20 × 4.50
    // Command4 calculates and enables Command5, which returns the results and hides the table. The
    // row terms 0.30 and 0.90 give Np 1.2. qmax takes 1.50, the larger per-fixture flow of the two
    // used rows (0.33 and 1.50).
    click(t.Command4);
    EXPECT_TRUE(t.Command5.isEnabled());
    click(t.Command5);
    EXPECT_FALSE(t.visible());
    EXPECT_EQ(f.Text1.text(), "1.2");
    EXPECT_EQ(f.Text2.text(), "1.50");
    click(f.Command1);
    // A third of 1.2 is 0.4, below qmax 1.50, so the flow is 1.50. A qmax above 1 raises the
    // cast-iron stack to 100.
    EXPECT_EQ(f.Text3.text(), "1.50");
    EXPECT_EQ(f.Combo4.text(), "100");
    EXPECT_EQ(f.Combo5.text(), "4.5");

    // the direct return shows this window again with the sum of the rows as they stand
    doubleClick(f.Option2);
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text5[0].text(), "2");
    retype(t.Text5[1], "1");  // kitchen sink, coefficient 1.00, flow 0.67
    // The form is hidden first, so the check that Command1 shows it again means something.
    f.hide();
    // Command1 returns without Command4: Np rises from 1.2 to 3.2 with the added row, and qmax
    // stays 1.50 because 0.67 is smaller.
    click(t.Command1);
    EXPECT_FALSE(t.visible());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.Text1.text(), "3.2");
    EXPECT_EQ(f.Text2.text(), "1.50");
}

TEST_F(Form16Test, DoubleClickShowsTheTableUnchanged) {
    form16& f = open();
    click(f.Option2);
    supply::Form17& t = table();
    retype(t.Text5[5], "3");
    // Command9 hides the table without clearing it, so the quantity 3 is still there when the
    // table is shown again.
    click(t.Command9);
    ASSERT_FALSE(t.visible());
    doubleClick(f.Option2);
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text5[5].text(), "3");
}

}  // namespace
}  // namespace drainage::testing
