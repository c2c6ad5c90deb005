// The four lists of Kelvora V2's segment data window read as one table: whatever scrolls them (a scroll bar,
// the wheel, keys, a selection made by code, rows added, removed, imported or cleared, a change of view),
// row i of each list stands level with row i of the others, and an id too long for its list is read
// without a sideways scroll.
#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "segment_lists_test.h"

namespace edition2::testing {
namespace {

class SegmentListScrollTest : public SegmentListsTest {
  protected:
    // A segment file of n segments, the first with a Chinese id (its glyphs are the tallest a list shows).
    QString segmentFile(int n, const QString& firstId) {
        QByteArray bytes;
        for (int i = 0; i < n; ++i) {
            const QString id = i == 0 ? firstId : QStringLiteral("%1-%2").arg(i).arg(i + 1);
            bytes += textfile::encodeWindowsText(id) + "\r\n20\r\n300\r\n0.5\r\n";
        }
        return writeBytes("segments.txt", bytes);
    }
    void import(const QString& path) {
        dlg().paths = {path};
        dlg().answers = {vb::No};
        data().导入->trigger();
    }

    // The lists as a user sees them: the same first row, rows at the same heights, and no list scrolled
    // sideways or short of a row by a horizontal scroll bar; after a selection, the selected row in view in
    // all four.
    void expectInStep(const std::string& step, bool selectionShown = false) {
        SCOPED_TRACE(step);
        Form14& d = data();
        const SegmentList& first = *d.List1[0];
        const int top = first.indexAt(QPoint(1, 1)).row();
        for (const SegmentList* list : d.List1) {
            const std::string name = list->objectName().toStdString();
            EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), top) << name;
            EXPECT_EQ(list->y(), first.y()) << name;
            EXPECT_EQ(list->height(), first.height()) << name;
            EXPECT_EQ(list->viewport()->height(), first.viewport()->height()) << name;
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << name;
            EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << name;
            // Rows level in the window, of one height.
            for (int row : {top, top + 1, list->listIndex()}) {
                if (row < 0 || row >= list->listCount()) continue;
                const QRect here = rowRect(*list, row);
                const QRect there = rowRect(first, row);
                EXPECT_EQ(here.top(), there.top()) << name << " row " << row;
                EXPECT_EQ(here.height(), there.height()) << name << " row " << row;
            }
            if (selectionShown) {
                const QRect viewport(list->viewport()->mapTo(d.client(), QPoint(0, 0)),
                                     list->viewport()->size());
                EXPECT_TRUE(viewport.intersects(rowRect(*list, list->listIndex()))) << name;
            }
        }
    }
    // A row of a list, in the window's client area.
    QRect rowRect(const SegmentList& list, int row) {
        const QRect r = list.visualRect(list.model()->index(row, list.modelColumn()));
        return r.translated(list.viewport()->mapTo(data().client(), QPoint(0, 0)));
    }
    int top() { return data().List1[0]->indexAt(QPoint(1, 1)).row(); }
};

