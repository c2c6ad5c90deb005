// The stack rules: which fittings may follow each other, the size and connection checks of
// neighbours, and which dimensions count in the height.

#include "accessories/fitting_stack.h"

#include <gtest/gtest.h>

#include <QString>
#include <numeric>

#include "accessories/fitting_tables.h"

namespace accessories {
namespace {

// SCOPED_TRACE and gtest messages take narrow strings, so each UTF-32 tag goes through QString to
// UTF-8 to stay readable in failure output.
std::string utf8(std::u32string_view s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

// The kind is the digit after the two-character prefix. The cases expect 1 to 6 with or without a
// size part, and 0 for a 7, for a missing digit and for empty text.
TEST(FittingStack, KindFromTheTag) {
    EXPECT_EQ(fittingKind(U"管件1&110X110"), 1);
    EXPECT_EQ(fittingKind(U"管件6&75X50"), 6);
    EXPECT_EQ(fittingKind(U"管件4"), 4);
    EXPECT_EQ(fittingKind(U"管件7&50X50"), 0);
    EXPECT_EQ(fittingKind(U"管件"), 0);
    EXPECT_EQ(fittingKind(U""), 0);
}

TEST(FittingStack, WhatMayFollowTheLastEntry) {
    // Per new kind, for a last entry of kind 0 (empty stack) to 6: 1 allowed, 0 refused.
    const char* allowed[] = {"1111111", "1111111", "1000110", "1111001", "1111001", "1111001"};
    // allowed[kind - 1][last] picks the character for the previous entry's kind. So the row
    // "1000110" lets kind 3 follow only an empty stack or kinds 4 and 5, while kinds 1 and 2 may
    // follow anything.
    for (int kind = 1; kind <= 6; ++kind)
        for (int last = 0; last <= 6; ++last)
            EXPECT_EQ(mayFollow(kind, last), allowed[kind - 1][last] == '1') << kind << " after " << last;
}

TEST(FittingStack, ConnectionOfNeighbours) {
    // Per upper kind, for lower kinds 1 to 6: p passes, z passes without the lower L1, x fails.
    const char* outcome[] = {"ppxppp", "ppxppp", "ppxppp", "zzppxx", "zzpxxp", "ppxppp"};
    // Read across a row: kind 4 above kinds 1 or 2 passes without counting the lower L1, above 3
    // or 4 passes normally, and above 5 or 6 fails.
    for (int upper = 1; upper <= 6; ++upper) {
        for (int lower = 1; lower <= 6; ++lower) {
            const ConnectionOutcome c = connectionCheck(upper, lower);
            const char want = outcome[upper - 1][lower - 1];
            // The two fields are checked apart: a failing 'x' still expects lowerL1Counts to be
            // true, since only 'z' clears it.
            EXPECT_EQ(c.passes, want != 'x') << upper << " above " << lower;
            EXPECT_EQ(c.lowerL1Counts, want != 'z') << upper << " above " << lower;
        }
    }
}

TEST(FittingStack, SizesOfNeighbours) {
    using W = std::optional<StackWarning>;
    const W pass = std::nullopt, mismatch = StackWarning::SizeMismatch,
            sameSize = StackWarning::ReducerSameSize;
    struct Case {
        std::u32string_view upper, lower;
        W want;
    };
    const Case cases[] = {
        // a two-digit main size is compared with the last two characters below it
        {U"管件1&75X75", U"管件6&110X75", pass},       {U"管件6&110X75", U"管件1&110X110", pass},
        {U"管件1&110X110", U"管件6&110X75", sameSize}, {U"管件1&110X110", U"管件1&75X75", mismatch},
        {U"管件1&50X50", U"管件5&150X150", pass},      {U"管件1&110X110", U"管件5&110X110", pass},
        {U"管件1&110X110", U"管件5&110X50", mismatch}, {U"管件1&110X110", U"管件3&110X110", pass},
        {U"管件2&110X110", U"管件4&110X110", pass},    {U"管件2&110X110", U"管件4&75X75", mismatch},
        {U"管件3&110X110", U"管件3&75X75", pass},      {U"管件4&110X110", U"管件2&110X110", pass},
        {U"管件4&110X110", U"管件2&110X50", mismatch}, {U"管件5&110X50", U"管件1&50X50", mismatch},
        {U"管件5&110X50", U"管件1&125X110", pass},     {U"管件4&110X110", U"管件3&110X110", pass},
        {U"管件4&75X75", U"管件3&110X110", mismatch},  {U"管件4&75X75", U"管件6&110X75", pass},
        {U"管件6&75X50", U"管件6&110X75", pass},       {U"管件6&110X75", U"管件6&75X50", mismatch},
        {U"管件6&110X75", U"管件3&110X110", pass},     {U"管件6&110X75", U"管件4&75X75", pass},
        {U"管件6&110X75", U"管件1&75X75", mismatch},   {U"管件1&", U"管件2&", pass},
    };
    // nullopt means no warning. Reducers are judged by both sizes: 管件1&110X110 above 管件6&110X75
    // gives ReducerSameSize, while 管件1&75X75 above it passes. Entries with nothing after '&' give
    // no warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.upper) + " above " + utf8(c.lower));
        EXPECT_EQ(sizeCheck(c.upper, c.lower), c.want);
    }
}

// Looks up the dimensions of each entry as the window stores them.
std::vector<double> lengthsOf(PipeMaterial m, const std::vector<std::u32string>& entries) {
    std::vector<double> out;
    for (const std::u32string& e : entries) {
        std::string size;
        // substr(4) skips the prefix, the kind digit and '&', leaving a size such as 110X110. Each
        // character is narrowed to char, which keeps the ASCII digits and X that the size keys
        // use.
        for (char32_t c : e.substr(4)) size += char(c);
        // A size the table lacks still pushes a default-constructed pair, so the vector always
        // holds two values per entry, L1 then L2, the layout checkStack expects.
        const auto dims = fittingDimensions(m, fittingKind(e), size).value_or(FittingDimensions{});
        out.push_back(dims.l1);
        out.push_back(dims.l2);
    }
    return out;
}

TEST(FittingStack, HeightOfWorkedStacks) {
    using W = StackWarning;
    struct Case {
        const char* what;
        PipeMaterial material;
        std::vector<std::u32string> entries;
        std::vector<W> warnings;
        double height;
    };
    // Heights are sums of the counted dimensions. One tee counts nothing and each further tee of
    // the same size adds 219, so three tees give 438; the bend below a tee, which raises a
    // connection warning, keeps only 116.
    const Case cases[] = {
        {"empty", PipeMaterial::PvcU, {}, {}, 0},
        {"one tee", PipeMaterial::PvcU, {U"管件1&110X110"}, {}, 0},
        {"two tees", PipeMaterial::PvcU, {U"管件1&110X110", U"管件1&110X110"}, {}, 219},
        {"three tees", PipeMaterial::PvcU, {U"管件1&110X110", U"管件1&110X110", U"管件1&110X110"}, {}, 438},
        {"reducer between", PipeMaterial::PvcU, {U"管件1&75X75", U"管件6&110X75", U"管件1&110X110"}, {}, 238},
        {"reducer of the same size",
         PipeMaterial::PvcU,
         {U"管件1&110X110", U"管件6&110X75"},
         {W::ReducerSameSize},
         164},
        {"smaller tee", PipeMaterial::PvcU, {U"管件1&110X110", U"管件1&75X75"}, {W::SizeMismatch}, 195},
        {"only the upper size warning",
         PipeMaterial::PvcU,
         {U"管件1&110X110", U"管件1&75X75", U"管件1&50X50"},
         {W::SizeMismatch},
         116 + 79 + 87 + 51},
        {"bend down below a tee",
         PipeMaterial::PvcU,
         {U"管件1&110X110", U"管件3&110X110"},
         {W::Connection},
         116},
        {"leg bend above a cross",
         PipeMaterial::PvcU,
         {U"管件1&110X110", U"管件4&110X110", U"管件2&110X110"},
         {},
         116 + 176.237590053236},
        {"every connection warning",
         PipeMaterial::PvcU,
         {U"管件4&110X110", U"管件5&110X110", U"管件4&110X110", U"管件6&110X75"},
         {W::Connection, W::Connection, W::Connection},
         125 + 176.237590053236 + 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> lengths = lengthsOf(c.material, c.entries);
        // counted has the same layout as lengths, one L1 and one L2 per entry, each holding what
        // that dimension adds to the height.
        const StackCheck check = checkStack(c.entries, lengths);
        EXPECT_EQ(check.warnings, c.warnings);
        // ASSERT stops this case before summing a vector of the wrong length.
        ASSERT_EQ(check.counted.size(), 2 * c.entries.size());
        // EXPECT_DOUBLE_EQ tolerates rounding in sums that include the non-integer leg-bend length
        // 176.237590053236.
        EXPECT_DOUBLE_EQ(std::accumulate(check.counted.begin(), check.counted.end(), 0.0), c.height);
        // The stored dimensions are never changed: a second run gives the same.
        EXPECT_EQ(checkStack(c.entries, lengths).counted, check.counted);
    }
}

}  // namespace
}  // namespace accessories
