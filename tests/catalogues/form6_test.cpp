// The steel fittings catalogue as a user drives it.
#include "catalogues/form6.h"

#include <QApplication>

#include "catalogue_window_test.h"

namespace catalogues {
namespace {
using namespace testing_support;

class SteelFittings : public CatalogueWindowTest {
  protected:
    // Opens the catalogue through its main menu item.
    Form6& open() { return CatalogueWindowTest::open<Form6>(&app::Form0::钢制管件); }

    // Elbow La, wall and outside, matching the table's la, wall and outside.
    static QStringList elbow(const Form6& f) { return texts({&f.Text1, &f.Text2, &f.Text3}); }
    // Top to bottom: L1, L2, d1, d2, D2, D1.
    static QStringList tee(const Form6& f) {
        // Index 0 of the control arrays belongs to the tee. The reducers use indices 1 and 2 of
        // the same arrays.
        return texts({&f.Text4[0], &f.Text5[0], &f.Text6[0], &f.Text9[0], &f.Text8[0], &f.Text7[0]});
    }
    // L1, d, D1, D2 of the concentric (1) or eccentric (2) reducer.
    static QStringList reducer(const Form6& f, int i) {
        return texts({&f.Text4[i], &f.Text6[i], &f.Text7[i], &f.Text8[i]});
    }
    // 17 boxes in all: 3 for the elbow, 6 for the tee and 4 for each reducer.
    static QStringList all(const Form6& f) { return elbow(f) + tee(f) + reducer(f, 1) + reducer(f, 2); }
};

const QStringList kEmpty3{"", "", ""};
const QStringList kEmpty4{"", "", "", ""};
const QStringList kEmpty6{"", "", "", "", "", ""};

TEST_F(SteelFittings, OpensFromTheMainMenuWithItsListsAndEmptyBoxes) {
    Form6& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindowShown());
    EXPECT_EQ(f.caption(), "钢制管件  V3.00测试版");
    EXPECT_EQ(f.Combo1.listCount(), 13);
    EXPECT_EQ(f.Combo2.listCount(), 54);
    // The concentric and eccentric lists hold the same items.
    EXPECT_EQ(itemsOf(f.Combo3), itemsOf(f.Combo4));
    EXPECT_EQ(f.Combo3.listCount(), 33);
    EXPECT_EQ(QStringList({f.Combo1.text(), f.Combo2.text(), f.Combo3.text(), f.Combo4.text()}),
              QStringList({"DN50", "DN50X50", "DN80X50", "DN80X50"}));
    EXPECT_EQ(f.Combo1.list(12), "DN600");
    EXPECT_EQ(f.Combo2.list(53), "DN450X450");
    EXPECT_EQ(f.Combo3.list(32), "DN450X400");
    // Loading fills the lists but writes no box, even though each list shows a size.
    EXPECT_EQ(all(f), kEmpty3 + kEmpty6 + kEmpty4 + kEmpty4) << "the load runs no look-up";
    // The lists are editable, which lets the typing tests below type sizes into them.
    for (ui::ComboBox* list : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4}) EXPECT_FALSE(list->pickOnly());
    for (ui::PictureBox* p : {&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture4})
        EXPECT_FALSE(p->picture().isNull()) << p->objectName().toStdString();
    EXPECT_EQ(f.cancelButton(), &f.Command1);
    EXPECT_GE(f.Command1.y(), f.client()->height()) << "the back button lies below the client area";
    EXPECT_EQ(f.menuItem("计算器")->caption(), "计算器");
    EXPECT_EQ(f.menuItem("提示")->caption(), "使用提示");
}

