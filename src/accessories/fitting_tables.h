#pragma once
// Drainage fittings: the sizes offered for each pipe material and fitting kind, with the fittings'
// vertical dimensions in mm. L1 runs from the fitting's upper end down to the centre line of its
// horizontal connection, L2 from that centre line down to its lower end.
//
// Kinds: 1 tee with one swept branch, 2 tee with swept branches on both sides, 3 bend from a
// horizontal inlet down to a vertical outlet, 4 bend from a vertical inlet through a 45° leg into a
// horizontal outlet, 5 vertical inlet entering a horizontal run from above, 6 reducer.
// A size is written as main size, "X", second size ("110X50"); the text is the table key.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace accessories {

enum class PipeMaterial { PvcU, CastIron };

constexpr int kFittingKinds = 6;

// Which of the two dimensions a kind has (the other one always reads 0).
struct FittingKindInfo {
    bool hasL1;
    bool hasL2;
};
inline constexpr std::array<FittingKindInfo, kFittingKinds> kFittingKindInfo{{
    {true, true},   // 1
    {true, true},   // 2
    {false, true},  // 3
    {true, false},  // 4
    {true, false},  // 5
    {true, false},  // 6
}};

// Kinds 1, 2 and 5 share one size list per material.
struct BranchFittingRow {
    std::string_view size;
    int teeL1, teeL2;      // kind 1
    int crossL1, crossL2;  // kind 2
    int inletL1;           // kind 5
};

// Kinds 3 and 4 share one size list per material; kind 4's L1 is computed from a and b.
struct BendRow {
    std::string_view size;
    int bendL2;  // kind 3
    int legA;    // kind 4
    int legB;
};

// Kind 6: the reducer's whole length is its L1.
struct ReducerRow {
    std::string_view size;
    int length;
};

inline constexpr std::array<BranchFittingRow, 8> kPvcuBranchFittings{{
    {"50X50", 51, 55, 51, 55, 60},
    {"75X75", 79, 87, 79, 87, 94},
    {"90X90", 93, 102, 93, 102, 110},
    {"110X50", 77, 78, 77, 78, 90},
    {"110X75", 89, 96, 89, 96, 112},
    {"110X110", 103, 116, 103, 116, 125},
    {"125X125", 116, 128, 116, 128, 139},
    {"160X160", 141, 155, 141, 155, 168},
}};

// The 90X90 leg adds 68, not 60: the maker's catalogue value.
inline constexpr std::array<BendRow, 6> kPvcuBends{{
    {"50X50", 65, 37, 37},
    {"75X75", 90, 57, 57},
    {"90X90", 98, 60, 68},
    {"110X110", 118, 73, 73},
    {"125X125", 123, 80, 80},
    {"160X160", 148, 94, 94},
}};

inline constexpr std::array<ReducerRow, 15> kPvcuReducers{{
    {"75X50", 40},
    {"90X50", 46},
    {"90X75", 46},
    {"110X50", 48},
    {"110X75", 48},
    {"110X90", 48},
    {"125X50", 51},
    {"125X75", 51},
    {"125X90", 51},
    {"125X110", 51},
    {"160X50", 58},
    {"160X75", 58},
    {"160X90", 58},
    {"160X110", 58},
    {"160X125", 58},
}};

// Cast-iron tees and crosses differ; the 125X50 inlet is 115 where the other 125 sizes are 110.
inline constexpr std::array<BranchFittingRow, 16> kCastIronBranchFittings{{
    {"50X50", 63, 167, 65, 150, 78},
    {"75X50", 58, 177, 63, 177, 80},
    {"75X75", 77, 160, 73, 177, 89},
    {"100X50", 55, 200, 65, 200, 110},
    {"100X75", 77, 178, 82, 178, 110},
    {"100X100", 90, 195, 86, 190, 110},
    {"125X50", 65, 210, 80, 210, 115},
    {"125X75", 77, 203, 87, 203, 110},
    {"125X100", 90, 215, 95, 215, 110},
    {"125X125", 105, 200, 97, 222, 110},
    {"150X50", 65, 240, 80, 240, 125},
    {"150X75", 77, 228, 87, 228, 125},
    {"150X100", 90, 215, 95, 215, 125},
    {"150X125", 102, 203, 102, 203, 125},
    {"150X150", 118, 215, 107, 232, 125},
    {"200X200", 140, 280, 135, 300, 150},
}};

inline constexpr std::array<BendRow, 6> kCastIronBends{{
    {"50X50", 175, 160, 50},
    {"75X75", 187, 176, 56},
    {"100X100", 210, 190, 60},
    {"125X125", 222, 193, 63},
    {"150X150", 235, 230, 65},
    {"200X200", 270, 275, 80},
}};

inline constexpr std::array<ReducerRow, 9> kCastIronReducers{{
    {"75X50", 165},
    {"100X50", 200},
    {"100X75", 215},
    {"150X50", 200},
    {"150X75", 210},
    {"150X100", 250},
    {"200X150", 270},
    {"250X200", 280},
    {"300X200", 300},
}};

static_assert(kPvcuBranchFittings.size() == 8 && kPvcuBends.size() == 6 && kPvcuReducers.size() == 15);
static_assert(kCastIronBranchFittings.size() == 16 && kCastIronBends.size() == 6 &&
              kCastIronReducers.size() == 9);

// L1 of the bend through a 45° leg (kind 4), mm: PVC-U √2·a + b; cast iron √2·a / 2 + b.
double legBendLength(PipeMaterial material, int a, int b);

// The size items of a kind (1 to 6) for a material, in list order.
std::vector<std::string_view> fittingSizes(PipeMaterial material, int kind);

struct FittingDimensions {
    double l1 = 0;  // mm; 0 for a kind without L1
    double l2 = 0;  // mm; 0 for a kind without L2
};

// The dimensions of the size item of a kind (first exact, case-sensitive match); nothing when the
// text is no size of that kind for the material.
std::optional<FittingDimensions> fittingDimensions(PipeMaterial material, int kind, std::string_view size);

}  // namespace accessories
