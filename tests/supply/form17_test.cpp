// The fixture table window as its callers and the engineer use it: table input layouts, sums,
// largest flow, the three kinds of return, cumulative results and the flush-valve count.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/numtext.h"
#include "platform/textfile.h"
#include "supply_window_fixture.h"

namespace {
using namespace testing_support;
using supply::Form17;
using supply_testing::SupplyWindowTest;

// Fixture for the fixture-table tests. Each test reaches the table through table() alone, or by
// way of the indoor supply calculator as tableInputFor does, so the table has a supply caller.
class FixtureTable : public SupplyWindowTest {
  protected:
    // Indoor supply pipe calculator with the building type at position p and table input chosen.
    supply::form18& tableInputFor(int p) {
        supply::form18& f = openIndoorSupply();
        pick(f.Combo1, p);
        // Some building types already set Option2 when they are picked, as the concentrated-use
        // type in the form18 tests shows. The click is therefore made only while the option is
        // still off.
        if (!f.Option2.value()) click(f.Option2);
        return f;
    }
};

// A stand-in for the indoor drainage calculator, which this library only reaches by name.
class DrainageStandIn : public ui::Form {
  public:
    // kName is the name the table looks the drainage window up by. DrainageCallerReachedByName
    // registers this class and then finds it under form16, while
    // DrainageModeWithoutDrainageWindowOnlyHides relies on no factory for that name being
    // registered.
    static constexpr const char* kName = "form16";
    DrainageStandIn() : ui::Form(kName, "室内排水管道水力计算", 4000, 3000) {}
    ui::Frame Frame1{client(), "Frame1", 45, 45, 3800, 1500};
    // Text1 and Text2 are the boxes a drainage-mode return writes, the sum and the largest flow,
    // as DrainageCallerReachedByName reads them back.
    ui::TextBox Text1{&Frame1, "Text1", 100, 300, 1000, 300, "0.00"};
    ui::TextBox Text2{&Frame1, "Text2", 100, 700, 1000, 300, "0.00"};
};

// A table created without a caller stays on top but hidden. It holds the design-time rows 1 to 23,
// with its number and name columns locked and Text7 at 0. The three return buttons stay disabled
// until something is computed.
TEST_F(FixtureTable, LoadsOnTopWithVersionAndInitialRows) {
    Form17& t = table();
    EXPECT_TRUE(t.topMost());
    EXPECT_EQ(t.caption(), "卫生器具当量表  V3.00测试版");
    EXPECT_FALSE(t.visible());
    EXPECT_EQ(t.Text2[0].text(), "洗涤盆、污水盆");
    EXPECT_EQ(t.Text4[17].text(), "3.00");
    EXPECT_EQ(t.Text1[22].text(), "23");
    EXPECT_TRUE(t.Text1[0].locked());
    EXPECT_TRUE(t.Text2[0].locked());
    EXPECT_FALSE(t.Text4[0].isEnabled());
    EXPECT_EQ(t.Text7.text(), "0");
    EXPECT_FALSE(t.Command3.isEnabled());
    EXPECT_FALSE(t.Command5.isEnabled());
    EXPECT_FALSE(t.Command6.isEnabled());
    EXPECT_FALSE(t.Option1.value());
    EXPECT_FALSE(t.Option2.value());
}

// Type 3 gives the narrow layout, with the coefficient column fixed at 1.00 and the flush-valve
// row's equivalent at 0.50. Types 8 and 11 give the wide layout, whose coefficient column is
// editable and preset per type, with 6.00 for row 11.
TEST_F(FixtureTable, TableInputLayoutFollowsBuildingType) {
    struct Case {
        int type;
        int width, clearLeft, returnLeft;
        bool coefficientsEnabled;
        const char* flushEquivalent;
        std::map<int, const char*> coefficients;  // rows not listed are "1.00"
    };
    const Case cases[] = {
        {3, 5075, 2790, 3960, false, "0.50", {}},
        {8,
         6170,
         3960,
         5040,
         true,
         "6.00",
         {{0, "0.15"},
          {1, "0.15"},
          {2, "0.80"},
          {3, "0.80"},
          {4, "0.50"},
          {5, "0.50"},
          {10, "0.20"},
          {11, "0.02"},
          {12, "0.10"},
          {20, "0.30"}}},
        {11, 6170, 3960, 5040, true, "6.00", {{0, "0.50"}, {1, "0.70"}, {2, "0.70"}}},
    };
    for (const auto& c : cases) {
        // The cases run one after another. Rows that type 8 presets, such as row 10, must read
        // 1.00 again under type 11, so each table input resets the coefficient column and the
        // quantities.
        tableInputFor(c.type);
        Form17& t = table();
        EXPECT_TRUE(t.visible()) << c.type;
        EXPECT_EQ(t.Text7.text(), "0");
        // Widths are kept in whole pixels of 15 twips.
        EXPECT_NEAR(t.widthTw(), c.width, 14) << c.type;
        // Command2 (clear) and Command1 (direct return) move right with the width. From narrow to
        // wide they go from 2790 to 3960 and from 3960 to 5040.
        EXPECT_EQ(ui::leftTw(&t.Command2), c.clearLeft);
        EXPECT_EQ(ui::leftTw(&t.Command1), c.returnLeft);
        EXPECT_GE(ui::topTw(&t.Command1), 9315) << "the direct return stays below the visible area";
        EXPECT_EQ(t.Text2[11].text(), "自闭式冲洗阀大便器");
        EXPECT_EQ(t.Text2[1].toolTip(), "混合水嘴（单）洗涤盆、污水盆、盥洗槽")
            << "the whole name on hovering";
        // Only the flush-valve row's equivalent follows the layout. Its flow reads 1.20 in both
        // layouts, the value forced in supply modes.
        EXPECT_EQ(t.Text3[11].text(), c.flushEquivalent) << c.type;
        EXPECT_EQ(t.Text4[11].text(), "1.20") << c.type;
        EXPECT_EQ(t.Text4[1].text(), "0.14");
        for (int i = 0; i < Form17::kRows; ++i) {
            const auto it = c.coefficients.find(i);
            EXPECT_EQ(t.Text6[i].text(), it == c.coefficients.end() ? "1.00" : it->second)
                << c.type << " row " << i;
            EXPECT_EQ(t.Text6[i].isEnabled(), c.coefficientsEnabled);
            EXPECT_EQ(t.Text5[i].text(), "0.00");
        }
        EXPECT_FALSE(t.Command3.isEnabled());
        EXPECT_FALSE(t.Command5.isEnabled());
        EXPECT_FALSE(t.Command6.isEnabled());
    }
}

TEST_F(FixtureTable, TableInputForResidentialAndForNoTypeTakesDesignedLayouts) {
    supply::form18& f = openIndoorSupply();
    // Housing uses the wide layout with every coefficient at 1.00; no type at all the narrow one.
    pick(f.Combo1, 12);
    // The value is set without a click, yet the table is laid out wide, so the layout follows the
    // option's value and not only a click.
    f.Option2.setValue(true);
    EXPECT_NEAR(table().widthTw(), 6170, 14);
    EXPECT_TRUE(table().Text6[0].isEnabled());
    EXPECT_EQ(table().Text6[11].text(), "1.00");
    EXPECT_EQ(table().Text3[11].text(), "6.00");
    // Index -1 leaves Combo1 with no building type. Option2_Click is then called directly to lay
    // the table out again, and the narrow layout results.
    f.Combo1.setCurrentIndex(-1);
    f.Option2_Click();
    EXPECT_NEAR(table().widthTw(), 5075, 14);
    EXPECT_EQ(table().Text3[11].text(), "0.50");
}

TEST_F(FixtureTable, ComputedSumUsesMultiplierDirectReturnDoesNot) {
    supply::form18& f = tableInputFor(3);
    Form17& t = table();
    // Row 0's equivalent under type 3 is 1.00. Text9 is 2 × 1.00 × 3 = 6, while the direct return
    // below writes 2 × 1.00 = 2 because it ignores the multiplier. The largest flow, 0.20, is the
    // equivalent × 0.2 and is not multiplied.
    typeQuantities({{0, "2"}});
    retype(t.Text8, "3");
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "6");
    EXPECT_EQ(t.Text12.text(), "0.20");
    EXPECT_TRUE(t.Command3.isEnabled());
    EXPECT_TRUE(t.Command5.isEnabled());
    EXPECT_TRUE(t.Command6.isEnabled());
    // Enter in a quantity box is the direct return.
    focus(t.Text5[4]);
    pressEnter(t);
    EXPECT_FALSE(t.visible());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.Text1.text(), "2");
    EXPECT_EQ(f.Text2.text(), "0.20");
}

