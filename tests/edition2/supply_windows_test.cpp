// Kelvora V2's water-supply windows: the 22-row fixture table, the indoor supply calculator with its eight
// materials, design-flow rules and table input, the residential calculator's layouts and table input, and
// the inlet pipe calculator's back button.
#include <QFile>
#include <functional>

#include "../supply/residential_result_check.h"
#include "edition2/form17.h"
#include "edition2/form18.h"
#include "edition2/form21.h"
#include "edition2/form3.h"
#include "edition2/supply_tables.h"
#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

// Sizes set in twips land on whole pixels.
#define EXPECT_TWIPS(actual, expected) EXPECT_NEAR(actual, expected, 15)

// Checks the static tables without opening a window.
TEST(Edition2SupplyTables, EightMaterialsFromTheOneTable) {
    QStringList names;
    // The eight names must come out in the order the material box lists them.
    for (const auto& m : kIndoorPipeMaterials) names << QString::fromUtf8(m.name);
    EXPECT_EQ(names, QStringList({"钢衬塑复合管", "PP-R冷水管PN1.25MPa", "PP-R热水管PN2.5MPa", "不锈钢管",
                                  "普通钢管", "建筑给水铜管", "氯化聚氯乙烯给水管", "ABS给水管PN1.6MPa"}));
    // Entry 1 is the PP-R cold-water pipe, whose six sizes run up to De63 with a 51.4 bore.
    ASSERT_EQ(kIndoorPipeMaterials[1].sizes.size(), 6u);
    EXPECT_STREQ(kIndoorPipeMaterials[1].sizes.back().label, "De63");
    EXPECT_STREQ(kIndoorPipeMaterials[1].sizes.back().innerDiameter, "51.4");
    // The flows are the equivalents × 0.2 (supply) and / 3 (drainage), rounded to two decimals.
    for (const auto& row : kSupplyFixtures)
        EXPECT_EQ(QString::number(std::stod(row.equivalent) * 0.2, 'f', 2), row.flow) << row.name;
    for (const auto& row : kDrainageFixtures)
        EXPECT_EQ(QString::number(std::stod(row.equivalent) / 3 + 1e-9, 'f', 2), row.flow) << row.name;
    // kFlushValveRow is the row the flush-valve rules below read; the table also reports it as row
    // 10.
    EXPECT_STREQ(kSupplyFixtures[kFlushValveRow].name, "自闭式冲洗阀大便器");
}

// The members initialise in declaration order. The main window starts first, then form18 opens
// from its menu, and only then does forms::get find the equivalents table.
class Supply : public Edition2Test {
  protected:
    Form0& main = started();
    supply::form18& f = openFromMenu<supply::form18>(&Form0::室内给水);
    supply::Form17& table = forms::get<supply::Form17>();

    // Types quantities into the table and returns it with 返回(&R).
    void returnTable(std::initializer_list<std::pair<int, const char*>> quantities,
                     std::initializer_list<std::pair<int, const char*>> coefficients = {}) {
        // Quantities go in column Text5 and coefficients in column Text6, both by row. Command1
        // then returns the table to the calculator, which takes up its totals.
        for (auto [row, q] : quantities) retype(table.Text5[row], q);
        for (auto [row, c] : coefficients) retype(table.Text6[row], c);
        click(table.Command1);
    }
    // A fresh table input, as a user starts one when it is already chosen: manual input, then the table.
    void tableInput() {
        click(f.Option1);
        click(f.Option2);
    }
    void calculate() {
        // Enter works while focus sits in the length box, so calculate always moves the focus to
        // Text7 first.
        focus(f.Text7);
        pressEnter(f);
    }
    // Returns Ng, the largest fixture flow, the design flow and Text12. Text12 is the design flow
    // × 3.6, e.g. 0.40 → 1.44.
    QStringList flows() const { return {f.Text1.text(), f.Text2.text(), f.Text3.text(), f.Text12.text()}; }
};

