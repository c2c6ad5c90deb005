// The valve catalogue as a user drives it.
#include "catalogues/form4.h"

#include "catalogue_window_test.h"

namespace catalogues {
namespace {
using namespace testing_support;

class Valves : public CatalogueWindowTest {
  protected:
    // Opens the catalogue through its main menu item.
    form4& open() { return CatalogueWindowTest::open<form4>(&app::Form0::阀门规格); }

    // L1, model and kind label of every frame, in frame order.
    static QStringList shown(form4& f) {
        // Three entries per frame, so entry i of frame k sits at 3 * k + i.
        QStringList out;
        for (int k = 0; k < kValveKindCount; ++k) {
            ValveFrame& v = f.frame(static_cast<ValveKindIndex>(k));
            out << v.l1.text() << v.model.text() << v.kindLabel.caption();
        }
        return out;
    }
};

// Expected opening contents of the 12 frames, three entries each. The Y-strainer frame shows an L1
// but an empty model.
const QStringList kOpening{
    "178", "RVHX-10",   "弹性座封闸阀-冠龙",
    "33",  "D71X-16",   "对夹式蝶阀",
    "114", "D341-16",   "法兰式蝶阀",
    "180", "100X-16",   "遥控液位阀-高能",
    "101", "",          "Y型过滤器",
    "169", "HS21X -16", "倒流防止器-高桥",
    "115", "H41X-16",   "消声止回阀-高桥",
    "88",  "GD1-32",    "挠性接头",
    "260", "LXS-15",    "水表",
    "180", "200X-10",   "可调减压阀-高能",
    "180", "500X-16",   "持压泄压阀-高能",
    "240", "745X-16",   "多功能阀-高能",
};

TEST_F(Valves, OpensWithEachKindAtItsFirstSize) {
    form4& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindowShown());
    EXPECT_EQ(f.caption(), "阀门选型工具  V3.00测试版");
    EXPECT_EQ(shown(f), kOpening);
    const QStringList selected{f.Combo1.text(), f.Combo2.text(),  f.Combo3.text(),  f.Combo4.text(),
                               f.Combo5.text(), f.Combo6.text(),  f.Combo7.text(),  f.Combo8.text(),
                               f.Combo9.text(), f.Combo10.text(), f.Combo11.text(), f.Combo12.text()};
    // The selected first sizes differ by kind, even though every list holds the same 23 items from
    // DN15 to DN1000.
    EXPECT_EQ(selected, QStringList({"DN50", "DN40", "DN80", "DN20", "DN15", "DN15", "DN40", "DN32", "DN15",
                                     "DN20", "DN20", "DN40"}));
    for (int k = 0; k < kValveKindCount; ++k) {
        ValveFrame& v = f.frame(static_cast<ValveKindIndex>(k));
        EXPECT_TRUE(v.sizes.pickOnly());
        EXPECT_EQ(v.sizes.listCount(), 23);
        EXPECT_EQ(v.sizes.list(0), "DN15");
        EXPECT_EQ(v.sizes.list(22), "DN1000");
        EXPECT_TRUE(v.l1.locked());
        EXPECT_TRUE(v.model.locked());
        EXPECT_EQ(ui::foreColor(&v.l1), QColor(255, 0, 255));
        EXPECT_EQ(ui::foreColor(&v.model), QColor(0, 0, 255));
        // The label must be tall enough for its font and end above its size list, so its text is
        // neither clipped nor covered.
        EXPECT_GE(v.kindLabel.height(), v.kindLabel.fontMetrics().height())
            << "the kind label's text is whole";
        EXPECT_LE(v.kindLabel.geometry().bottom(), v.sizes.y());
    }
    EXPECT_EQ(f.focusWidget(), &f.Combo1) << "the window opens with the focus in the gate valve list";
    EXPECT_EQ(f.cancelButton(), &f.Command1);
    EXPECT_GE(f.Command1.y(), f.client()->height()) << "the back button lies below the client area";
}

// A size without a row blanks L1 and the model. The kind label can also change with the size:
// frame 3 at DN15 loses the suffix it opened with.
TEST_F(Valves, APickChangesOnlyItsOwnFrame) {
    form4& f = open();
    struct Pick {
        ui::ComboBox& list;
        const char* size;
        int frame;
        QStringList l1ModelLabel;
    };
    const Pick picks[] = {
        {f.Combo1, "DN900", 0, {"", "", "弹性座封闸阀-冠龙"}},
        {f.Combo1, "DN100", 0, {"229", "RVHX-10", "弹性座封闸阀-冠龙"}},
        {f.Combo3, "DN65", 2, {"", "", "法兰式蝶阀"}},
        {f.Combo2, "DN300", 1, {"78", "D371X-16", "对夹式蝶阀"}},
        {f.Combo4, "DN15", 3, {"", "", "遥控液位阀"}},
        {f.Combo4, "DN50", 3, {"256", "F741X-16", "遥控液位阀-国威"}},
        {f.Combo5, "DN50", 4, {"290", "SRY-1.6-F", "Y型过滤器-多元"}},
        {f.Combo5, "DN700", 4, {"", "", "Y型过滤器"}},
        {f.Combo6, "DN125", 5, {"", "", "倒流防止器"}},
        {f.Combo6, "DN300", 5, {"1200", "HDF41X-16", "倒流防止器-株洲"}},
        {f.Combo7, "DN32", 6, {"", "", "消声止回阀-高桥"}},
        {f.Combo7, "DN600", 6, {"", "", "消声止回阀"}},
        {f.Combo8, "DN400", 7, {"260", "GD1-400", "挠性接头"}},
        {f.Combo9, "DN50", 8, {"200", "LXLC-50", "水表"}},
        {f.Combo9, "DN32", 8, {"", "", "水表"}},
        {f.Combo10, "DN900", 9, {"1800", "YM741X-10", "可调减压阀-国威"}},
        {f.Combo11, "DN50", 10, {"256", "DL741X-16", "持压泄压阀-国威"}},
        {f.Combo12, "DN450", 11, {"1050", "JD745X-16", "多功能阀-株洲"}},
        {f.Combo12, "DN450", 11, {"1050", "JD745X-16", "多功能阀-株洲"}},
    };
    QStringList expected = kOpening;
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.size);
        pick(p.list, QString::fromLatin1(p.size));
        // Only the picked frame's three expected entries change, so a write into any other frame
        // fails the comparison.
        for (int i = 0; i < 3; ++i) expected[3 * p.frame + i] = p.l1ModelLabel[i];
        EXPECT_EQ(shown(f), expected);
    }
    // Sizes without a row leave the frame blank without showing any message.
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Valves, ArrowKeysInAListLookUpEachSizePassed) {
    form4& f = open();
    focus(f.Combo9);
    // Each Down key looks up the size it lands on. DN20 fills both boxes, and DN32 two steps later
    // blanks them.
    QTest::keyClick(&f.Combo9, Qt::Key_Down);
    EXPECT_EQ(f.Combo9.text(), "DN20");
    EXPECT_EQ(QStringList({f.Text18.text(), f.Text17.text()}), QStringList({"299", "LXS-20"}));
    QTest::keyClick(&f.Combo9, Qt::Key_Down);
    QTest::keyClick(&f.Combo9, Qt::Key_Down);
    EXPECT_EQ(f.Combo9.text(), "DN32");
    EXPECT_EQ(QStringList({f.Text18.text(), f.Text17.text()}), QStringList({"", ""}));
}

TEST_F(Valves, EscAndTheCloseBoxReturnToTheMainWindowAndReopeningStartsAfresh) {
    for (bool viaEsc : {true, false}) {
        SCOPED_TRACE(viaEsc ? "Esc" : "close box");
        form4& f = open();
        // Picks in two frames, one of them a size without a row, make sure reopening resets more
        // than one frame.
        pick(f.Combo6, "DN300");
        pick(f.Combo1, "DN900");
        if (viaEsc)
            pressEsc(f.Combo6);
        else
            f.close();
        EXPECT_EQ(forms::find<form4>(), nullptr);
        EXPECT_TRUE(mainWindowShown());
        processEvents();
        form4& again = open();
        EXPECT_EQ(shown(again), kOpening);
        again.Command1.press();
    }
}

// Triggering the calculator item starts exactly one program and leaves the values and the window
// as they were.
TEST_F(Valves, CalculatorItemLeavesTheCatalogueAsItWas) {
    form4& f = open();
    pick(f.Combo10, "DN800");
    const QStringList before = shown(f);
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    EXPECT_EQ(shown(f), before);
    EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace catalogues
