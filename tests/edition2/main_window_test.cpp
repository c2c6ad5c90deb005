// Kelvora V2's main window: its start state, its material table with lists that take typing, its
// menus, and where it goes when a tool opens and closes.
#include <QMenuBar>
#include <QTest>

#include "../app/main_window_checks.h"
#include "edition2/form22.h"
#include "edition2/pipe_materials.h"
#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

// The table is checked in order: name, C as text, the number of sizes, and the first and last size
// labels. SCOPED_TRACE names the material in any failure.
TEST(Edition2Materials, NineMaterialsOfTheOneTable) {
    struct Row {
        const char* name;
        const char* c;
        std::size_t sizes;
        const char* firstSize;
        const char* lastSize;
    };
    const Row rows[] = {
        {"钢衬塑复合管", "140", 14, "DN15", "DN300"},       {"PP-R冷水管PN1.25MPa", "140", 6, "De20", "De63"},
        {"PP-R热水管PN2.5MPa", "140", 6, "De20", "De63"},   {"不锈钢管", "130", 9, "DN15", "DN100"},
        {"衬树脂铸铁管", "130", 8, "DN75", "DN400"},        {"普通钢管", "100", 30, "DN15", "DN2000"},
        {"普通铸铁管", "100", 9, "DN75", "DN400"},          {"建筑给水铜管", "130", 9, "DN15", "DN100"},
        {"氯化聚氯乙烯给水管", "140", 12, "De20", "De160"},
    };
    const auto table = pipeMaterials();
    // Asserting the row count first stops the test before the loop indexes rows[i] beyond the
    // expected list.
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(table[i].name, rows[i].name);
        EXPECT_EQ(table[i].c, rows[i].c);
        // Asserting here keeps front() and back() below from running on a size list of the wrong
        // length, an empty one included.
        ASSERT_EQ(table[i].sizes.size(), rows[i].sizes);
        EXPECT_EQ(table[i].sizes.front().label, rows[i].firstSize);
        EXPECT_EQ(table[i].sizes.back().label, rows[i].lastSize);
    }
    // Row 1 is the PP-R cold-water pipe. Its last size, De63, must carry the inner diameter
    // "51.4", compared as text.
    EXPECT_EQ(table[1].sizes.back().innerDiameter, "51.4");
}

// Each test gets a freshly started main window through started(), and f refers to it for the whole
// test.
class MainWindow : public Edition2Test {
  protected:
    Form0& f = started();
    // Focuses the flow box Text1 and presses Enter on the form, so it runs the keyboard path
    // rather than a press of Command1.
    void calculate() {
        focus(f.Text1);
        pressEnter(f);
    }
    // Reads the four result boxes in the order Text2, Text6, Text4, Text5. In the worked examples
    // with length 10, the fourth is ten times the second: 5.232869 → 52.32869.
    QStringList results() const { return {f.Text2.text(), f.Text6.text(), f.Text4.text(), f.Text5.text()}; }
    // Clicks Text3 first so the typed keys land in it.
    void typeLength(const QString& metres) {
        click(f.Text3);
        QTest::keyClicks(&f.Text3, metres);
    }
};

// The unit of the unit head loss stands to the right of its box.
TEST_F(MainWindow, UnitHeadLossUnitStandsRightOfItsBox) {
    app::testing::expectUnitHeadLossUnitRightOfItsBox(f);
}

