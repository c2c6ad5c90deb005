// The drainage fittings calculator driven as a user drives it: sizes, the material switch, building
// the stack by clicking the drawings, the checks and the height sum, the clear commands, the
// blinking notice and the ways back.

#include "accessories/form8.h"

#include <QApplication>
#include <QTest>
#include <functional>

#include "accessories/fitting_tables.h"
#include "accessories_window_test.h"
#include "platform/numtext.h"

namespace accessories::testing {
namespace {

using testing_support::click;
using testing_support::doubleClick;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;

// Text that every size list shows before a pick: in the load state, after a material switch and
// after Command2.
const QString kPrompt = QStringLiteral("请选择管件规格");

// Member pointers for one fitting kind: its size list, its drawing and its L1 and L2 boxes.
// kGroups holds kinds 1 to 6 in order, so the reducer, kind 6, uses Text13 and Text14. Text11,
// Text12 and Text15 show the height, the blink count and the fitting count.
struct GroupOf {
    ui::ComboBox Form8::*sizes;
    DrawingBox Form8::*picture;
    ui::TextBox Form8::*l1;
    ui::TextBox Form8::*l2;
};
const GroupOf kGroups[] = {
    {&Form8::Combo1, &Form8::Picture1, &Form8::Text1, &Form8::Text2},
    {&Form8::Combo2, &Form8::Picture2, &Form8::Text3, &Form8::Text4},
    {&Form8::Combo3, &Form8::Picture3, &Form8::Text5, &Form8::Text6},
    {&Form8::Combo4, &Form8::Picture4, &Form8::Text7, &Form8::Text8},
    {&Form8::Combo5, &Form8::Picture5, &Form8::Text9, &Form8::Text10},
    {&Form8::Combo6, &Form8::Picture6, &Form8::Text13, &Form8::Text14},
};

// kind is 1 to 6. An empty size makes add skip the pick and use whatever size the list already
// shows.
struct Fitting {
    int kind;
    QString size;
};

class Form8Test : public AccessoriesWindowTest {
  protected:
    Form8& open() { return openFromMenu<Form8>(mainWindow().排水管件); }

    // kind must be 1 to 6; nothing checks it before indexing.
    static const GroupOf& groupOf(int kind) { return kGroups[kind - 1]; }