TEST_F(SegmentListScrollTest, TheFourListsShowTheSameRowsWhateverScrollsThem) {
    Form14& d = data();
    d.showListView();
    d.show();
    import(segmentFile(80, QStringLiteral("雨水-1")));
    ASSERT_EQ(d.segmentCount(), 80);
    processEvents();
    expectInStep("import");
    ASSERT_EQ(top(), 0);
    // More rows than the lists show: only then can they part.
    ASSERT_FALSE(
        d.List1[0]->viewport()->rect().intersects(d.List1[0]->visualRect(d.List1[0]->model()->index(40, 0))));

    // Each list's scroll bar, by value.
    for (int k = 0; k < 4; ++k) {
        QScrollBar* bar = d.List1[static_cast<std::size_t>(k)]->verticalScrollBar();
        bar->setValue(bar->value() + 7 + k);
        expectInStep("bar of list " + std::to_string(k));
        EXPECT_NE(top(), 0);
    }
    // Only one vertical scroll bar shows, the one beside the last list.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(d.List1[static_cast<std::size_t>(k)]->verticalScrollBar()->isVisible(), k == 3) << k;

    // The wheel over each list, down and up.
    for (int k = 0; k < 4; ++k) {
        for (int delta : {-120, 120, -240}) {
            SegmentList& list = *d.List1[static_cast<std::size_t>(k)];
            const int before = top();
            const QPointF at(list.viewport()->width() / 2.0, list.viewport()->height() / 2.0);
            QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list.viewport(), &wheel);
            expectInStep("wheel " + std::to_string(delta) + " over list " + std::to_string(k));
            EXPECT_EQ(delta<0, top()> before) << k << ' ' << delta;
        }
    }

    // Keys in each list.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Home, "Home"},     {Qt::Key_PageDown, "PageDown"}, {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Down, "Down"},     {Qt::Key_End, "End"},           {Qt::Key_Up, "Up"},
        {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageUp, "PageUp"},     {Qt::Key_Home, "Home"}};
    for (int k = 0; k < 4; ++k) {
        SegmentList& list = *d.List1[static_cast<std::size_t>(k)];
        testing_support::focus(list);
        for (const auto& [key, name] : keys) {
            QTest::keyClick(&list, key);
            expectInStep(std::string(name) + " in list " + std::to_string(k), true);
        }
        EXPECT_EQ(selections(), QList<int>({0, 0, 0, 0}));
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_EQ(selections(), QList<int>({79, 79, 79, 79}));
        expectInStep("End in list " + std::to_string(k), true);
    }

    // Rows selected by code, in each list and through the window.
    for (int k = 0; k < 4; ++k) {
        for (int row : {3, 50 + k, 77, 12}) {
            d.List1[static_cast<std::size_t>(k)]->setListIndex(row);
            expectInStep("row " + std::to_string(row) + " selected in list " + std::to_string(k), true);
        }
    }
    d.showSegment(60, 2);
    expectInStep("showSegment", true);
    EXPECT_EQ(selections(), QList<int>({60, 60, 60, 60}));

    // Rows added, removed and the views switched while scrolled down. A list lays out rows added or
    // removed before it is drawn next: the lists are looked at then.
    d.List1[3]->verticalScrollBar()->setValue(d.List1[3]->verticalScrollBar()->maximum());
    click(d.Command2);
    click(d.Command2);
    expectInStep("compact view and back");
    add({{"81-82", "20", "300", "0.5"}});
    processEvents();
    expectInStep("add");
    d.List1[1]->setListIndex(80);
    dlg().answers = {vb::OK};
    click(d.Command5);
    processEvents();
    expectInStep("remove the last row");
    EXPECT_EQ(d.segmentCount(), 80);
    d.List1[0]->setListIndex(79);
    for (int i = 0; i < 30; ++i) {
        dlg().answers = {vb::OK};
        d.List1[2]->setListIndex(d.segmentCount() - 1);
        click(d.Command5);
        processEvents();
    }
    expectInStep("thirty rows removed from the end");
    import(segmentFile(5, QStringLiteral("甲-1")));
    processEvents();
    expectInStep("import of fewer rows");
    EXPECT_EQ(top(), 0);
    import(segmentFile(120, QStringLiteral("乙-1")));
    processEvents();
    d.List1[0]->verticalScrollBar()->setValue(100);
    expectInStep("import of more rows");
    dlg().answers = {vb::OK};
    click(d.Command4);
    processEvents();
    expectInStep("clear");
    EXPECT_EQ(top(), -1);
}

TEST_F(SegmentListScrollTest, ALongIdIsElidedAndReadWholeInItsTooltipWithoutAHorizontalBar) {
    Form14& d = data();
    d.showListView();
    d.show();
    const QString longId = QStringLiteral("Y-0001-main-road-north-to-pump-station-7");
    import(segmentFile(3, longId));
    add({{"2-3", "20", "300", "0.5"}});
    processEvents();
    const SegmentList& ids = *d.List1[0];
    ASSERT_EQ(ids.list(0), longId);
    expectInStep("long id");
    EXPECT_EQ(ids.horizontalScrollBar()->maximum(), 0);
    // Its row is as wide as the list, so the list draws it elided; the tooltip reads it whole.
    const QRect longRow = ids.visualRect(ids.model()->index(0, 0));
    EXPECT_LE(longRow.right(), ids.viewport()->rect().right());
    EXPECT_GT(ids.fontMetrics().horizontalAdvance(longId), longRow.width());

    EXPECT_EQ(ids.tipFor(0), longId);
    // An id that reads whole needs none.
    EXPECT_EQ(ids.tipFor(3), QString());
    for (const SegmentList* list : d.List1)
        EXPECT_EQ(list->tipFor(3), QString()) << list->objectName().toStdString();
    // Pointing at the long id shows it.
    const QPoint at = longRow.center();
    QHelpEvent help(QEvent::ToolTip, at, ids.viewport()->mapToGlobal(at));
    QApplication::sendEvent(ids.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), longId);
    QToolTip::hideText();
}

}  // namespace
}  // namespace edition2::testing