// Each list shows a text but has no selected row (listIndex -1). pickOnly false means every list
// takes typing.
TEST_F(MainWindow, StartsOnTheFirstMaterialWithNothingPicked) {
    EXPECT_EQ(f.caption(), "给水管道水力计算");
    EXPECT_TRUE(f.isVisible());
    for (ui::ComboBox* list : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4, &f.Combo5}) {
        EXPECT_FALSE(list->pickOnly()) << list->objectName().toStdString();
        EXPECT_EQ(list->listIndex(), -1) << list->objectName().toStdString();
    }
    EXPECT_EQ(
        QStringList({f.Combo1.text(), f.Combo2.text(), f.Combo3.text(), f.Combo4.text(), f.Combo5.text()}),
        QStringList({"钢衬塑复合管", "DN15", "12.8", "10", "1.0"}));
    // Combo2 holds the 14 sizes of the start material, as in the table test. Combo3 holds their
    // inner diameters, ending at "302.00".
    EXPECT_EQ(itemsOf(f.Combo1).size(), 9);
    EXPECT_EQ(itemsOf(f.Combo2).size(), 14);
    EXPECT_EQ(itemsOf(f.Combo3).last(), "302.00");
    // Ten temperatures: 10 to 90 in steps of 10, then 95.
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"10", "20", "30", "40", "50", "60", "70", "80", "90", "95"}));
    EXPECT_EQ(itemsOf(f.Combo5).at(2), "0.90");
    EXPECT_EQ(QStringList({f.Text7.text(), f.Text9.text(), f.Text10.text()}),
              QStringList({"1.0", "140", "1"}));
    // The factor box Text7 shows 1.0 but is disabled, so it cannot be typed into.
    EXPECT_FALSE(f.Text7.isEnabled());
    EXPECT_EQ(f.Command1.caption(), "计 算");
    EXPECT_EQ(f.Command2.caption(), "退 出");
}

// Enter right after start computes with lined steel pipe DN15 (12.8 mm), factor 1.0 and C 140.
TEST_F(MainWindow, WorkedExamples) {
    // With a flow of 1, the first result is 3.6, that is, 1 × 3.6.
    typeInto(f.Text1, "1");
    typeLength("10");
    calculate();
    EXPECT_EQ(results(), QStringList({"3.6", "5.232869", "7.771", "52.32869"}));
    // copper: the first size of the pick, 13.60 mm, with C 130
    pick(f.Combo1, "建筑给水铜管");
    calculate();
    EXPECT_EQ(results(), QStringList({"3.6", "4.467449", "6.884", "44.67449"}));
    // lined steel at 30 °C: factor 0.90
    pick(f.Combo1, "钢衬塑复合管");
    pick(f.Combo4, "30");
    calculate();
    EXPECT_EQ(results(), QStringList({"3.6", "4.709582", "7.771", "47.09582"}));
    // None of the three calculations raises a message box.
    EXPECT_TRUE(dlg().messages.empty());
}

// Each pick writes the texts, refills the size and diameter lists to the material's size count,
// and leaves the size list unselected.
TEST_F(MainWindow, MaterialPicksWriteTextsAndPickNothing) {
    struct Case {
        const char* material;
        QStringList texts;  // size, inner diameter, temperature, factor box, C
        bool temperatureOpen;
        int sizes;
    };
    const Case cases[] = {
        {"建筑给水铜管", {"DN15", "13.60", "10", "1.0", "130"}, false, 9},
        {"PP-R冷水管PN1.25MPa", {"De20", "15.4", "20", "1.0", "140"}, true, 6},
        {"普通钢管", {"DN15", "14.75", "10", "1.0", "100"}, false, 30},
        {"钢衬塑复合管", {"DN15", "12.8", "10", "1.0", "140"}, true, 14},
        {"氯化聚氯乙烯给水管", {"De20", "16", "10", "1.0", "140"}, false, 12},
        {"PP-R热水管PN2.5MPa", {"De20", "13.2", "60", "1.0", "140"}, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        pick(f.Combo1, QString::fromUtf8(c.material));
        EXPECT_EQ(
            QStringList({f.Combo2.text(), f.Combo3.text(), f.Combo4.text(), f.Text7.text(), f.Text9.text()}),
            c.texts);
        // Of these six materials, only PP-R cold water and lined steel enable the temperature
        // list.
        EXPECT_EQ(f.Combo4.isEnabled(), c.temperatureOpen);
        EXPECT_EQ(f.Combo2.listCount(), c.sizes);
        EXPECT_EQ(f.Combo2.listIndex(), -1);
        EXPECT_EQ(f.Combo3.listCount(), c.sizes);
    }
    EXPECT_FALSE(itemsOf(f.Combo2).contains("DN1100"));
}

// Only the picks of a material with temperatures refill the temperature and factor lists. A later
// pick of one without them writes its own texts but leaves those lists as they were.
TEST_F(MainWindow, TemperatureListsStayFromTheLastMaterialThatHasThem) {
    pick(f.Combo1, "普通钢管");
    pick(f.Combo2, "DN50");
    EXPECT_EQ(f.Combo3.text(), "52.00");
    pick(f.Combo1, "钢衬塑复合管");
    EXPECT_TRUE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), "10");
    // The factor list is the lined steel's, whose last entry is 0.72.
    EXPECT_EQ(itemsOf(f.Combo5).last(), "0.72");
    EXPECT_EQ(f.Text7.text(), "1.0");
    // Picking 60 writes its factor, 0.79, into both Combo5 and Text7.
    pick(f.Combo4, "60");
    EXPECT_EQ(f.Combo5.text(), "0.79");
    EXPECT_EQ(f.Text7.text(), "0.79");
    // PP-R hot water writes 60 and disables the list. Text7 returns to 1.0 while Combo5 still
    // shows 0.79, so the two boxes differ after this pick.
    pick(f.Combo1, "PP-R热水管PN2.5MPa");
    EXPECT_EQ(f.Combo4.text(), "60");
    EXPECT_FALSE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Text7.text(), "1.0");
    EXPECT_EQ(f.Combo5.text(), "0.79") << "the factor list is not refilled";
    EXPECT_EQ(itemsOf(f.Combo4).size(), 10);
}

