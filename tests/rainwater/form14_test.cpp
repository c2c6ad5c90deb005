// The segment data window as a user drives it: the entry row, editing cells in place, export, import,
// clearing and the way back.

#include "rainwater/form14.h"

#include <QTableWidgetItem>

#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

class Form14Test : public SegmentWindowTest {
  protected:
    Form14& openData() {
        form13& f = open();
        click(f.Command3);
        return data();
    }
    QStringList column(int c) {
        QStringList out;
        for (int r = 1; r < data().rows(); ++r) out << data().cell(r, c);
        return out;
    }
    void add(const char* length, const char* area, const char* runoff) {
        retype(data().Text1, QString::fromLatin1(length));
        retype(data().Text2, QString::fromLatin1(area));
        retype(data().Text3, QString::fromLatin1(runoff));
        click(data().Command1);
    }
    QPoint cellCentre(int row, int col) {
        return data().Grid1.visualRect(data().Grid1.model()->index(row, col)).center();
    }
    void clickCell(int row, int col) {
        data().Grid1.scrollTo(data().Grid1.model()->index(row, col));
        QTest::mouseClick(data().Grid1.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(row, col));
        processEvents();
    }
};

TEST_F(Form14Test, FreshWindowHasThirteenNumberedRows) {
    Form14& d = openData();
    EXPECT_EQ(d.caption(), QStringLiteral("雨水计算表  V3.00测试版"));
    EXPECT_EQ(d.rows(), 13);
    EXPECT_EQ(QStringList({d.cell(0, 0), d.cell(0, 1), d.cell(0, 2), d.cell(0, 3)}),
              QStringList({"管段编号", "管段长度m", "汇水面积m2", "径流系数Ψ"}));
    EXPECT_EQ(d.cell(1, 0), "0-1");
    EXPECT_EQ(d.cell(12, 0), "11-12");
    EXPECT_EQ(d.Text3.text(), "0.65");
    EXPECT_EQ(d.defaultButton(), &d.Command1);
    EXPECT_EQ(d.cancelButton(), nullptr);
    QStringList menu;
    for (QAction* a : d.menuBar()->actions()) menu << a->text();
    EXPECT_EQ(menu, QStringList({"导入数据", "导出数据", "清除数据", "返回程序"}));
    // Headers and segment ids can never become the cell being edited.
    for (auto [r, c] : {std::pair{0, 1}, {3, 0}}) EXPECT_EQ(d.Grid1.item(r, c)->flags(), Qt::NoItemFlags);
}

TEST_F(Form14Test, AddFillsTheFirstFreeRowAndKeepsTwoEmptyRowsBelow) {
    Form14& d = openData();
    for (int i = 1; i <= 10; ++i) add("50", QByteArray::number(100 * i).constData(), "0.65");
    EXPECT_EQ(d.rows(), 13);
    add("40", "1100", "0.7");
    EXPECT_EQ(d.rows(), 14);
    EXPECT_EQ(d.cell(13, 0), "12-13");
    add("40", "1200", "0.7");
    EXPECT_EQ(d.rows(), 15);
    EXPECT_EQ(d.cell(12, 2), "1200");
    // After each add: the coefficient from the calculator, the focus in the length box, its text selected.
    EXPECT_EQ(d.Text3.text(), "0.65");
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &d.Text1);
    EXPECT_EQ(d.Text1.selectedText(), "40");
    // Enter adds too; an empty box adds nothing and says nothing.
    retype(d.Text1, "");
    pressEnter(d.Text1);
    EXPECT_EQ(d.cell(13, 1), "");
    retype(d.Text1, "33");
    pressEnter(d.Text1);
    EXPECT_EQ(d.cell(13, 1), "33");
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form14Test, AddStoresTheSegmentWhenNoRowIsFree) {
    Form14& d = openData();
    for (int r = 1; r < d.rows(); ++r) d.Grid1.setTextMatrix(r, 2, "100");  // areas typed into every row
    add("25", "500", "0.9");
    EXPECT_EQ(d.rows(), 15);
    EXPECT_EQ(QStringList({d.cell(13, 0), d.cell(13, 1), d.cell(13, 2), d.cell(13, 3)}),
              QStringList({"12-13", "25", "500", "0.9"}));
}