TEST_F(Supply, OpensWithItsOwnListsAndTheTwentyTwoRowTable) {
    // The supply forms this window opens must be the edition2 subclasses.
    EXPECT_NE(dynamic_cast<edition2::form18*>(&f), nullptr);
    EXPECT_NE(dynamic_cast<edition2::Form17*>(&table), nullptr);
    EXPECT_EQ(f.caption(), "室内给水管道水力计算");
    // These are the defaults shown when the window opens.
    EXPECT_EQ(QStringList({f.Combo1.text(), f.Combo8.text(), f.Combo3.text(), f.Text9.text(), f.Combo2.text(),
                           f.Combo7.text(), f.Combo6.text(), f.Combo5.text()}),
              QStringList({"办公楼、商场", "1.5", "钢衬塑复合管", "140", "DN15", "12.8", "10", "1.0"}));
    EXPECT_TRUE(f.Combo6.isEnabled());
    EXPECT_EQ(f.Combo3.listCount(), 8);
    EXPECT_EQ(f.Combo8.listCount(), 25);
    // Picking a material refills the size box and resets Combo6 and Combo5. A Combo6 of 10 then
    // sets Combo5 to 1.061.
    pick(f.Combo3, "PP-R冷水管PN1.25MPa");
    EXPECT_EQ(itemsOf(f.Combo2), QStringList({"De20", "De25", "De32", "De40", "De50", "De63"}));
    EXPECT_EQ(QStringList({f.Combo6.text(), f.Combo5.text()}), QStringList({"20", "1.0"}));
    pick(f.Combo6, "10");
    EXPECT_EQ(f.Combo5.text(), "1.061");
    // Ordinary steel has 29 sizes. DN2000 puts 2000 in Combo7 and disables Combo6.
    pick(f.Combo3, "普通钢管");
    EXPECT_EQ(f.Combo2.listCount(), 29);
    pick(f.Combo2, "DN2000");
    EXPECT_EQ(f.Combo7.text(), "2000");
    EXPECT_FALSE(f.Combo6.isEnabled());
    pick(f.Combo1, "工业企业生活间");
    // This building type leaves Combo8 empty.
    EXPECT_EQ(f.Combo8.text(), "");

    // The table: 22 rows numbered 1 to 22, the drainage rows as designed, two buttons, not kept on top.
    EXPECT_EQ(table.rows(), 22);
    EXPECT_EQ(table.flushValveRow(), 10);
    EXPECT_EQ(table.Text1[21].text(), "22");
    EXPECT_EQ(table.caption(), "卫生器具当量表");
    EXPECT_FALSE(table.topMost());
    for (QWidget* absent : std::initializer_list<QWidget*>{&table.Command3, &table.Command4, &table.Command5,
                                                           &table.Command6, &table.Command8, &table.Text9})
        EXPECT_TRUE(absent->isHidden()) << absent->objectName().toStdString();
    EXPECT_EQ(QStringList({table.Command1.caption(), table.Command2.caption()}),
              QStringList({"返回(&R)", "清零(&C)"}));
    // Fixture names are locked; only the quantity and coefficient columns take input.
    EXPECT_TRUE(table.Text2[0].locked());
}

