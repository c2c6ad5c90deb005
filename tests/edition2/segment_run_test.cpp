// Kelvora V2's pipe-by-pipe rainwater design as a user runs it: segments typed into the four lists, the
// calculate button with its checks made before anything changes, the result table, the input backup and
// the report, paging, and a pipe adjusted with the rows below recomputed by the run's city formula.
#include <QApplication>
#include <cmath>

#include "edition2/form13.h"
#include "edition2/form2.h"
#include "edition2/storm_cities.h"
#include "platform/numtext.h"
#include "rainwater/form10.h"
#include "rainwater/form15.h"
#include "segment_lists_test.h"

namespace edition2::testing {
namespace {

using rainwater::Column;
using rainwater::Form15;
using testing_support::pick;

// Fixture for the pipe-by-pipe window (form13) with its result table (Form15), built on the
// segment list helpers; the two temp file paths it reads are where a calculation writes the input
// backup and the report.
class SegmentRunTest : public SegmentListsTest {
  protected:
    // Option4 is set before show, so every test starts in the segment-by-segment mode.
    // ModeSwitchTest shows that Option3 hands over to form2 instead.
    form13& open() {
        form13& f = forms::get<form13>();
        f.Option4.setValue(true);
        f.show();
        return f;
    }
    Form15& table() { return forms::get<Form15>(); }
    // Reads the displayed text of one result cell, so comparisons include the table's own
    // rounding, such as "30.00" or "0.1500".
    QString cell(int row, Column c) { return ui::toQString(table().results().text(row, c)); }
    static QString backupPath() { return textfile::dataPath(QStringLiteral("c:\\storm_in_temp.txt")); }
    static QString reportPath() { return textfile::dataPath(QStringLiteral("c:\\storm_out_temp.txt")); }
    // Drops only the single empty entry that a final line break leaves, so that line indexes such
    // as 16 (first row) and 20 (summary) count real report lines.
    static QStringList linesOf(const QString& path) {
        QStringList lines = textfile::decodeText(bytesOf(path)).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // Tianjin's built-in formula, q in L/(s·ha), shown with two decimals.
    static QString tianjin(double p, double t) {
        // Worked example for P=2, t=10: 1+0.85·lg 2 = 1.2559, times 3841 is 4823.8; 27^0.85 ≈
        // 16.47; the quotient shows as "292.91", which the first run test also checks literally.
        return num::formatPicture(3841 * (1 + 0.85 * std::log10(p)) / std::pow(t + 17, 0.85), "0.00");
    }
};

// Two segments reused by several tests: a 1500 m² and an 800 m² area, 75 m of pipe in all. Their
// four fields per segment reappear verbatim in the expected backup bytes.
constexpr std::initializer_list<Entered> kTwo = {{"1-2", "30", "1500", "0.65"}, {"2-3", "45", "800", "0.9"}};

TEST_F(SegmentRunTest, LoadsWithItsDefaultsAndEnterOpensTheSegmentEntry) {
    form13& f = open();
    EXPECT_EQ(f.caption(), "雨水管道水力计算");
    // Checks each default at load: the diameter lists, the Combo2 list running up to 5.0, the pipe
    // material and n, and the Tianjin city with the formula parts split over Label6 and Label29.
    EXPECT_EQ(f.Combo1[0].text(), "200");
    EXPECT_EQ(f.Combo1[0].listCount(), 33);
    EXPECT_EQ(f.Combo1[1].text(), "225");
    EXPECT_EQ(f.Combo1[1].listCount(), 18);
    EXPECT_EQ(f.Combo2.text(), "2.0");
    EXPECT_EQ(f.Combo2.listCount(), 31);
    EXPECT_EQ(f.Combo2.list(30), "5.0");
    EXPECT_EQ(f.Combo5.text(), "钢筋混凝土管");
    EXPECT_EQ(f.Combo7.text(), "0.013");
    EXPECT_EQ(f.Combo6.text(), "天津市");
    EXPECT_EQ(f.Combo3.text(), "天津市");
    EXPECT_EQ(f.Combo6.listCount(), 29);
    EXPECT_EQ(f.Label6.caption(), "3841(1+0.85lgP)");
    EXPECT_EQ(f.Label29.caption(), "(t+17)^0.85");
    // Combo4 starts with nothing picked. The Enter below picks a surface first, which is what
    // makes the entry box show 0.9 rather than Text4's 0.65.
    EXPECT_EQ(f.Combo4.listIndex(), -1);
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text2.text(), f.Text3.text(), f.Text4.text()}),
              QStringList({"2", "2.0", "10", "0.65"}));
    EXPECT_EQ(f.Option3.text(), "自动计算");
    EXPECT_EQ(f.Option4.text(), "手工逐段计算");
    EXPECT_EQ(f.Command3.caption(), "输 入");
    // No "检测" menu entry exists in this window; menuItem answers nullptr for it.
    EXPECT_EQ(f.menuItem(QStringLiteral("检测")), nullptr);