TEST_F(Form14Test, CellsAreEditedThroughTheCellEditor) {
    Form14& d = openData();
    add("50", "1200", "0.65");
    clickCell(1, 2);
    EXPECT_EQ(d.Grid1.currentRow(), 1);
    EXPECT_EQ(d.Grid1.item(1, 2)->background().color(), QColor(Qt::blue));
    EXPECT_EQ(d.Grid1.item(1, 2)->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(QApplication::focusWidget(), &d.Text4);
    EXPECT_EQ(d.Text4.text(), "1200");
    QTest::keyClicks(&d.Text4, "9a");  // replaces the selected text; the editor has no key filter
    EXPECT_EQ(d.cell(1, 2), "9a");
    QTest::keyClick(&d.Text4, Qt::Key_Down);
    QTest::keyClick(&d.Text4, Qt::Key_Left);
    EXPECT_EQ(d.Grid1.currentRow(), 1);
    QTest::keyClick(&d.Text4, Qt::Key_Backspace);
    EXPECT_EQ(d.cell(1, 2), "9");
    clickCell(2, 3);
    EXPECT_EQ(d.Grid1.item(1, 2)->background().color(), QColor(Qt::white));
    EXPECT_EQ(d.Grid1.item(1, 2)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(d.Text4.text(), "");
    QTest::keyClicks(&d.Text4, "0.3");
    EXPECT_EQ(d.cell(2, 3), "0.3");
    // A click on a segment id leaves the current cell as it was.
    clickCell(4, 0);
    EXPECT_EQ(d.Grid1.currentRow(), 2);
}

TEST_F(Form14Test, ExportWritesThreeLinesPerRow) {
    Form14& d = openData();
    add("50", "1200", "0.65");
    add("40", "800", "0.7");
    const QString path = QDir(textfile::dataFolder()).filePath("segments.txt");
    dlg().paths.push_back(path);
    d.导出->trigger();
    ASSERT_EQ(dlg().fileDialogs.size(), 1u);
    const auto& o = dlg().fileDialogs[0].options;
    EXPECT_TRUE(dlg().fileDialogs[0].save);
    EXPECT_EQ(o.fileName, "storm_in.txt");
    EXPECT_EQ(o.filter, "(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*");
    EXPECT_EQ(o.filterIndex, 1);
    EXPECT_TRUE(o.overwritePrompt);
    EXPECT_EQ(bytesOf(path),
              QByteArray("50\r\n1200\r\n0.65\r\n40\r\n800\r\n0.7\r\n") + QByteArray("\r\n").repeated(30));
    // Cancelled: nothing written. A folder in the way: the failure is told with the path.
    d.导出->trigger();
    EXPECT_TRUE(dlg().messages.empty());
    const QString blocked = QDir(textfile::dataFolder()).filePath("folder.txt");
    QDir().mkpath(blocked);
    dlg().paths.push_back(blocked);
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败：" + blocked));
}

TEST_F(Form14Test, ImportReadsTheFileFirstThenAsks) {
    struct Case {
        const char* what;
        QStringList file;
        int answer;  // 0: no question expected
        QStringList lengths, areas;
        int rows;
    };
    const QStringList two = {"50", "1200", "0.65", "40", "800", "0.7"};
    QStringList full;
    for (int i = 0; i < 12; ++i)
        full << QString::number(10 + i) << "100"
             << "0.5";
    QStringList lengthsFull;
    for (int i = 0; i < 12; ++i) lengthsFull << QString::number(10 + i);
    const Case cases[] = {
        {"replace", two, vb::No, {"50", "40", "", "", ""}, {"1200", "800", "", "", ""}, 13},
        {"keep: after the last row in use",
         two,
         vb::Yes,
         {"7", "8", "9", "50", "40"},
         {"70", "80", "90", "1200", "800"},
         13},
        {"cancel", two, vb::Cancel, {"7", "8", "9", "", ""}, {"70", "80", "90", "", ""}, 13},
        {"a file that fills the grid adds a row",
         full,
         vb::No,
         lengthsFull.mid(0, 5),
         {"100", "100", "100", "100", "100"},
         14},
        {"empty lines after the last segment",
         {"50", "1200", "0.65", "40", "800", "0.7", ""},
         vb::No,
         {"50", "40", "", "", ""},
         {"1200", "800", "", "", ""},
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form14& d = openData();
        dlg().answers = {vb::OK};
        d.清除->trigger();
        for (auto [l, a] : {std::pair{"7", "70"}, {"8", "80"}, {"9", "90"}}) add(l, a, "0.6");
        dlg().messages.clear();
        dlg().answers = {c.answer};
        dlg().paths.push_back(writeFile("in.txt", c.file));
        d.导入->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, "现有数据列表是否保留？");
        EXPECT_EQ(dlg().messages[0].title, "警告");
        EXPECT_EQ(dlg().messages[0].style, vb::YesNoCancel | vb::Question | vb::DefaultButton1);
        EXPECT_EQ(column(1).mid(0, 5), c.lengths);
        EXPECT_EQ(column(2).mid(0, 5), c.areas);
        EXPECT_EQ(d.rows(), c.rows);
        // Fresh grid for the next case.
        forms::destroyAll();
    }
}

TEST_F(Form14Test, ImportRefusesWhatItCannotUseAndLeavesTheGrid) {
    Form14& d = openData();
    add("7", "70", "0.6");
    // Missing file, then a file that is not segment data (a report): refused before any question.
    dlg().paths.push_back(QDir(textfile::dataFolder()).filePath("missing.txt"));
    d.导入->trigger();
    const QString report = writeFile("report.txt", {"", "室外雨水水力计算表", "-----"});
    dlg().paths.push_back(report);
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(dlg().messages[0].prompt, "您选择的文件并不存在，请重新选择！");
    EXPECT_EQ(dlg().messages[0].title, "提示");
    EXPECT_EQ(
        dlg().messages[1].prompt,
        QStringLiteral("文件“%1”不是管段数据文件：第2行“室外雨水水力计算表”不是数字。管段数据未作改动。")
            .arg(report));
    EXPECT_EQ(d.cell(1, 1), "7");
    // The dialog: open, default name, two filters; cancelled, nothing happens.
    d.导入->trigger();
    EXPECT_FALSE(dlg().fileDialogs.back().save);
    EXPECT_EQ(dlg().fileDialogs.back().options.filter, "(*.txt)|*.txt|(*.dat)|*.dat");
    EXPECT_EQ(dlg().fileDialogs.back().options.fileName, "storm_in.txt");
    EXPECT_EQ(dlg().messages.size(), 2u);
    // No question when the first row is empty; exported segments come back as they were.
    const QString exported = QDir(textfile::dataFolder()).filePath("round.txt");
    dlg().paths.push_back(exported);
    d.导出->trigger();
    dlg().answers = {vb::OK};
    d.清除->trigger();
    dlg().paths.push_back(exported);
    d.导入->trigger();
    EXPECT_EQ(dlg().messages.size(), 3u);  // only the clear's question
    EXPECT_EQ(QStringList({d.cell(1, 1), d.cell(1, 2), d.cell(1, 3)}), QStringList({"7", "70", "0.6"}));
    EXPECT_EQ(d.rows(), 14);
    EXPECT_EQ(d.tongji.text(), "36");
}

// What the grid holds goes out and comes back as it was: a cell never holds a line break (a pasted one
// becomes a blank), and a cell the import would refuse is named and not exported.
TEST_F(Form14Test, ExportWritesOnlyWhatTheImportReadsBack) {
    Form14& d = openData();
    add("50", "1200", "0.65");
    add("40", "800", "0.7");
    clickCell(1, 2);
    testing_support::paste(d.Text4, "800\n");
    EXPECT_EQ(d.cell(1, 2), "800 ");
    clickCell(2, 1);
    testing_support::paste(d.Text4, "4\r\n0");
    EXPECT_EQ(d.cell(2, 1), "4  0");
    // a line break pasted into an entry box does not reach the grid either
    testing_support::paste(d.Text1, "30\n");
    testing_support::paste(d.Text2, "100");
    click(d.Command1);
    EXPECT_EQ(d.cell(3, 1), "30 ");

    const QString path = QDir(textfile::dataFolder()).filePath("segments.txt");
    dlg().paths.push_back(path);
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("管段 1-2 的管段长度m“4  0”不是数字，导出后将无法导入。请修改后重新导出！"));
    EXPECT_EQ(dlg().messages[0].title, "提示");
    EXPECT_TRUE(dlg().fileDialogs.empty()) << "refused before a file is chosen";
    EXPECT_FALSE(QFile::exists(path));

    clickCell(2, 1);
    testing_support::paste(d.Text4, "abc");
    dlg().paths.push_back(path);
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_TRUE(dlg().messages[1].prompt.startsWith(QStringLiteral("管段 1-2 的管段长度m“abc”不是数字")));
    EXPECT_FALSE(QFile::exists(path));

    clickCell(2, 1);
    testing_support::paste(d.Text4, "40");
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    const QStringList before[] = {column(1), column(2), column(3)};
    dlg().answers = {vb::No};
    dlg().paths.push_back(path);
    d.导入->trigger();
    EXPECT_EQ(column(1).mid(0, before[0].size()), before[0]);
    EXPECT_EQ(column(2).mid(0, before[1].size()), before[1]);
    EXPECT_EQ(column(3).mid(0, before[2].size()), before[2]);
    EXPECT_EQ(d.cell(1, 2), "800 ");
}

// A file that is cut short, or is no segment file at all, changes nothing; the message quotes no more of
// a bad line than a person can read.
TEST_F(Form14Test, ImportRefusesACutShortFileAndQuotesLittle) {
    Form14& d = openData();
    add("7", "70", "0.6");
    dlg().paths.push_back(writeFile("short.txt", {"50", "1200", "0.65", "40"}));
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral(
                  "文件“%1”的最后一个管段不完整：第4行起只有1行，每个管段应有3行（长度、面积、径流系数）。"
                  "管段数据未作改动。")
                  .arg(QDir(textfile::dataFolder()).filePath("short.txt")));
    const QString longLine = QString(1000000, QChar('9')) + "x";
    dlg().paths.push_back(writeFile("long.txt", {longLine, "1", "2"}));
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    const QString path = QDir(textfile::dataFolder()).filePath("long.txt");
    EXPECT_EQ(dlg().messages[1].prompt,
              QStringLiteral("文件“%1”不是管段数据文件：第1行“%2…”不是数字。管段数据未作改动。")
                  .arg(path, QString(40, QChar('9'))));
    EXPECT_EQ(QStringList({d.cell(1, 1), d.cell(1, 2), d.cell(1, 3), d.cell(2, 1)}),
              QStringList({"7", "70", "0.6", ""}));
    EXPECT_EQ(d.rows(), 13);
}