TEST_F(Supply, TableInputByBuildingType) {
    struct Case {
        const char* type;
        int width;
        bool coefficientsOpen;
        const char* flushValveEquivalent;
        QStringList coefficients;  // rows 0, 10, 14, 19
    };
    // School has no coefficient column open and counts a flush valve at 0.50. The three other
    // types open the coefficients, count a flush valve at 6.00 and preset their own b values.
    const Case cases[] = {
        {"学校", 5075, false, "0.50", {"1.00", "1.00", "1.00", "1.00"}},
        {"公共浴室", 6170, true, "6.00", {"0.15", "0.02", "1.00", "0.30"}},
        {"工业企业生活间", 6170, true, "6.00", {"0.33", "0.02", "0.33", "0.60"}},
        {"职工食堂、营业餐馆厨房设备间", 6170, true, "6.00", {"0.50", "1.00", "1.00", "1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        pick(f.Combo1, QString::fromUtf8(c.type));
        // Option2 is clicked only when the type pick has not already selected it, so every case
        // ends with the table open.
        if (!f.Option2.value()) click(f.Option2);
        EXPECT_TRUE(table.isVisible());
        EXPECT_EQ(table.Text7.text(), "0");
        EXPECT_TWIPS(table.widthTw(), c.width);
        EXPECT_EQ(table.Text6[5].isEnabled(), c.coefficientsOpen);
        EXPECT_EQ(table.Text3[10].text(), c.flushValveEquivalent);
        EXPECT_EQ(QStringList({table.Text6[0].text(), table.Text6[10].text(), table.Text6[14].text(),
                               table.Text6[19].text()}),
                  c.coefficients);
        EXPECT_EQ(QStringList({table.Text2[21].text(), table.Text4[21].text(), table.Text5[21].text()}),
                  QStringList({"家用洗衣机水嘴", "0.20", "0.00"}));
        // Returning closes the table before the next type is picked.
        click(table.Command1);
    }
}

TEST_F(Supply, WorkedExamples) {
    // Square-root, manual input, type 2, Ng 2: the cap 0.4 applies.
    retype(f.Text1, "2");
    calculate();
    // Here 1.44 is 0.40 × 3.6.
    EXPECT_EQ(flows(), QStringList({"2", "0.00", "0.40", "1.44"}));

    // Table input, two flush valves counted at 0.50 and three sinks: Ng 4, qmax 1.20.
    tableInput();
    returnTable({{10, "2"}, {0, "3"}});
    // Text2 takes 1.20 from the table even though the sinks are counted first.
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text()}), QStringList({"4", "1.20"}));
    calculate();
    // 1.70 is 1.1 above the 0.60 that the next case gets with the same Ng of 4 and no flush valve,
    // and 6.12 = 1.70 × 3.6.
    EXPECT_EQ(flows(), QStringList({"4", "1.20", "1.70", "6.12"}));
    EXPECT_EQ(f.Text4.text(), "15");

    // No flush valve in the table: no 1.1 added, the cap rests on Ng itself.
    tableInput();
    returnTable({{0, "4"}});
    calculate();
    // 2.16 = 0.60 × 3.6.
    EXPECT_EQ(flows(), QStringList({"4", "0.20", "0.60", "2.16"}));
    EXPECT_EQ(f.Text4.text(), "4");

    // Percentage, type 7: ten flush valves (b 0.02) and twenty basins (b 0.80).
    pick(f.Combo1, "工业企业生活间");
    returnTable({{10, "10"}, {2, "20"}});
    EXPECT_EQ(f.Text1.text(), "13.2");
    calculate();
    EXPECT_EQ(f.Text3.text(), "3.60");
    // n × b of 1 or more: the computed share stays.
    pick(f.Combo1, "公共浴室");
    pick(f.Combo1, "工业企业生活间");
    returnTable({{10, "10"}, {2, "20"}}, {{10, "0.1"}});
    calculate();
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text3.text()}), QStringList({"18", "3.60"}));

    // Percentage, type 9: one basin at 0.50 lies below its own flow 0.15.
    pick(f.Combo1, "剧院化妆间");
    returnTable({{2, "1"}});
    calculate();
    EXPECT_EQ(f.Text3.text(), "0.15");

    // Residential: the hand-off's 0.85 below the largest fixture flow 1.2.
    pick(f.Combo1, "住宅建筑");
    // Picking the residential type opens Form3; it is hidden so the calculator takes its values
    // directly.
    forms::get<supply::Form3>().hide();
    // setText fires no edit handling, so these values stand for what the residential calculator
    // would hand over.
    f.Text3.setText("0.85");
    f.Text2.setText("1.2");
    calculate();
    EXPECT_EQ(f.Text3.text(), "1.20");

    // Hydraulics on the displayed values: Q 3.6 T/h in DN50 (50.00 mm), C 140, k 1.0, 100 m.
    pick(f.Combo2, "DN50");
    // 1 L/s here is 3.60 T/h. With Text2 at 0, no fixture flow raises it.
    f.Text3.setText("1");
    f.Text2.setText("0");
    retype(f.Text7, "100");
    calculate();
    // 0.509 matches 0.001 m³/s over the area of a 50 mm bore, and 0.69 = 0.0069 × 100 m.
    EXPECT_EQ(QStringList({f.Text12.text(), f.Text10.text(), f.Text5.text(), f.Text11.text()}),
              QStringList({"3.60", "0.0069", "0.509", "0.69"}));
    EXPECT_EQ(ui::foreColor(&f.Text5), QColor(0, 0, 0));
    // With the length cleared, the loss comes out as 0 and no message is shown.
    f.Text7.clear();
    calculate();
    EXPECT_EQ(f.Text11.text(), "0");
    EXPECT_TRUE(dlg().messages.empty());
}