    // Enter opens the segment entry, the compact view for a first segment.
    pick(f.Combo4, "屋面");
    // Enter in Text2 opens the segment entry window, not the table: the table stays hidden and no
    // message appears.
    pressEnter(f.Text2);
    processEvents();
    Form14& d = data();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(table().isVisible());
    // Heights are in twips with a 15-twip tolerance, enough to tell the compact view from the list
    // view.
    EXPECT_NEAR(d.heightTw(), Form14::kCompactHeight, 15);
    EXPECT_EQ(d.Command1.caption(), "确  定");
    EXPECT_EQ(d.Command2.caption(), "查  看");
    // The id box starts as a selected "0-0", so the first typed character replaces it.
    EXPECT_EQ(d.Text0.selectedText(), "0-0");
    EXPECT_EQ(d.Text3.text(), "0.9");
    EXPECT_TRUE(dlg().messages.empty());

    // With segments the list view opens, its update caption left as it was.
    add(kTwo);
    // With a segment selected the entry is set to update mode. Hiding it and reopening through
    // Command3 keeps the "更  新" caption, while the boxes come back empty apart from "0-0" and the
    // runoff.
    d.showListView();
    d.List1[0]->setListIndex(0);
    d.hide();
    click(f.Command3);
    EXPECT_NEAR(d.heightTw(), Form14::kListHeight, 15);
    EXPECT_EQ(d.Command2.caption(), "返  回");
    EXPECT_EQ(d.Command1.caption(), "更  新");
    EXPECT_EQ(QStringList({d.Text0.text(), d.Text1.text(), d.Text2.text(), d.Text3.text()}),
              QStringList({"0-0", "", "", "0.9"}));
}

