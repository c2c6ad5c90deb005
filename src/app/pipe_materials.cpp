/*
 * Holds the pipe calculator's material table as constant data with static storage. Each material
 * row points at one of four shared temperature ranges and spans one size table, so several
 * materials can reuse the same temperatures (the three PP-R cold rows share one range). Every
 * value is stored as the text the lists show and is parsed only when the calculator reads it back.
 * The row order is fixed by the header's positions kPlainSteel and kDefaultMaterial, and
 * dnInnerDiameters exposes the plain steel sizes on their own.
 */
#include "app/pipe_materials.h"

namespace app {
namespace {

// Ten temperatures from 10 to 95 °C; the factor falls from "1.0" at 10 °C to "0.72" at 95 °C.
constexpr WaterTemperature kFullRange[] = {{"10", "1.0"},  {"20", "0.94"}, {"30", "0.90"}, {"40", "0.86"},
                                           {"50", "0.82"}, {"60", "0.79"}, {"70", "0.77"}, {"80", "0.75"},
                                           {"90", "0.73"}, {"95", "0.72"}};
// PP-R cold water uses its own factors: "1.0" sits at 20 °C, and 10 °C rises above one to "1.061".
constexpr WaterTemperature kPprCold[] = {{"10", "1.061"}, {"20", "1.0"}, {"30", "0.949"}, {"40", "0.908"}};
// A single row, paired below with choosable false, so the list shows only this temperature and
// stays disabled.
constexpr WaterTemperature kHotSingle[] = {{"60", "1.0"}};
constexpr WaterTemperature kColdSingle[] = {{"10", "1.0"}};
// Guards the row counts the ranges below rely on: a default position must be a valid index into
// its rows.
static_assert(std::size(kFullRange) == 10 && std::size(kPprCold) == 4);

// defaultPosition indexes rows: 0 here picks {"10", "1.0"}, while kPpr's 1 picks {"20", "1.0"}, so
// both start at a factor of one.
constexpr TemperatureRange kFull{kFullRange, 0, true};
constexpr TemperatureRange kPpr{kPprCold, 1, true};
constexpr TemperatureRange kHot{kHotSingle, 0, false};
constexpr TemperatureRange kCold{kColdSingle, 0, false};

// Sizes are listed from smallest to largest; the label list and the inner diameter list are filled
// from the same rows, so their positions correspond.
constexpr PipeSize kSteelLinedPlastic[] = {
    {"DN15", "12.8"},    {"DN20", "18.3"},    {"DN25", "24.00"},   {"DN32", "32.8"},    {"DN40", "38.00"},
    {"DN50", "50.00"},   {"DN65", "65.00"},   {"DN80", "76.50"},   {"DN100", "102.00"}, {"DN125", "126.00"},
    {"DN150", "151.00"}, {"DN200", "202.00"}, {"DN250", "252.00"}, {"DN300", "302.00"}};
constexpr PipeSize kPprPn10[] = {{"De20", "15.4"}, {"De25", "20.4"}, {"De32", "27.2"},
                                 {"De40", "34.0"}, {"De50", "42.6"}, {"De63", "53.6"},
                                 {"De75", "63.6"}, {"De90", "76.6"}, {"De110", "93.8"}};
constexpr PipeSize kPprPn125[] = {{"De20", "15.4"}, {"De25", "20.4"}, {"De32", "26"},
                                  {"De40", "32.6"}, {"De50", "40.8"}, {"De63", "51.4"},
                                  {"De75", "61.2"}, {"De90", "73.6"}, {"De110", "90"}};
constexpr PipeSize kPprPn16[] = {{"De20", "15.4"}, {"De25", "19.4"}, {"De32", "24.8"},
                                 {"De40", "31.0"}, {"De50", "38.8"}, {"De63", "48.8"},
                                 {"De75", "58.2"}, {"De90", "69.8"}, {"De110", "85.4"}};
constexpr PipeSize kPprHot[] = {{"De20", "13.2"}, {"De25", "16.6"}, {"De32", "21.2"},
                                {"De40", "26.6"}, {"De50", "33.2"}, {"De63", "42"}};
constexpr PipeSize kStainless[] = {{"DN15", "12.80"}, {"DN20", "18.80"}, {"DN25", "23.80"},
                                   {"DN32", "33.00"}, {"DN40", "38.00"}, {"DN50", "59.00"},
                                   {"DN65", "64.60"}, {"DN80", "73.10"}, {"DN100", "99.00"}};
constexpr PipeSize kResinLinedIron[] = {{"DN75", "74"},   {"DN100", "99"},  {"DN150", "149"},
                                        {"DN200", "199"}, {"DN250", "249"}, {"DN300", "300"},
                                        {"DN350", "350"}, {"DN400", "400"}};
// The longest table, DN15 to DN2000, and the one dnInnerDiameters returns.
constexpr PipeSize kPlainSteelSizes[] = {
    {"DN15", "14.75"},   {"DN20", "20.25"},   {"DN25", "26.00"},   {"DN32", "34.75"},   {"DN40", "40.00"},
    {"DN50", "52.00"},   {"DN65", "67.00"},   {"DN80", "79.50"},   {"DN100", "105.00"}, {"DN125", "124.00"},
    {"DN150", "147.00"}, {"DN200", "198.00"}, {"DN250", "252.00"}, {"DN300", "305.00"}, {"DN350", "357.00"},
    {"DN400", "406.00"}, {"DN450", "458"},    {"DN500", "509"},    {"DN600", "610"},    {"DN700", "700"},
    {"DN800", "800"},    {"DN900", "900"},    {"DN1000", "1000"},  {"DN1200", "1200"},  {"DN1300", "1300"},
    {"DN1400", "1400"},  {"DN1500", "1500"},  {"DN1600", "1600"},  {"DN1800", "1800"},  {"DN2000", "2000"}};
constexpr PipeSize kCastIron[] = {{"DN75", "74"},   {"DN100", "99"},  {"DN125", "124"},
                                  {"DN150", "149"}, {"DN200", "199"}, {"DN250", "249"},
                                  {"DN300", "300"}, {"DN350", "350"}, {"DN400", "400"}};
constexpr PipeSize kCopper[] = {{"DN15", "13.60"}, {"DN20", "20.20"}, {"DN25", "26.20"},
                                {"DN32", "32.80"}, {"DN40", "38.00"}, {"DN50", "59.00"},
                                {"DN65", "64.30"}, {"DN80", "85.00"}, {"DN100", "105.00"}};
constexpr PipeSize kCpvc[] = {{"De20", "16"},    {"De25", "21"},     {"De32", "27.2"},   {"De40", "34"},
                              {"De50", "42.6"},  {"De63", "53.6"},   {"De75", "63.8"},   {"De90", "76.6"},
                              {"De110", "93.8"}, {"De125", "106.6"}, {"De140", "119.4"}, {"De160", "136.4"}};

// Pins every size table's length, so adding or dropping a row fails the build until the count is
// updated here.
static_assert(std::size(kSteelLinedPlastic) == 14 && std::size(kPprPn10) == 9 && std::size(kPprPn125) == 9 &&
              std::size(kPprPn16) == 9 && std::size(kPprHot) == 6 && std::size(kStainless) == 9 &&
              std::size(kResinLinedIron) == 8 && std::size(kPlainSteelSizes) == 30 &&
              std::size(kCastIron) == 9 && std::size(kCopper) == 9 && std::size(kCpvc) == 12);

}  // namespace

// Order matters: position 3 must stay the PP-R PN1.6MPa row (kDefaultMaterial) and position 7 the
// plain steel row (kPlainSteel). The temperature pointers and size spans refer to namespace-scope
// constants, so they stay valid for the program's whole run.
const std::array<PipeMaterial, 11> kPipeMaterials = {{
    {"钢衬塑复合管", "140", &kFull, kSteelLinedPlastic},
    {"PP-R冷水管PN1.0MPa", "140", &kPpr, kPprPn10},
    {"PP-R冷水管PN1.25MPa", "140", &kPpr, kPprPn125},
    {"PP-R冷水管PN1.6MPa", "140", &kPpr, kPprPn16},
    {"PP-R热水管PN2.5MPa", "140", &kHot, kPprHot},
    {"不锈钢管", "130", &kFull, kStainless},
    {"衬树脂铸铁管", "130", &kCold, kResinLinedIron},
    {"普通钢管", "100", &kCold, kPlainSteelSizes},
    {"普通铸铁管", "100", &kCold, kCastIron},
    {"建筑给水铜管", "130", &kCold, kCopper},
    {"氯化聚氯乙烯给水管", "140", &kCold, kCpvc},
}};

// Returns a span over the static plain steel array, valid for the program's lifetime; it holds the
// same 30 rows as kPipeMaterials[kPlainSteel].sizes.
std::span<const PipeSize> dnInnerDiameters() {
    return kPlainSteelSizes;
}

}  // namespace app
