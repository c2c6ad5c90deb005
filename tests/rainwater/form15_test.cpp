// The result table as a user drives it: paging, the report save, leaving with unsaved results, typed
// segment ids and manual adjustment.

#include "rainwater/form15.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <cmath>
#include <map>

#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

// Builds a result table the way a user does: segments go into the data window, then form13's
// calculate button shows the table.
class Form15Test : public SegmentWindowTest {
  protected:
    // Runs the worked example, or n generated segments, and returns the table shown.
    Form15& run(int generated = 0) {
        form13& f = open();
        if (generated == 0) {
            // The worked example has five segments, as the checks on rows 0 to 4 and the 16 + 5 +
            // 3 report lines show.
            enter(f, kExample);
        } else {
            // Generated segments are imported; the fresh data window's grid is empty, so the
            // import asks nothing and no answer is queued.
            click(f.Command3);
            QStringList lines;
            for (int i = 0; i < generated; ++i)
                lines << "20"
                      << "300"
                      << "0.5";
            // Each segment takes three lines: length 20, area 300 and coefficient 0.5.
            dlg().paths.push_back(writeFile("segments.txt", lines));
            data().导入->trigger();
        }
        click(f.Command1);
        return table();
    }
    QString savePath() { return QDir(textfile::dataFolder()).filePath("saved.txt"); }
};

// 201 segments make 11 pages of 20: ten full pages, and page 11 holding row 200 alone.
TEST_F(Form15Test, PagesOfTwentyRowsNumberedAsNumbers) {
    Form15& t = run(201);
    EXPECT_EQ(t.Label10.caption(), "11");
    EXPECT_FALSE(t.Text19.isVisible());  // the totals stand under the last row, on the last page
    // Command1 goes back and stops at page 1; Command2 goes forward and stops at page 11.
    click(t.Command1);
    EXPECT_EQ(t.Label6.caption(), "1");
    for (int page = 2; page <= 11; ++page) {
        click(t.Command2);
        EXPECT_EQ(t.Label6.caption(), QString::number(page));
    }
    click(t.Command2);
    EXPECT_EQ(t.Label6.caption(), "11");
    // The single row on page 11 takes the first box at the top of the table, the box after it is
    // hidden, and the totals move up under it by the design offsets.
    EXPECT_EQ(shownRow(200)[0], "200-201");
    EXPECT_EQ(t.cellBox(200, colSegment), &t.Text[0][0]);
    EXPECT_EQ(ui::topTw(&t.Text[0][0]), 990);
    EXPECT_FALSE(t.Text[0][1].isVisible());
    EXPECT_TRUE(t.Text19.isVisible());
    EXPECT_EQ(ui::topTw(&t.Label11), 990 + 675);
    EXPECT_EQ(ui::topTw(&t.Text19), 990 + 630);
    // One page back shows rows 180 to 199.
    click(t.Command1);
    EXPECT_EQ(t.Label6.caption(), "10");
    EXPECT_EQ(shownRow(180)[0], "180-181");
    EXPECT_EQ(shownRow(199)[0], "199-200");
}