TEST_F(SegmentRunTest, TwoSegmentsFillTheTableAndWriteTheBackupAndTheReport) {
    form13& f = open();
    click(f.Command3);
    add(kTwo);
    // Command1 runs the calculation. On success it hides both form13 and the entry window and
    // shows only the table.
    click(f.Command1);
    processEvents();
    // On failure the assertion prints the first prompt, so an unexpected check message is readable
    // in the test log.
    ASSERT_TRUE(dlg().messages.empty()) << dlg().messages[0].prompt.toStdString();
    EXPECT_TRUE(table().isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(data().isVisible());

    EXPECT_EQ(cell(0, rainwater::colSegment), "1-2");
    EXPECT_EQ(cell(0, rainwater::colLength), "30.00");
    // Areas are entered in m² and shown in ha: 1500 / 10000 = 0.1500.
    EXPECT_EQ(cell(0, rainwater::colOwnArea), "0.1500");
    EXPECT_EQ(cell(0, rainwater::colTransferArea), "0.0000");
    // A first segment has no transfer area (0.0000), so its accumulated area equals its own area,
    // and its concentration time starts at 0.000.
    EXPECT_EQ(cell(0, rainwater::colAccumulated), "0.1500");
    EXPECT_EQ(cell(0, rainwater::colConcentration), "0.000");
    EXPECT_EQ(cell(0, rainwater::colIntensity), tianjin(2, 10));
    EXPECT_EQ(cell(0, rainwater::colIntensity), "292.91");
    // Each row's transfer area is the row above's accumulated area, and its concentration time is
    // the row above's pipe time. The intensity then uses t = t1 + m·t2 with t1 = 10 (Text3) and m
    // = 2.0 (Combo2).
    EXPECT_EQ(cell(1, rainwater::colTransferArea), cell(0, rainwater::colAccumulated));
    EXPECT_EQ(cell(1, rainwater::colConcentration), cell(0, rainwater::colPipeTime));
    const double t2 = num::parseNumber(cell(0, rainwater::colPipeTime)).value();
    EXPECT_EQ(cell(1, rainwater::colIntensity), tianjin(2, 10 + 2.0 * t2));
    // Text19 sums the lengths (30 + 45 = 75), Text20 repeats the last accumulated area, and Text22
    // is the saved flag, still 0 after a run.
    EXPECT_EQ(table().Text19.text(), "75");
    EXPECT_EQ(table().Text20.text(), cell(1, rainwater::colAccumulated));
    EXPECT_EQ(table().Text22.text(), "0");

    // The backup: four lines per segment as the lists hold them.
    EXPECT_EQ(bytesOf(backupPath()), "1-2\r\n30\r\n1500\r\n0.65\r\n2-3\r\n45\r\n800\r\n0.9\r\n");

    // The report, in the Chinese code page with CR LF; the saved one says the same.
    const QByteArray report = bytesOf(reportPath());
    // 21 line ends: 16 heading lines (0–15), one line per segment (16 and 17), then 3 closing
    // lines, the last being the summary at index 20.
    EXPECT_EQ(report.count("\r\n"), 16 + 2 + 3);
    // Every LF belongs to a CR LF pair; no bare LF appears anywhere in the report.
    EXPECT_EQ(report.count('\n'), report.count("\r\n"));
    EXPECT_TRUE(report.contains(textfile::encodeWindowsText("室外雨水水力计算表")));
    const QStringList lines = linesOf(reportPath());
    EXPECT_EQ(lines[3], "地        区: 天津市-天津市");
    // The formula line joins the two label parts of the chosen city, then appends the rule
    // t=t1+mt2.
    EXPECT_EQ(lines[4], "暴雨强度公式: q=(3841(1+0.85lgP))/((t+17)^0.85)     t=t1+mt2");
    EXPECT_EQ(lines[5], "重   现   期: 2 年");
    EXPECT_EQ(lines[6], "折 减 系 数 : 2.0");
    EXPECT_EQ(lines[7], "起点汇流时间: 10 min");
    EXPECT_EQ(lines[8], "管        材: 钢筋混凝土管");
    EXPECT_TRUE(lines[16].startsWith("  1-2  30.00   0.1500  0.0000  0.1500   0.000"))
        << lines[16].toStdString();
    // Every result row is a fixed 125 characters wide.
    EXPECT_EQ(lines[16].size(), 125);
    EXPECT_EQ(lines[20], "管段长度：75米        区域面积：" + table().Text20.text() + "ha        区域流量：" +
                             cell(1, rainwater::colDesignFlow) + "L/s");

    const QString saved = pathIn("storm_out.txt");
    // dlg().paths queues the file name the save dialog returns. Saving copies the temp report byte
    // for byte and sets the saved flag to 1.
    dlg().paths = {saved};
    table().保存_Click();
    EXPECT_EQ(bytesOf(saved), report);
    EXPECT_EQ(table().Text22.text(), "1");
}

TEST_F(SegmentRunTest, NoSegmentOpensTheCompactEntryWithoutAMessage) {
    form13& f = open();
    // The return period is cleared, yet no message appears: with no segments the entry opens
    // before any parameter check runs.
    f.Text1.setText(QString());
    retype(f.Text4, "0.4");
    click(f.Command1);
    processEvents();
    Form14& d = data();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NEAR(d.heightTw(), Form14::kCompactHeight, 15);
    // The entry's runoff box takes Text4's 0.4 when no surface is picked. Focus goes to the length
    // box, and no backup file is written.
    EXPECT_EQ(QStringList({d.Text0.text(), d.Text1.text(), d.Text2.text(), d.Text3.text()}),
              QStringList({"0-0", "", "", "0.4"}));
    EXPECT_EQ(QApplication::focusWidget(), &d.Text1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(table().isVisible());
    EXPECT_FALSE(QFileInfo::exists(backupPath()));
}

// Each case first makes a good run of kTwo, then spoils one input and calculates again. It expects
// exactly one message and an unchanged table, saved flag, report and backup.
TEST_F(SegmentRunTest, EveryCheckComesBeforeAnyChangeAndNamesWhatToCorrect) {
    struct Case {
        const char* what;
        std::function<void(form13&, Form14&)> spoil;
        // A null prompt checks only the title; a null focus leaves focus unchecked.
        const char* prompt;
        const char* title;
        std::function<QWidget*(form13&, Form14&)> focus;
    };
    const Case cases[] = {
        {"no return period", [](form13& f, Form14&) { f.Text1.setText(QString()); }, "请输入重现期",
         "确认数据完整性", [](form13& f, Form14&) -> QWidget* { return &f.Text1; }},
        {"no t1, and no P", [](form13& f, Form14&) { f.Text3.setText(QString()); }, "请输入地面集水时间",
         "确认数据完整性", [](form13& f, Form14&) -> QWidget* { return &f.Text3; }},
        {"P pasted", [](form13& f, Form14&) { testing_support::paste(f.Text1, "2年"); },
         "重现期P不是有效的数字，请重新输入！", "确认数据正确性",
         [](form13& f, Form14&) -> QWidget* { return &f.Text1; }},
        {"P outside the formula", [](form13& f, Form14&) { f.Text1.setText("0"); }, nullptr, "确认数据正确性",
         [](form13& f, Form14&) -> QWidget* { return &f.Text1; }},
        {"a city without a formula",
         [](form13& f, Form14&) {
             // 柳州 is listed under 广西 but has no storm formula, so the check fires on the city box.
             pick(f.Combo6, "广  西");
             pick(f.Combo3, "柳州");
         },
         "您所在城市暴雨强度数据暂未完成！抱歉！", "出错啦！",
         [](form13& f, Form14&) -> QWidget* { return &f.Combo3; }},
        {"an area that is no number",
         [](form13&, Form14& d) {
             // Spoiled segment values go in through the list view: select the row, paste into a
             // box, and press update. The message then names the segment by its id.
             d.showListView();
             d.List1[0]->setListIndex(1);
             testing_support::paste(d.Text2, "8OO");
             click(d.Command1);
         },
         "管段 2-3 的汇水面积(m2)“8OO”不是有效的数字，请修改后重新计算！", "确认数据正确性",
         [](form13&, Form14& d) -> QWidget* { return &d.Text2; }},
        {"a negative length",
         [](form13&, Form14& d) {
             d.showListView();
             d.List1[0]->setListIndex(0);
             testing_support::paste(d.Text1, "-40");
             click(d.Command1);
         },
         "管段 1-2 的管段长度应在0～10000m之间！", "确认数据正确性",
         [](form13&, Form14& d) -> QWidget* { return &d.Text1; }},
        {"a negative t1", [](form13& f, Form14&) { testing_support::paste(f.Text3, "-10"); },
         "起点汇流时间t1应在0～1440min之间！", "确认数据正确性",
         [](form13& f, Form14&) -> QWidget* { return &f.Text3; }},
        {"a first area of 0.0000 ha",
         [](form13&, Form14& d) {
             // 0.4 m² is 0.00004 ha, which shows as 0.0000 at four decimals; the check treats this
             // first accumulated area as zero.
             d.showListView();
             d.List1[0]->setListIndex(0);
             retype(d.Text2, "0.4");
             click(d.Command1);
         },
         "管段 1-2 的累计汇水面积为0，无法计算平均径流系数，请检查汇水面积！", "确认数据正确性", nullptr},
    };
    for (const Case& c : cases) {
        form13& f = open();
        click(f.Command3);
        add(kTwo);
        click(f.Command1);
        ASSERT_TRUE(table().isVisible()) << c.what;
        const QString before = cell(1, rainwater::colDesignFlow);
        const QByteArray report = bytesOf(reportPath());
        // The saved flag is set to 1 here, so a failed check that reset it would show up below.
        table().Text22.setText("1");
        table().hide();
        f.show();
        processEvents();
        // Messages from the good run are cleared, so the count below sees only the spoiled run.
        dlg().messages.clear();
        c.spoil(f, data());
        click(f.Command1);
        processEvents();
        ASSERT_EQ(dlg().messages.size(), 1u) << c.what;
        if (c.prompt) {
            EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt)) << c.what;
        }
        EXPECT_EQ(dlg().messages[0].title, QString::fromUtf8(c.title)) << c.what;
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), c.focus(f, data())) << c.what;
        }
        // Nothing changed: the rows, the saved flag, the files.
        EXPECT_EQ(table().results().rowCount(), 2) << c.what;
        EXPECT_EQ(cell(1, rainwater::colDesignFlow), before) << c.what;
        EXPECT_EQ(table().Text22.text(), "1") << c.what;
        EXPECT_FALSE(table().isVisible()) << c.what;
        EXPECT_EQ(bytesOf(reportPath()), report) << c.what;
        EXPECT_EQ(bytesOf(backupPath()), "1-2\r\n30\r\n1500\r\n0.65\r\n2-3\r\n45\r\n800\r\n0.9\r\n")
            << c.what;
        // Unloading form13 restores its defaults for the next open(). OK is queued for the prompt
        // that Command4 raises, and the lists end up empty, since each case's backup must again
        // hold only kTwo.
        f.unload();
        dlg().answers = {vb::OK};
        data().Command4_Click();
    }
}