TEST_F(FixtureTable, AllZeroGivesZero) {
    supply::form18& f = tableInputFor(3);
    Form17& t = table();
    // With no quantities the sums read "0" with no decimals, and the direct return passes those
    // same zeros to the caller.
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "0");
    EXPECT_EQ(t.Text12.text(), "0");
    t.Command1.press();
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "0");
}

TEST_F(FixtureTable, LargestFlowIsComparedAsNumber) {
    tableInputFor(3);
    Form17& t = table();
    // Equivalents are editable: 60 and 15 give the flows 12.00 and 3.00.
    retype(t.Text3[0], "60");
    retype(t.Text3[1], "15");
    typeQuantities({{0, "1"}, {1, "1"}, {2, "1"}});
    click(t.Command4);
    EXPECT_EQ(t.Text4[0].text(), "12.00");
    EXPECT_EQ(t.Text4[1].text(), "3.00");
    EXPECT_EQ(t.Text12.text(), "12.00");
    EXPECT_EQ(t.Text9.text(), "75.75");
    click(t.Command3);
    EXPECT_EQ(t.Text13.text(), "12.00");
}

TEST_F(FixtureTable, FlushValveRowFlowIsForcedInSupplyModes) {
    tableInputFor(3);
    Form17& t = table();
    // Row 11's equivalent of 0.50 would give 0.50 × 0.2 = 0.10, yet its flow reads 1.20 and
    // becomes the largest. The sum still uses the equivalent: 0.50 + 0.75 = 1.25.
    typeQuantities({{11, "1"}, {2, "1"}});
    click(t.Command4);
    EXPECT_EQ(t.Text3[11].text(), "0.50");
    EXPECT_EQ(t.Text4[11].text(), "1.20");
    EXPECT_EQ(t.Text12.text(), "1.20");
    EXPECT_EQ(t.Text9.text(), "1.25");
}

