// The fixed-width rainwater report and the segment data file, line by line and byte by byte.

#include "rainwater/rain_report.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/text_encoding.h"
#include "rainwater/segment_file.h"

namespace rainwater {
namespace {

ReportHeader header() {
    return {"河  北", "石家庄", "q=", "1689(1+0.898lgP)", "(t+7)^0.729", "2", "2.0", "10", "钢筋混凝土管"};
}

ResultTable twoRows() {
    ResultTable t;
    t.addRows(2);
    const char* row0[] = {"0-1",   "125.00", "0.1200", "0.0000", "0.1200", "0.000", "1.111", "292.32",
                          "0.650", "0.650",  "190.01", "22.80",  "300",    "3.0",   "0.75",  "52.965"};
    const char* row1[] = {"99-100", "10000.00", "0.0800", "0.1200", "0.2000", "1.111", "0.889", "273.32",
                          "0.700",  "0.670",    "183.12", "36.62",  "300",    "3",     "0.75",  "52.965"};
    for (int c = 0; c < kColumnCount; ++c) {
        t.setText(0, static_cast<Column>(c), row0[c]);
        t.setText(1, static_cast<Column>(c), row1[c]);
    }
    t.totalLength = "10125";
    t.totalArea = "0.2000";
    return t;
}

QStringList reportLines(DistrictLine district, const ReportHeader& h = header()) {
    QStringList lines = QString::fromStdString(rainReport(h, twoRows(), district)).split('\n');
    EXPECT_EQ(lines.last(), QString());  // the last line ends with its line break too
    lines.removeLast();
    return lines;
}

TEST(RainReport, HeaderLines) {
    const QStringList l = reportLines(DistrictLine::provinceAndCity);
    ASSERT_EQ(l.size(), 16 + 2 + 3);
    const QString rule(125, '-');
    EXPECT_EQ(l[0], QString(55, ' ') + "室外雨水水力计算表");
    EXPECT_EQ(l[1], rule);
    EXPECT_EQ(l[2], "设 计 参 数 : ");
    EXPECT_EQ(l[3], "地        区: 河  北-石家庄");
    EXPECT_EQ(l[4], "暴雨强度公式: q=(1689(1+0.898lgP))/((t+7)^0.729)     t=t1+mt2");
    EXPECT_EQ(l[5], "重   现   期: 2 年");
    EXPECT_EQ(l[6], "折 减 系 数 : 2.0");
    EXPECT_EQ(l[7], "起点汇流时间: 10 min");
    EXPECT_EQ(l[8], "管        材: 钢筋混凝土管");
    EXPECT_EQ(l[9], "");
    EXPECT_EQ(l[10], "计 算 结 果 :");
    EXPECT_EQ(l[11], rule);
    EXPECT_EQ(l[15], rule);
    // The labels take 14 columns in the Chinese code page, the headings line up with the rule.
    for (int i : {2, 3, 4, 5, 6, 7, 8})
        EXPECT_EQ(textfile::encodeWindowsText(l[i].left(l[i].indexOf(": ") + 2)).size(), 14) << i;
    const int headingBytes[] = {125, 125, 124};
    const int headingChars[] = {93, 97, 115};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l[12 + i].size(), headingChars[i]);
        EXPECT_EQ(textfile::encodeWindowsText(l[12 + i]).size(), headingBytes[i]);
    }
}

TEST(RainReport, DistrictOnceWhenProvinceAndCityAreTheSame) {
    ReportHeader same = header();
    same.province = same.city = "天津市";
    EXPECT_EQ(reportLines(DistrictLine::cityOnceIfSame, same)[3], "地        区: 天津市");
    EXPECT_EQ(reportLines(DistrictLine::provinceAndCity, same)[3], "地        区: 天津市-天津市");
    EXPECT_EQ(reportLines(DistrictLine::cityOnceIfSame)[3], "地        区: 河  北-石家庄");
}

TEST(RainReport, RowsAreRightAlignedAndLongCellsWrittenWhole) {
    const QStringList l = reportLines(DistrictLine::provinceAndCity);
    EXPECT_EQ(l[16],
              "  0-1 125.00   0.1200  0.0000  0.1200   0.000   1.111  292.32   0.650   0.650  190.01   "
              "22.80    300     3.0    0.75   52.965");
    EXPECT_EQ(l[16].size(), 125);
    // "99-100" has six characters for five columns, "10000.00" eight for seven: both written whole.
    EXPECT_TRUE(l[17].startsWith("99-10010000.00   0.0800"));
    EXPECT_EQ(l[17].size(), 127);
    EXPECT_TRUE(l[17].endsWith("    300       3    0.75   52.965"));
    EXPECT_EQ(l[18], QString(125, '-'));
    EXPECT_EQ(l[19], "");
    EXPECT_EQ(l[20], "管段长度：10125米        区域面积：0.2000ha        区域流量：36.62L/s");
}