// Typing into a list changes only its text; only a pick from its list runs its Click handler.
TEST_F(MainWindow, TypedListTextsRunNothing) {
    // A typed temperature leaves the factor at 1.0. Only a pick looks it up.
    retypeList(f.Combo4, "30");
    EXPECT_EQ(f.Combo5.text(), "1.0");
    EXPECT_EQ(f.Text7.text(), "1.0");
    retypeList(f.Combo2, "DN50");
    // The typed DN50 leaves the inner diameter at the start value, 12.8.
    EXPECT_EQ(f.Combo3.text(), "12.8");
    retype(f.Text9, "150");
    // A pasted material name rewrites neither C (still 150) nor the size list (still the 14
    // lined-steel sizes).
    paste(*f.Combo1.lineEdit(), "普通钢管");
    EXPECT_EQ(f.Text9.text(), "150");
    EXPECT_EQ(f.Combo2.listCount(), 14);
    // The lists are still lined steel's, so DN50 gives 50.00, not the 52.00 that ordinary steel's
    // DN50 gives in the test above.
    pick(f.Combo2, "DN50");
    EXPECT_EQ(f.Combo3.text(), "50.00");
    pick(f.Combo1, "钢衬塑复合管");
    EXPECT_EQ(f.Text9.text(), "140") << "a pick rewrites C";
}

TEST_F(MainWindow, RefusedInputsComputeNothing) {
    struct Case {
        const char* what;
        std::function<void(Form0&)> act;
        const char* prompt;
    };
    const Case cases[] = {
        {"empty flow", [](Form0& w) { retype(w.Text1, ""); }, "请输入流量！"},
        {"a point for a flow", [](Form0& w) { retype(w.Text1, "."); }, "请输入流量！"},
        {"C of zero", [](Form0& w) { retype(w.Text9, "0"); }, "请输入正确的海澄-威廉系数C！"},
        {"a typed factor that is no number", [](Form0& w) { paste(*w.Combo5.lineEdit(), "abc"); },
         "请输入正确的温度修正系数！"},
        {"a typed inner diameter that is no number", [](Form0& w) { paste(*w.Combo3.lineEdit(), "x"); },
         "请选择管径！"},
    };
    // Every case restarts the window, so no edit from an earlier case carries over. Messages are
    // cleared after typing the flow, so only the message raised by the press is counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::destroyAll();
        Form0& w = started();
        typeInto(w.Text1, "1");
        dlg().messages.clear();
        c.act(w);
        // The button is pressed directly, so these refusals are tested without the Enter path.
        w.Command1.press();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        // A refused input leaves the three results at "0".
        EXPECT_EQ(QStringList({w.Text4.text(), w.Text5.text(), w.Text6.text()}),
                  QStringList({"0", "0", "0"}));
    }
}