TEST_F(FixtureTable, RowWithQuantityButNoFlowNeverBecomesLargest) {
    tableInputFor(3);
    Form17& t = table();
    // Row 0 has the most units but a flow of 0.00. The largest flow therefore comes from row 2,
    // 0.75 × 0.2 = 0.15.
    retype(t.Text3[0], "0");
    typeQuantities({{0, "3"}, {2, "1"}});
    click(t.Command4);
    EXPECT_EQ(t.Text4[0].text(), "0.00");
    EXPECT_EQ(t.Text12.text(), "0.15");
}

TEST_F(FixtureTable, CumulativeResultsAndFlushValveCount) {
    supply::form18& f = tableInputFor(3);
    Form17& t = table();
    // The first compute gives 2 × 0.75 + 2 × 0.50 = 2.5, which Command3 accumulates. The second
    // gives 4 × 0.75 = 3, so the second Command3 makes Text10 2.5 + 3 = 5.5 and keeps the larger
    // maximum in Text13.
    typeQuantities({{2, "2"}, {11, "2"}});
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "2.5");
    click(t.Command3);
    typeQuantities({{2, "0"}, {11, "0"}, {8, "4"}});
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "3");
    EXPECT_EQ(t.Text12.text(), "0.15");
    click(t.Command3);
    EXPECT_EQ(t.Text10.text(), "5.5");
    EXPECT_EQ(t.Text13.text(), "1.20") << "the larger of both maxima";

    // Cumulative return twice with 2 flush valves in the table.
    typeQuantities({{11, "2"}});
    click(t.Command6);
    EXPECT_FALSE(t.visible());
    EXPECT_EQ(f.Text1.text(), "5.5");
    EXPECT_EQ(f.Text2.text(), "1.20");
    EXPECT_EQ(t.Text15.text(), "2");
    EXPECT_TRUE(t.Option2.value());
    EXPECT_FALSE(t.Option1.value());
    // A double-click on the caller's Option2 shows the same table again and leaves its contents
    // unchanged.
    doubleClick(f.Option2);
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text5[11].text(), "2") << "showing again keeps the table as it was";
    click(t.Command6);
    EXPECT_EQ(t.Text15.text(), "4");

    // The current return copies the flush-valve row's quantity and marks the current kind.
    t.show();
    // Command5 writes Text9 and Text12 from the last compute, which is 3 and not a recomputed sum
    // with row 11 at 2. It copies row 11's quantity into Text14 and marks Option1.
    click(t.Command5);
    EXPECT_EQ(f.Text1.text(), "3");
    EXPECT_EQ(f.Text2.text(), "0.15");
    EXPECT_EQ(t.Text14.text(), "2");
    EXPECT_TRUE(t.Option1.value());
    EXPECT_FALSE(t.Option2.value());
}