// Only a regular file is read: a pipe or a device is refused at once with the reason, where before the
// import waited for a writer for ever or read without end.
TEST_F(Form14Test, ImportRefusesPipesAndDevicesAtOnce) {
    Form14& d = openData();
    add("7", "70", "0.6");
    const QString fifo = QDir(textfile::dataFolder()).filePath("pipe.txt");
    ASSERT_TRUE(testing_support::makeFifo(fifo));
    struct Case {
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {{fifo, QStringLiteral("这是一个管道，不是普通文件")}};
    QString why;
    if (const auto device = testing_support::makeZeroDevice(textfile::dataFolder(), &why))
        cases.push_back({*device, QStringLiteral("这是一个设备，不是普通文件")});
    for (const Case& c : cases) {
        testing_support::PipeUnblocker unblocker(fifo);
        dlg().messages.clear();
        dlg().paths.push_back(c.path);
        d.导入->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("文件读取失败：%1\r\n%2").arg(c.path, c.reason));
        EXPECT_EQ(d.cell(1, 1), "7");
        EXPECT_FALSE(unblocker.letAReaderGo()) << "the import waited for the pipe";
    }
    if (cases.size() == 1) GTEST_SKIP() << "device case not run: " << why.toStdString();
}

// An import takes no more than a run designs: a file without a segment, or with more than the most a window
// holds, or with a field longer than a box takes, is refused before anything is asked or changed; a full
// grid takes no further segment.
TEST_F(Form14Test, ImportAndAddStayWithinTheSegmentsARunTakes) {
    Form14& d = openData();
    add("7", "70", "0.6");
    auto writeBytes = [](const QString& name, const QByteArray& bytes) {
        const QString path = QDir(textfile::dataFolder()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QByteArray row = "20\r\n300\r\n0.5\r\n";
    const QString digits(kMaxFieldChars, QChar('1'));
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;  // the path: {path}
    };
    const Case cases[] = {
        {"blank lines", QByteArray("\r\n").repeated(3 * 1000),
         "文件“{path}”中没有管段数据。管段数据未作改动。"},
        {"no line at all", "", "文件“{path}”中没有管段数据。管段数据未作改动。"},
        {"one segment past the limit", row.repeated(kMaxSegments + 1),
         QStringLiteral("文件“{path}”中的管段超过%1段的上限，无法导入。管段数据未作改动。")
             .arg(kMaxSegments)},
        {"a field longer than a box takes", (digits + "1\r\n300\r\n0.5\r\n").toUtf8(),
         QStringLiteral("文件“{path}”不是管段数据文件：第1行超过%1个字符。管段数据未作改动。")
             .arg(kMaxFieldChars)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dlg().messages.clear();
        const QString path = writeBytes("bounded.txt", c.bytes);
        dlg().paths.push_back(path);
        d.导入->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString(c.message).replace("{path}", path));
        EXPECT_EQ(QStringList({d.cell(1, 1), d.cell(2, 1)}), QStringList({"7", ""}));
        EXPECT_EQ(d.rows(), Form14::kDesignRows);
    }

    // The most a run takes, beside the segment kept: refused; in place of it: read whole, the grid no larger
    // and full.
    const QString full = writeBytes("full.txt", row.repeated(kMaxSegments));
    dlg().messages.clear();
    dlg().answers = {vb::Yes};
    dlg().paths.push_back(full);
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(dlg().messages[1].prompt,
              QStringLiteral("现有1段管段加上文件中的%1段，超过%1段的上限，无法导入。管段数据未作改动。")
                  .arg(kMaxSegments));
    EXPECT_EQ(d.rows(), Form14::kDesignRows);
    dlg().answers = {vb::No};
    dlg().paths.push_back(full);
    d.导入->trigger();
    EXPECT_EQ(dlg().messages.size(), 3u);
    EXPECT_EQ(d.rows(), kMaxSegments + 1);
    EXPECT_EQ(d.cell(kMaxSegments, 3), "0.5");
    add("5", "50", "0.5");
    ASSERT_EQ(dlg().messages.size(), 4u);
    EXPECT_EQ(dlg().messages[3].prompt, QStringLiteral("管段已达%1段的上限，不能再添加！").arg(kMaxSegments));
    EXPECT_EQ(d.rows(), kMaxSegments + 1);

    // The entry boxes and the cell editor take no longer a field than the file does.
    for (ui::TextBox* box : {&d.Text1, &d.Text2, &d.Text3, static_cast<ui::TextBox*>(&d.Text4)}) {
        testing_support::paste(*box, digits + "23");
        EXPECT_EQ(box->text(), digits) << box->objectName().toStdString();
    }
}

// A file that cannot be written is named with a reason in Chinese, chosen from the kind of error.
TEST_F(Form14Test, FileErrorsAreToldWithAChineseReason) {
    Form14& d = openData();
    add("50", "1200", "0.65");
    const QString folder = textfile::dataFolder();
    const QString file = writeFile("plain.txt", {"1"});
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {file + "/under-a-file.txt", QStringLiteral("路径中有一段不是文件夹")},
        {folder + '/' + QString(300, QChar('n')) + ".txt", QStringLiteral("文件名过长")},
        {folder + "/missing-folder/storm_in.txt", QStringLiteral("文件或文件夹不存在")},
    };
    for (const Case& c : cases) {
        dlg().messages.clear();
        dlg().paths.push_back(c.path);
        d.导出->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("文件保存失败：%1\r\n%2").arg(c.path, c.reason));
    }
}