// The clear button is reached by Tab from the exit button. It resets the size text to DN15 but
// leaves the inner diameter at ordinary steel's DN80 value, 79.50, and zeroes the results.
TEST_F(MainWindow, ClearAndExit) {
    pick(f.Combo1, "普通钢管");
    pick(f.Combo2, "DN80");
    typeInto(f.Text1, "5");
    calculate();
    focus(f.Command2);
    QTest::keyClick(&f.Command2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &f.Command3) << "the clear button below the visible area is next";
    f.Command3.press();
    EXPECT_EQ(f.Combo2.text(), "DN15");
    EXPECT_EQ(f.Combo3.text(), "79.50") << "the inner diameter stays";
    EXPECT_EQ(f.Text5.text(), "0");
    // Answers are queued before the action that asks. No keeps the program running; the later Yes
    // on close ends it.
    dlg().answers = {vb::No};
    pressEsc(f);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "程序即将结束运行，请检查数据是否保存。确认退出？");
    EXPECT_FALSE(dlg().ended);
    dlg().answers = {vb::Yes};
    f.close();
    EXPECT_TRUE(dlg().ended);
}

// Joins each action's text with its shortcut after a space. For example, "关于" with F1 becomes "关于
// F1". Mnemonics such as "(&J)" stay in the text.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString());
    return out;
}

TEST_F(MainWindow, MenusAsDesigned) {
    const QList<QAction*> top = f.menuBar()->actions();
    EXPECT_EQ(captionsOf(top), QStringList({"给水(&J)", "排水(&P)", "消防(&F)", "其它(&O)", "帮助(&H)"}));
    const QStringList items[] = {
        {"室内给水", "水池补水"},
        {"化粪池", "室外排水", "室内排水", "雨水计算", "排水管件", "溢流口设计"},
        {"消火栓", "灭火器", "喷淋计算"},
        {"计算器", "阀门井", "钢制管件", "防水套管", "阀门规格"},
        {"关于 F1", "关于作者 F12", "版本信息", "更新日志", "软件帮助"},
    };
    // Pairs top menu i with row i of items.
    for (int i = 0; i < top.size(); ++i) EXPECT_EQ(captionsOf(top[i]->menu()->actions()), items[i]);
    EXPECT_FALSE(f.帮助->enabled());
    // Triggering the calculator item starts exactly one program, and the main window is not
    // minimised by it.
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    EXPECT_FALSE(f.isMinimized());
}

// A tool window that Kelvora V2 does not have says so; no Kelvora V3 window stands in.
TEST_F(MainWindow, ToolWithoutItsWindowSaysNotAvailable) {
    // Form30 has no window in this edition. Only a message is shown: nothing is loaded and the
    // main window is not minimised.
    app::openTool(QStringLiteral("Form30"));
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "该功能尚未完成，暂不可用，敬请期待。");
    EXPECT_FALSE(f.isMinimized());
    EXPECT_EQ(forms::loaded().size(), 2u) << "only the splash and the main window";
}

// Opening a tool minimises the main window, which stays so until the user restores it; a hidden tool
// keeps its state, an unloaded one starts afresh, and no caption gets a version.
TEST_F(MainWindow, ToolsLeaveTheMainWindowMinimised) {
    // Opening a tool from the menu minimises the main window.
    Form22& sprinkler = openFromMenu<Form22>(&Form0::喷淋);
    EXPECT_TRUE(f.isMinimized());
    EXPECT_EQ(sprinkler.caption(), "喷淋计算");
    retype(sprinkler.Text2, "0.1");
    // Esc hides the tool without unloading it. Its state is kept, and the main window stays
    // minimised until showNormal.
    pressEsc(sprinkler);
    processEvents();
    EXPECT_FALSE(sprinkler.isVisible());
    EXPECT_TRUE(f.isMinimized());
    f.showNormal();
    // The menu reopens the same hidden form, with its typed 0.1 intact.
    f.喷淋->trigger();
    EXPECT_EQ(forms::find<Form22>(), &sprinkler);
    EXPECT_EQ(sprinkler.Text2.text(), "0.1");
    // Closing by the close box unloads the form, so find returns null. The main window still stays
    // minimised.
    sprinkler.close();
    processEvents();
    EXPECT_EQ(forms::find<Form22>(), nullptr) << "the close box unloads";
    EXPECT_TRUE(f.isMinimized());
}

}  // namespace
}  // namespace edition2::testing
