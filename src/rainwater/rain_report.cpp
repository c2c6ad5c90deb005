#include "rainwater/rain_report.h"

#include <algorithm>
#include <string_view>

namespace rainwater {
namespace {

constexpr std::size_t kRuleLength = 125;
constexpr std::size_t kTitleIndent = 55;
constexpr std::size_t kTotalsGap = 8;
constexpr std::size_t kFormulaGap = 5;

// The three heading lines over the result fields; in the Chinese code page they take 125, 125 and 124
// columns, so that they line up with the rule.
constexpr std::string_view kHeading1 =
    "设 计  管 段   本 段   转 输   累 计   汇 流   管 内   暴 雨   径 流   平 均   单 位   设 计   设 计   "
    "水 力   流 速   最  大";
constexpr std::string_view kHeading2 =
    "管 段  长 度   面 积   面 积   面 积   时 间   时 间   强 度           径 流   流 量   流 量   管 径   "
    "坡 度           流  量";
constexpr std::string_view kHeading3 =
    "编 号   (m)    (ha)    (ha)    (ha)    (min)   (min) (L/s·ha) 系 数   系 数 (L/s·ha) (L/s)   (mm)    "
    "(‰)    (m/s)   (L/s)";

// Characters of a UTF-8 text (the report widths count characters).
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void line(std::string& out, std::string_view text = {}) {
    out.append(text);
    out.push_back('\n');
}

std::size_t widthOf(int column) {
    return static_cast<std::size_t>(kColumns[static_cast<std::size_t>(column)].reportWidth);
}

// The bytes of a result row's line: each field right-aligned in its width, or longer when its text is.
std::size_t rowLineSize(const ResultRow& row) {
    std::size_t size = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        const std::string_view text = row.text(static_cast<Column>(c));
        size += text.size() + (widthOf(c) - std::min(widthOf(c), characters(text)));
    }
    return size;
}

// A result row's fields, each right-aligned in its width, appended to the text: blanks and texts are
// written into room made once for the whole line.
void appendRowLine(std::string& out, const ResultRow& row) {
    const std::size_t start = out.size();
    out.resize(start + rowLineSize(row));
    char* at = out.data() + start;
    for (int c = 0; c < kColumnCount; ++c) {
        const std::string_view text = row.text(static_cast<Column>(c));
        const std::size_t length = characters(text);
        if (length < widthOf(c)) at = std::fill_n(at, widthOf(c) - length, ' ');
        at = std::copy(text.begin(), text.end(), at);
    }
}

}  // namespace

std::string reportRowLine(const ResultRow& row) {
    std::string out;
    out.reserve(kRuleLength);
    appendRowLine(out, row);
    return out;
}

std::string rainReport(const ReportHeader& h, const ResultTable& table, DistrictLine district) {
    std::string out;
    // Room for the whole text at once: a text that outgrows its room is copied whole into a larger one.
    std::size_t room = 2048;
    for (int i = 0; i < table.rowCount(); ++i) room += rowLineSize(table.row(i)) + 1;
    out.reserve(room);
    RainReportLines lines(h, table, district);
    while (lines.next(out, room)) {
    }
    return out;
}

bool RainReportLines::next(std::string& out, std::size_t bytes) {
    if (done_) return false;
    const std::size_t start = out.size();
    const std::string rule(kRuleLength, '-');
    if (row_ < 0) {
        const ReportHeader& h = header_;
        line(out, std::string(kTitleIndent, ' ') + "室外雨水水力计算表");
        line(out, rule);
        line(out, "设 计 参 数 : ");
        const bool once = district_ == DistrictLine::cityOnceIfSame && h.province == h.city;
        line(out, "地        区: " + h.province + (once ? std::string() : "-" + h.city));
        line(out, "暴雨强度公式: " + h.formulaLabel + "(" + h.numerator + ")" + "/(" + h.denominator + ")" +
                      std::string(kFormulaGap, ' ') + "t=t1+mt2");
        line(out, "重   现   期: " + h.returnPeriod + " 年");
        line(out, "折 减 系 数 : " + h.reduction);
        line(out, "起点汇流时间: " + h.initialTime + " min");
        line(out, "管        材: " + h.material);
        line(out);
        line(out, "计 算 结 果 :");
        line(out, rule);
        line(out, kHeading1);
        line(out, kHeading2);
        line(out, kHeading3);
        line(out, rule);
        row_ = 0;
    }
    // At least one line each time, however small the part asked for.
    while (row_ < table_.rowCount()) {
        appendRowLine(out, table_.row(row_++));
        out.push_back('\n');
        if (out.size() - start >= bytes && row_ < table_.rowCount()) return true;
    }
    line(out, rule);
    line(out);
    const std::string gap(kTotalsGap, ' ');
    line(out, "管段长度：" + table_.totalLength + "米" + gap + "区域面积：" + table_.totalArea + "ha" + gap +
                  "区域流量：" + std::string(table_.text(table_.rowCount() - 1, colDesignFlow)) + "L/s");
    done_ = true;
    return false;
}

}  // namespace rainwater