// Every calculation reads the flush-valve row as the table holds it at that moment, returned or not;
// a table that another caller has filled since counts no flush valve.
TEST_F(Supply, FlushValvesAreReadFromTheTableAtEachCalculation) {
    const QString rowFault = "卫生器具当量表中自闭式冲洗阀大便器的数据不是有效的数值，请检查！";
    // A fresh table input of a square-root type (办公楼、商场) or of a percentage type (工业企业生活间).
    const auto squareRootInput = [&] {
        // Picking another type first makes the target pick start a fresh table input. The
        // percentage type opens the table without clicking Option2.
        pick(f.Combo1, "学校");
        pick(f.Combo1, "办公楼、商场");
        click(f.Option2);
    };
    const auto percentageInput = [&] {
        pick(f.Combo1, "学校");
        pick(f.Combo1, "工业企业生活间");
    };
    struct Case {
        const char* what;
        std::function<void()> steps;
        QStringList results;  // Text4, Text3, Text12
        QString refusal{};
    };
    const Case cases[] = {
        {"square-root, two flush valves typed and not returned",
         [&] {
             squareRootInput();
             // Typed but never returned, the flush-valve count still applies, giving the same 15
             // and 1.70 as the returned table in WorkedExamples.
             retype(table.Text5[10], "2");
             retype(f.Text1, "4");
             retype(f.Text2, "1.20");
         },
         {"15", "1.70", "6.12"}},
        {"square-root, returned with two, then set to none",
         [&] {
             squareRootInput();
             returnTable({{10, "2"}, {0, "3"}});
             // The return itself counted two flush valves; the row now holding 0 is what decides.
             retype(table.Text5[10], "0");
         },
         {"4", "1.20", "4.32"}},
        {"square-root, manual input counts no flush valve",
         [&] {
             squareRootInput();
             click(f.Option1);
             // With manual input, the row is ignored even though it holds 2.
             table.Text5[10].setText("2");
             retype(f.Text1, "4");
             retype(f.Text2, "0");
         },
         {"4", "0.60", "2.16"}},
        {"percentage, returned with ten, then set to none",
         [&] {
             percentageInput();
             returnTable({{10, "10"}, {2, "20"}});
             // Clearing the row after the return lowers the flow from the 3.60 computed with the
             // valves to 2.64.
             retype(table.Text5[10], "0");
         },
         {"13.2", "2.64", "9.504"}},
        {"percentage, coefficient raised after the return",
         [&] {
             percentageInput();
             returnTable({{10, "10"}, {2, "20"}});
             // Raising row 10's coefficient after the return gives the same 2.64 as clearing the
             // row.
             retype(table.Text6[10], "0.1");
         },
         {"13.2", "2.64", "9.504"}},
        {"square-root, the residential calculator has filled the table since",
         [&] {
             squareRootInput();
             returnTable({{10, "2"}, {0, "3"}});
             // The double-click refills the shared table for the residential calculator, so the
             // supply calculation counts no flush valve.
             doubleClick(forms::get<supply::Form3>().Option2);
             ASSERT_EQ(table.Text7.text(), "2");
             ASSERT_EQ(table.Text5[10].text(), "2");
         },
         {"4", "1.20", "4.32"}},
        {"flush-valve row holds no number",
         [&] {
             squareRootInput();
             retype(table.Text5[10], ".");
         },
         {},
         rowFault},
        {"flush-valve row holds a negative count",
         [&] {
             percentageInput();
             // paste puts "-1" in whole, and the count is refused like a non-number.
             paste(table.Text5[10], "-1");
         },
         {},
         rowFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.steps();
        // The marker shows whether a refused calculation left the design flow untouched. Clearing
        // the messages means only this calculation's boxes are counted.
        f.Text3.setText("before");
        dlg().messages.clear();
        calculate();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(dlg().messages.empty());
            EXPECT_EQ(QStringList({f.Text4.text(), f.Text3.text(), f.Text12.text()}), c.results);
        } else {
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, c.refusal);
            EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
            EXPECT_EQ(f.Text3.text(), "before");
            // On a bad flush-valve row, the focus goes to Text1.
            EXPECT_TRUE(f.Text1.hasFocus());
        }
        // Hiding the table leaves it closed for the next case's steps.
        table.hide();
    }
}