TEST_F(FixtureTable, ClearAllKeepsCoefficientsAndButtonStates) {
    tableInputFor(8);
    Form17& t = table();
    typeQuantities({{0, "3"}});
    click(t.Command4);
    click(t.Command3);
    // Command8 zeroes the quantities and every sum and count and resets the multiplier to 1. It
    // leaves the coefficients and the enabled return buttons as they are.
    click(t.Command8);
    EXPECT_EQ(t.Text5[0].text(), "0.00");
    EXPECT_EQ(t.Text6[0].text(), "0.15");
    EXPECT_EQ(t.Text8.text(), "1");
    for (ui::TextBox* b : {&t.Text9, &t.Text10, &t.Text12, &t.Text13, &t.Text14, &t.Text15})
        EXPECT_EQ(b->text(), "0");
    EXPECT_TRUE(t.Command5.isEnabled());
    // 清零(&C) resets the coefficients too.
    t.Command2.press();
    EXPECT_EQ(t.Text6[0].text(), "1.00");
}

TEST_F(FixtureTable, BackWithoutReturningWritesNothing) {
    supply::form18& f = tableInputFor(3);
    Form17& t = table();
    typeQuantities({{0, "5"}});
    click(t.Command4);
    // Command9 only hides the table. The caller's Text1 keeps its 0.00, and the table keeps the
    // typed quantity.
    click(t.Command9);
    EXPECT_FALSE(t.visible());
    EXPECT_EQ(f.Text1.text(), "0.00");
    EXPECT_EQ(t.Text5[0].text(), "5");
}

TEST_F(FixtureTable, AccessKeysReachTheHiddenButtons) {
    tableInputFor(3);
    Form17& t = table();
    typeQuantities({{0, "5"}});
    // An access key presses its button as a short animated click.
    EXPECT_TRUE(testing_support::pressAccessKey(t.Text5[0], Qt::Key_C));
    EXPECT_EQ(t.Text5[0].text(), "0.00");
    EXPECT_TRUE(testing_support::pressAccessKey(t.Text5[0], Qt::Key_R));
    EXPECT_FALSE(t.visible());
}