// 40 generated segments of 20 m give the total of 800 shown on page 2.
TEST_F(Form15Test, TotalsLineStandsBetweenTheLastRowAndThePagingPanelWhateverTheLastPageHolds) {
    Form15& t = run(40);
    click(t.Command2);
    EXPECT_EQ(t.Text19.text(), "800");
    // Every fill of a last page, on page 1 and on page 2.
    for (int rows = 1; rows <= 40; ++rows) {
        // The page count is set from pagesFor before showPage draws the page; 21 rows, for
        // example, give 2 pages with row 20 alone on the second.
        t.results().reset();
        t.results().addRows(rows);
        t.results().setPageCount(ResultTable::pagesFor(rows));
        t.showPage();
        while (t.results().page() < t.results().pageCount()) click(t.Command2);
        const int last = rows - 1;
        ui::TextBox* lastCell = t.cellBox(last, colSegment);
        ASSERT_NE(lastCell, nullptr) << rows;
        // Each totals widget must lie strictly between the bottom of the last row and the top of
        // the paging panel, touching neither.
        const int rowBottom = lastCell->geometry().bottom();
        const QRect panel = t.Frame1.geometry();
        for (QWidget* w : std::initializer_list<QWidget*>{&t.Label11, &t.Text19, &t.Label12, &t.Label13,
                                                          &t.Text20, &t.Label14}) {
            const std::string what =
                w->objectName().toStdString() + " with " + std::to_string(rows) + " rows";
            EXPECT_TRUE(w->isVisible()) << what;
            EXPECT_GT(w->geometry().top(), rowBottom) << what;
            EXPECT_LT(w->geometry().bottom(), panel.top()) << what;
            EXPECT_FALSE(w->geometry().intersects(panel)) << what;
        }
        // Under a page with room for it, the line stands where the design puts it.
        if (last % 20 < 19) {
            // Rows stand 315 apart from 990, and the totals 675 and 630 below the last row's top:
            // for 5 rows, last is 4 and Label11 stands at 990 + 1260 + 675 = 2925. A full last
            // page, where last % 20 is 19, is held only to the bounds above.
            EXPECT_EQ(ui::topTw(&t.Label11), 990 + 315 * (last % 20) + 675) << rows;
            EXPECT_EQ(ui::topTw(&t.Text19), 990 + 315 * (last % 20) + 630) << rows;
        }
    }
    // The page buttons and numbers keep their places in the window.
    EXPECT_EQ(ui::topTw(&t.Frame1) + ui::topTw(&t.Command1), 7740);
    EXPECT_EQ(ui::topTw(&t.Frame1) + ui::topTw(&t.Label6), 7815);
}

TEST_F(Form15Test, SaveWritesTheReportWithTheCityOnceAndMarksTheResultsSaved) {
    Form15& t = run();
    // A segment id typed over in the table is saved as shown.
    // Typed through the input method, as Chinese text is.
    ui::TextBox& id = *t.cellBox(1, colSegment);
    testing_support::focus(id);
    id.selectAll();
    // A QInputMethodEvent with a commit string inserts text as an input method does, replacing the
    // selection made just before.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("甲-2"));
    QApplication::sendEvent(&id, &typed);
    ASSERT_EQ(id.text(), QStringLiteral("甲-2"));
    dlg().paths.push_back(savePath());
    t.保存->trigger();
    ASSERT_EQ(dlg().fileDialogs.size(), 1u);
    const auto& o = dlg().fileDialogs[0].options;
    EXPECT_EQ(o.fileName, "storm_out.txt");
    EXPECT_EQ(o.filter, "(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*");
    EXPECT_TRUE(o.overwritePrompt);
    // titled as the text viewer's save dialog is
    EXPECT_EQ(dialogs::makeFileDialog(o, true, nullptr)->windowTitle(), dialogs::kSaveTitle);
    // Text22 holds the saved flag: 1 after a save, 0 once the results differ from what was last
    // saved.
    EXPECT_EQ(t.Text22.text(), "1");
    const QStringList lines = linesOf(savePath());
    // The city appears once in the report header, as its fourth line.
    EXPECT_EQ(lines[3], "地        区: 天津市");
    // Table row 1 is the eighteenth line, so the table rows start after 16 header lines.
    EXPECT_TRUE(lines[17].startsWith(QStringLiteral("  甲-2  40.00")));
    // The same text is found in the file's bytes after encodeWindowsText, so the report is written
    // in that encoding.
    EXPECT_TRUE(bytesOf(savePath()).contains(textfile::encodeWindowsText(QStringLiteral("  甲-2  40.00"))));
    // 16 header lines, 5 rows and 3 closing lines make 24 lines, matched by 24 CRLF pairs.
    EXPECT_EQ(lines.size(), 16 + 5 + 3);
    EXPECT_EQ(bytesOf(savePath()).count("\r\n"), 24);
    EXPECT_TRUE(dlg().messages.empty());
}

