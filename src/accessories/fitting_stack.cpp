/*
 * Checks a run of fitting entries, listed top to bottom, and decides which of their lengths count.
 * An entry's kind, 1 to 6, is the digit after its two-character tag, and its sizes start at
 * position 4. checkStack walks the adjacent pairs twice: the size pass stops at the first warning,
 * while the connection pass warns for each failing pair and can zero the lower entry's first
 * length.
 */
#include "accessories/fitting_stack.h"

#include <cstddef>
#include <initializer_list>

namespace accessories {
namespace {

constexpr std::u32string_view kTagStem = U"管件";
constexpr std::size_t kTagLength = 3;     // "管件1"
constexpr std::size_t kSizeStart = 4;     // after the tag and "&"
constexpr std::size_t kPrefixLength = 3;  // a three-digit main size, or two digits and "X"

bool isOneOf(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

std::u32string_view sizePrefix(std::u32string_view entry) {
    if (entry.size() <= kSizeStart) return {};
    return entry.substr(kSizeStart, kPrefixLength);
}

// The upper entry's main size equals the lower entry's last characters of the same width: for the
// items of the size lists, the lower fitting's second size.
bool sizesMatch(std::u32string_view upper, std::u32string_view lower) {
    // A main size of two digits and "X" is two wide: in "管件1&50X…" index 6 holds X, so "50" is
    // compared, while "管件1&110X75" gives "110".
    const std::size_t width = (upper.size() > 6 && upper[6] == U'X') ? 2 : 3;
    const std::u32string_view mainSize =
        upper.size() > kSizeStart ? upper.substr(kSizeStart, width) : std::u32string_view{};
    // A lower entry no longer than the width is compared whole.
    const std::u32string_view tail = lower.size() > width ? lower.substr(lower.size() - width) : lower;
    return mainSize == tail;
}

}  // namespace

int fittingKind(std::u32string_view entry) {
    // Entries shorter than three characters, with another stem, or with a digit outside 1–6 are
    // kind 0.
    if (entry.size() < kTagLength || entry.substr(0, 2) != kTagStem) return 0;
    const char32_t digit = entry[2];
    return digit >= U'1' && digit <= U'6' ? int(digit - U'0') : 0;
}

bool mayFollow(int newKind, int lastKind) {
    // Kind 0 as the last kind lets anything follow; kind 3 may only follow 4 or 5, and kinds 4, 5
    // and 6 never follow them.
    if (lastKind == 0) return true;
    const bool afterBendOrInlet = lastKind == 4 || lastKind == 5;
    switch (newKind) {
        case 3:
            return afterBendOrInlet;
        case 4:
        case 5:
        case 6:
            return !afterBendOrInlet;
        default:
            return true;
    }
}

std::optional<StackWarning> sizeCheck(std::u32string_view upper, std::u32string_view lower) {
    const int u = fittingKind(upper);
    const int d = fittingKind(lower);
    const auto matchOrMismatch = [&]() -> std::optional<StackWarning> {
        if (sizesMatch(upper, lower)) return std::nullopt;
        return StackWarning::SizeMismatch;
    };
    // Equal size prefixes take this branch, including two entries that have no size text.
    if (sizePrefix(upper) == sizePrefix(lower)) {
        if (isOneOf(u, {1, 2, 3, 6})) {
            if (d == 5) return matchOrMismatch();
            if (d == 6) return StackWarning::ReducerSameSize;
            return std::nullopt;
        }
        if (isOneOf(u, {4, 5}) && isOneOf(d, {1, 2})) return matchOrMismatch();
        return std::nullopt;
    }
    if (isOneOf(u, {1, 2, 3})) {
        if (isOneOf(d, {5, 6})) return matchOrMismatch();
        if (d == 3) return std::nullopt;
        if (isOneOf(d, {1, 2, 4})) return StackWarning::SizeMismatch;
        return std::nullopt;
    }
    if (isOneOf(u, {4, 5})) {
        if (isOneOf(d, {1, 2})) return matchOrMismatch();
        if (d == 3) return StackWarning::SizeMismatch;
        return std::nullopt;
    }
    if (u == 6) {
        if (isOneOf(d, {5, 6})) return matchOrMismatch();
        if (isOneOf(d, {1, 2})) return StackWarning::SizeMismatch;
    }
    return std::nullopt;
}

ConnectionOutcome connectionCheck(int upperKind, int lowerKind) {
    // An upper 4 or 5 over a 1 or 2 gives {true, false}. Otherwise the second value is true, and
    // the first is false for 4 over 5 or 6, 5 over 4 or 5, and any other kind over 3.
    switch (upperKind) {
        case 4:
            if (isOneOf(lowerKind, {1, 2})) return {true, false};
            return {!isOneOf(lowerKind, {5, 6}), true};
        case 5:
            if (isOneOf(lowerKind, {1, 2})) return {true, false};
            return {!isOneOf(lowerKind, {4, 5}), true};
        default:
            return {lowerKind != 3, true};
    }
}

StackCheck checkStack(const std::vector<std::u32string>& entries, const std::vector<double>& lengths) {
    StackCheck out;
    out.counted = lengths;
    // Missing lengths become 0 and extras are dropped, so counted holds two values per entry, at
    // 2i and 2i+1. An empty run returns an empty counted and no warnings.
    out.counted.resize(2 * entries.size(), 0.0);
    const std::size_t n = entries.size();
    if (n == 0) return out;

    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (const auto w = sizeCheck(entries[i], entries[i + 1])) {
            out.warnings.push_back(*w);
            break;  // one size warning per run: the pairs below it are not checked
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ConnectionOutcome c = connectionCheck(fittingKind(entries[i]), fittingKind(entries[i + 1]));
        if (!c.passes) out.warnings.push_back(StackWarning::Connection);
        // Index 2(i+1) is the lower entry's first length.
        if (!c.lowerL1Counts) out.counted[2 * (i + 1)] = 0;
    }
    // For example, kinds 4 over 1 zero counted[2] through the connection, counted[0] for the top 4
    // and counted[3] for the bottom 1, which leaves only counted[1].
    if (isOneOf(fittingKind(entries.front()), {1, 2, 4, 5})) out.counted.front() = 0;
    if (isOneOf(fittingKind(entries.back()), {1, 2, 3})) out.counted.back() = 0;
    return out;
}

}  // namespace accessories