TEST_F(Supply, RefusesInputItCannotCalculateWith) {
    struct Case {
        ui::TextBox* box;
        const char* text;
        const char* prompt;
    };
    // A non-number, an empty box, "1e999", which overflows a double, and a coefficient C of 0 are
    // each refused with the prompt for that box.
    const Case cases[] = {
        {&f.Text1, "abc", "请输入给水当量！"},       {&f.Text1, "", "请输入给水当量！"},
        {&f.Text2, "1e999", "请输入最大器具流量！"}, {&f.Text9, "0", "请输入海澄-威廉系数C！"},
        {&f.Text7, "x", "请输入管段长度！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case first restores valid values, so only the pasted box can be at fault.
        f.Text1.setText("2");
        f.Text2.setText("0");
        f.Text9.setText("140");
        f.Text7.setText("10");
        f.Text3.setText("");
        dlg().messages.clear();
        paste(*c.box, QString::fromUtf8(c.text));
        calculate();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_EQ(f.Text3.text(), "");
        // The refused box takes the focus.
        EXPECT_TRUE(c.box->hasFocus());
    }
}

TEST_F(Supply, BackUnloadsAndLeavesTheMainWindowMinimised) {
    click(f.Command2);
    // Unloading completes only once events are processed, and only then is form18 gone from
    // forms::find.
    processEvents();
    EXPECT_EQ(forms::find<supply::form18>(), nullptr);
    EXPECT_TRUE(main.isMinimized());
}

class Residential : public Supply {
  protected:
    // The lambda runs while r initialises, after f, and picking the residential type is what opens
    // Form3.
    supply::Form3& r = [this]() -> supply::Form3& {
        pick(f.Combo1, "住宅建筑");
        return forms::get<supply::Form3>();
    }();
};

TEST_F(Residential, CategoriesAndLayouts) {
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.caption(), "住宅给水水力计算");
    EXPECT_EQ(QStringList({r.Combo1.text(), r.Text1.text(), r.Text4.text(), r.Text3.text()}),
              QStringList({"II类住宅", "250", "3.5", "2.8"}));
    pick(r.Combo1, "别墅");
    EXPECT_EQ(QStringList({r.Text1.text(), r.Text4.text(), r.Text3.text()}),
              QStringList({"320", "4", "2.3"}));
    EXPECT_TWIPS(r.widthTw(), 6200);
    EXPECT_TRUE(r.Frame2.isHidden());
    EXPECT_TWIPS(ui::leftTw(&r.Frame3), 4600);

    click(r.Check1);
    // Ticking Check1 widens the window and shows Frame2, which pushes Frame3 to the right.
    EXPECT_TWIPS(r.widthTw(), 7740);
    EXPECT_FALSE(r.Frame2.isHidden());
    EXPECT_TWIPS(ui::leftTw(&r.Frame2), 4600);
    EXPECT_TWIPS(ui::leftTw(&r.Frame3), 6140);
    EXPECT_TRUE(r.Command6.isEnabled());
    // No records: clearing asks nothing.
    click(r.Check1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_TWIPS(r.widthTw(), 6200);
    EXPECT_FALSE(r.Command6.isEnabled());

    // With a record, Cancel keeps it and the segment list; OK drops it.
    click(r.Check1);
    retype(r.Text5, "2");
    click(r.Command6);
    ASSERT_EQ(r.records().size(), 1u);
    // Queues Cancel as the answer to the warning that the next untick raises.
    dlg().answers = {vb::Cancel};
    click(r.Check1);
    EXPECT_EQ(dlg().messages.back().prompt, "本操作将清除所有管段数据，是否继续");
    EXPECT_EQ(dlg().messages.back().title, "警告");
    // After Cancel, the box stays ticked.
    EXPECT_EQ(r.Check1.value(), 1);
    EXPECT_TWIPS(r.widthTw(), 7740);
    EXPECT_EQ(r.records().size(), 1u);
    dlg().answers = {vb::OK};
    click(r.Check1);
    EXPECT_TRUE(r.records().empty());
    EXPECT_EQ(r.List1.listCount(), 0);
    EXPECT_TWIPS(r.widthTw(), 6200);
}

TEST_F(Residential, ResultsOutsideTheMethodsRangeAreRefusedAndNotHandedOn) {
    supply_testing::expectResidentialResultCheck(r);
}

TEST_F(Residential, TableOpensOnADoubleClickWithTheSupplyRows) {
    retype(r.Text5, "3");
    click(r.Option2);
    // A single click zeroes Text5 and does not open the table.
    EXPECT_EQ(r.Text5.text(), "0");
    EXPECT_FALSE(table.isVisible());
    // Quantities left from the last use stay when no record is selected.
    table.Text5[3].setText("7");
    doubleClick(r.Option2);
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(r.isVisible());
    // Text7 reads 2 when the residential calculator opens the table, the same value
    // FlushValvesAreRead… checks after its double-click.
    EXPECT_EQ(table.Text7.text(), "2");
    EXPECT_TWIPS(table.widthTw(), 5075);
    EXPECT_EQ(QStringList({table.Text2[1].text(), table.Text3[10].text(), table.Text4[10].text(),
                           table.Text5[3].text()}),
              QStringList({"混水洗涤盆、污水盆、盥洗槽", "6.00", "1.20", "7"}));
    EXPECT_FALSE(table.Text6[0].isEnabled());
    returnTable({{3, "2"}, {10, "1"}});
    EXPECT_TRUE(r.isVisible());
    // The 1.20 in Text9 is the flow the table shows for row 10.
    EXPECT_EQ(QStringList({r.Text5.text(), r.Text9.text()}), QStringList({"7", "1.20"}));

    // A selected record brings its own quantities back.
    click(r.Check1);
    // Command6 adds a record. The table is then cleared to 0.00, and selecting record 0 shows
    // whether the double-click restores that record's quantities.
    click(r.Command6);
    table.Text5[3].setText("0.00");
    r.List1.setListIndex(0);
    doubleClick(r.Option2);
    EXPECT_EQ(table.Text5[3].text(), "2");
    EXPECT_EQ(table.Text5[10].text(), "1");
}

// The developer dump of the 22 rows goes into the data folder, as Kelvora V3's does.
TEST_F(Supply, TableDumpWritesItsRowsIntoTheDataFolder) {
    click(f.Option2);
    // Calling the handler directly writes the 22 rows and shows no message.
    table.Frame2_Click();
    EXPECT_TRUE(dlg().messages.empty());
    // dataPath maps the fixed path into the data folder, where the file is opened.
    QFile equivalents(textfile::dataPath("c:\\a.txt"));
    ASSERT_TRUE(equivalents.open(QIODevice::ReadOnly));
    const QByteArray bytes = equivalents.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 22);
    // Row 10 holds 0.50, the flush-valve equivalent of the default office type.
    EXPECT_TRUE(bytes.contains("form17.text3( 10 )=0.50\r\n"));
    EXPECT_TRUE(bytes.endsWith("form17.text3( 21 )=1.00\r\n"));
}

TEST_F(Supply, InletPipeBackOnlyHides) {
    supply::form21& w = openFromMenu<supply::form21>(&Form0::水池补水);
    EXPECT_EQ(w.caption(), "水压/流量水力计算");
    EXPECT_TWIPS(ui::leftTw(&w.Frame2), 2565);
    EXPECT_TWIPS(ui::topTw(&w.Command4), 2520);
    retype(w.Text1, "12");
    // Esc only hides the window. forms::find still returns it, reopening from the menu returns the
    // same instance, and the typed 12 stays.
    pressEsc(w.Text1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(forms::find<supply::form21>(), &w);
    EXPECT_EQ(&openFromMenu<supply::form21>(&Form0::水池补水), &w);
    EXPECT_EQ(w.Text1.text(), "12");
    EXPECT_TRUE(main.isMinimized());
}

}  // namespace
}  // namespace edition2::testing
