#pragma once
// Kelvora V2's stack capacity table of the indoor drainage calculator: Kelvora V3's with the 125 mm stacks.

#include <array>
#include <span>

#include "drainage/indoor_drainage_tables.h"

namespace edition2 {

using drainage::StackCapacityRow;

inline constexpr std::array kCastIronStackVentOnly{
    StackCapacityRow{"50", "1.0"},  StackCapacityRow{"75", "2.5"},   StackCapacityRow{"100", "4.5"},
    StackCapacityRow{"125", "7.0"}, StackCapacityRow{"150", "10.0"},
};
static_assert(kCastIronStackVentOnly.size() == 5);
inline constexpr std::array kCastIronDedicatedVent{
    StackCapacityRow{"75", "5"},
    StackCapacityRow{"100", "9"},
    StackCapacityRow{"125", "14"},
    StackCapacityRow{"150", "25"},
};
static_assert(kCastIronDedicatedVent.size() == 4);
inline constexpr std::array kPvcuStackVentOnly{
    StackCapacityRow{"50", "1.2"},  StackCapacityRow{"75", "3.0"},  StackCapacityRow{"90", "3.8"},
    StackCapacityRow{"110", "5.4"}, StackCapacityRow{"125", "7.5"}, StackCapacityRow{"160", "12.0"},
};
static_assert(kPvcuStackVentOnly.size() == 6);
inline constexpr std::array kPvcuDedicatedVent{
    StackCapacityRow{"110", "10.0"},
    StackCapacityRow{"125", "16.0"},
    StackCapacityRow{"160", "28.0"},
};
static_assert(kPvcuDedicatedVent.size() == 3);

// Material 0 is cast iron, any other position (or none) PVC-U; vent 0 is stack vent only, any other a
// dedicated vent stack.
constexpr std::span<const StackCapacityRow> stackCapacityTable(int materialPos, int ventPos) {
    return drainage::stackCapacityTable(
        {kCastIronStackVentOnly, kCastIronDedicatedVent, kPvcuStackVentOnly, kPvcuDedicatedVent}, materialPos,
        ventPos);
}

// The two square-root building types use fixed factors: q = qmax + factor · √Np.
inline constexpr std::array<double, 2> kSquareRootFactors{0.18, 0.3};

}  // namespace edition2