TEST_F(SegmentRunTest, AFlowNoPipeCarriesStopsAtItsSegmentKeepingTheRowsAbove) {
    form13& f = open();
    click(f.Command3);
    // 9000000 m² is 900 ha, too much flow for any listed pipe.
    add({{"a", "30", "1500", "0.65"}, {"b", "30", "9000000", "0.9"}, {"c", "30", "100", "0.9"}});
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("管段 b 的设计流量"))
        << dlg().messages[0].prompt.toStdString();
    // Row a keeps its 300 diameter, row b gets none, and form13 stays on screen instead of the
    // table.
    EXPECT_EQ(cell(0, rainwater::colDiameter), "300");
    EXPECT_EQ(cell(1, rainwater::colDiameter), "");
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SegmentRunTest, AnOverWideFieldIsWrittenWholeAndAFittingOneWithoutABlank) {
    form13& f = open();
    click(f.Command3);
    // The id field is 5 characters, right aligned: "1-2" prints as "  1-2", "12345" fills it
    // exactly, and the 7-character "1-2-3-4" is written whole, overrunning the field.
    add({{"1-2-3-4", "30", "1500", "0.65"}, {"12345", "30", "1500", "0.65"}});
    click(f.Command1);
    const QStringList lines = linesOf(reportPath());
    EXPECT_TRUE(lines[16].startsWith("1-2-3-4  30.00   0.1500")) << lines[16].toStdString();
    EXPECT_TRUE(lines[17].startsWith("12345  30.00   0.1500")) << lines[17].toStdString();
}

