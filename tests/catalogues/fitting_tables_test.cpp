// The steel fitting tables: the pipe ends of every row, and the rows the catalogue is known by.
#include "catalogues/fitting_tables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

namespace catalogues {
namespace {

// "DN150X100" gives 150 and 100; "DN150" gives 150 and 0.
std::pair<int, int> sizesOf(std::string_view key) {
    // The number after "DN" runs up to the 'X', or to the end when there is none. For "DN150X100",
    // x is 5, so a is substr(2, 3) = "150", and the small size is read from "100". from_chars
    // leaves a value at 0 when no digits parse.
    int large = 0, small = 0;
    const auto x = key.find('X');
    const std::string_view a = key.substr(2, x == std::string_view::npos ? std::string_view::npos : x - 2);
    std::from_chars(a.data(), a.data() + a.size(), large);
    if (x != std::string_view::npos) std::from_chars(key.data() + x + 1, key.data() + key.size(), small);
    return {large, small};
}

// Linear search over the pipe table that returns nullptr for an unknown DN. The callers assert
// before dereferencing.
const SteelPipeSize* pipe(int dn) {
    for (const SteelPipeSize& p : kSteelPipeSizes)
        if (p.dn == dn) return &p;
    return nullptr;
}

TEST(FittingTables, EveryPipeEndIsTheSteelPipeOfItsSize) {
    for (const ElbowRow& r : kElbows) {
        // An elbow has one pipe end, so only the first size of its key is used.
        const SteelPipeSize* p = pipe(sizesOf(r.key).first);
        ASSERT_NE(p, nullptr) << r.key;
        EXPECT_EQ(r.outside, p->outside) << r.key;
        EXPECT_EQ(r.wall, p->wall) << r.key;
    }
    for (const TeeRow& r : kTees) {
        const auto [run, branch] = sizesOf(r.key);
        const SteelPipeSize* p = pipe(run);
        const SteelPipeSize* q = pipe(branch);
        // Both pipes must exist before either is dereferenced, so one failed assertion stops the
        // test.
        ASSERT_TRUE(p && q) << r.key;
        // Tees may have equal ends, as in DN50X50, so this check is <=. Reducers below need
        // strictly smaller, because a reducer must reduce.
        EXPECT_LE(branch, run) << r.key;
        EXPECT_EQ(r.runOutside, p->outside) << r.key;
        EXPECT_EQ(r.runWall, p->wall) << r.key;
        EXPECT_EQ(r.branchOutside, q->outside) << r.key;
        EXPECT_EQ(r.branchWall, q->wall) << r.key;
    }
    for (const ReducerRow& r : kReducers) {
        const auto [large, small] = sizesOf(r.key);
        const SteelPipeSize* p = pipe(large);
        const SteelPipeSize* q = pipe(small);
        ASSERT_TRUE(p && q) << r.key;
        EXPECT_LT(small, large) << r.key;
        EXPECT_EQ(r.largeOutside, p->outside) << r.key;
        // A reducer row carries one wall, which is checked against the large end's pipe.
        EXPECT_EQ(r.wall, p->wall) << r.key;
        EXPECT_EQ(r.smallOutside, q->outside) << r.key;
    }
}

// set::insert reports false for a repeated key. Lower-case 'x' and blanks are rejected because
// look-ups are exact matches.
TEST(FittingTables, KeysAreUniqueAndWrittenWithoutBlanks) {
    auto check = [](std::string_view key, std::set<std::string>& seen) {
        EXPECT_TRUE(seen.insert(std::string(key)).second) << key;
        EXPECT_EQ(key.substr(0, 2), "DN") << key;
        EXPECT_EQ(key.find(' '), std::string_view::npos) << key;
        EXPECT_EQ(key.find('x'), std::string_view::npos) << key;
    };
    // Each table gets its own set, because one key can name rows in two tables, such as DN100X80
    // among both tees and reducers.
    std::set<std::string> elbows, tees, reducers, listed;
    for (const ElbowRow& r : kElbows) check(r.key, elbows);
    for (const TeeRow& r : kTees) check(r.key, tees);
    for (const ReducerRow& r : kReducers) check(r.key, reducers);
    for (std::string_view s : kReducerSizes) check(s, listed);
}

TEST(FittingTables, RowsAsTheAtlasGivesThem) {
    struct Elbow {
        const char* key;
        double la, d, D;
    };
    const Elbow elbows[] = {
        {"DN50", 130, 3.5, 57}, {"DN250", 310, 8, 273}, {"DN300", 310, 8, 325}, {"DN600", 540, 9, 630}};
    for (const Elbow& e : elbows) {
        const ElbowRow* r = findByKey(kElbows, e.key);
        ASSERT_NE(r, nullptr) << e.key;
        EXPECT_EQ(r->la, e.la) << e.key;
        // The atlas's d and D map to the row's wall and outside fields.
        EXPECT_EQ(r->wall, e.d) << e.key;
        EXPECT_EQ(r->outside, e.D) << e.key;
    }
    struct Tee {
        const char* key;
        double l1, l2;
    };
    // DN150X100 has L2 300 where its neighbours of run size DN150 have 200.
    const Tee tees[] = {{"DN50X50", 300, 150},   {"DN100X80", 350, 175},  {"DN150X80", 400, 200},
                        {"DN150X100", 400, 300}, {"DN150X125", 400, 200}, {"DN400X400", 800, 400},
                        {"DN450X450", 900, 450}};
    for (const Tee& t : tees) {
        const TeeRow* r = findByKey(kTees, t.key);
        ASSERT_NE(r, nullptr) << t.key;
        EXPECT_EQ(r->l1, t.l1) << t.key;
        EXPECT_EQ(r->l2, t.l2) << t.key;
    }
    struct Reducer {
        const char* key;
        double concentric, eccentric;
    };
    // DN100X50 has equal concentric and eccentric lengths (360), so a row that swapped the two
    // columns would still pass for it. The other samples catch such a swap.
    const Reducer reducers[] = {{"DN80X50", 320, 340},   {"DN100X50", 360, 360},  {"DN100X80", 312, 340},
                                {"DN300X250", 400, 400}, {"DN350X150", 710, 695}, {"DN450X250", 720, 715},
                                {"DN450X400", 420, 415}};
    for (const Reducer& x : reducers) {
        const ReducerRow* r = findByKey(kReducers, x.key);
        ASSERT_NE(r, nullptr) << x.key;
        EXPECT_EQ(r->l1Concentric, x.concentric) << x.key;
        EXPECT_EQ(r->l1Eccentric, x.eccentric) << x.key;
    }
    EXPECT_EQ(kElbows.front().key, "DN50");
    EXPECT_EQ(kTees.back().key, "DN450X450");
    EXPECT_EQ(kReducers.front().key, "DN80X50");
}

// row advances only when a list item equals the next table key, so the items must appear in table
// order. Any item that does not match is collected as having no row.
TEST(FittingTables, ReducerListIsTheRowsInOrderWithFourSizesWithoutARow) {
    std::size_t row = 0;
    std::vector<std::string_view> withoutRow;
    for (std::string_view item : kReducerSizes) {
        if (row < kReducers.size() && kReducers[row].key == item)
            ++row;
        else
            withoutRow.push_back(item);
    }
    // A table row missing from the list, or listed out of order, leaves row short of the table
    // size.
    EXPECT_EQ(row, kReducers.size()) << "every row is listed, in table order";
    EXPECT_EQ(withoutRow,
              (std::vector<std::string_view>{"DN450X100", "DN450X125", "DN450X150", "DN450X200"}));
    // The four extra items must really have no row, not just be out of place.
    for (std::string_view item : withoutRow) EXPECT_EQ(findByKey(kReducers, item), nullptr) << item;
}

TEST(FittingTables, LookUpIsExactAndFirstMatch) {
    EXPECT_NE(findByKey(kElbows, "DN50"), nullptr);
    // Case, surrounding blanks, a shorter prefix, a trailing 'X' and the empty string must all
    // miss.
    for (std::string_view near : {"dn50", "DN50 ", " DN50", "DN5", "DN500X", ""})
        EXPECT_EQ(findByKey(kElbows, near), nullptr) << near;
    // A lower-case 'x' misses in the tee table as well.
    EXPECT_EQ(findByKey(kTees, "DN150x100"), nullptr);
}

}  // namespace
}  // namespace catalogues
