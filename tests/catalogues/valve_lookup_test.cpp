// The valve look-up rules and the length table's shape.
#include "catalogues/valve_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogues/keyed_table.h"

namespace catalogues {
namespace {

// Finds the index of item in kValveLengths by exact key match, or returns -1. The tests use this
// index as the list position passed to lookUpValve.
int positionOf(std::string_view item) {
    for (std::size_t i = 0; i < kValveLengths.size(); ++i)
        if (kValveLengths[i].key == item) return static_cast<int>(i);
    return -1;
}

constexpr int kEmpty = -1;          // the L1 box emptied
const char* const kKept = nullptr;  // the label left as it was

// One expected outcome: l1 is a length or kEmpty, model is the exact model text ("" when nothing
// is found), and label is an exact label text or kKept.
struct Case {
    ValveKindIndex kind;
    const char* item;
    int l1;
    const char* model;
    const char* label;
};

// For each kind, the rows cover the first and last sizes that have a length and the neighbours
// just outside them, which give no length and an empty model. Where the label's suffix changes
// with size, both sides of the change are covered, e.g. remote float valve DN40 and DN50.
TEST(ValveLookUp, ShowsLengthModelAndMaker) {
    const Case cases[] = {
        {kGateValve, "DN40", 178, "RVHX-10", kKept},
        {kGateValve, "DN50", 178, "RVHX-10", kKept},
        {kGateValve, "DN800", 660, "RVHX-10", kKept},
        {kGateValve, "DN900", kEmpty, "", kKept},
        {kFlangedButterflyValve, "DN65", kEmpty, "", kKept},
        {kFlangedButterflyValve, "DN80", 114, "D341-16", kKept},
        {kFlangedButterflyValve, "DN1000", 410, "D341-16", kKept},
        {kWaferButterflyValve, "DN250", 68, "D71X-16", kKept},
        {kWaferButterflyValve, "DN300", 78, "D371X-16", kKept},
        {kWaferButterflyValve, "DN32", kEmpty, "", kKept},
        {kRemoteFloatValve, "DN15", kEmpty, "", "遥控液位阀"},
        {kRemoteFloatValve, "DN40", 240, "100X-16", "遥控液位阀-高能"},
        {kRemoteFloatValve, "DN50", 256, "F741X-16", "遥控液位阀-国威"},
        {kRemoteFloatValve, "DN1000", 2200, "F741X-16", "遥控液位阀-国威"},
        {kYStrainer, "DN15", 101, "", "Y型过滤器"},
        {kYStrainer, "DN40", 140, "", "Y型过滤器"},
        {kYStrainer, "DN50", 290, "SRY-1.6-F", "Y型过滤器-多元"},
        {kYStrainer, "DN600", 1500, "SRY-1.6-F", "Y型过滤器-多元"},
        {kYStrainer, "DN700", kEmpty, "", "Y型过滤器"},
        {kBackflowPreventer, "DN15", 169, "HS21X -16", "倒流防止器-高桥"},
        {kBackflowPreventer, "DN100", 948, "HS21X -16", "倒流防止器-高桥"},
        {kBackflowPreventer, "DN125", kEmpty, "", "倒流防止器"},
        {kBackflowPreventer, "DN250", 1543, "HS21X -16", "倒流防止器-高桥"},
        {kBackflowPreventer, "DN300", 1200, "HDF41X-16", "倒流防止器-株洲"},
        {kBackflowPreventer, "DN350", kEmpty, "", "倒流防止器"},
        {kSilentCheckValve, "DN32", kEmpty, "", "消声止回阀-高桥"},
        {kSilentCheckValve, "DN40", 115, "H41X-16", "消声止回阀-高桥"},
        {kSilentCheckValve, "DN500", 580, "H41X-16", "消声止回阀-高桥"},
        {kSilentCheckValve, "DN600", kEmpty, "", "消声止回阀"},
        {kFlexibleJoint, "DN25", kEmpty, "", kKept},
        {kFlexibleJoint, "DN32", 88, "GD1-32", kKept},
        {kFlexibleJoint, "DN400", 260, "GD1-400", kKept},
        {kFlexibleJoint, "DN450", kEmpty, "", kKept},
        {kWaterMeter, "DN15", 260, "LXS-15", kKept},
        {kWaterMeter, "DN25", 345, "LXS-25", kKept},
        {kWaterMeter, "DN32", kEmpty, "", kKept},
        {kWaterMeter, "DN40", 375, "LXS-40", kKept},
        {kWaterMeter, "DN50", 200, "LXLC-50", kKept},
        {kWaterMeter, "DN150", 300, "LXLC-150", kKept},
        {kWaterMeter, "DN450", kEmpty, "", kKept},
        {kWaterMeter, "DN500", 808, "LXLC-500", kKept},
        {kWaterMeter, "DN600", kEmpty, "", kKept},
        {kPressureReducingValve, "DN15", kEmpty, "", "可调减压阀"},
        {kPressureReducingValve, "DN450", 1075, "200X-10", "可调减压阀-高能"},
        {kPressureReducingValve, "DN500", 1075, "200X-10", "可调减压阀-高能"},
        {kPressureReducingValve, "DN800", 1750, "200X-10", "可调减压阀-高能"},
        {kPressureReducingValve, "DN900", 1800, "YM741X-10", "可调减压阀-国威"},
        {kPressureSustainingValve, "DN15", kEmpty, "", "持压泄压阀"},
        {kPressureSustainingValve, "DN40", 240, "500X-16", "持压泄压阀-高能"},
        {kPressureSustainingValve, "DN50", 256, "DL741X-16", "持压泄压阀-国威"},
        {kMultiFunctionValve, "DN32", kEmpty, "", "多功能阀"},
        {kMultiFunctionValve, "DN400", 900, "745X-16", "多功能阀-高能"},
        {kMultiFunctionValve, "DN450", 1050, "JD745X-16", "多功能阀-株洲"},
        {kMultiFunctionValve, "DN1000", 2050, "JD745X-16", "多功能阀-株洲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kValveKinds[c.kind].designLabel) + " " + c.item);
        // The position comes from positionOf, so here the text and the position always agree; the
        // next test pulls them apart.
        const ValveShown shown = lookUpValve(c.kind, c.item, positionOf(c.item));
        // An emptied box is an optional with no value, distinct from a length of 0.
        if (c.l1 == kEmpty)
            EXPECT_FALSE(shown.l1.has_value());
        else
            EXPECT_EQ(shown.l1, c.l1);
        EXPECT_EQ(shown.model, c.model);
        // A null expected label means lookUpValve must leave the label unset. Otherwise the text
        // must match exactly, including any suffix after the hyphen.
        if (c.label)
            EXPECT_EQ(shown.label, std::string_view(c.label));
        else
            EXPECT_FALSE(shown.label.has_value());
    }
}

TEST(ValveLookUp, TextAndPositionEachDecideTheirPart) {
    // L1 follows the text, never the position: a text that is no size empties the boxes.
    const ValveShown wrongCase = lookUpValve(kGateValve, "dn50", 5);
    // "dn50" differs from a listed size only in case, yet it gives no length and an empty model
    // although position 5 is a valid row.
    EXPECT_FALSE(wrongCase.l1.has_value());
    EXPECT_EQ(wrongCase.model, "");
    // A trailing space is enough to miss the text match.
    EXPECT_FALSE(lookUpValve(kRemoteFloatValve, "DN50 ", 5).l1.has_value());
    // The maker follows the position.
    EXPECT_EQ(lookUpValve(kRemoteFloatValve, "DN40", 4).label, std::string_view("遥控液位阀-高能"));
    // The same text DN40 gives different labels at positions 4 and 5, so the label is chosen by
    // position alone.
    EXPECT_EQ(lookUpValve(kRemoteFloatValve, "DN40", 5).label, std::string_view("遥控液位阀-国威"));
}

// For each kind, the test finds the first and last rows that have a length and collects the kNone
// rows between them. Only the listed sizes may be gaps.
TEST(ValveTables, EachKindHoldsOneRunOfSizesBarTheKnownGaps) {
    struct Gaps {
        ValveKindIndex kind;
        std::vector<std::string_view> missing;
    };
    // Only these two kinds have holes inside their size run. Every other kind is expected to have
    // none, because expected stays empty for it.
    const Gaps known[] = {{kBackflowPreventer, {"DN125"}}, {kWaterMeter, {"DN32", "DN350", "DN450"}}};
    for (int k = 0; k < kValveKindCount; ++k) {
        SCOPED_TRACE(std::string(kValveKinds[static_cast<std::size_t>(k)].designLabel));
        int first = -1, last = -1;
        for (int p = 0; p < static_cast<int>(kValveLengths.size()); ++p) {
            if (kValveLengths[static_cast<std::size_t>(p)].l1[static_cast<std::size_t>(k)] == kNone) continue;
            if (first < 0) first = p;
            last = p;
        }
        std::vector<std::string_view> gaps;
        for (int p = first; p <= last; ++p)
            if (kValveLengths[static_cast<std::size_t>(p)].l1[static_cast<std::size_t>(k)] == kNone)
                gaps.push_back(kValveLengths[static_cast<std::size_t>(p)].key);
        std::vector<std::string_view> expected;
        for (const Gaps& g : known)
            if (g.kind == k) expected = g.missing;
        EXPECT_EQ(gaps, expected);
        // The window opens every kind on a tabulated size.
        const int load = kValveKinds[static_cast<std::size_t>(k)].loadPosition;
        // loadPosition indexes kValveLengths directly, and that row must hold a length for the
        // kind.
        EXPECT_NE(kValveLengths[static_cast<std::size_t>(load)].l1[static_cast<std::size_t>(k)], kNone);
    }
}

TEST(ValveTables, RowsAsTheCatalogueGivesThem) {
    using L = std::array<int, kValveKindCount>;
    EXPECT_EQ(kValveLengths.front().key, "DN15");
    EXPECT_EQ(kValveLengths.front().l1,
              (L{kNone, kNone, kNone, kNone, 101, 169, kNone, kNone, 260, kNone, kNone, kNone}));
    // The result of findByKey is dereferenced without a check, so a DN300 row must exist. Every
    // one of the 12 kinds has a length at DN300.
    EXPECT_EQ(findByKey(kValveLengths, "DN300")->l1,
              (L{356, 78, 178, 718, 860, 1200, 370, 260, 500, 800, 718, 700}));
    EXPECT_EQ(kValveLengths.back().key, "DN1000");
    EXPECT_EQ(kValveLengths.back().l1,
              (L{kNone, 216, 410, 2200, kNone, kNone, kNone, kNone, kNone, 2115, 2200, 2050}));
    // The remote float valve and the pressure-sustaining relief valve share their lengths.
    for (const ValveLengthRow& r : kValveLengths)
        EXPECT_EQ(r.l1[kRemoteFloatValve], r.l1[kPressureSustainingValve]) << r.key;
}

}  // namespace
}  // namespace catalogues
