#include "rainwater/result_table.h"

#include <algorithm>

namespace rainwater {
namespace {

// A row as designed or as a calculation creates it: the segment id in blue and open for typing, the
// results disabled.
ResultRow blankRow() {
    ResultRow r;
    r.cells[colSegment].color = CellColor::blue;
    r.cells[colSegment].enabled = true;
    return r;
}

}  // namespace

ResultTable::ResultTable() {
    rows_.push_back(blankRow());
}

void ResultTable::setText(int row, Column c, std::string text) {
    ResultCell& target = mutableCell(row, c);
    if (target.text == text) return;
    target.text = std::move(text);
    if (c == colPipeTime && pipeTimeChanged) pipeTimeChanged(row);
}

void ResultTable::setMark(int row, Column c, CellColor color, bool enabled) {
    ResultCell& target = mutableCell(row, c);
    target.color = color;
    target.enabled = enabled;
}

void ResultTable::setEnabled(int row, Column c, bool enabled) {
    mutableCell(row, c).enabled = enabled;
}

void ResultTable::reset() {
    rows_.resize(1);
    for (int c = 0; c < kColumnCount; ++c) setText(0, static_cast<Column>(c), std::string());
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