// A save cancelled at the file dialog, or failing on a folder in the way, leaves the flag at 0;
// only the failure shows a message, critical with OK only.
TEST_F(Form15Test, CancelledOrFailedSaveLeavesTheResultsUnsaved) {
    Form15& t = run();
    t.保存->trigger();  // cancelled
    EXPECT_EQ(t.Text22.text(), "0");
    const QString blocked = QDir(textfile::dataFolder()).filePath("blocked.txt");
    QDir().mkpath(blocked);
    dlg().paths.push_back(blocked);
    t.保存->trigger();
    EXPECT_EQ(t.Text22.text(), "0");
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败：" + blocked));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
}

// Each case leaves by 返回 or by the close box; answers and paths are queued for the question and
// any save dialog, a nullopt path standing for a cancelled dialog.
TEST_F(Form15Test, LeavingAsksAboutUnsavedResults) {
    struct Case {
        const char* what;
        bool byCloseBox;
        std::deque<int> answers;
        std::deque<std::optional<QString>> paths;
        bool left;
        const char* flag;
    };
    const QString saved = QDir(QDir::tempPath()).filePath("kelvora-rain10-leave.txt");
    const Case cases[] = {
        {"No leaves", false, {vb::No}, {}, true, "0"},
        {"No leaves, close box", true, {vb::No}, {}, true, "0"},
        {"Cancel stays", false, {vb::Cancel}, {}, false, "0"},
        {"Cancel stays, close box", true, {vb::Cancel}, {}, false, "0"},
        {"Yes, save cancelled: stays", false, {vb::Yes}, {std::nullopt}, false, "0"},
        {"Yes, saved: leaves", true, {vb::Yes}, {saved}, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form15& t = run();
        dlg().messages.clear();
        dlg().answers = c.answers;
        dlg().paths = c.paths;
        if (c.byCloseBox)
            t.close();
        else
            t.返回->trigger();
        processEvents();
        ASSERT_EQ(forms::find<Form15>(), &t);  // never unloaded
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, "是否保留现有数据列表？");
        EXPECT_EQ(dlg().messages[0].title, "Kelvora");
        EXPECT_EQ(dlg().messages[0].style, vb::YesNoCancel | vb::Question | vb::DefaultButton1);
        // Leaving hides the table and shows form13, staying does the reverse, and only a Yes that
        // saves sets the flag to 1.
        EXPECT_EQ(t.isVisible(), !c.left);
        EXPECT_EQ(forms::get<form13>().isVisible(), c.left);
        EXPECT_EQ(t.Text22.text(), c.flag);
        // Fresh windows for the next case; the saved file is removed after the loop.
        forms::destroyAll();
    }
    QFile::remove(saved);
}

TEST_F(Form15Test, AfterASaveLeavingDoesNotAskUntilAPipeIsChanged) {
    Form15& t = run();
    dlg().paths.push_back(savePath());
    t.保存->trigger();
    // Right after a save, 返回 leaves without a question.
    t.返回->trigger();
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(t.isVisible());
    // Back in the table (a new run of the same segments), adjusted and changed: it asks again.
    click(forms::get<form13>().Command1);
    EXPECT_EQ(t.Text22.text(), "0");
    dlg().paths.push_back(savePath());
    t.保存->trigger();
    // In adjust mode a click on a diameter cell opens Form10; applying 400 with Command1 changes
    // the pipe and clears the flag, so the next leave asks.
    t.调整->trigger();
    click(*t.cellBox(1, colDiameter));
    Form10& d = forms::get<Form10>();
    pick(d.Combo1, "400");
    click(d.Command1);
    EXPECT_EQ(t.Text22.text(), "0");
    dlg().answers = {vb::No};
    t.返回->trigger();
    EXPECT_EQ(dlg().messages.size(), 1u);
}