TEST_F(SegmentRunTest, TwentyFiveSegmentsPageByTwenty) {
    form13& f = open();
    click(f.Command3);
    // Twenty-five identical segments make two pages of twenty; Label10 holds the page count and
    // Label6 the current page.
    for (int i = 0; i < 25; ++i) add({"s", "10", "100", "0.9"});
    click(f.Command1);
    Form15& t = table();
    EXPECT_EQ(t.Label10.caption(), "2");
    click(t.Command2);
    EXPECT_EQ(t.Label6.caption(), "2");
    // On page 2, row 20 sits at the position of the first cell box, and row 19 has no box at all.
    EXPECT_NE(t.cellBox(20, rainwater::colSegment), nullptr);
    EXPECT_EQ(t.cellBox(20, rainwater::colSegment)->y(), t.Text[0][0].y());
    EXPECT_EQ(t.cellBox(19, rainwater::colSegment), nullptr);
    // Command2 on the last page stays there; Command1 goes back a page.
    click(t.Command2);
    EXPECT_EQ(t.Label6.caption(), "2");
    click(t.Command1);
    EXPECT_EQ(t.Label6.caption(), "1");
}

TEST_F(SegmentRunTest, AnEditedPipeRecomputesTheRowsBelowWithTheRunsCityAndParameters) {
    form13& f = open();
    click(f.Command3);
    add({{"a", "50", "1200", "0.65"}, {"b", "40", "800", "0.7"}, {"c", "125", "20000", "0.9"}});
    click(f.Command1);
    Form15& t = table();
    // Parameters and city changed after the run do not reach the recompute.
    f.Text1.setText("50");
    pick(f.Combo6, "北京市");
    // 调整 enters adjust mode, and a click on row 0's cell opens Form10 preset to that row's
    // diameter.
    t.调整_Click();
    t.Text13_Click(0);
    rainwater::Form10& edit = forms::get<rainwater::Form10>();
    EXPECT_EQ(edit.Combo1.text(), cell(0, rainwater::colDiameter));
    pick(edit.Combo1, "600");
    click(edit.Command1);
    EXPECT_EQ(cell(0, rainwater::colDiameter), "600");
    const double c1 = num::parseNumber(cell(1, rainwater::colConcentration)).value();
    EXPECT_EQ(cell(1, rainwater::colConcentration),
              num::formatPicture(num::parseNumber(cell(0, rainwater::colPipeTime)).value(), "0.000"));
    EXPECT_EQ(cell(1, rainwater::colIntensity), tianjin(2, 10 + 2.0 * c1));
    const double c2 = num::parseNumber(cell(2, rainwater::colConcentration)).value();
    EXPECT_EQ(cell(2, rainwater::colIntensity), tianjin(2, 10 + 2.0 * c2));
    // Editing a pipe recomputes the rows but leaves the saved flag at 0.
    EXPECT_EQ(t.Text22.text(), "0");
}

