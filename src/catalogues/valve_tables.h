#pragma once
// The valve catalogue's data: face-to-face lengths L1 (mm) of twelve valve kinds by nominal size,
// and the rule by which each kind names its model and maker.

#include <array>
#include <optional>
#include <string_view>

namespace catalogues {

// The kinds in the order of the catalogue's frames (and of the length columns below).
enum ValveKindIndex {
    kGateValve,
    kWaferButterflyValve,
    kFlangedButterflyValve,
    kRemoteFloatValve,
    kYStrainer,
    kBackflowPreventer,
    kSilentCheckValve,
    kFlexibleJoint,
    kWaterMeter,
    kPressureReducingValve,
    kPressureSustainingValve,
    kMultiFunctionValve,
    kValveKindCount
};

// A size the kind's catalogue does not hold.
inline constexpr int kNone = 0;

struct ValveLengthRow {
    std::string_view key;                 // the size list item, "DN15" … "DN1000"
    std::array<int, kValveKindCount> l1;  // per kind, kNone where untabulated
};

// Every size list holds these keys, in this order: the list position of a size is its row.
inline constexpr auto kValveLengths = std::to_array<ValveLengthRow>({
    {"DN15", {kNone, kNone, kNone, kNone, 101, 169, kNone, kNone, 260, kNone, kNone, kNone}},
    {"DN20", {kNone, kNone, kNone, 180, 101, 172, kNone, kNone, 299, 180, 180, kNone}},
    {"DN25", {kNone, kNone, kNone, 180, 115, 236, kNone, kNone, 345, 180, 180, kNone}},
    {"DN32", {kNone, kNone, kNone, 180, 125, 321, kNone, 88, kNone, 180, 180, kNone}},
    {"DN40", {178, 33, kNone, 240, 140, 321, 115, 95, 375, 240, 240, 240}},
    {"DN50", {178, 43, kNone, 256, 290, 352, 120, 108, 200, 240, 256, 240}},
    {"DN65", {190, 46, kNone, 280, 320, 654, 140, 130, 200, 250, 280, 270}},
    {"DN80", {203, 46, 114, 316, 350, 730, 150, 135, 225, 285, 316, 300}},
    {"DN100", {229, 52, 127, 332, 400, 948, 180, 162, 250, 360, 332, 350}},
    {"DN125", {254, 56, 140, 392, 460, kNone, 210, 188, 250, 400, 392, 400}},
    {"DN150", {267, 56, 140, 504, 520, 1118, 220, 200, 300, 455, 504, 480}},
    {"DN200", {292, 60, 152, 514, 630, 1364, 258, 210, 350, 585, 514, 500}},
    {"DN250", {330, 68, 165, 620, 750, 1543, 332, 225, 450, 650, 620, 605}},
    {"DN300", {356, 78, 178, 718, 860, 1200, 370, 260, 500, 800, 718, 700}},
    {"DN350", {381, 78, 190, 916, 950, kNone, 430, 260, kNone, 860, 916, 800}},
    {"DN400", {406, 102, 216, 996, 1060, kNone, 490, 260, 608, 960, 996, 900}},
    {"DN450", {432, 114, 222, 1036, 1170, kNone, 545, kNone, kNone, 1075, 1036, 1050}},
    {"DN500", {457, 127, 229, 1264, 1290, kNone, 580, kNone, 808, 1075, 1264, 1140}},
    {"DN600", {508, 154, 267, 1436, 1500, kNone, kNone, kNone, kNone, 1230, 1436, 1350}},
    {"DN700", {610, 165, 292, 1528, kNone, kNone, kNone, kNone, kNone, 1650, 1528, 1550}},
    {"DN800", {660, 190, 318, 1700, kNone, kNone, kNone, kNone, kNone, 1750, 1700, 1620}},
    {"DN900", {kNone, 203, 330, 1850, kNone, kNone, kNone, kNone, kNone, 1800, 1850, 1850}},
    {"DN1000", {kNone, 216, 410, 2200, kNone, kNone, kNone, kNone, kNone, 2115, 2200, 2050}},
});
static_assert(kValveLengths.size() == 23);

// A model text, or a prefix that the size digits of the item follow ("LXS-" and "DN25" give LXS-25).
struct ModelText {
    std::string_view text;
    bool withSizeDigits = false;
};

// List position from which a kind's second model (and maker) applies; kinds with one model never
// reach it.
inline constexpr int kNoSwitch = static_cast<int>(kValveLengths.size());

struct ValveKind {
    std::string_view designLabel;  // the kind label before any look-up
    std::string_view designModel;  // the model box before any look-up
    int loadPosition;              // the size the window selects when it opens
    int switchPosition;
    ModelText modelBelow, modelFrom;
    // The kind label written with the model; nullopt leaves the label as it is.
    std::optional<std::string_view> labelBelow, labelFrom;
    // The gate and flanged butterfly valves write their model only when the size is tabulated.
    bool modelOnlyWhenTabulated;
    // The plain kind name an untabulated size sets back; nullopt keeps the label.
    std::optional<std::string_view> untabulatedLabel;
};

// clang-format off
inline constexpr auto kValveKinds = std::to_array<ValveKind>({
    {"弹性座封闸阀-冠龙", "RVHX-10", 5, kNoSwitch, {"RVHX-10"}, {}, {}, {}, true, {}},
    {"对夹式蝶阀", "D71X-16", 4, 13, {"D71X-16"}, {"D371X-16"}, {}, {}, false, {}},
    {"法兰式蝶阀", "D341-16", 7, kNoSwitch, {"D341-16"}, {}, {}, {}, true, {}},
    {"遥控液位阀", "F745X-16", 1, 5, {"100X-16"}, {"F741X-16"},
     "遥控液位阀-高能", "遥控液位阀-国威", false, "遥控液位阀"},
    {"Y型过滤器", "", 0, 5, {""}, {"SRY-1.6-F"},
     "Y型过滤器", "Y型过滤器-多元", false, "Y型过滤器"},
    // The first model has a blank before "-16", unlike the design text of the box.
    {"倒流防止器", "HS21X-16", 0, 13, {"HS21X -16"}, {"HDF41X-16"},
     "倒流防止器-高桥", "倒流防止器-株洲", false, "倒流防止器"},
    // An untabulated size keeps the label the position gave.
    {"消声止回阀", "H41X-16", 4, 18, {"H41X-16"}, {""},
     "消声止回阀-高桥", "消声止回阀", false, {}},
    {"挠性接头", "GD1-", 3, kNoSwitch, {"GD1-", true}, {}, {}, {}, false, {}},
    {"水表", "LXS-", 0, 5, {"LXS-", true}, {"LXLC-", true}, {}, {}, false, {}},
    {"可调减压阀", "200X-10", 1, 21, {"200X-10"}, {"YM741X-10"},
     "可调减压阀-高能", "可调减压阀-国威", false, "可调减压阀"},
    {"持压泄压阀", "500X-16", 1, 5, {"500X-16"}, {"DL741X-16"},
     "持压泄压阀-高能", "持压泄压阀-国威", false, "持压泄压阀"},
    {"多功能阀", "745X-16", 4, 16, {"745X-16"}, {"JD745X-16"},
     "多功能阀-高能", "多功能阀-株洲", false, "多功能阀"},
});
// clang-format on
static_assert(kValveKinds.size() == kValveKindCount);

}  // namespace catalogues
