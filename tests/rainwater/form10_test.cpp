// The rainwater data edit dialog as a user drives it from the result table: opening on a cell, the lists,
// the confirm with its downstream recompute, the capacity message and cancel.

#include "rainwater/form10.h"

#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

class Form10Test : public SegmentWindowTest {
  protected:
    Form15& adjust(std::initializer_list<Segment> segments = kExample) {
        form13& f = open();
        enter(f, segments);
        click(f.Command1);
        table().调整->trigger();
        return table();
    }
    Form10& openOn(int row, Column column) {
        click(*table().cellBox(row, column));
        return forms::get<Form10>();
    }
};

TEST_F(Form10Test, OpensOnTheClickedRowWithTheMaterialsSizes) {
    adjust();
    Form10& d = openOn(1, colDiameter);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.caption(), "雨水数据修改");
    EXPECT_EQ(d.Combo1.listCount(), 33);
    EXPECT_EQ(d.Combo1.list(20), "1640");
    EXPECT_EQ(d.Combo2.listCount(), 41);
    EXPECT_EQ(d.Combo2.list(0), "1.0");
    EXPECT_EQ(d.Combo2.list(40), "5.0");
    EXPECT_EQ(d.Combo1.text(), "300");
    EXPECT_EQ(d.Combo2.text(), "3.0");
    EXPECT_EQ(d.Text1.text(), "300");
    EXPECT_EQ(d.Text2.text(), "3.0");
    EXPECT_EQ(d.Text3.text(), "1");
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &d.Text1);
    EXPECT_EQ(d.defaultButton(), &d.Command1);
    EXPECT_EQ(d.cancelButton(), &d.Command2);

    // Again, on a slope cell of another row: the lists hold each entry once, the focus in the slope box.
    Form10& again = openOn(0, colSlope);
    EXPECT_EQ(&again, &d);
    EXPECT_EQ(d.Combo1.listCount(), 33);
    EXPECT_EQ(d.Combo2.listCount(), 41);
    EXPECT_EQ(d.Text3.text(), "0");
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &d.Text2);
}

// The dialog edits the row it was opened for. Its row index box lies outside the dialog and no key
// reaches it; whatever it holds, the confirm button edits the clicked row.
TEST_F(Form10Test, TheRowClickedIsTheRowEdited) {
    adjust();
    Form10& d = openOn(0, colDiameter);
    processEvents();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &d.Text3) << "Tab reached the row index box";
    }
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), &d.Text3) << "Shift+Tab reached the row index box";
    }
    EXPECT_TRUE(d.Text3.isReadOnly());
    for (const char* typed : {"2", "1e10"}) {
        SCOPED_TRACE(typed);
        openOn(0, colDiameter);
        d.Text3.setText(QString::fromLatin1(typed));
        pick(d.Combo1, "400");
        pick(d.Combo2, "2.5");
        click(d.Command1);
        EXPECT_EQ(table().results().text(0, colDiameter), "400");
        EXPECT_EQ(table().results().text(0, colSlope), "2.5");
        EXPECT_EQ(table().results().text(2, colDiameter), "800");
        EXPECT_EQ(table().results().text(2, colSlope), "2.0");
    }
}

TEST_F(Form10Test, HdpeRunsOfferTheHdpeSizes) {
    form13& f = open();
    pick(f.Combo5, "HDPE双壁波纹管");
    enter(f, kExample);
    click(f.Command1);
    // A later choice in the calculator does not change the sizes of this run.
    pick(f.Combo5, "钢筋混凝土管");
    table().调整->trigger();
    Form10& d = openOn(2, colDiameter);
    EXPECT_EQ(d.Combo1.listCount(), 18);
    EXPECT_EQ(d.Combo1.list(0), "225");
}