    // Picks the size and adds the fitting as a user does: a double-click on the drawing, a single
    // click on the reducer.
    static void add(Form8& f, const Fitting& fit) {
        if (!fit.size.isEmpty()) pick(f.*groupOf(fit.kind).sizes, fit.size);
        if (fit.kind == 6)
            click(f.Picture6);
        else
            doubleClick(f.*groupOf(fit.kind).picture);
    }
    static void build(Form8& f, std::initializer_list<Fitting> stack) {
        for (const Fitting& fit : stack) add(f, fit);
    }
    // Returns twelve texts, L1 then L2 for each kind in kGroups order, so indices 10 and 11 are
    // the reducer's boxes.
    static QStringList lBoxes(Form8& f) {
        QStringList out;
        for (const GroupOf& g : kGroups) out << (f.*g.l1).text() << (f.*g.l2).text();
        return out;
    }
};

// The window icon is drawn once: a window opened again shares it, so openings add no pictures.
TEST_F(Form8Test, EveryOpeningSharesTheOneIcon) {
    // cacheKey identifies the pixmap data, so equal keys across an unload and a new opening mean
    // the second opening reused the first icon.
    const qint64 first = open().windowIcon().cacheKey();
    EXPECT_FALSE(forms::get<Form8>().windowIcon().isNull());
    forms::get<Form8>().unload();
    EXPECT_EQ(open().windowIcon().cacheKey(), first);
}

// Load state under the first material, Option1: each size list holds its kind's sizes with the
// prompt shown, every drawing has a picture and all L boxes read 0. Both lists, the height and the
// count are empty, Enter runs Command3 and Esc runs Command4.
TEST_F(Form8Test, OpensFromTheMenuInItsLoadState) {
    Form8& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("排水管件连接计算  V3.00测试版"));
    EXPECT_FALSE(f.windowIcon().isNull());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    // Size counts per kind, 1 to 6, under the first material. The material switch test shows
    // different counts for the second material.
    const int counts[] = {8, 8, 6, 6, 8, 15};
    for (int kind = 1; kind <= 6; ++kind) {
        const GroupOf& g = groupOf(kind);
        EXPECT_EQ((f.*g.sizes).text(), kPrompt) << kind;
        EXPECT_EQ((f.*g.sizes).listCount(), counts[kind - 1]) << kind;
        EXPECT_FALSE((f.*g.picture).picture().isNull()) << kind;
        EXPECT_TRUE((f.*g.l1).locked());
    }
    EXPECT_EQ(lBoxes(f), QStringList(12, "0"));
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    EXPECT_EQ(f.Text11.text(), "");
    EXPECT_EQ(f.Text15.text(), "");
    // Picture6 copies Picture7 under the first material and Picture8 under the second, as the
    // switch test shows; those two images differ.
    EXPECT_EQ(f.Picture6.picture().toImage(), f.Picture7.picture().toImage());
    EXPECT_NE(f.Picture7.picture().toImage(), f.Picture8.picture().toImage());
    EXPECT_EQ(f.defaultButton(), &f.Command3);
    EXPECT_EQ(f.cancelButton(), &f.Command4);
    EXPECT_EQ(f.Label32.caption(),
              QStringLiteral("重要说明：使用本管件连接程序前请务必查看菜单中使用提示！依次选择管件及规格！"));
    // The notice starts blue; each timer tick toggles its colour, as the blink test checks.
    EXPECT_EQ(ui::foreColor(&f.Label32), QColor(0, 0, 255));
}

// A size pick writes only the boxes of the dimensions the kind has.
TEST_F(Form8Test, SizePickFillsTheKindsBoxes) {
    struct Case {
        bool castIron;
        int kind;
        QString size;
        QString l1, l2;
    };
    // Kinds 3 to 6 keep 0 in the box of the dimension they lack: kind 3 has no L1, and kinds 4, 5
    // and 6 have no L2. Values such as 152.852813742386 are shown at full precision.
    const Case cases[] = {
        {false, 1, "110X50", "77", "78"},
        {false, 2, "160X160", "141", "155"},
        {false, 3, "110X110", "0", "118"},
        {false, 4, "90X90", "152.852813742386", "0"},
        {false, 5, "110X50", "90", "0"},
        {false, 6, "75X50", "40", "0"},
        {true, 1, "150X150", "118", "215"},
        {true, 2, "150X150", "107", "232"},
        {true, 4, "50X50", "163.137084989848", "0"},
        {true, 5, "125X50", "115", "0"},
        {true, 6, "300X200", "300", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        Form8& f = open();
        // The castIron cases switch to Option2 before picking, because the switch refills the size
        // lists with the other material's items.
        if (c.castIron) click(f.Option2);
        const GroupOf& g = groupOf(c.kind);
        pick(f.*g.sizes, c.size);
        EXPECT_EQ((f.*g.l1).text(), c.l1);
        EXPECT_EQ((f.*g.l2).text(), c.l2);
        // Only values longer than 8 characters are checked, as those may not fit the box.
        if (c.l1.size() > 8) {
            EXPECT_EQ((f.*g.l1).cursorPosition(), 0) << "a long value shows its beginning";
        }
        EXPECT_EQ(f.List1.listCount(), 0);
        // Pressing Command4 closes the form, so the next case opens a fresh one.
        f.Command4.press();
        processEvents();
    }
}

// Typing into the editable size list changes only its text, never the L boxes.
TEST_F(Form8Test, TypedSizeTextChangesNoBox) {
    Form8& f = open();
    QLineEdit* edit = f.Combo1.lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "110X50");
    EXPECT_EQ(f.Combo1.text(), "110X50");
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text2.text(), "0");

    // After a pick, other typed text keeps the boxes; a fitting added then carries the typed text.
    pick(f.Combo1, "110X110");
    edit->selectAll();
    QTest::keyClicks(edit, "DN100");
    EXPECT_EQ(f.Text1.text(), "103");
    // The boxes still hold the values from the last pick, 110X110. The new entry takes the list's
    // current text instead, and no error is shown because a size was picked before.
    doubleClick(f.Picture1);
    EXPECT_EQ(itemsOf(f.List1), QStringList{QStringLiteral("管件1&DN100")});
    EXPECT_TRUE(dlg().messages.empty());
}

