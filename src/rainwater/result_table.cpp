/*
 * ResultRow stores its sixteen cell texts one after another in a 128-byte buffer inside the row,
 * with the end offset of each cell. Once the texts would outgrow that buffer, they move for good
 * to a heap block. Colours take two bits per cell and enabled states one bit. ResultTable keeps
 * the rows in a vector that always starts with a design row. Cell writes go through the rows, a
 * changed pipe flow time is reported through its callback, and the page number is kept within 1 to
 * the page count.
 */
#include "rainwater/result_table.h"

#include <algorithm>
#include <cstring>

#include "platform/bulk_memory.h"

namespace rainwater {
namespace {

// A row as designed or as a calculation creates it: the segment id in blue and open for typing, the
// results disabled.
ResultRow blankRow() {
    ResultRow r;
    r.setMark(colSegment, CellColor::blue, true);
    return r;
}

}  // namespace

ResultRow::ResultRow() = default;

ResultRow::ResultRow(const ResultRow& other)
    : adjustedByHand(other.adjustedByHand),
      long_(other.long_ ? std::make_unique<Long>(*other.long_) : nullptr),
      colors_(other.colors_),
      enabled_(other.enabled_),
      ends_(other.ends_) {
    // Only the used bytes are copied. text() never reads room_ past ends_.back(), so the rest
    // stays unset.
    std::copy_n(other.room_.data(), ends_.back(), room_.data());
}

ResultRow& ResultRow::operator=(const ResultRow& other) {
    // The copy is built first and then moved in. Self-assignment is skipped.
    if (this != &other) *this = ResultRow(other);
    return *this;
}

std::string_view ResultRow::text(Column c) const {
    const auto k = static_cast<std::size_t>(c);
    if (long_) {
        // Cell k runs from the end of cell k−1 to its own end. For example, with ends {3, 6, …},
        // cell 1 is bytes [3, 6).
        const std::size_t begin = k == 0 ? 0 : long_->ends[k - 1];
        return std::string_view(long_->texts).substr(begin, long_->ends[k] - begin);
    }
    const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
    return {room_.data() + begin, ends_[k] - begin};
}

void ResultRow::moveToLong() {
    auto l = std::make_unique<Long>();
    // After this, ends_ and room_ are left as they were but are no longer read: text() and setText
    // check long_ first. A row never returns to room_.
    l->texts.assign(room_.data(), ends_.back());
    std::copy(ends_.begin(), ends_.end(), l->ends.begin());
    long_ = std::move(l);
}

bool ResultRow::setText(Column c, std::string_view text) {
    const std::string_view old = this->text(c);
    if (old == text) return false;
    const auto k = static_cast<std::size_t>(c);
    // For example, 120 bytes in use, with a 5-byte text replaced by 20 bytes, gives 135 > 128, so
    // the texts move to the heap block.
    if (!long_ && ends_.back() - old.size() + text.size() > kRoom) moveToLong();
    if (long_) {
        const std::size_t begin = k == 0 ? 0 : long_->ends[k - 1];
        // The shift is signed because the new text may be shorter. Only cell k and the cells after
        // it move their ends.
        const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(old.size());
        long_->texts.replace(begin, old.size(), text);
        for (std::size_t j = k; j < kColumnCount; ++j)
            long_->ends[j] = static_cast<std::uint32_t>(static_cast<std::int64_t>(long_->ends[j]) + shift);
        return true;
    }
    // The new text may be a view of this row's own texts: it is kept aside before they move.
    const bool own = text.data() >= room_.data() && text.data() < room_.data() + kRoom;
    const std::string aside = own ? std::string(text) : std::string();
    if (own) text = aside;
    const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
    const std::size_t total = ends_.back();
    char* const at = room_.data() + begin;
    // Source and destination overlap, hence memmove. The following cells must move before the new
    // text is copied, or a longer text would overwrite them.
    std::memmove(at + text.size(), at + old.size(), total - ends_[k]);
    std::copy(text.begin(), text.end(), at);
    const auto shift = static_cast<int>(text.size()) - static_cast<int>(old.size());
    // Every end fits in uint8_t, because the total was checked above to stay within 128.
    for (std::size_t j = k; j < kColumnCount; ++j) ends_[j] = static_cast<std::uint8_t>(ends_[j] + shift);
    return true;
}

void ResultRow::setMark(Column c, CellColor color, bool enabled) {
    const unsigned shift = 2u * static_cast<unsigned>(c);
    // Clears the cell's two bits, then sets the colour. For example, column 2 uses bits 4 and 5.
    colors_ = (colors_ & ~(3u << shift)) | (static_cast<std::uint32_t>(color) << shift);
    setEnabled(c, enabled);
}

void ResultRow::setEnabled(Column c, bool enabled) {
    const auto bit = static_cast<std::uint16_t>(1u << c);
    enabled_ = static_cast<std::uint16_t>(enabled ? enabled_ | bit : enabled_ & ~bit);
}

ResultTable::ResultTable() {
    // The table is never empty. reset shrinks it back to this row.
    rows_.push_back(blankRow());
}

void ResultTable::setText(int row, Column c, std::string_view text) {
    // The callback runs only when the text really changed and a callback is set.
    if (this->row(row).setText(c, text) && c == colPipeTime && pipeTimeChanged) pipeTimeChanged(row);
}

void ResultTable::setMark(int row, Column c, CellColor color, bool enabled) {
    this->row(row).setMark(c, color, enabled);
}

void ResultTable::setEnabled(int row, Column c, bool enabled) {
    this->row(row).setEnabled(c, enabled);
}

void ResultTable::reset() {
    rows_.resize(1);
    // Row 0 is emptied through setText, so a non-empty pipe time there still reaches
    // pipeTimeChanged. Marks are kept.
    for (int c = 0; c < kColumnCount; ++c) setText(0, static_cast<Column>(c), {});
    rows_[0].adjustedByHand = false;
    totalLength = "0";
    totalArea = "0";
    page_ = 1;
    pageCount_ = 1;
}

void ResultTable::addRows(int n) {
    bulk::reserveLarge(rows_, static_cast<std::size_t>(std::max(n, 1)));
    while (rowCount() < n) rows_.push_back(blankRow());
    // Row 0's segment cell is marked blue and enabled again even when no row is added.
    setMark(0, colSegment, CellColor::blue, true);
}

int ResultTable::pagesFor(int segments) {
    // Rounds up. For example, 41 segments give (41+19)/20 = 3 pages, while 0 segments give 0,
    // raised to 1.
    return std::max(1, (segments + kRowsPerPage - 1) / kRowsPerPage);
}

void ResultTable::setPageCount(int count) {
    pageCount_ = std::max(1, count);
    // Keeps the current page within the new count. For example, page 5 with a count of 3 becomes
    // page 3.
    page_ = std::clamp(page_, 1, pageCount_);
}

bool ResultTable::previousPage() {
    if (page_ <= 1) return false;
    --page_;
    return true;
}

bool ResultTable::nextPage() {
    if (page_ >= pageCount_) return false;
    ++page_;
    return true;
}

void ResultTable::setPage(int page) {
    page_ = std::clamp(page, 1, pageCount_);
}

}  // namespace rainwater