// Each pick writes only into its own frame, and the other frames keep what earlier picks wrote.
TEST_F(SteelFittings, APickWritesItsSizesDimensionsIntoItsOwnFrameOnly) {
    Form6& f = open();
    struct Pick {
        ui::ComboBox Form6::*list;
        const char* size;
        QStringList elbow, tee, concentric, eccentric;
    };
    // Each pick adds to what the picks before it left in the other frames.
    const Pick picks[] = {
        {&Form6::Combo1, "DN50", {"130", "3.5", "57"}, kEmpty6, kEmpty4, kEmpty4},
        {&Form6::Combo2,
         "DN150X100",
         {"130", "3.5", "57"},
         {"400", "300", "4.5", "4", "108", "159"},
         kEmpty4,
         kEmpty4},
        {&Form6::Combo3,
         "DN80X50",
         {"130", "3.5", "57"},
         {"400", "300", "4.5", "4", "108", "159"},
         {"320", "4", "89", "57"},
         kEmpty4},
        {&Form6::Combo4,
         "DN80X50",
         {"130", "3.5", "57"},
         {"400", "300", "4.5", "4", "108", "159"},
         {"320", "4", "89", "57"},
         {"340", "4", "89", "57"}},
        {&Form6::Combo1,
         "DN600",
         {"540", "9", "630"},
         {"400", "300", "4.5", "4", "108", "159"},
         {"320", "4", "89", "57"},
         {"340", "4", "89", "57"}},
        {&Form6::Combo2,
         "DN150X50",
         {"540", "9", "630"},
         {"400", "200", "4.5", "3.5", "57", "159"},
         {"320", "4", "89", "57"},
         {"340", "4", "89", "57"}},
        {&Form6::Combo3,
         "DN100X80",
         {"540", "9", "630"},
         {"400", "200", "4.5", "3.5", "57", "159"},
         {"312", "4", "108", "89"},
         {"340", "4", "89", "57"}},
        {&Form6::Combo4,
         "DN150X125",
         {"540", "9", "630"},
         {"400", "200", "4.5", "3.5", "57", "159"},
         {"312", "4", "108", "89"},
         {"365", "4.5", "159", "133"}},
        {&Form6::Combo2,
         "DN250X250",
         {"540", "9", "630"},
         {"600", "300", "8", "8", "273", "273"},
         {"312", "4", "108", "89"},
         {"365", "4.5", "159", "133"}},
        {&Form6::Combo2,
         "DN400X150",
         {"540", "9", "630"},
         {"500", "325", "9", "4.5", "159", "426"},
         {"312", "4", "108", "89"},
         {"365", "4.5", "159", "133"}},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.size);
        pick(f.*p.list, QString::fromLatin1(p.size));
        // The list shows the picked size after the pick.
        EXPECT_EQ((f.*p.list).text(), p.size);
        EXPECT_EQ(elbow(f), p.elbow);
        EXPECT_EQ(tee(f), p.tee);
        EXPECT_EQ(reducer(f, 1), p.concentric);
        EXPECT_EQ(reducer(f, 2), p.eccentric);
    }
    // The equal La of DN250 and DN300: only D and d change.
    pick(f.Combo1, "DN250");
    EXPECT_EQ(elbow(f), QStringList({"310", "8", "273"}));
    pick(f.Combo1, "DN300");
    EXPECT_EQ(elbow(f), QStringList({"310", "8", "325"}));
    pick(f.Combo1, "DN300");
    EXPECT_EQ(elbow(f), QStringList({"310", "8", "325"})) << "the same pick again writes the same";
    // None of these picks shows a message.
    EXPECT_TRUE(dlg().messages.empty());
}

// Each round opens a fresh window and closes it with the back button, for the concentric list
// first and then the eccentric one.
TEST_F(SteelFittings, AReducerSizeWithoutARowEmptiesItsFrame) {
    for (int eccentric = 0; eccentric < 2; ++eccentric) {
        SCOPED_TRACE(eccentric ? "eccentric" : "concentric");
        Form6& f = open();
        ui::ComboBox& list = eccentric ? f.Combo4 : f.Combo3;
        const int i = eccentric ? 2 : 1;
        pick(list, "DN450X100");
        EXPECT_EQ(reducer(f, i), kEmpty4);
        pick(list, "DN450X250");
        EXPECT_EQ(reducer(f, i), eccentric ? QStringList({"715", "9", "480", "273"})
                                           : QStringList({"720", "9", "480", "273"}));
        // Each size without a row is picked right after another size, so a look-up that merely
        // skipped writing would leave that size's values in the boxes.
        for (const char* size : {"DN450X200", "DN450X125", "DN450X150"}) {
            pick(list, "DN450X300");
            pick(list, QString::fromLatin1(size));
            EXPECT_EQ(reducer(f, i), kEmpty4) << size << ": never the previous size's dimensions";
        }
        EXPECT_TRUE(dlg().messages.empty());
        f.Command1.press();
    }
}

