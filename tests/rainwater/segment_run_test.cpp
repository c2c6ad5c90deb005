// The calculate button of the segment calculator as a user presses it: the segments typed in the segment
// data window, the checks, the result table filled and shown, and the two fixed files on disk.

#include <QPalette>

#include "platform/numtext.h"
#include "segment_window_test.h"
#include "stormdb/storm_cities.h"
#include "stormdb/storm_formulas.h"

namespace rainwater::testing {
namespace {

using SegmentRunTest = SegmentWindowTest;

QColor textColor(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::Text);
}

// Chooses, in the segment calculator, a city that has no storm formula yet.
void pickCityWithoutFormula(form13& f) {
    for (const stormdb::CityRow& c : stormdb::cities()) {
        if (stormdb::findCityFormula(c.text)) continue;
        pick(f.Combo6, c.province);
        pick(f.Combo3, QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size())));
        return;
    }
    ADD_FAILURE() << "every city has a formula";
}

TEST_F(SegmentRunTest, TheWorkedExampleFillsTheTableAndWritesBothFiles) {
    form13& f = open();
    enter(f, kExample);
    click(f.Command1);
    processEvents();

    Form15& t = table();
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(data().isVisible());
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(t.caption(), QStringLiteral("雨水计算输出程序  V3.00测试版"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shownRow(i), kExampleRows[i]) << i;
    EXPECT_EQ(t.cellBox(5, colSegment), nullptr);
    EXPECT_FALSE(t.Text[0][5].isVisible());
    EXPECT_EQ(t.Text19.text(), "355");
    EXPECT_EQ(t.Text20.text(), "3.0000");
    EXPECT_TRUE(t.Text19.isVisible());
    EXPECT_EQ(t.Label6.caption(), "1");
    EXPECT_EQ(t.Label10.caption(), "1");
    EXPECT_EQ(t.Text22.text(), "0");
    EXPECT_EQ(data().Text5.text(), "4");
    // The storm intensity service holds the last request of the run: P and t of the last segment.
    EXPECT_EQ(service().Text4.text(), "2");
    EXPECT_EQ(service().Text5.text(), "19.792");
    EXPECT_EQ(num::formatPicture(*num::parseNumber(service().Text6.text()), "0.00"), "224.72");
    EXPECT_EQ(service().Check1.value(), 0);

    // Marks: ids blue and open for typing, results disabled, 0.75 m/s not red.
    EXPECT_EQ(textColor(t.cellBox(0, colSegment)), QColor(0, 0, 255));
    EXPECT_TRUE(t.cellBox(0, colSegment)->isEnabled());
    EXPECT_FALSE(t.cellBox(0, colSegment)->isReadOnly());
    for (Column c : {colLength, colDesignFlow, colDiameter, colSlope, colVelocity, colCapacity}) {
        EXPECT_FALSE(t.cellBox(2, c)->isEnabled()) << c;
        EXPECT_TRUE(t.cellBox(2, c)->isReadOnly()) << c;
    }

    // The input backup: three lines per grid row, empty rows included (12 rows of the fresh grid).
    const QByteArray backup = bytesOf(backupPath());
    EXPECT_TRUE(backup.startsWith("50\r\n1200\r\n0.65\r\n40\r\n800\r\n0.7\r\n125\r\n20000\r\n0.9\r\n"));
    EXPECT_EQ(backup.count("\r\n"), 3 * 12);
    EXPECT_TRUE(backup.endsWith("0.15\r\n" + QByteArray("\r\n").repeated(21)));

    // The report: the district always as province-city, the rows as the table shows them.
    const QByteArray report = bytesOf(reportPath());
    EXPECT_EQ(report.count("\r\n"), 16 + 5 + 3);
    EXPECT_EQ(report.count('\n'), report.count("\r\n"));
    const QStringList lines = linesOf(reportPath());
    EXPECT_EQ(lines[3], "地        区: 天津市-天津市");
    EXPECT_EQ(lines[4], "暴雨强度公式: q=(3833.34(1+0.85lgP))/((t+17)^0.85)     t=t1+mt2");
    EXPECT_EQ(lines[5], "重   现   期: 2 年");
    EXPECT_EQ(lines[6], "折 减 系 数 : 2.0");
    EXPECT_EQ(lines[7], "起点汇流时间: 10 min");
    EXPECT_EQ(lines[8], "管        材: 钢筋混凝土管");
    EXPECT_EQ(lines[16],
              "  0-1  50.00   0.1200  0.0000  0.1200   0.000   1.111  292.32   0.650   0.650  190.01   "
              "22.80    300     3.0    0.75   52.965");
    EXPECT_EQ(lines[23], "管段长度：355米        区域面积：3.0000ha        区域流量：512.37L/s");
    EXPECT_TRUE(report.contains(textfile::encodeWindowsText("室外雨水水力计算表")));
}

TEST_F(SegmentRunTest, EmptyGridOpensTheSegmentDataWindow) {
    form13& f = open();
    click(f.Command3);
    retype(data().Text1, "7");
    retype(data().Text2, "8");
    data().hide();
    retype(f.Text4, "0.4");
    click(f.Command1);
    processEvents();
    EXPECT_TRUE(data().isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(table().isVisible());
    EXPECT_EQ(data().Text3.text(), "0.4");
    EXPECT_EQ(data().Text1.text(), "");
    EXPECT_EQ(data().Text2.text(), "");
    EXPECT_EQ(QApplication::focusWidget(), &data().Text1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(QFile::exists(backupPath()));
}

TEST_F(SegmentRunTest, ParameterChecksNameTheBoxAndComputeNothing) {
    struct Case {
        ui::TextBox form13::*box;
        const char* text;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {&form13::Text1, "", "请输入重现期", "确认数据完整性"},
        {&form13::Text3, "", "请输入地面集水时间", "确认数据完整性"},
        {&form13::Text1, ".", "重现期P不是有效的数字，请重新输入！", "确认数据正确性"},
        {&form13::Text2, "", "折减系数不是有效的数字，请重新输入！", "确认数据正确性"},
        {&form13::Text2, "1.2.", "折减系数不是有效的数字，请重新输入！", "确认数据正确性"},
        {&form13::Text3, "1..", "起点汇流时间t1不是有效的数字，请重新输入！", "确认数据正确性"},
        // Numbers beyond what any sewer takes are refused with their range, before anything is designed.
        {&form13::Text3, "1e15", "起点汇流时间t1应在0～1440min之间！", "确认数据正确性"},
        {&form13::Text1, "0", "重现期P应大于0且不超过1000年！", "确认数据正确性"},
        {&form13::Text2, "5000", "折减系数应在0～1000之间！", "确认数据正确性"},
        // A negative number is told what is wrong with it, never that it is no number.
        {&form13::Text1, "-2", "重现期P应大于0且不超过1000年！", "确认数据正确性"},
        {&form13::Text2, "-2", "折减系数应在0～1000之间！", "确认数据正确性"},
        {&form13::Text3, "-10", "起点汇流时间t1应在0～1440min之间！", "确认数据正确性"},
    };
    form13& f = open();
    enter(f, kExample);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        dlg().messages.clear();
        for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text3}) box->setText(box == &f.Text2 ? "2.0" : "2");
        (f.*c.box).setText(QString::fromUtf8(c.text));
        click(f.Command1);
        processEvents();
        ASSERT_EQ(prompts(), QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(dlg().messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(f.focusWidget(), &(f.*c.box));
        EXPECT_FALSE(table().isVisible());
        EXPECT_FALSE(QFile::exists(backupPath()));
    }
}

TEST_F(SegmentRunTest, SegmentDataThatCannotBeDesignedIsNamed) {
    struct Case {
        std::initializer_list<Segment> segments;
        const char* prompt;
    };
    const Case cases[] = {
        {{{"50", "", "0.65"}}, "管段 0-1 的汇水面积m2为空，请补全数据后重新计算！"},
        {{{"50", "1200", "0.65"}, {"", "800", "0.7"}}, "管段 1-2 的管段长度m为空，请补全数据后重新计算！"},
        {{{"50", "0", "0.65"}}, "管段 0-1 的累计汇水面积为0，无法计算平均径流系数，请检查汇水面积！"},
        {{{"50", "1e300", "0.65"}}, "管段 0-1 的汇水面积应在0～10000000m²之间！"},
        {{{"50", "1200", "0.65"}, {"1e300", "800", "0.7"}}, "管段 1-2 的管段长度应在0～10000m之间！"},
        {{{"50", "1200", "1.5"}}, "管段 0-1 的径流系数应在0～1之间！"},
        // A negative value is told what is wrong with it, never that it is no number.
        {{{"-40", "1200", "0.65"}}, "管段 0-1 的管段长度应在0～10000m之间！"},
        {{{"50", "1200", "0.65"}, {"40", "-800", "0.7"}}, "管段 1-2 的汇水面积应在0～10000000m²之间！"},
        {{{"50", "1200", "-0.6"}}, "管段 0-1 的径流系数应在0～1之间！"},
        {{{"50", "1200", "0.65"}, {"40", "9000000", "0.9"}},
         "管段 1-2 "
         "的设计流量221420.52L/s过大，3000mm管道在最大试算坡度下也不能满足，请调整管段划分后重新计算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        dlg().messages.clear();
        form13& f = open();
        dlg().answers.push_back(vb::OK);
        data().清除->trigger();
        dlg().messages.clear();
        int r = 1;  // typed into the grid's cells
        for (const Segment& s : c.segments) {
            data().Grid1.setTextMatrix(r, 1, s.length);
            data().Grid1.setTextMatrix(r, 2, s.area);
            data().Grid1.setTextMatrix(r++, 3, s.runoff);
        }
        click(f.Command1);
        processEvents();
        ASSERT_EQ(prompts(), QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(table().isVisible());
        EXPECT_TRUE(QFile::exists(backupPath()));  // written once the checks of the parameters passed
        QFile::remove(backupPath());
    }
}

TEST_F(SegmentRunTest, NotANumberInAnImportedCellIsNamedWithItsText) {
    form13& f = open();
    click(f.Command3);
    dlg().paths.push_back(writeFile("bad.txt", {"50", "1200", "0.65", "40", "800", "0.7"}));
    data().导入->trigger();
    data().Grid1.setTextMatrix(2, 3, QStringLiteral("0,7"));  // typed over in the grid
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{"管段 1-2 的径流系数Ψ“0,7”不是有效的数字，请修改后重新计算！"});
    // The rows above the stop are complete.
    EXPECT_EQ(table().results().text(0, colCapacity), "52.965");
    EXPECT_EQ(table().results().text(1, colLength), "");
}

TEST_F(SegmentRunTest, CityWithoutFormulaStopsWithTheServiceMessageAndKeepsThePreviousReport) {
    form13& f = open();
    enter(f, kExample);
    click(f.Command1);
    const QByteArray previousReport = bytesOf(reportPath());
    ASSERT_FALSE(previousReport.isEmpty());
    dlg().answers.push_back(vb::No);
    table().返回->trigger();
    QFile::remove(backupPath());

    pickCityWithoutFormula(f);
    dlg().messages.clear();
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{"您所在城市暴雨强度数据暂未完成！抱歉！"});
    EXPECT_EQ(service().Check1.value(), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(table().isVisible());
    EXPECT_TRUE(QFile::exists(backupPath()));
    EXPECT_EQ(bytesOf(reportPath()), previousReport);
    EXPECT_EQ(table().results().rowCount(), 5);
    EXPECT_EQ(table().results().text(0, colSegment), "0-1");
    EXPECT_EQ(table().results().text(0, colIntensity), "");
}

TEST_F(SegmentRunTest, TheRunUsesTheCityShownEvenWhenAnotherWindowChoseOneLater) {
    form13& f = open();
    enter(f, kExample);
    // The simplified calculator chose Shijiazhuang in the service after this window chose Tianjin.
    service().Combo1.setListIndex(4);
    service().Combo2.setListIndex(0);
    ASSERT_EQ(service().Combo2.text(), "石家庄");
    click(f.Command1);
    EXPECT_EQ(shownRow(0), kExampleRows[0]);  // Tianjin's q
    EXPECT_EQ(linesOf(reportPath())[3], "地        区: 天津市-天津市");
    EXPECT_EQ(service().Combo2.text(), "石家庄");  // the service's choice stays untouched
}

TEST_F(SegmentRunTest, AFailedFixedFileIsReportedOnceAndTheResultsStay) {
    form13& f = open();
    enter(f, kExample);
    // Folders where the files should be: neither can be written.
    QDir().mkpath(backupPath());
    QDir().mkpath(reportPath());
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("以下文件保存失败，计算结果不受影响："));
    EXPECT_TRUE(dlg().messages[0].prompt.contains(backupPath()));
    EXPECT_TRUE(dlg().messages[0].prompt.contains(reportPath()));
    EXPECT_TRUE(table().isVisible());
    EXPECT_EQ(shownRow(4), kExampleRows[4]);
}

// Rows 1 and 2 filled, row 3 with a length but no area, row 4 with an area: the run names the segment
// without its area and changes nothing, neither the results of the last run nor the backup file.
TEST_F(SegmentRunTest, ASegmentWithoutItsAreaAmidTheDataStopsTheRunBeforeAnyChange) {
    struct Case {
        std::vector<std::array<const char*, 3>> rows;
        const char* prompt;
    };
    const Case cases[] = {
        {{{"50", "1200", "0.65"}, {"40", "800", "0.7"}, {"125", "", ""}, {"", "90000", ""}},
         "管段 2-3 的汇水面积m2为空，请补全数据后重新计算！"},
        {{{"50", "1200", "0.65"}, {"", "", ""}, {"80", "5000", "0.6"}},
         "管段 1-2 的汇水面积m2为空，请补全数据后重新计算！"},
        {{{"50", "1200", "0.65"}, {"40", "800", "0.7"}, {"125", "", "0.9"}},
         "管段 2-3 的汇水面积m2为空，请补全数据后重新计算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        form13& f = open();
        enter(f, kExample);
        click(f.Command1);
        ASSERT_TRUE(table().isVisible());
        dlg().answers = {vb::No};
        table().返回->trigger();
        QFile::remove(backupPath());
        const QByteArray report = bytesOf(reportPath());
        dlg().answers = {vb::OK};
        data().清除->trigger();
        int r = 1;
        for (const auto& [length, area, runoff] : c.rows) {
            data().Grid1.setTextMatrix(r, 1, length);
            data().Grid1.setTextMatrix(r, 2, area);
            data().Grid1.setTextMatrix(r++, 3, runoff);
        }
        dlg().messages.clear();
        click(f.Command1);
        processEvents();
        ASSERT_EQ(prompts(), QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(table().isVisible());
        EXPECT_EQ(table().results().rowCount(), 5) << "the last run's results stay";
        EXPECT_EQ(table().results().text(4, colDesignFlow), kExampleRows[4][colDesignFlow].toStdString());
        EXPECT_EQ(data().Text5.text(), "4");
        EXPECT_FALSE(QFile::exists(backupPath()));
        EXPECT_EQ(bytesOf(reportPath()), report);
        forms::destroyAll();
    }
}

// The fixed files are never written through a symbolic link: the file a link points to stays as it
// was (as root a link to a system file would have destroyed it), the link stays, and the user is told.
TEST_F(SegmentRunTest, FixedFilesAreNeverWrittenThroughALink) {
    const QString folder = QDir(textfile::dataFolder()).filePath("elsewhere");
    QDir().mkpath(folder);
    const QString reportTarget = folder + "/passwd", backupTarget = folder + "/shadow";
    for (const QString& target : {reportTarget, backupTarget}) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root:x:0:0\n");
    }
    ASSERT_TRUE(QFile::link(reportTarget, reportPath()));
    ASSERT_TRUE(QFile::link(backupTarget, backupPath()));
    form13& f = open();
    enter(f, kExample);
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    const QString reason = QStringLiteral("这是一个符号链接，为免改动它所指的文件，不通过它写入");
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("以下文件保存失败，计算结果不受影响：\r\n%1：%3\r\n%2：%3")
                  .arg(backupPath(), reportPath(), reason));
    for (const QString& target : {reportTarget, backupTarget}) EXPECT_EQ(bytesOf(target), "root:x:0:0\n");
    EXPECT_TRUE(QFileInfo(reportPath()).isSymLink());
    EXPECT_TRUE(QFileInfo(backupPath()).isSymLink());
    EXPECT_TRUE(table().isVisible());
    EXPECT_EQ(shownRow(4), kExampleRows[4]);
}

// Under a locale that writes a decimal comma the run reads the grid, shows its rows, writes its files
// and recomputes an edit exactly as under the C locale.
TEST_F(SegmentRunTest, TheRunAndItsFilesDoNotDependOnTheLocale) {
    testing_support::ScopedDecimalCommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << comma.why().toStdString();
    form13& f = open();
    enter(f, kExample);
    click(f.Command1);
    processEvents();
    EXPECT_TRUE(dlg().messages.empty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shownRow(i), kExampleRows[i]) << i;
    EXPECT_EQ(table().Text19.text(), "355");
    EXPECT_EQ(service().Text5.text(), "19.792");
    EXPECT_TRUE(bytesOf(backupPath()).startsWith("50\r\n1200\r\n0.65\r\n40\r\n800\r\n0.7\r\n"));
    const QStringList report = linesOf(reportPath());
    EXPECT_EQ(report.value(16),
              QStringLiteral("  0-1  50.00   0.1200  0.0000  0.1200   0.000   1.111  292.32   0.650"
                             "   0.650  190.01   22.80    300     3.0    0.75   52.965"));
    table().调整->trigger();
    click(*table().cellBox(1, colDiameter));
    Form10& d = forms::get<Form10>();
    pick(d.Combo1, "400");
    pick(d.Combo2, "2.5");
    click(d.Command1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shownRow(i), rowTexts(kExampleAfterEdit[static_cast<std::size_t>(i)])) << i;
}

TEST_F(SegmentRunTest, ASecondRunReplacesRowsAndFilesAndStartsOnPageOne) {
    form13& f = open();
    click(f.Command3);
    QStringList lines;
    for (int i = 0; i < 45; ++i)
        lines << QString::number(30 + i % 5) << "900"
              << "0.6";
    dlg().paths.push_back(writeFile("many.txt", lines));
    data().导入->trigger();
    click(f.Command1);
    Form15& t = table();
    EXPECT_EQ(t.Label10.caption(), "3");
    click(t.Command2);
    click(t.Command2);
    EXPECT_EQ(t.Label6.caption(), "3");
    EXPECT_EQ(shownRow(40)[0], "40-41");
    EXPECT_FALSE(t.Text[0][5].isVisible());
    EXPECT_TRUE(t.Text19.isVisible());
    t.调整->trigger();

    // Back to the calculator, fewer segments, calculate again.
    dlg().answers.push_back(vb::No);
    t.返回->trigger();
    dlg().answers.push_back(vb::No);
    dlg().paths.push_back(writeFile("few.txt", {"50", "1200", "0.65", "40", "800", "0.7"}));
    click(f.Command3);
    data().导入->trigger();
    click(f.Command1);
    EXPECT_EQ(t.results().rowCount(), 2);
    EXPECT_EQ(t.Label6.caption(), "1");
    EXPECT_EQ(t.Label10.caption(), "1");
    EXPECT_EQ(shownRow(0), kExampleRows[0]);
    EXPECT_FALSE(t.cellBox(0, colDiameter)->isEnabled());  // manual adjustment ended by the new run
    EXPECT_EQ(linesOf(reportPath()).size(), 16 + 2 + 3);
    EXPECT_EQ(bytesOf(backupPath()).count("\r\n"), 3 * (data().rows() - 1));
}

}  // namespace
}  // namespace rainwater::testing