TEST_F(Form14Test, ClearAsksAndKeepsTheRows) {
    Form14& d = openData();
    for (int i = 0; i < 11; ++i) add("5", "50", "0.5");
    dlg().answers = {vb::Cancel};
    d.清除->trigger();
    EXPECT_EQ(dlg().messages[0].prompt, "本操作将清除数据列表！是否继续？");
    EXPECT_EQ(dlg().messages[0].title, "警告");
    EXPECT_EQ(dlg().messages[0].style, vb::OKCancel | vb::Critical | vb::DefaultButton2);
    EXPECT_EQ(d.cell(11, 1), "5");
    dlg().answers = {vb::OK};
    d.清除->trigger();
    EXPECT_EQ(column(1).join(""), "");
    EXPECT_EQ(d.rows(), 14);
    EXPECT_EQ(d.cell(13, 0), "12-13");
}

TEST_F(Form14Test, CloseBoxDoesNothingAndReturnShowsTheCalculator) {
    Form14& d = openData();
    add("50", "1200", "0.65");
    d.close();
    processEvents();
    ASSERT_EQ(forms::find<Form14>(), &d);
    EXPECT_TRUE(d.isVisible());
    form13& f = forms::get<form13>();
    f.hide();
    d.返回->trigger();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(f.isVisible());
    // The grid outlives the calculator.
    f.Command2.press();
    processEvents();
    EXPECT_EQ(forms::find<Form14>()->cell(1, 2), "1200");
}

}  // namespace
}  // namespace rainwater::testing