TEST_F(SegmentRunTest, TheRecomputeUsesTheRunsFormulaAlsoForACityTheOldDialogDidNotKnow) {
    form13& f = open();
    pick(f.Combo6, "山  东");
    // 青岛 is picked before the run, so the recompute must use 青岛's formula through stormFormula
    // rather than Tianjin's.
    pick(f.Combo3, "青岛");
    click(f.Command3);
    add({{"a", "50", "1200", "0.65"}, {"b", "40", "800", "0.7"}});
    click(f.Command1);
    ASSERT_TRUE(dlg().messages.empty());
    const QString before = cell(1, rainwater::colIntensity);
    Form15& t = table();
    t.调整_Click();
    t.Text14_Click(0);
    rainwater::Form10& edit = forms::get<rainwater::Form10>();
    // Changing Combo2 in Form10 changes row 0's pipe time, hence row 1's concentration and
    // intensity.
    pick(edit.Combo2, "5.0");
    click(edit.Command1);
    const double c1 = num::parseNumber(cell(1, rainwater::colConcentration)).value();
    const auto formula = stormFormula("青岛");
    ASSERT_TRUE(formula);
    EXPECT_EQ(cell(1, rainwater::colIntensity),
              num::formatPicture(stormdb::stormIntensity(*formula, 2, 10 + 2.0 * c1).value(), "0.00"));
    EXPECT_NE(cell(1, rainwater::colIntensity), before);
}

}  // namespace
}  // namespace edition2::testing

namespace edition2::testing {
namespace {

using ModeSwitchTest = SegmentRunTest;

TEST_F(ModeSwitchTest, ManualModeEmptiesTheListsAndBothWaysKeepThePlace) {
    form13& f = open();
    click(f.Command3);
    add(kTwo);
    data().hide();
    // Option3 switches to form2 with Option3 set and hides form13 without unloading it. Text1 can
    // still be typed into while form13 is hidden.
    f.Option3.setValue(true);
    processEvents();
    form2& rain = forms::get<form2>();
    EXPECT_TRUE(rain.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(rain.Option3.value());
    rain.move(211, 77);
    retype(f.Text1, "5");

    // Coming back, form13 takes form2's position, keeps its typed Text1, and empties the segment
    // lists without any message.
    click(rain.Option4);
    processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(rain.isVisible());
    EXPECT_TRUE(f.Option4.value());
    EXPECT_EQ(f.pos(), QPoint(211, 77));
    EXPECT_EQ(f.Text1.text(), "5");  // hidden, not unloaded
    EXPECT_EQ(data().segmentCount(), 0);
    EXPECT_TRUE(dlg().messages.empty());

    // With the lists empty the input button opens the compact view, and so does a calculation.
    click(f.Command1);
    EXPECT_TRUE(data().isVisible());
    EXPECT_NEAR(data().heightTw(), Form14::kCompactHeight, 15);
}

}  // namespace
}  // namespace edition2::testing