// Every change the user makes to the saved results makes the next leave ask: a pipe applied in the edit
// dialog (even one that changes no flow time) and a segment id typed into the table.
TEST_F(Form15Test, EveryChangeAfterASaveMakesTheLeaveAsk) {
    enum class Change { pipeInTheDialog, typedId };
    for (Change change : {Change::pipeInTheDialog, Change::typedId}) {
        SCOPED_TRACE(static_cast<int>(change));
        form13& f = open();
        // Three segments whose first row comes out at diameter 300 and slope 3.0, so the values
        // applied below are real changes.
        enter(f, {{"50", "1200", "0.65"}, {"40", "800", "0.7"}, {"125", "20000", "0.9"}});
        click(f.Command1);
        Form15& t = table();
        ASSERT_EQ(t.results().text(0, colDiameter), "300");
        ASSERT_EQ(t.results().text(0, colSlope), "3.0");
        const QString saved = savePath();
        dlg().paths.push_back(saved);
        t.保存->trigger();
        ASSERT_EQ(t.Text22.text(), "1");
        if (change == Change::pipeInTheDialog) {
            t.调整->trigger();
            click(*t.cellBox(0, colDiameter));
            Form10& d = forms::get<Form10>();
            pick(d.Combo1, "600");
            pick(d.Combo2, "1.2");
            click(d.Command1);
            ASSERT_EQ(t.results().text(0, colDiameter), "600");
            ASSERT_EQ(t.results().text(0, colSlope), "1.2");
        } else {
            // Retyping the id in the table changes the result text at once, with no dialog.
            retype(*t.cellBox(0, colSegment), "A-1");
            ASSERT_EQ(t.results().text(0, colSegment), "A-1");
        }
        EXPECT_EQ(t.Text22.text(), "0");
        dlg().messages.clear();
        // Yes saves to the queued path and leaves, and the saved file's first table row then shows
        // the change.
        dlg().answers = {vb::Yes};
        dlg().paths.push_back(saved);
        t.返回->trigger();
        ASSERT_EQ(prompts(), QStringList{"是否保留现有数据列表？"});
        EXPECT_FALSE(t.isVisible());
        const QString firstRow = linesOf(saved).value(16);
        if (change == Change::pipeInTheDialog)
            EXPECT_TRUE(firstRow.contains("    600     1.2")) << firstRow.toStdString();
        else
            EXPECT_TRUE(firstRow.startsWith("  A-1")) << firstRow.toStdString();
        forms::destroyAll();
    }
}

// Before 调整 the cells are disabled and a click opens nothing; in adjust mode every row's diameter
// and slope cells are enabled but read-only and drawn in blue, while capacity stays disabled.
TEST_F(Form15Test, ManualAdjustmentOpensDiameterAndSlopeCells) {
    Form15& t = run();
    click(*t.cellBox(1, colDiameter));  // disabled: nothing opens
    EXPECT_EQ(forms::find<Form10>(), nullptr);
    t.调整->trigger();
    for (int r = 0; r < 5; ++r) {
        for (Column c : {colDiameter, colSlope}) {
            ui::TextBox* box = t.cellBox(r, c);
            EXPECT_TRUE(box->isEnabled());
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
        }
        EXPECT_FALSE(t.cellBox(r, colCapacity)->isEnabled());
    }
    // Being read-only, the cell ignores typed keys and keeps its 800; only a click opens Form10.
    QTest::keyClicks(t.cellBox(2, colDiameter), "9");
    EXPECT_EQ(t.cellBox(2, colDiameter)->text(), "800");
    click(*t.cellBox(2, colSlope));
    Form10* d = forms::find<Form10>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Text3.text(), "2");
}

// WCAG contrast of two colours: (lighter + 0.05) / (darker + 0.05) of their relative luminance.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each sRGB channel is linearised, as v/12.92 up to 0.03928 and
    // ((v+0.055)/1.055)^2.4 above, then weighted 0.2126, 0.7152 and 0.0722; white gives 1, black
    // 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Symmetric in its arguments: white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A cell as drawn: the colour inside its border that most of it shows, and the colour of its text (the