// The report made a part at a time is the whole report, whatever the size of the parts; every part ends
// after a line break, and once complete nothing more is added.
TEST(RainReport, MadeInPartsItIsTheWholeReport) {
    ResultTable t = twoRows();
    t.addRows(45);
    for (int r = 2; r < 45; ++r)
        for (int c = 0; c < kColumnCount; ++c)
            t.setText(r, static_cast<Column>(c), std::to_string(r * 100 + c));
    for (DistrictLine district : {DistrictLine::provinceAndCity, DistrictLine::cityOnceIfSame}) {
        const std::string whole = rainReport(header(), t, district);
        for (std::size_t part : {std::size_t{0}, std::size_t{1}, std::size_t{300}, std::size_t{4000}}) {
            SCOPED_TRACE(part);
            RainReportLines lines(header(), t, district);
            std::string made;
            int calls = 0;
            bool more = true;
            while (more) {
                more = lines.next(made, part);
                ++calls;
                EXPECT_EQ(made.back(), '\n');
            }
            EXPECT_EQ(made, whole);
            EXPECT_EQ(calls > 1, part < whole.size());
            EXPECT_FALSE(lines.next(made, part));
            EXPECT_EQ(made, whole);
        }
    }
}

TEST(RainReport, WidthsCountCharactersOfTypedIds) {
    ResultRow r;
    r.setText(colSegment, "甲-1");  // segment ids may be typed over in the table
    EXPECT_EQ(reportRowLine(r).substr(0, 2 + std::string("甲-1").size()), "  甲-1");
}

