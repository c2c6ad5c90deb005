#include "rainwater/result_table.h"

#include <algorithm>

namespace rainwater {
namespace {

// Room for a designed row's sixteen texts at once, rather than growing with every cell.
constexpr std::size_t kTypicalRowLength = 112;

// A row as designed or as a calculation creates it: the segment id in blue and open for typing, the
// results disabled.
ResultRow blankRow() {
    ResultRow r;
    r.setMark(colSegment, CellColor::blue, true);
    return r;
}

}  // namespace

ResultRow::ResultRow() {
    colors_.fill(CellColor::design);
}

std::string_view ResultRow::text(Column c) const {
    const std::size_t begin = c == 0 ? 0 : ends_[static_cast<std::size_t>(c) - 1];
    return std::string_view(texts_).substr(begin, ends_[static_cast<std::size_t>(c)] - begin);
}

bool ResultRow::setText(Column c, std::string_view text) {
    const std::string_view old = this->text(c);
    if (old == text) return false;
    const std::size_t begin = c == 0 ? 0 : ends_[static_cast<std::size_t>(c) - 1];
    if (begin == texts_.size()) {
        // This cell and all after it are empty: the text goes on the end (a design fills a row so).
        if (texts_.empty()) texts_.reserve(kTypicalRowLength);  // no text can point into an empty row
        texts_.append(text);
        for (std::size_t k = static_cast<std::size_t>(c); k < ends_.size(); ++k)
            ends_[k] = static_cast<std::uint32_t>(texts_.size());
        return true;
    }
    const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(old.size());
    texts_.replace(begin, old.size(), text);
    for (std::size_t k = static_cast<std::size_t>(c); k < ends_.size(); ++k)
        ends_[k] = static_cast<std::uint32_t>(static_cast<std::int64_t>(ends_[k]) + shift);
    return true;
}

void ResultRow::setMark(Column c, CellColor color, bool enabled) {
    colors_[static_cast<std::size_t>(c)] = color;
    setEnabled(c, enabled);
}

void ResultRow::setEnabled(Column c, bool enabled) {
    const auto bit = static_cast<std::uint16_t>(1u << c);
    enabled_ = static_cast<std::uint16_t>(enabled ? enabled_ | bit : enabled_ & ~bit);
}

ResultTable::ResultTable() {
    rows_.push_back(blankRow());
}

void ResultTable::setText(int row, Column c, std::string_view text) {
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
    for (int c = 0; c < kColumnCount; ++c) setText(0, static_cast<Column>(c), {});
    rows_[0].adjustedByHand = false;
    totalLength = "0";
    totalArea = "0";
    page_ = 1;
    pageCount_ = 1;
}

void ResultTable::addRows(int n) {
    rows_.reserve(static_cast<std::size_t>(std::max(n, 1)));
    while (rowCount() < n) rows_.push_back(blankRow());
    setMark(0, colSegment, CellColor::blue, true);
}

int ResultTable::pagesFor(int segments) {
    return std::max(1, (segments + kRowsPerPage - 1) / kRowsPerPage);
}

void ResultTable::setPageCount(int count) {
    pageCount_ = std::max(1, count);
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
