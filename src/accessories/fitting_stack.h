#pragma once
// A stack of drainage fittings, top first, as the fitting list holds it: each entry is the kind's tag
// ("管件1" to "管件6"), "&" and the size text shown when it was added ("管件1&110X50").
// The rules below decide which fittings may follow each other, check neighbouring sizes, and pick
// out the dimensions that do not count in the height between the highest and the lowest horizontal
// pipes connected to the stack.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accessories {

// The kind (1 to 6) of an entry by its first three characters; 0 when it carries no tag.
int fittingKind(std::u32string_view entry);

// Whether a fitting of newKind may be appended after an entry of lastKind (0: the stack is empty).
// A bend down (3) only follows the top or a kind 4 or 5; kinds 4, 5 and 6 never follow a kind 4 or 5.
bool mayFollow(int newKind, int lastKind);

enum class StackWarning {
    SizeMismatch,     // "请确认管件规格！": the sizes of two neighbours do not fit
    ReducerSameSize,  // "请确认管件规格": a reducer right below a fitting of the same main size
    Connection,       // "请确认管件连接！": two fittings that must not follow each other
};

// The stack size check of one pair, upper entry above lower entry; nothing when it passes.
std::optional<StackWarning> sizeCheck(std::u32string_view upper, std::u32string_view lower);

struct ConnectionOutcome {
    bool passes = true;
    bool lowerL1Counts = true;  // a tee right below a kind 4 or 5 counts no L1
};
ConnectionOutcome connectionCheck(int upperKind, int lowerKind);

struct StackCheck {
    // In the order they are to be shown: at most one size warning (the topmost failing pair),
    // then one connection warning per failing pair, top first.
    std::vector<StackWarning> warnings;
    // The dimensions as they count, two per entry (L1, L2), with the ones that do not count at 0:
    // L1 of a first fitting of kind 1, 2, 4 or 5, L2 of a last fitting of kind 1, 2 or 3, and L1 of
    // a kind 1 or 2 right below a kind 4 or 5.
    std::vector<double> counted;
};

// Checks the stack and works out which dimensions count. lengths holds each entry's L1 and L2 as they
// were looked up (two per entry); it is read only, so the same stack always gives the same result.
StackCheck checkStack(const std::vector<std::u32string>& entries, const std::vector<double>& lengths);

}  // namespace accessories
