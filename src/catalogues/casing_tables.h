#pragma once
// Waterproof wall casings of the atlas 02S404, in mm, keyed by nominal size ("DN50"). The flexible
// and rigid type A casings are for steel pipes; the rigid type B and C casings for cast iron pipes,
// with the ductile iron pipe's outside diameter beside the cast iron one. Rows in look-up order; the
// size lists of the window are the rows' keys.

#include <array>
#include <optional>
#include <string_view>

#include "catalogues/keyed_table.h"

namespace catalogues {

// A casing's dimensions: D1 outside diameter of the pipe it carries, D2 of the casing, D3 of the
// ring cast into the wall, d a thickness.
struct CasingDims {
    double d1, d2, d3, d;
};

struct SteelCasingRow {
    std::string_view key;
    CasingDims flexibleA;
    CasingDims rigidA;
};

inline constexpr auto kSteelCasings = std::to_array<SteelCasingRow>({
    {"DN50", {60, 95, 200, 4}, {60, 114, 225, 3.5}},
    {"DN65", {76, 114, 220, 4}, {75.5, 121, 230, 3.75}},
    {"DN80", {89, 127, 235, 4}, {89, 140, 250, 4}},
    {"DN100", {108, 146, 255, 4.5}, {108, 159, 270, 4.5}},
    {"DN125", {133, 180, 290, 6}, {133, 180, 290, 6}},
    {"DN150", {159, 203, 315, 6}, {159, 219, 330, 6}},
    {"DN200", {219, 265, 375, 6}, {219, 273, 385, 8}},
    {"DN250", {273, 325, 435, 8}, {273, 325, 435, 8}},
    {"DN300", {325, 377, 495, 8}, {325, 377, 500, 10}},
    {"DN350", {377, 426, 545, 10}, {377, 426, 550, 10}},
    {"DN400", {426, 480, 600, 10}, {426, 480, 600, 10}},
    {"DN450", {480, 530, 650, 10}, {480, 530, 650, 10}},
    {"DN500", {530, 585, 705, 10}, {530, 590, 730, 10}},
    {"DN600", {630, 690, 820, 10}, {630, 690, 830, 10}},
    {"DN700", {720, 780, 910, 10}, {720, 790, 920, 10}},
    {"DN800", {820, 880, 1020, 10}, {820, 880, 1020, 10}},
    {"DN900", {920, 980, 1120, 10}, {920, 980, 1120, 10}},
    {"DN1000", {1020, 1080, 1220, 10}, {1020, 1080, 1230, 10}},
});
static_assert(kSteelCasings.size() == 18);

struct CasingRing {
    double d2, d3;
};

// The ductile iron pipe's D1 where the atlas gives none.
inline constexpr std::optional<double> kBlank = std::nullopt;

struct CastIronCasingRow {
    std::string_view key;
    double castIronD1;
    std::optional<double> ductileIronD1;
    double d;  // the same for types B and C
    CasingRing rigidB;
    CasingRing rigidC;
};

inline constexpr auto kCastIronCasings = std::to_array<CastIronCasingRow>({
    {"DN75", 93, kBlank, 4, {140, 250}, {135, 245}},
    {"DN100", 118, 118, 4.5, {168, 280}, {160, 270}},
    {"DN150", 169, 170, 6, {219, 330}, {220, 330}},
    {"DN200", 220, 220, 8, {273, 385}, {270, 380}},
    {"DN250", 271.6, 274, 8, {325, 435}, {325, 435}},
    {"DN300", 322.8, 326, 10, {377, 500}, {380, 500}},
    {"DN350", 374, 378, 10, {426, 550}, {435, 555}},
    {"DN400", 425.6, 429, 10, {480, 600}, {485, 605}},
    {"DN450", 476.8, kBlank, 10, {530, 650}, {535, 655}},
    {"DN500", 528, 532, 10, {590, 730}, {595, 735}},
    {"DN600", 630.8, 635, 10, {690, 830}, {700, 840}},
    {"DN700", 733, 738, 10, {790, 930}, {805, 945}},
    {"DN800", 836, 842, 10, {900, 1040}, {910, 1050}},
});
static_assert(kCastIronCasings.size() == 13);

}  // namespace catalogues
