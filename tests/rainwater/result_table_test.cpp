// A result row keeps its sixteen texts and marks whatever is written in whatever order: short texts
// within the row, long ones (a typed segment id of any length) beside it, and back.

#include "rainwater/result_table.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace rainwater {
namespace {

void expectRow(const ResultRow& row, const std::array<std::string, kColumnCount>& want) {
    for (int c = 0; c < kColumnCount; ++c) EXPECT_EQ(row.text(static_cast<Column>(c)), want[c]) << c;
}

// Thousands of writes of texts from empty to far beyond the row's room, checked against plain strings
// after each one; copies and moves keep everything.
TEST(ResultRowTest, KeepsEveryTextAsWritten) {
    const std::size_t sizes[] = {0, 1, 3, 8, 12, 40, ResultRow::kRoom - 1, ResultRow::kRoom, 300, 70'000};
    std::mt19937 random(20);
    ResultRow row;
    std::array<std::string, kColumnCount> want{};
    for (int step = 0; step < 4000; ++step) {
        const auto c = static_cast<Column>(random() % kColumnCount);
        // Mostly short texts, as a design writes them, now and then a long one.
        const std::size_t size = sizes[random() % (step % 50 == 0 ? std::size(sizes) : 6)];
        std::string text(size, static_cast<char>('a' + step % 26));
        if (size > 2) text[1] = static_cast<char>('0' + c % 10);
        const bool changed = row.setText(c, text);
        EXPECT_EQ(changed, want[c] != text);
        want[c] = text;
        if (step % 97 == 0) {
            ResultRow copy(row);
            expectRow(copy, want);
            ResultRow moved(std::move(copy));
            expectRow(moved, want);
            row = moved;
        }
        if (step % 10 == 0) expectRow(row, want);
        // A row emptied of its long texts fits its room again.
        if (step % 500 == 499)
            for (int k = 0; k < kColumnCount; ++k) {
                row.setText(static_cast<Column>(k), {});
                want[k].clear();
            }
    }
    expectRow(row, want);
}

// A cell given a text read from the same row: the texts move while it is written.
TEST(ResultRowTest, TakesATextOfItsOwn) {
    for (std::size_t room : {std::size_t{10}, ResultRow::kRoom / 2 + 10}) {
        ResultRow row;
        std::array<std::string, kColumnCount> want{};
        for (int c = 0; c < kColumnCount; ++c) {
            want[c] = std::string(c == 3 ? room : 2, static_cast<char>('A' + c));
            row.setText(static_cast<Column>(c), want[c]);
        }
        row.setText(colLength, row.text(colTransferArea));
        want[colLength] = want[colTransferArea];
        expectRow(row, want);
        row.setText(colCapacity, row.text(colSegment));
        want[colCapacity] = want[colSegment];
        expectRow(row, want);
    }
}

TEST(ResultRowTest, MarksEachCellApart) {
    ResultRow row;
    const CellColor colors[] = {CellColor::design, CellColor::buttonText, CellColor::red, CellColor::blue};
    for (int c = 0; c < kColumnCount; ++c) {
        EXPECT_EQ(row.color(static_cast<Column>(c)), CellColor::design);
        EXPECT_FALSE(row.enabled(static_cast<Column>(c)));
        row.setMark(static_cast<Column>(c), colors[c % 4], c % 3 == 0);
    }
    row.setText(colSegment, std::string(500, 'x'));
    for (int c = 0; c < kColumnCount; ++c) {
        EXPECT_EQ(row.color(static_cast<Column>(c)), colors[c % 4]) << c;
        EXPECT_EQ(row.enabled(static_cast<Column>(c)), c % 3 == 0) << c;
    }
    row.setEnabled(colSlope, true);
    row.setMark(colCapacity, CellColor::design, false);
    EXPECT_TRUE(row.enabled(colSlope));
    EXPECT_EQ(row.color(colSlope), colors[colSlope % 4]);
    EXPECT_EQ(row.color(colCapacity), CellColor::design);
    EXPECT_FALSE(row.enabled(colCapacity));
    EXPECT_EQ(row.color(colVelocity), colors[colVelocity % 4]);
}

}  // namespace
}  // namespace rainwater