// A typed size is no pick, also when it is an item and the list is then left or Enter is pressed.
TEST_F(Form8Test, LeavingOrEnterAfterATypedSizeLooksNothingUp) {
    // A typed size gives no lookup, even when it matches a list item, whether the list loses focus
    // by Tab or by a click elsewhere, or Enter is pressed.
    Form8& f = open();
    testing_support::retypeList(f.Combo1, "110X50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.Combo1.text(), "110X50");
    EXPECT_EQ(lBoxes(f), QStringList(12, "0")) << "Tab";
    testing_support::retypeList(f.Combo2, "160X160");
    pressEnter(f);
    EXPECT_EQ(lBoxes(f), QStringList(12, "0")) << "Enter";
    testing_support::focus(f.Command3);
    EXPECT_EQ(lBoxes(f), QStringList(12, "0")) << "a click elsewhere";
    // The arrow key on the closed list is a pick.
    testing_support::focus(f.Combo1);
    // Down on the closed list steps to 110X75 and counts as a pick, so L1 is filled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(f.Combo1.text(), "110X75");
    EXPECT_NE(f.Text1.text(), "0");
}

// The material switch zeroes kinds 1 to 5 and the reducer's L1, refills every size list with the
// second material's items and swaps the reducer drawing. It keeps the stack, the height and the
// count already shown.
TEST_F(Form8Test, MaterialSwitchResetsSizesButKeepsTheStack) {
    Form8& f = open();
    build(f, {{1, "110X110"}, {6, "110X75"}});
    pick(f.Combo4, "90X90");
    click(f.Command3);
    // Set by hand after the calculation, so that its survival shows the switch leaves Text14
    // alone.
    f.Text14.setText("9");  // the reducer's L2 box is not reset by the switch

    click(f.Option2);
    EXPECT_EQ(lBoxes(f).mid(0, 10), QStringList(10, "0"));
    EXPECT_EQ(f.Text13.text(), "0");
    EXPECT_EQ(f.Text14.text(), "9");
    for (const GroupOf& g : kGroups) EXPECT_EQ((f.*g.sizes).text(), kPrompt);
    // The second material gives 16 tee sizes and 9 reducer sizes, against 8 and 15 in the load
    // state. 90X90 and 110X50 are absent from its lists and 100X50 is present.
    EXPECT_EQ(itemsOf(f.Combo1).size(), 16);
    EXPECT_EQ(itemsOf(f.Combo6).size(), 9);
    EXPECT_FALSE(itemsOf(f.Combo4).contains("90X90"));
    EXPECT_FALSE(itemsOf(f.Combo6).contains("110X50"));
    EXPECT_TRUE(itemsOf(f.Combo6).contains("100X50"));
    EXPECT_EQ(f.Picture6.picture().toImage(), f.Picture8.picture().toImage());
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(f.Text11.text(), "164.000");
    EXPECT_EQ(f.Text15.text(), "2");

    // Fittings of both materials can stand in one stack.
    add(f, {1, "100X100"});
    // A fitting picked under the second material joins the two added under the first. Switching
    // back restores the first reducer drawing and the 8 tee sizes.
    EXPECT_EQ(itemsOf(f.List1).last(), QStringLiteral("管件1&100X100"));
    click(f.Option1);
    EXPECT_EQ(f.Picture6.picture().toImage(), f.Picture7.picture().toImage());
    EXPECT_EQ(itemsOf(f.Combo1).size(), 8);
}

// Three adds are attempted without a picked size: Picture1 with nothing picked, Picture3 after the
// material switch undid Combo3's pick, and the reducer with nothing picked. Each gives the same
// OK-only error and adds nothing.
TEST_F(Form8Test, AddingNeedsAChosenSize) {
    Form8& f = open();
    doubleClick(f.Picture1);
    pick(f.Combo3, "110X110");
    click(f.Option2);
    doubleClick(f.Picture3);
    click(f.Picture6);
    ASSERT_EQ(dlg().messages.size(), 3u);
    for (const auto& m : dlg().messages) {
        EXPECT_EQ(m.prompt, QStringLiteral("请选择管件规格！"));
        EXPECT_EQ(m.title, QStringLiteral("错误！"));
        EXPECT_EQ(m.style, vb::OKOnly);
    }
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
}

// A refused second fitting gives one connection prompt and leaves only the first. Among these
// pairs, kind 3 is accepted only below kind 4 or 5. Kind 4 refuses another 4 or a 5 below it but
// accepts a 1. Kind 5 refuses a 6 but accepts a 2.
TEST_F(Form8Test, OrderRulesWhenAdding) {
    struct Case {
        Fitting first, second;
        bool accepted;
    };
    const Case cases[] = {
        {{4, "110X110"}, {3, "110X110"}, true},  {{5, "110X110"}, {3, "110X110"}, true},
        {{1, "110X110"}, {3, "110X110"}, false}, {{6, "110X75"}, {3, "110X110"}, false},
        {{5, "110X110"}, {6, "110X75"}, false},  {{4, "110X110"}, {4, "110X110"}, false},
        {{4, "110X110"}, {5, "110X110"}, false}, {{4, "110X110"}, {1, "110X110"}, true},
        {{5, "110X110"}, {2, "110X110"}, true},  {{3, "110X110"}, {6, "110X75"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 then %2").arg(c.first.kind).arg(c.second.kind).toStdString());
        Form8& f = open();
        build(f, {c.first, c.second});
        EXPECT_EQ(f.List1.listCount(), c.accepted ? 2 : 1);
        // List2 keeps two values per accepted entry, also after a refusal.
        EXPECT_EQ(f.List2.listCount(), 2 * f.List1.listCount());
        EXPECT_EQ(prompts(), c.accepted ? QStringList{} : QStringList{QStringLiteral("请确认管件连接！")});
        f.Command4.press();
        processEvents();
        dlg().messages.clear();
    }
}

// Each entry keeps the dimensions as looked up, two per fitting.
TEST_F(Form8Test, EntriesAndTheirStoredDimensions) {
    Form8& f = open();
    build(f, {{6, "75X50"}, {1, "110X110"}, {4, "110X110"}, {2, "110X110"}});
    EXPECT_EQ(itemsOf(f.List1),
              QStringList({QStringLiteral("管件6&75X50"), QStringLiteral("管件1&110X110"),
                           QStringLiteral("管件4&110X110"), QStringLiteral("管件2&110X110")}));
    // Each pair is L1 then L2 as shown after the pick. The bend's 176.237590053236 is stored
    // unrounded, and the reducer 75X50 stores 40 and 0.
    EXPECT_EQ(itemsOf(f.List2),
              QStringList({"40", "0", "103", "116", "176.237590053236", "0", "103", "116"}));
}

// A double-click on the reducer adds it once, not once per click. On the other drawings only a
// double-click adds.
TEST_F(Form8Test, ReducerDrawingAddsOnClickOthersOnDoubleClick) {
    Form8& f = open();
    pick(f.Combo6, "110X75");
    click(f.Picture6);
    EXPECT_EQ(f.List1.listCount(), 1);
    desktopDoubleClick(f.Picture6);
    EXPECT_EQ(f.List1.listCount(), 2) << "a double-click adds one reducer";
    pick(f.Combo1, "110X110");
    click(f.Picture1);
    EXPECT_EQ(f.List1.listCount(), 2) << "a single click on another drawing adds nothing";
    desktopDoubleClick(f.Picture1);
    EXPECT_EQ(f.List1.listCount(), 3);
    EXPECT_EQ(f.List1.list(2), QStringLiteral("管件1&110X110"));
}

TEST_F(Form8Test, DoubleClickRemovesTheChosenFitting) {
    Form8& f = open();
    build(f, {{1, "110X110"}, {4, "110X110"}, {3, "110X110"}});
    // The first click chooses the second entry so that the double-click removes it. Its two List2
    // values go with it, leaving the tee's 103 and 116 and kind 3's 0 and 118.
    const QPoint middle = f.List1.visualItemRect(f.List1.item(1)).center();
    QTest::mouseClick(f.List1.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseDClick(f.List1.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(itemsOf(f.List1),
              QStringList({QStringLiteral("管件1&110X110"), QStringLiteral("管件3&110X110")}));
    EXPECT_EQ(itemsOf(f.List2), QStringList({"103", "116", "0", "118"}));

    // The bend down is left below the tee: the connection check reports it; the sum is still made.
    click(f.Command3);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请确认管件连接！")});
    EXPECT_EQ(f.Text11.text(), "116.000");
}

// A double-click below the entries, and a direct DblClick with no current row, must remove
// nothing, both on an empty list and on a list of two.
TEST_F(Form8Test, DoubleClickWithNothingChosenRemovesNothing) {
    Form8& f = open();
    const QPoint below(10, f.List1.viewport()->height() - 5);
    QTest::mouseDClick(f.List1.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    f.List1.DblClick();  // as the list reports it with no entry chosen
    build(f, {{1, "110X110"}, {1, "110X110"}});
    // Clears the choice that the builds left, so the second pair of calls also has nothing chosen.
    f.List1.setCurrentRow(-1);
    QTest::mouseDClick(f.List1.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    f.List1.DblClick();
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(f.List2.listCount(), 4);
}

// Each stack is calculated with Command3. The case gives the expected prompts, all with the error
// title, the height to three decimals and the fitting count in Text15. A single fitting gives
// 0.000. Two 110X110 tees give 116 + 103 = 219.000, the two values such a tee stores, and three
// tees give twice that.
TEST_F(Form8Test, CalculatesTheWorkedStacks) {
    struct Case {
        const char* what;
        bool castIron;
        std::vector<Fitting> stack;
        QStringList messages;
        QString height;
    };
    const QString sizeWarning = QStringLiteral("请确认管件规格！");
    const Case cases[] = {
        {"empty", false, {}, {}, "0.000"},
        {"one tee", false, {{1, "110X110"}}, {}, "0.000"},
        {"two tees", false, {{1, "110X110"}, {1, "110X110"}}, {}, "219.000"},
        {"three tees", false, {{1, "110X110"}, {1, "110X110"}, {1, "110X110"}}, {}, "438.000"},
        {"reducer between tees", false, {{1, "75X75"}, {6, "110X75"}, {1, "110X110"}}, {}, "238.000"},
        {"reducer of the same size",
         false,
         {{1, "110X110"}, {6, "110X75"}},
         {QStringLiteral("请确认管件规格")},
         "164.000"},
        {"smaller tee", false, {{1, "110X110"}, {1, "75X75"}}, {sizeWarning}, "195.000"},
        {"cast iron inlet", true, {{1, "50X50"}, {5, "150X150"}}, {}, "292.000"},
        {"leg bend above a cross", false, {{1, "110X110"}, {4, "110X110"}, {2, "110X110"}}, {}, "292.238"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form8& f = open();
        if (c.castIron) click(f.Option2);
        for (const Fitting& fit : c.stack) add(f, fit);
        // Checks that every fitting was accepted, so the height belongs to the whole stack.
        ASSERT_EQ(f.List1.listCount(), static_cast<int>(c.stack.size()));
        click(f.Command3);
        EXPECT_EQ(prompts(), c.messages);
        for (const auto& m : dlg().messages) EXPECT_EQ(m.title, QStringLiteral("错误！"));
        EXPECT_EQ(f.Text11.text(), c.height);
        EXPECT_EQ(f.Text15.text(), QString::number(c.stack.size()));
        f.Command4.press();
        processEvents();
        dlg().messages.clear();
    }
}

// The same stack always gives the same height, however often it was calculated on the way.
TEST_F(Form8Test, HeightDoesNotDependOnEarlierRuns) {
    Form8& f = open();
    build(f, {{1, "110X110"}, {1, "110X110"}});
    // Enter runs the default Command3. Two runs in a row give the same height and leave List2 as
    // it was.
    pressEnter(f);
    EXPECT_EQ(f.Text11.text(), "219.000");
    pressEnter(f);
    EXPECT_EQ(f.Text11.text(), "219.000");
    EXPECT_EQ(itemsOf(f.List2), QStringList({"103", "116", "103", "116"}));
    // With an empty size, another 110X110 tee is added, the size still shown, which gives 438.000
    // and a count of 3.
    add(f, {1, ""});
    click(f.Command3);
    EXPECT_EQ(f.Text11.text(), "438.000");
    EXPECT_EQ(f.Text15.text(), "3");

    // A leg bend taken out between two tees leaves no zeroed length behind.
    click(f.Command1);
    build(f, {{1, "110X110"}, {4, "110X110"}, {1, "110X110"}});
    click(f.Command3);
    EXPECT_EQ(f.Text11.text(), "292.238");
    // Choosing row 1 and calling DblClick removes the bend. The two tees left give 219.000, as
    // they do alone, and no prompt appears.
    f.List1.setCurrentRow(1);
    f.List1.DblClick();
    click(f.Command3);
    EXPECT_EQ(f.Text11.text(), "219.000");
    EXPECT_TRUE(dlg().messages.empty());
}

// Command1 empties both lists and sets the height to 0 but keeps picks and boxes: Text1 still
// holds 90 from the second material's 100X100 tee. The count is written only by a calculation, so
// it stays at 2 even after another fitting is added.
TEST_F(Form8Test, ClearListAndClearAll) {
    Form8& f = open();
    click(f.Option2);
    build(f, {{1, "100X100"}, {1, "100X100"}});
    pick(f.Combo6, "150X100");
    click(f.Command3);
    ASSERT_EQ(f.Text15.text(), "2");

    click(f.Command1);
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    EXPECT_EQ(f.Text11.text(), "0");
    EXPECT_EQ(f.Text15.text(), "2") << "the count stays";
    EXPECT_EQ(f.Text1.text(), "90");
    EXPECT_EQ(f.Combo1.text(), "100X100");

    build(f, {{1, ""}});
    // Captured to show that Command2 does not reset the blink count.
    const QString blinkCount = f.Text12.text();
    // Command2 also resets every L box and size list to the prompt, but it keeps the second
    // material and refills Combo1 with its 16 sizes.
    f.Command2.press();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.List2.listCount(), 0);
    EXPECT_EQ(lBoxes(f), QStringList(12, "0"));
    EXPECT_EQ(f.Text11.text(), "0");
    EXPECT_EQ(f.Text15.text(), "2");
    EXPECT_EQ(f.Text12.text(), blinkCount);
    EXPECT_TRUE(f.Option2.value());
    for (const GroupOf& g : kGroups) EXPECT_EQ((f.*g.sizes).text(), kPrompt);
    EXPECT_EQ(f.Combo1.listCount(), 16);

    // The size chosen before can be chosen again.
    doubleClick(f.Picture1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请选择管件规格！")});
    // After the reset, picking 100X100 again fills L1 with 90 as before.
    pick(f.Combo1, "100X100");
    EXPECT_EQ(f.Combo1.text(), "100X100");
    EXPECT_EQ(f.Text1.text(), "90");
}

// Each tick adds one to the count in Text12. The notice turns red on an odd count and blue on an
// even one, and the timer runs every 500 ms.
TEST_F(Form8Test, NoticeBlinksAtEveryTick) {
    Form8& f = open();
    for (int i = 0; i < 4; ++i) {
        const int before = f.Text12.text().toInt();
        f.Timer1.tick();
        const int count = f.Text12.text().toInt();
        EXPECT_EQ(count, before + 1);
        EXPECT_EQ(ui::foreColor(&f.Label32), count % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255)) << count;
    }
    EXPECT_EQ(f.Timer1.interval(), 500);
    EXPECT_TRUE(f.Timer1.enabled());
}

// The usage item shows one OK-only message whose fixed text is checked at both ends. The
// calculator item records one start and leaves the form shown.
TEST_F(Form8Test, MenusShowTheUsageTextAndStartTheCalculator) {
    Form8& f = open();
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("使用说明"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith(QStringLiteral("本程序以各管件纵向排列为基础设计。")));
    EXPECT_TRUE(dlg().messages[0].prompt.endsWith(QStringLiteral("当最后一个管件为管件1、2、3时不考虑L2。")));

    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    EXPECT_TRUE(f.visible());
}

// Each way out, Command4, Esc through the cancel button and the close box, destroys the form and
// shows the main window. The next opening starts in the load state, and Command4 leaves it again
// before the next way is tried.
TEST_F(Form8Test, BackButtonEscAndCloseBoxReturnToTheMainWindow) {
    const std::function<void(Form8&)> ways[] = {
        [](Form8& f) { click(f.Command4); },
        [](Form8& f) { pressEsc(f); },
        [](Form8& f) { f.close(); },
    };
    for (const auto& leave : ways) {
        Form8& f = open();
        build(f, {{1, "110X110"}});
        leave(f);
        processEvents();
        EXPECT_EQ(forms::find<Form8>(), nullptr);
        EXPECT_TRUE(mainWindow().visible());
        Form8& again = open();
        EXPECT_EQ(again.List1.listCount(), 0) << "every opening starts from the load state";
        EXPECT_EQ(again.Combo1.text(), kPrompt);
        again.Command4.press();
        processEvents();
    }
}

}  // namespace
}  // namespace accessories::testing