// pixel that differs most from that).
std::pair<QColor, QColor> cellColours(QWidget& cell) {
    const QImage image = cell.grab().toImage();
    // Pixels are counted inside a 2-pixel margin so that the border is left out; the commonest
    // colour is taken as the background.
    std::map<QRgb, int> counts;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) ++counts[image.pixel(x, y)];
    const QColor back(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first);
    // Starting from the background, whose contrast with itself is 1, the strict > keeps the first
    // of equally contrasting colours in the map's ascending order, and a one-colour cell returns
    // its background as its text colour.
    QColor text = back;
    for (const auto& [rgb, n] : counts)
        if (contrast(QColor(rgb), back) > contrast(text, back)) text = QColor(rgb);
    return {back, text};
}

// 1000 segments put rows 980 to 999 on the last page; every header, total and cell there must use
// the application font's point size.
TEST_F(Form15Test, CellsReadableInTheWindowFontFromTheThousandthSegmentOn) {
    Form15& t = run(1000);
    while (t.results().page() < t.results().pageCount()) click(t.Command2);
    const double windowPoints = QApplication::font().pointSizeF();
    std::vector<QWidget*> texts{&t.Text19, &t.Text20};
    for (int c = 0; c < kColumnCount; ++c) {
        texts.push_back(&t.Label1[c]);
        texts.push_back(&t.Label3[c]);
        for (int row = 980; row < 1000; ++row) texts.push_back(t.cellBox(row, static_cast<Column>(c)));
    }
    for (QWidget* w : texts) {
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ(QFontInfo(w->font()).pointSizeF(), windowPoints) << w->objectName().toStdString();
    }
    for (int row = 980; row < 1000; ++row) {
        for (int c = 0; c < kColumnCount; ++c) {
            ui::TextBox& cell = *t.cellBox(row, static_cast<Column>(c));
            // whole in its cell: "999-1000" as much as every value
            EXPECT_LE(cell.fontMetrics().horizontalAdvance(cell.text()), cell.contentsRect().width() - 4)
                << cell.text().toStdString();
            const auto [back, text] = cellColours(cell);
            // An enabled red-marked cell must show exact red; every other cell needs the 4.5:1
            // contrast WCAG sets for normal text.
            if (t.results().color(row, static_cast<Column>(c)) == CellColor::red && cell.isEnabled())
                EXPECT_EQ(text, QColor(255, 0, 0));  // the velocity mark keeps the designed red
            else
                EXPECT_GE(contrast(text, back), 4.5)
                    << cell.objectName().toStdString() << " " << text.name().toStdString() << " on "
                    << back.name().toStdString();
        }
    }
    EXPECT_EQ(t.cellBox(999, colSegment)->text(), "999-1000");
    // a margin at the right edge of the window
    ui::TextBox& last = *t.cellBox(999, colCapacity);
    // geometry().right() is the last pixel column, so adding 1 gives the edge and adding 3 more a
    // margin of at least 3 pixels.
    EXPECT_LE(last.geometry().right() + 1 + 3, t.client()->width());
}

// A segment's own values as large as the segment data takes them show whole in their cells: the area of
// 10,000,000 m² is "1000.0000" ha, the length of 10,000 m "10000.00" m.
TEST_F(Form15Test, TheLargestSegmentValuesShowWhole) {
    // The table is filled directly: the results are reset, row 0's texts set, then showPage puts
    // them into the boxes.
    Form15& t = table();
    struct Case {
        Column column;
        const char* text;
    };
    const Case cases[] = {{colOwnArea, "1000.0000"}, {colLength, "10000.00"}, {colRunoff, "1.000"}};
    t.results().reset();
    for (const Case& c : cases) t.results().setText(0, c.column, c.text);
    t.showPage();
    for (const Case& c : cases) {
        ui::TextBox& cell = *t.cellBox(0, c.column);
        EXPECT_EQ(cell.text(), c.text);
        // Each value must fit its cell with 4 pixels to spare in the contents rect.
        EXPECT_LE(cell.fontMetrics().horizontalAdvance(cell.text()), cell.contentsRect().width() - 4)
            << c.text;
    }
}

}  // namespace
}  // namespace rainwater::testing