TEST(SegmentFile, ThreeLinesPerRowEmptyRowsIncluded) {
    std::vector<SegmentRow> rows(12);
    rows[0] = {"0-1", "50", "1200", "0.65"};
    rows[1] = {"1-2", "40", "800", "0.7"};
    const std::string text = segmentFileText(rows);
    EXPECT_EQ(text.substr(0, 24), "50\n1200\n0.65\n40\n800\n0.7\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 36);
    EXPECT_EQ(text.substr(24), std::string(30, '\n'));
    const QByteArray bytes = textfile::encodeWindowsText(QString::fromStdString(text));
    EXPECT_TRUE(bytes.startsWith("50\r\n1200\r\n0.65\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
}

// A layout with the id on a line of its own before the values, as Kelvora V2's lists write it.
constexpr SegmentFileLayout withIds{true, "编号、长度、面积、径流系数"};

// The lines of the whole segments read, in file order.
std::vector<std::string> linesOf(const SegmentFileRead& read, const SegmentFileLayout& layout) {
    std::vector<std::string> out;
    for (const SegmentRow& s : read.segments) {
        if (layout.idLine) out.push_back(s.id);
        for (const std::string* v : {&s.length, &s.area, &s.runoff}) out.push_back(*v);
    }
    return out;
}

TEST(SegmentFile, ReadsLinesAndRefusesWhatIsNoSegmentData) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;  // of the whole segments
        int bad;
        int incompleteFrom;
        SegmentFileLayout layout = kGridFile;
    };
    const Case cases[] = {
        {"50\r\n1200\r\n0.65\r\n", {"50", "1200", "0.65"}, -1, -1},
        {"50\r1200\n0.65", {"50", "1200", "0.65"}, -1, -1},  // CR, LF and CR LF all end a line
        {"\xEF\xBB\xBF"
         "12\r\n\r\n\r\n",
         {"12", "", ""},
         -1,
         -1},
        {"", {}, -1, -1},
        // empty lines after the last whole row are no segment
        {"\r\n\r\n", {}, -1, -1},
        {"50\r\n1200\r\n0.65\r\n\r\n", {"50", "1200", "0.65"}, -1, -1},
        // a last row cut short
        {"50\r\n1200\r\n0.65\r\n40\r\n", {"50", "1200", "0.65"}, -1, 3},
        {"50\r\n1200\r\n0.65\r\n\r\n800\r\n", {"50", "1200", "0.65"}, -1, 3},
        {"50\r\n室外雨水水力计算表\r\n\r\n", {"50", "室外雨水水力计算表", ""}, 1, -1},
        {"50\r\n1.2.3\r\n\r\n", {"50", "1.2.3", ""}, 1, -1},
        {"50\r\n800\t\r\n\r\n", {"50", "800\t", ""}, 1, -1},
        // with the id first: any text as an id, numbers in the other lines
        {"雨-1\r\n50\r\n1200\r\n0.65\r\n", {"雨-1", "50", "1200", "0.65"}, -1, -1, withIds},
        {"a\r\n1\r\n2\r\n0.5\r\n\r\n", {"a", "1", "2", "0.5"}, -1, -1, withIds},
        {"a\r\n1\r\nx2\r\n0.5\r\n", {"a", "1", "x2", "0.5"}, 2, -1, withIds},
        {"a\r\n1\r\n2\r\n0.5\r\nb\r\n", {"a", "1", "2", "0.5"}, -1, 4, withIds},
    };
    for (const Case& c : cases) {
        const SegmentFileRead read = readSegmentFile(c.text, c.layout);
        EXPECT_EQ(linesOf(read, c.layout), c.lines) << c.text;
        EXPECT_EQ(read.badLine, c.bad) << c.text;
        EXPECT_EQ(read.incompleteFrom, c.incompleteFrom) << c.text;
    }
}

// A file never makes more segments than a window holds: the reading keeps the most a run takes, drops the
// empty segments past them and stops at the first one past them that holds text, reading nothing after it.
TEST(SegmentFile, ReadingStopsAtTheFirstSegmentPastTheLimit) {
    struct Case {
        const char* what;
        SegmentFileLayout layout;
        std::string text;
        std::size_t kept;
        int used;
        bool tooMany;
    };
    const std::string row = "20\r\n300\r\n0.5\r\n";
    const std::string empty = "\r\n\r\n\r\n";
    auto times = [](const std::string& s, int n) {
        std::string out;
        out.reserve(s.size() * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::size_t most = kMaxSegments;
    const Case cases[] = {
        {"the most", kGridFile, times(row, kMaxSegments), most, kMaxSegments, false},
        {"the most and empty rows", kGridFile, times(row, kMaxSegments) + times(empty, 5), most, kMaxSegments,
         false},
        {"one past, and no more read", kGridFile, times(row, kMaxSegments + 1) + "x\r\n", most, kMaxSegments,
         true},
        {"one past after empty rows", kGridFile, times(empty, kMaxSegments + 7) + row, most, 0, true},
        {"blank lines only", kGridFile, times(empty, kMaxSegments + 7), most, 0, false},
        {"with ids: one past", withIds, times("a\r\n" + row, kMaxSegments + 1) + "x\r\nx\r\n", most,
         kMaxSegments, true},
        {"with ids: blank lines only", withIds, times("\r\n" + empty, 1000), 1000, 0, false},
    };
    for (const Case& c : cases) {
        const SegmentFileRead read = readSegmentFile(c.text, c.layout);
        EXPECT_EQ(read.segments.size(), c.kept) << c.what;
        EXPECT_EQ(read.usedSegments, c.used) << c.what;
        EXPECT_EQ(read.tooMany, c.tooMany) << c.what;
        EXPECT_EQ(read.badLine, -1) << c.what;
        EXPECT_EQ(read.incompleteFrom, -1) << c.what;
    }
}

// A field is as long as a box takes it, in characters as the box counts them: one beyond the basic plane
// counts twice.
TEST(SegmentFile, FieldsLongerThanABoxTakesAreRefused) {
    const std::string digits(kMaxFieldChars, '1');
    std::string astral;  // U+20000, four bytes in UTF-8, two units in a box
    for (int i = 0; i < kMaxFieldChars / 2; ++i) astral += "\xF0\xA0\x80\x80";
    struct Case {
        std::string id;
        std::string length;
        int longLine;
    };
    const Case cases[] = {
        {"a", digits, -1},
        {"a", digits + "1", 1},
        {std::string(kMaxFieldChars, 'x'), "1", -1},
        {std::string(kMaxFieldChars + 1, 'x'), "1", 0},
        {astral, "1", -1},
        {astral + "x", "1", 0},
        {std::string(kMaxFieldChars, 'x') + "\xE9\x9B\xA8", "1", 0},  // "雨": one unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxLength(c.id), QString::fromStdString(c.id).size()) << c.id;
        const SegmentFileRead read = readSegmentFile(c.id + "\n" + c.length + "\n300\n0.5\n", withIds);
        EXPECT_EQ(read.longLine, c.longLine) << c.id << " " << c.length;
    }
}

// What the export writes, the import reads back: a cell is written only when it is empty or a number.
TEST(SegmentFile, CellsThatCanBeWrittenAreThoseThatReadBack) {
    for (const char* ok : {"", "50", "0.65", " 12.5 ", "1e3", "-3"}) EXPECT_TRUE(isSegmentCellText(ok)) << ok;
    for (const char* bad : {"abc", "800\n", "8\r00", "1.2.3", "12abc", "\t5", "1,5", "."})
        EXPECT_FALSE(isSegmentCellText(bad)) << bad;
}

}  // namespace
}  // namespace rainwater
