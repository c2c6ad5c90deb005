// The waterproof casing tables.
#include "catalogues/casing_tables.h"

#include <gtest/gtest.h>

namespace catalogues {
namespace {

// For every steel row, both the flexible and the rigid form must widen from d1 to d2 to d3, and
// their d must lie between 3.5 and 10. For every cast-iron row, the pipe must fit inside both
// rings' d2, and d2 must fit inside d3.
TEST(CasingTables, EveryCasingIsWiderThanItsPipeAndItsRingWiderStill) {
    for (const SteelCasingRow& r : kSteelCasings) {
        for (const CasingDims& c : {r.flexibleA, r.rigidA}) {
            EXPECT_LT(c.d1, c.d2) << r.key;
            EXPECT_LT(c.d2, c.d3) << r.key;
            EXPECT_GE(c.d, 3.5) << r.key;
            EXPECT_LE(c.d, 10) << r.key;
        }
    }
    for (const CastIronCasingRow& r : kCastIronCasings) {
        // A row without a ductile iron diameter counts it as 0, so the cast iron diameter alone
        // sets the pipe. DN250 gives max(271.6, 274) = 274, which must stay below both rings' d2
        // of 325.
        const double pipe = std::max(r.castIronD1, r.ductileIronD1.value_or(0));
        for (const CasingRing& ring : {r.rigidB, r.rigidC}) {
            EXPECT_LT(pipe, ring.d2) << r.key;
            EXPECT_LT(ring.d2, ring.d3) << r.key;
        }
    }
}

// The sampled rows are compared exactly, field by field, against the values written here. A wrong
// digit anywhere in a sampled row fails, not just a broken ordering.
TEST(CasingTables, RowsAsTheAtlasGivesThem) {
    struct Steel {
        const char* key;
        CasingDims flexible, rigid;
    };
    const Steel steel[] = {
        {"DN50", {60, 95, 200, 4}, {60, 114, 225, 3.5}},
        {"DN65", {76, 114, 220, 4}, {75.5, 121, 230, 3.75}},
        {"DN100", {108, 146, 255, 4.5}, {108, 159, 270, 4.5}},
        {"DN1000", {1020, 1080, 1220, 10}, {1020, 1080, 1230, 10}},
    };
    for (const Steel& s : steel) {
        // ASSERT_NE ends the test on a missing key, because the loop below dereferences r.
        const SteelCasingRow* r = findByKey(kSteelCasings, s.key);
        ASSERT_NE(r, nullptr) << s.key;
        // Each table form is paired with its expected form, so one loop body checks both the
        // flexible and the rigid dimensions.
        for (auto [got, want] : {std::pair{r->flexibleA, s.flexible}, std::pair{r->rigidA, s.rigid}}) {
            EXPECT_EQ(got.d1, want.d1) << s.key;
            EXPECT_EQ(got.d2, want.d2) << s.key;
            EXPECT_EQ(got.d3, want.d3) << s.key;
            EXPECT_EQ(got.d, want.d) << s.key;
        }
    }
    struct CastIron {
        const char* key;
        double castD1;
        std::optional<double> ductileD1;
        double d;
        CasingRing b, c;
    };
    const CastIron castIron[] = {
        {"DN75", 93, std::nullopt, 4, {140, 250}, {135, 245}},
        {"DN250", 271.6, 274, 8, {325, 435}, {325, 435}},
        {"DN450", 476.8, std::nullopt, 10, {530, 650}, {535, 655}},
        {"DN800", 836, 842, 10, {900, 1040}, {910, 1050}},
    };
    for (const CastIron& x : castIron) {
        const CastIronCasingRow* r = findByKey(kCastIronCasings, x.key);
        ASSERT_NE(r, nullptr) << x.key;
        EXPECT_EQ(r->castIronD1, x.castD1) << x.key;
        // Comparing the optionals checks presence as well as value: a row expected as nullopt
        // fails if the table gives it any ductile diameter.
        EXPECT_EQ(r->ductileIronD1, x.ductileD1) << x.key;
        EXPECT_EQ(r->d, x.d) << x.key;
        EXPECT_EQ(r->rigidB.d2, x.b.d2) << x.key;
        EXPECT_EQ(r->rigidB.d3, x.b.d3) << x.key;
        EXPECT_EQ(r->rigidC.d2, x.c.d2) << x.key;
        EXPECT_EQ(r->rigidC.d3, x.c.d3) << x.key;
    }
    // Only DN75 and DN450 lack the ductile iron pipe.
    int blanks = 0;
    // The count runs over the whole table, not just the sampled rows, so a blank anywhere else
    // also changes it.
    for (const CastIronCasingRow& r : kCastIronCasings) blanks += r.ductileIronD1 ? 0 : 1;
    EXPECT_EQ(blanks, 2);
    // Pinning the first and last keys of each table catches rows that are dropped or reordered at
    // either end.
    EXPECT_EQ(kSteelCasings.front().key, "DN50");
    EXPECT_EQ(kSteelCasings.back().key, "DN1000");
    EXPECT_EQ(kCastIronCasings.front().key, "DN75");
    EXPECT_EQ(kCastIronCasings.back().key, "DN800");
}

}  // namespace
}  // namespace catalogues