TEST_F(Form10Test, ConfirmAppliesThePipeAndRedesignsTheRowsBelow) {
    adjust();
    Form10& d = openOn(1, colDiameter);
    pick(d.Combo1, "400");
    pick(d.Combo2, "2.5");
    EXPECT_EQ(d.Text1.text(), "400");
    EXPECT_EQ(d.Text2.text(), "2.5");
    pressEnter(d);
    processEvents();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(dlg().messages.empty());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shownRow(i), rowTexts(kExampleAfterEdit[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(table().Text22.text(), "0");
    // The saved report shows the recomputed rows.
    dlg().paths.push_back(QDir(textfile::dataFolder()).filePath("edited.txt"));
    table().保存->trigger();
    EXPECT_TRUE(linesOf(QDir(textfile::dataFolder()).filePath("edited.txt"))[17].contains(
        "    400     2.5    0.83  104.129"));
}

TEST_F(Form10Test, TooSmallAPipeIsMarkedAndTheDialogComesBack) {
    adjust();
    Form10& d = openOn(2, colDiameter);
    pick(d.Combo1, "600");
    click(d.Command1);
    ASSERT_EQ(prompts(), QStringList{"最大允许流量小于设计流量，请重新确认管径及坡度！"});
    EXPECT_EQ(dlg().messages[0].title, "提示");
    EXPECT_TRUE(d.isVisible());
    ui::TextBox* capacity = table().cellBox(2, colCapacity);
    EXPECT_EQ(capacity->text(), "274.594");
    EXPECT_TRUE(capacity->isEnabled());
    EXPECT_TRUE(capacity->isReadOnly());
    EXPECT_EQ(capacity->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(shownRow(3), kExampleRows[3]);
    EXPECT_EQ(table().Text22.text(), "0");
    // A larger pipe then passes and clears the mark.
    pick(d.Combo1, "900");
    click(d.Command1);
    EXPECT_FALSE(capacity->isEnabled());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Form10Test, CancelAndEscChangeNothing) {
    adjust();
    Form10& d = openOn(2, colDiameter);
    pick(d.Combo1, "1000");
    click(d.Command2);
    EXPECT_FALSE(d.isVisible());
    openOn(2, colDiameter);
    pick(d.Combo1, "1000");
    pressEsc(d);
    EXPECT_FALSE(d.isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shownRow(i), kExampleRows[i]);
}

TEST_F(Form10Test, ASlopeOutsideTheListIsOfferedAndAnEmptyChoiceRefused) {
    // 40000 L/s needs 3000 mm at 8.0 ‰, above the list's 5.0 ‰.
    adjust({{"100", "1520000", "0.9"}});
    EXPECT_EQ(shownRow(0)[colSlope], "8.0");
    Form10& d = openOn(0, colSlope);
    EXPECT_EQ(d.Combo2.text(), "8.0");
    EXPECT_EQ(d.Combo2.listCount(), 42);
    EXPECT_EQ(d.Combo2.list(41), "8.0");
    EXPECT_EQ(d.Combo1.text(), "3000");
    click(d.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(shownRow(0)[colSlope], "8.0");

    openOn(0, colDiameter);
    d.Combo1.setListIndex(-1);
    d.Text1.setText(QString());
    click(d.Command1);
    d.Combo2.setListIndex(-1);
    d.Combo1.setListIndex(3);
    click(d.Command1);
    EXPECT_EQ(prompts(), QStringList({"请输入管径！", "请输入坡度！"}));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Form10Test, RecomputeUsesTheRunsParametersAndTellsAboutRedesignedRows) {
    adjust();
    // Hand edits of rows 2 and 3, then parameters changed in the calculator after the run.
    Form10& d = openOn(2, colDiameter);
    pick(d.Combo1, "1000");
    click(d.Command1);
    openOn(3, colDiameter);
    pick(d.Combo1, "1100");
    click(d.Command1);
    form13& f = forms::get<form13>();
    f.Text1.setText("50");
    pick(f.Combo6, 4);
    dlg().messages.clear();
    openOn(1, colDiameter);
    pick(d.Combo1, "400");
    pick(d.Combo2, "2.5");
    click(d.Command1);
    EXPECT_EQ(shownRow(2)[colIntensity], "261.17");  // Tianjin at P = 2, as the run
    EXPECT_EQ(shownRow(2)[colDiameter], "800");
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "下游管段2-3、3-4此前手动调整的管径及坡度已按自动选型重新计算。");
}

TEST_F(Form10Test, EditingTheLastRowTouchesNothingAbove) {
    adjust();
    Form10& d = openOn(4, colDiameter);
    pick(d.Combo1, "1000");
    pick(d.Combo2, "1.0");
    click(d.Command1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shownRow(i), kExampleRows[i]);
    EXPECT_EQ(shownRow(4)[colDiameter], "1000");
    EXPECT_EQ(shownRow(4)[colSlope], "1.0");
    EXPECT_TRUE(dlg().messages.empty());
}

}  // namespace
}  // namespace rainwater::testing