// Typing into a list blanks that list's frame but looks nothing up. Only a pick fills the frame.
TEST_F(SteelFittings, ATypedSizeRunsNoLookUpAndShowsNoOtherSizesValues) {
    Form6& f = open();
    typeIntoList(f.Combo1, "DN80");
    EXPECT_EQ(f.Combo1.text(), "DN80");
    EXPECT_EQ(elbow(f), kEmpty3);

    pick(f.Combo1, "DN50");
    pick(f.Combo2, "DN80X80");
    typeIntoList(f.Combo1, "DN80");
    EXPECT_EQ(elbow(f), kEmpty3) << "the boxes must not go on showing DN50";
    // Typing into the elbow list leaves the tee frame's values in place.
    EXPECT_EQ(tee(f), QStringList({"300", "150", "4", "4", "89", "89"})) << "other frames keep theirs";
    pick(f.Combo1, "DN80");
    EXPECT_EQ(elbow(f), QStringList({"170", "4", "89"}));

    // The arrow keys pick, with the look-up: first the size shown (none is selected yet), then the next.
    focus(f.Combo3);
    // With nothing selected yet, the first Down picks the item already shown, and the next Down
    // moves on to DN100X50, looking each one up.
    QTest::keyClick(&f.Combo3, Qt::Key_Down);
    EXPECT_EQ(f.Combo3.text(), "DN80X50");
    EXPECT_EQ(reducer(f, 1), QStringList({"320", "4", "89", "57"}));
    QTest::keyClick(&f.Combo3, Qt::Key_Down);
    EXPECT_EQ(f.Combo3.text(), "DN100X50");
    EXPECT_EQ(reducer(f, 1), QStringList({"360", "4", "108", "57"}));

    // A typed size that is an item of the list is still no pick: neither Enter nor leaving the list
    // looks it up.
    typeIntoList(f.Combo1, "DN125");
    // Neither Enter nor Tab turns typed text into a pick, even when the text matches a list item
    // exactly.
    pressEnter(f.Combo1);
    EXPECT_EQ(elbow(f), kEmpty3);
    focus(f.Combo1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(elbow(f), kEmpty3);
    pick(f.Combo1, "DN125");
    EXPECT_EQ(elbow(f), QStringList({"230", "4", "133"}));

    pick(f.Combo4, "DN200X150");
    // Typed lower case blanks the eccentric frame and matches nothing.
    typeIntoList(f.Combo4, "dn200x150");
    EXPECT_EQ(reducer(f, 2), kEmpty4);
    EXPECT_EQ(tee(f), QStringList({"300", "150", "4", "4", "89", "89"}));
}

// Tabbing through the lists shows each one's first size but picks none: every frame stays empty.
TEST_F(SteelFittings, TabbingThroughTheListsLooksNothingUp) {
    Form6& f = open();
    focus(f.Combo1);
    // Four Tabs move the focus through all four lists without picking in any of them.
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(elbow(f), kEmpty3);
    EXPECT_EQ(tee(f), QStringList(6, QString()));
    EXPECT_EQ(reducer(f, 1), kEmpty4);
    EXPECT_EQ(reducer(f, 2), kEmpty4);
}

// Text typed into a value box stays while other frames are picked, and is only overwritten when
// its own frame's list is picked again.
TEST_F(SteelFittings, TextTypedIntoAValueBoxStaysUntilTheNextPickInItsFrame) {
    Form6& f = open();
    pick(f.Combo2, "DN100X100");
    retype(f.Text5[0], "999");
    pick(f.Combo1, "DN100");
    EXPECT_EQ(f.Text5[0].text(), "999");
    pick(f.Combo2, "DN100X100");
    EXPECT_EQ(f.Text5[0].text(), "200");
}

// Esc and the close box must both unload the window. Reopening must show the opening selections
// with every box empty.
TEST_F(SteelFittings, EscAndTheCloseBoxReturnToTheMainWindowAndReopeningStartsAfresh) {
    for (bool viaEsc : {true, false}) {
        SCOPED_TRACE(viaEsc ? "Esc" : "close box");
        Form6& f = open();
        pick(f.Combo2, "DN300X200");
        pick(f.Combo1, "DN150");
        if (viaEsc)
            pressEsc(f.Combo1);
        else
            f.close();
        EXPECT_EQ(forms::find<Form6>(), nullptr);
        EXPECT_TRUE(mainWindowShown());
        processEvents();

        Form6& again = open();
        EXPECT_EQ(again.Combo1.text(), "DN50");
        EXPECT_EQ(again.Combo2.text(), "DN50X50");
        EXPECT_EQ(again.Combo1.listCount(), 13);
        EXPECT_EQ(all(again), kEmpty3 + kEmpty6 + kEmpty4 + kEmpty4);
        again.Command1.press();
    }
}

// The tip shows a single OK-only message box and leaves the frames, the selection and the window
// as they were. The calculator item starts exactly one program.
TEST_F(SteelFittings, UsageTipNamesTheFlangedDimensionsAndChangesNothing) {
    Form6& f = open();
    pick(f.Combo1, "DN80");
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "图中尺寸为管道法兰连接时的尺寸。");
    EXPECT_EQ(dlg().messages[0].title, "使用提示");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(elbow(f), QStringList({"170", "4", "89"}));
    EXPECT_EQ(f.Combo1.text(), "DN80");
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace catalogues
