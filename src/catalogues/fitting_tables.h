#pragma once
// Dimensions of the steel pipe fittings (elbows, tees, concentric and eccentric reducers) of the
// atlas 《钢制管件》02S403, in mm, keyed by the fitting size code of the size lists ("DN150",
// "DN150X100": the larger size, a capital X and the smaller size, no blanks). Rows in look-up order.

#include <array>
#include <string_view>

#include "catalogues/keyed_table.h"

namespace catalogues {

// Outside diameter and wall thickness of a steel pipe size; the pipe ends of every fitting row.
struct SteelPipeSize {
    int dn;
    double outside;
    double wall;
};

inline constexpr auto kSteelPipeSizes = std::to_array<SteelPipeSize>({
    {50, 57, 3.5},
    {80, 89, 4},
    {100, 108, 4},
    {125, 133, 4},
    {150, 159, 4.5},
    {200, 219, 6},
    {250, 273, 8},
    {300, 325, 8},
    {350, 377, 9},
    {400, 426, 9},
    {450, 480, 9},
    {500, 530, 9},
    {600, 630, 9},
});
static_assert(kSteelPipeSizes.size() == 13);

struct ElbowRow {
    std::string_view key;
    double la;       // axis intersection to the end face of either leg
    double wall;     // d
    double outside;  // D
};

inline constexpr auto kElbows = std::to_array<ElbowRow>({
    {"DN50", 130, 3.5, 57},
    {"DN80", 170, 4, 89},
    {"DN100", 200, 4, 108},
    {"DN125", 230, 4, 133},
    {"DN150", 250, 4.5, 159},
    {"DN200", 300, 6, 219},
    {"DN250", 310, 8, 273},
    {"DN300", 310, 8, 325},
    {"DN350", 350, 9, 377},
    {"DN400", 400, 9, 426},
    {"DN450", 450, 9, 480},
    {"DN500", 500, 9, 530},
    {"DN600", 540, 9, 630},
});
static_assert(kElbows.size() == 13);

struct TeeRow {
    std::string_view key;
    double l1;                         // run, end face to end face
    double l2;                         // run axis to the branch end face
    double runOutside, runWall;        // D1, d1
    double branchOutside, branchWall;  // D2, d2
};

inline constexpr auto kTees = std::to_array<TeeRow>({
    {"DN50X50", 300, 150, 57, 3.5, 57, 3.5},     {"DN80X50", 300, 150, 89, 4, 57, 3.5},
    {"DN80X80", 300, 150, 89, 4, 89, 4},         {"DN100X50", 300, 150, 108, 4, 57, 3.5},
    {"DN100X80", 350, 175, 108, 4, 89, 4},       {"DN100X100", 400, 200, 108, 4, 108, 4},
    {"DN125X50", 400, 175, 133, 4, 57, 3.5},     {"DN125X80", 400, 175, 133, 4, 89, 4},
    {"DN125X100", 400, 175, 133, 4, 108, 4},     {"DN125X125", 500, 225, 133, 4, 133, 4},
    {"DN150X50", 400, 200, 159, 4.5, 57, 3.5},   {"DN150X80", 400, 200, 159, 4.5, 89, 4},
    {"DN150X100", 400, 300, 159, 4.5, 108, 4},   {"DN150X125", 400, 200, 159, 4.5, 133, 4},
    {"DN150X150", 500, 250, 159, 4.5, 159, 4.5}, {"DN200X100", 400, 225, 219, 6, 108, 4},
    {"DN200X125", 400, 225, 219, 6, 133, 4},     {"DN200X150", 400, 225, 219, 6, 159, 4.5},
    {"DN200X200", 600, 300, 219, 6, 219, 6},     {"DN250X100", 400, 250, 273, 8, 108, 4},
    {"DN250X125", 400, 250, 273, 8, 133, 4},     {"DN250X150", 400, 250, 273, 8, 159, 4.5},
    {"DN250X200", 500, 275, 273, 8, 219, 6},     {"DN250X250", 600, 300, 273, 8, 273, 8},
    {"DN300X100", 500, 275, 325, 8, 108, 4},     {"DN300X125", 500, 275, 325, 8, 133, 4},
    {"DN300X150", 500, 275, 325, 8, 159, 4.5},   {"DN300X200", 600, 300, 325, 8, 219, 6},
    {"DN300X250", 600, 300, 325, 8, 273, 8},     {"DN300X300", 600, 300, 325, 8, 325, 8},
    {"DN350X100", 500, 300, 377, 9, 108, 4},     {"DN350X125", 500, 300, 377, 9, 133, 4},
    {"DN350X150", 500, 300, 377, 9, 159, 4.5},   {"DN350X200", 500, 300, 377, 9, 219, 6},
    {"DN350X250", 600, 325, 377, 9, 273, 8},     {"DN350X300", 600, 325, 377, 9, 325, 8},
    {"DN350X350", 700, 350, 377, 9, 377, 9},     {"DN400X100", 500, 325, 426, 9, 108, 4},
    {"DN400X125", 500, 325, 426, 9, 133, 4},     {"DN400X150", 500, 325, 426, 9, 159, 4.5},
    {"DN400X200", 600, 350, 426, 9, 219, 6},     {"DN400X250", 600, 350, 426, 9, 273, 8},
    {"DN400X300", 600, 350, 426, 9, 325, 8},     {"DN400X350", 700, 375, 426, 9, 377, 9},
    {"DN400X400", 800, 400, 426, 9, 426, 9},     {"DN450X100", 600, 350, 480, 9, 108, 4},
    {"DN450X125", 600, 350, 480, 9, 133, 4},     {"DN450X150", 600, 350, 480, 9, 159, 4.5},
    {"DN450X200", 700, 375, 480, 9, 219, 6},     {"DN450X250", 700, 375, 480, 9, 273, 8},
    {"DN450X300", 800, 400, 480, 9, 325, 8},     {"DN450X350", 800, 400, 480, 9, 377, 9},
    {"DN450X400", 800, 400, 480, 9, 426, 9},     {"DN450X450", 900, 450, 480, 9, 480, 9},
});
static_assert(kTees.size() == 54);

// Concentric and eccentric reducers share their keys, wall and end diameters; only the length differs.
struct ReducerRow {
    std::string_view key;
    double l1Concentric;
    double l1Eccentric;
    double wall;          // d, of the larger end
    double largeOutside;  // D1
    double smallOutside;  // D2
};

inline constexpr auto kReducers = std::to_array<ReducerRow>({
    {"DN80X50", 320, 340, 4, 89, 57},       {"DN100X50", 360, 360, 4, 108, 57},
    {"DN100X80", 312, 340, 4, 108, 89},     {"DN125X100", 330, 365, 4, 133, 108},
    {"DN150X100", 378, 380, 4.5, 159, 108}, {"DN150X125", 330, 365, 4.5, 159, 133},
    {"DN200X100", 490, 495, 6, 219, 108},   {"DN200X125", 444, 445, 6, 219, 133},
    {"DN200X150", 396, 395, 6, 219, 159},   {"DN250X100", 595, 590, 8, 273, 108},
    {"DN250X125", 545, 540, 8, 273, 133},   {"DN250X150", 495, 490, 8, 273, 159},
    {"DN250X200", 405, 400, 8, 273, 219},   {"DN300X125", 650, 640, 8, 325, 133},
    {"DN300X150", 600, 590, 8, 325, 159},   {"DN300X200", 505, 500, 8, 325, 219},
    {"DN300X250", 400, 400, 8, 325, 273},   {"DN350X150", 710, 695, 9, 377, 159},
    {"DN350X200", 610, 605, 9, 377, 219},   {"DN350X250", 510, 505, 9, 377, 273},
    {"DN350X300", 410, 405, 9, 377, 325},   {"DN400X200", 710, 705, 9, 426, 219},
    {"DN400X250", 610, 605, 9, 426, 273},   {"DN400X300", 510, 505, 9, 426, 325},
    {"DN400X350", 410, 405, 9, 426, 377},   {"DN450X250", 720, 715, 9, 480, 273},
    {"DN450X300", 620, 615, 9, 480, 325},   {"DN450X350", 520, 515, 9, 480, 377},
    {"DN450X400", 420, 415, 9, 480, 426},
});
static_assert(kReducers.size() == 29);

// The reducer size lists: the 29 rows' keys with four DN450 sizes the atlas gives no reducer for.
inline constexpr auto kReducerSizes = std::to_array<std::string_view>({
    "DN80X50",   "DN100X50",  "DN100X80",  "DN125X100", "DN150X100", "DN150X125", "DN200X100",
    "DN200X125", "DN200X150", "DN250X100", "DN250X125", "DN250X150", "DN250X200", "DN300X125",
    "DN300X150", "DN300X200", "DN300X250", "DN350X150", "DN350X200", "DN350X250", "DN350X300",
    "DN400X200", "DN400X250", "DN400X300", "DN400X350", "DN450X100", "DN450X125", "DN450X150",
    "DN450X200", "DN450X250", "DN450X300", "DN450X350", "DN450X400",
});
static_assert(kReducerSizes.size() == 33);

}  // namespace catalogues