TEST_F(FixtureTable, NumbersThatAreNoNumbersAreRefused) {
    tableInputFor(3);
    Form17& t = table();
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {&t.Text5[2], ".", "请输入第3行的数量！"},
        {&t.Text5[4], "1.2.3", "请输入第5行的数量！"},
        {&t.Text3[0], "abc", "请输入第1行的当量！"},
        {&t.Text8, "", "请输入相同管段数！"},
    };
    // Each refused compute leaves Text9 at 0, keeps the return buttons disabled and puts focus on
    // the offending box. Restoring the box lets the next case start from valid input, and the
    // final compute shows the table still works.
    for (const auto& c : cases) {
        dlg().messages.clear();
        const QString before = c.box->text();
        retype(*c.box, c.typed);
        click(t.Command4);
        ASSERT_EQ(dlg().messages.size(), 1u) << c.prompt;
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(t.Text9.text(), "0");
        EXPECT_FALSE(t.Command5.isEnabled()) << "nothing computed";
        EXPECT_EQ(t.focusWidget(), c.box);
        // The direct return refuses the rows as well and stays shown.
        if (c.box != &t.Text8) {
            dlg().messages.clear();
            t.Command1.press();
            EXPECT_EQ(dlg().messages.size(), 1u);
            EXPECT_TRUE(t.visible());
        }
        retype(*c.box, before);
    }
    click(t.Command4);
    EXPECT_TRUE(t.Command5.isEnabled());
}

// Numbers beyond the range of their kind are refused with the range named, before anything is summed;
// sums that each are a number but add up to none are refused too.
TEST_F(FixtureTable, NumbersBeyondTheirRangeAreRefused) {
    // Type 8 makes the coefficient column editable. Row 2 has no quantity, so the coefficient
    // range check also covers rows that would add nothing to the sum.
    supply::form18& f = tableInputFor(8);
    Form17& t = table();
    typeQuantities({{0, "2"}, {6, "2"}});
    struct Case {
        ui::TextBox* box;
        const char* typed;  // the equivalent and multiplier boxes take any key
        const char* prompt;
        std::vector<ui::CommandButton*> refusing;
    };
    const Case cases[] = {
        {&t.Text3[6], "1e308", "第7行的当量应在0～100之间！", {&t.Command4, &t.Command1}},
        {&t.Text8,
         "1e308",
         "相同管段数应为1～100000之间的整数！",
         {&t.Command4}},  // the direct return takes no multiplier
        {&t.Text8, "1.5", "相同管段数应为1～100000之间的整数！", {&t.Command4}},
        {&t.Text6[2], "1.5", "第3行的同时使用系数应在0～1之间！", {&t.Command4, &t.Command1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.box->text();
        retype(*c.box, c.typed);
        // Every listed button must refuse the same way: one prompt naming the range, focus on the
        // box, Text9 still at 0 and the table still shown.
        for (ui::CommandButton* b : c.refusing) {
            dlg().messages.clear();
            b->press();
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
            EXPECT_EQ(t.focusWidget(), c.box);
            EXPECT_EQ(t.Text9.text(), "0");
            EXPECT_TRUE(t.visible());
        }
        EXPECT_FALSE(t.Command5.isEnabled()) << "nothing computed";
        retype(*c.box, before);
    }
    EXPECT_EQ(f.Text1.text(), "0.00") << "nothing returned";
    // Two current sums that each are a number but add up to none.
    click(t.Command4);
    // After a valid compute, Text9 and Text10 are set directly. Each parses as a number, but 1e308
    // + 1e308 overflows, so Command3 refuses with the overflow prompt and leaves Text10 as it was.
    t.Text9.setText("1e308");
    t.Text10.setText("1e308");
    dlg().messages.clear();
    click(t.Command3);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "输入数值过大，无法计算！");
    EXPECT_EQ(t.Text10.text(), "1e308");
}

TEST_F(FixtureTable, FocusStartsInFirstQuantityAndTabRunsDownTheColumns) {
    tableInputFor(8);  // wide: the coefficient boxes take part
    Form17& t = table();
    ASSERT_TRUE(t.visible());
    EXPECT_EQ(t.focusWidget(), &t.Text5[0]);
    std::vector<QWidget*> expected;
    // The expected tab order is the quantity column down from row 1, then each row's equivalent
    // followed by its coefficient, then the multiplier and the buttons and sums. Command1,
    // Command2 and the locked columns do not appear in the sequence.
    for (int i = 1; i < Form17::kRows; ++i) expected.push_back(&t.Text5[i]);
    for (int i = 0; i < Form17::kRows; ++i) {
        expected.push_back(&t.Text3[i]);
        expected.push_back(&t.Text6[i]);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{&t.Text8, &t.Command4, &t.Command8, &t.Text9, &t.Command5,
                                         &t.Command3, &t.Text10, &t.Command6, &t.Command9})
        expected.push_back(w);
    click(t.Command4);  // enables the result buttons, which disabled take no focus
    focus(t.Text5[0]);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), expected[k]) << "tab " << k + 1;
    }
    // No button answers Esc.
    pressEsc(t);
    EXPECT_TRUE(t.visible());
}

