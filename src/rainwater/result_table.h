#pragma once
// The rainwater result table as data: one row per pipe segment, sixteen cells per row with the text each
// shows and its mark (colour, enabled), the totals line and the page state. Windows give widgets only to
// the rows of the page they show. No Qt.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rainwater {

// The sixteen result columns, in table order.
enum Column : int {
    colSegment,        // segment id, as in the segment grid
    colLength,         // m, "0.00"
    colOwnArea,        // ha, "0.0000"
    colTransferArea,   // ha, "0.0000": accumulated area of the row above
    colAccumulated,    // ha, "0.0000"
    colConcentration,  // min, "0.000": pipe flow times of the rows above
    colPipeTime,       // min, "0.000"
    colIntensity,      // L/(s·ha), "0.00"
    colRunoff,         // "0.000"
    colMeanRunoff,     // "0.000"
    colUnitFlow,       // L/(s·ha), "0.00"
    colDesignFlow,     // L/s, "0.00"
    colDiameter,       // mm, a size list item
    colSlope,          // ‰, "0.0#"
    colVelocity,       // m/s, "0.00"
    colCapacity,       // L/s, "0.000"
};
inline constexpr int kColumnCount = 16;

struct ColumnSpec {
    std::array<std::string_view, 3> heading;  // the words stacked over the column; the unit last
    int reportWidth;                          // field width in the fixed-width report
};

inline constexpr std::array<ColumnSpec, kColumnCount> kColumns{{
    {{"设计", "管段", "编号"}, 5},
    {{"管段", "长度", "(m)"}, 7},
    {{"本段", "面积", "(ha)"}, 9},
    {{"转输", "面积", "(ha)"}, 8},
    {{"累计", "面积", "(ha)"}, 8},
    {{"汇流", "时间", "(min)"}, 8},
    {{"管内", "时间", "(min)"}, 8},
    {{"暴雨", "强度", "(L/s·ha)"}, 8},
    {{"径流", "", "系数"}, 8},
    {{"平均", "径流", "系数"}, 8},
    {{"单位", "流量", "(L/s·ha)"}, 8},
    {{"设计", "流量", "(L/s)"}, 8},
    {{"设计", "管径", "(mm)"}, 7},
    {{"水力", "坡度", "(‰)"}, 8},
    {{"流速", "", "(m/s)"}, 8},
    {{"最大", "流量", "(L/s)"}, 9},
}};

// Text colour of a cell. A disabled cell shows grey whatever its colour.
enum class CellColor : std::uint8_t {
    design,      // as designed: the window's text colour
    buttonText,  // the normal mark: the system's button-text colour
    red,         // out of range
    blue,        // segment ids, and diameter and slope cells open for adjustment
};

// One result row: its sixteen texts kept one after the other within the row itself (a table of a hundred
// thousand rows is one block of memory, with no text of its own for each row), with the colour and
// enabled state of each cell. Texts longer together than the row's room go to a block of their own.
class ResultRow {
  public:
    ResultRow();
    ResultRow(const ResultRow& other);
    ResultRow& operator=(const ResultRow& other);
    ResultRow(ResultRow&&) noexcept = default;
    ResultRow& operator=(ResultRow&&) noexcept = default;
    ~ResultRow() = default;

    std::string_view text(Column c) const;
    // False when the cell already held this text.
    bool setText(Column c, std::string_view text);
    CellColor color(Column c) const { return static_cast<CellColor>((colors_ >> (2 * c)) & 3u); }
    bool enabled(Column c) const { return (enabled_ >> c) & 1u; }
    void setMark(Column c, CellColor color, bool enabled);
    void setEnabled(Column c, bool enabled);

    bool adjustedByHand = false;  // diameter and slope applied by the edit dialog, not by the design

    // Room for the texts of a row within it: a designed row takes about 90 to 120 bytes.
    static constexpr std::size_t kRoom = 128;

  private:
    struct Long {
        std::string texts;
        std::array<std::uint32_t, kColumnCount> ends{};  // where each cell's text ends in texts
    };
    void moveToLong();

    std::unique_ptr<Long> long_;                     // the texts when they outgrew the room
    std::uint32_t colors_ = 0;                       // two bits per cell
    std::uint16_t enabled_ = 0;                      // one bit per cell
    std::array<std::uint8_t, kColumnCount> ends_{};  // where each cell's text ends in room_
    std::array<char, kRoom> room_;
};

class ResultTable {
  public:
    static constexpr int kRowsPerPage = 20;

    ResultTable();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const ResultRow& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    ResultRow& row(int i) { return rows_.at(static_cast<std::size_t>(i)); }
    std::string_view text(int row, Column c) const { return this->row(row).text(c); }
    CellColor color(int row, Column c) const { return this->row(row).color(c); }
    bool enabled(int row, Column c) const { return this->row(row).enabled(c); }

    // Writes a cell's text; a changed pipe flow time is reported to pipeTimeChanged.
    void setText(int row, Column c, std::string_view text);
    void setMark(int row, Column c, CellColor color, bool enabled);
    void setEnabled(int row, Column c, bool enabled);

    // Back to the one design row, emptied (its marks stay), on page 1 of 1, totals "0".
    void reset();
    // Rows 1 to n − 1 added after row 0, blank: segment ids blue and enabled, the other cells disabled.
    void addRows(int n);

    // Runs whenever the text of a pipe flow time cell changes, with the row.
    std::function<void(int row)> pipeTimeChanged;

    // Totals line: total length in m (full precision) and total area in ha (as the last row shows it).
    std::string totalLength = "0";
    std::string totalArea = "0";

    // Pages of 20 rows, numbered from 1.
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    // The page count for n segments: max(1, ⌈n / 20⌉).
    static int pagesFor(int segments);
    void setPageCount(int count);
    bool previousPage();  // false on page 1
    bool nextPage();      // false on the last page
    void setPage(int page);
    int firstRowOfPage() const { return (page_ - 1) * kRowsPerPage; }

  private:
    std::vector<ResultRow> rows_;
    int page_ = 1;
    int pageCount_ = 1;
};

}  // namespace rainwater