TEST_F(FixtureTable, UnknownCallerModeComputesNothingAndOnlyHides) {
    supply::form18& f = tableInputFor(3);
    Form17& t = table();
    typeQuantities({{0, "2"}});
    // Text7 at "5" matches no caller mode. Command4 enables the return buttons but writes no sum,
    // and each return only hides the table, leaving the caller's Text1 and both kind options
    // untouched.
    t.Text7.setText("5");
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "0");
    EXPECT_TRUE(t.Command5.isEnabled());
    for (ui::CommandButton* b : {&t.Command5, &t.Command6, &t.Command1}) {
        t.show();
        b->press();
        EXPECT_FALSE(t.visible());
    }
    EXPECT_EQ(f.Text1.text(), "0.00");
    EXPECT_FALSE(t.Option1.value() || t.Option2.value());
}

TEST_F(FixtureTable, ClosedTableComesBackFresh) {
    supply::form18& f = tableInputFor(8);
    typeQuantities({{0, "2"}});
    click(table().Command4);
    // Closing destroys the table once events are processed. The caller's double-click then builds
    // a new table in its design state, with the version suffix appearing once in the caption.
    table().close();
    processEvents();
    EXPECT_EQ(forms::find("Form17"), nullptr);
    doubleClick(f.Option2);
    Form17& t = table();
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text2[0].text(), "洗涤盆、污水盆");
    EXPECT_EQ(t.Text5[0].text(), "0.00");
    EXPECT_EQ(t.Text7.text(), "0");
    EXPECT_FALSE(t.Command5.isEnabled());
    EXPECT_TRUE(t.topMost());
    EXPECT_EQ(t.caption(), "卫生器具当量表  V3.00测试版") << "one version suffix";
}

TEST_F(FixtureTable, DrainageModeWithoutDrainageWindowOnlyHides) {
    Form17& t = table();
    // With the drainage mode set and no form16 factory registered, the direct return can only hide
    // the table.
    t.Text7.setText(Form17::kModeDrainage);
    t.show();
    ASSERT_FALSE(forms::hasFactory("form16")) << "this test program knows no drainage window";
    t.Command1.press();
    EXPECT_FALSE(t.visible());
}

TEST_F(FixtureTable, DrainageCallerReachedByName) {
    forms::registerForm<DrainageStandIn>();
    Form17& t = table();
    // The mode is set before Command8 and Command2 are pressed and before the table is shown, so
    // both clears run in drainage mode.
    t.Text7.setText(Form17::kModeDrainage);
    t.Command8.press();
    t.Command2.press();
    t.show();
    typeQuantities({{11, "1"}, {18, "2"}});
    // In drainage mode the flows use the factor 0.3333334, and row 11 is not forced. The sum 7 is
    // 1 × 6.00 + 2 × 0.50. Row 12 shows a flow with no quantity, so flows are filled in for every
    // row.
    click(t.Command4);
    EXPECT_EQ(t.Text4[11].text(), "2.00") << "6.00 × 0.3333334, nothing forced";
    EXPECT_EQ(t.Text4[12].text(), "1.50");
    EXPECT_EQ(t.Text4[18].text(), "0.17");
    EXPECT_EQ(t.Text9.text(), "7");
    EXPECT_EQ(t.Text12.text(), "2.00");
    // Current return fills the drainage window without showing it.
    click(t.Command5);
    // The drainage window is reached only through its registered name.
    auto* drainage = dynamic_cast<DrainageStandIn*>(forms::find("form16"));
    ASSERT_NE(drainage, nullptr);
    EXPECT_FALSE(drainage->visible());
    EXPECT_EQ(drainage->Text1.text(), "7");
    EXPECT_EQ(drainage->Text2.text(), "2.00");
    EXPECT_EQ(t.Text14.text(), "0") << "the flush-valve count is kept for the supply caller only";
    EXPECT_FALSE(t.Option1.value());
    // The direct return shows it.
    t.show();
    t.Command1.press();
    EXPECT_TRUE(drainage->visible());
    EXPECT_EQ(drainage->Text1.text(), "7");
}

// One test for both outcomes: the files live in one shared folder.
TEST_F(FixtureTable, DeveloperDumpWritesIntoDataFolderAndReportsFailure) {
    // Frame2_Click writes a.txt with the equivalents, b.txt with the flows and c.txt with the
    // fixture names. Each line reads "form17.textN( i )=value" and ends in CRLF, giving 23 lines
    // for 23 rows, and textfile::dataPath maps each path into dataFolder.
    tableInputFor(3);
    Form17& t = table();
    t.Frame2_Click();
    EXPECT_TRUE(dlg().messages.empty());
    const QString a = textfile::dataPath("c:\\a.txt");
    EXPECT_TRUE(a.startsWith(textfile::dataFolder()));
    QFile fa(a), fb(textfile::dataPath("c:\\b.txt")), fc(textfile::dataPath("c:\\c.txt"));
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fb.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fc.open(QIODevice::ReadOnly));
    const QByteArray aBytes = fa.readAll(), bBytes = fb.readAll(), cBytes = fc.readAll();
    EXPECT_TRUE(aBytes.startsWith("form17.text3( 0 )=1.00\r\nform17.text3( 1 )=0.70\r\n"));
    EXPECT_TRUE(aBytes.contains("form17.text3( 11 )=0.50\r\n"));
    EXPECT_TRUE(aBytes.endsWith("form17.text3( 22 )=1.00\r\n"));
    EXPECT_TRUE(bBytes.contains("form17.text4( 11 )=1.20\r\n"));
    EXPECT_EQ(aBytes.count("\r\n"), 23);
    EXPECT_EQ(textfile::decodeText(cBytes).split('\n')[0], "单阀洗涤盆、污水盆、盥洗槽");
    EXPECT_EQ(cBytes.left(2), textfile::encodeWindowsText("单").left(2)) << "written in GB18030";
    fa.close();
    fb.close();
    fc.close();

    // Putting a folder where b.txt goes makes its write fail, giving one message that names the
    // path while a.txt is still written. The folder is removed before the assertions so that a
    // failing assertion cannot leave it behind for the other tests.
    const QString blocked = textfile::dataPath("c:\\b.txt");
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));  // a folder where the file should go
    t.Frame2_Click();
    QDir(blocked).removeRecursively();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("无法写入文件" + blocked));
    EXPECT_TRUE(QFile::exists(a));
}

}  // namespace
