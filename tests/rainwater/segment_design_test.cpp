// The pipe-by-pipe design and the downstream recompute over the result table, against a worked example
// computed independently with decimal rounding.

#include "rainwater/segment_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "rainwater/segment_materials.h"
#include "stormdb/storm_formulas.h"
#include "worked_example.h"

namespace rainwater {
namespace {

using Texts = std::vector<std::string>;

// Parameters shared by every test: reduction 2.0, initial time 10, roughness 0.013, and the size
// list of the first entry of kSegmentMaterials.
DesignParameters concrete() {
    DesignParameters p;
    p.reduction = 2.0;
    p.initialTime = 10;
    p.roughness = 0.013;
    // Each size is kept twice, as its text and as its std::stod value, so the two vectors stay
    // index-aligned.
    for (std::string_view s : kSegmentMaterials[0].sizes) {
        p.sizeTexts.emplace_back(s);
        p.sizes.push_back(std::stod(std::string(s)));
    }
    return p;
}

// Tianjin, P = 2 years, counting the requests.
struct Tianjin {
    // Counts the intensity requests, so a test can check how many a run or an edit asked for.
    int calls = 0;
    std::optional<int> failAtCall;  // the request (from 0) that finds no intensity
    IntensityFn fn() {
        return [this](double t) -> std::optional<double> {
            // With a failing request set, calls is advanced inside the comparison, so only the
            // request whose zero-based index equals failAtCall gets no intensity. For example,
            // with failAtCall = 2, requests 0 and 1 are answered, request 2 returns nullopt, and
            // request 3 is answered again.
            if (failAtCall && calls++ == *failAtCall) return std::nullopt;
            // Without a failing request each request is still counted, because the comparison
            // above is skipped.
            if (!failAtCall) ++calls;
            return stormdb::stormIntensity(stormdb::findCityFormula("天津市")->formula, 2, t);
        };
    }
};

// Builds rows from (length, area, runoff) texts named by position ("0-1", then "1-2"); the texts
// pass through unparsed, so empty or malformed ones reach the design as written.
std::vector<SegmentRow> segments(std::initializer_list<std::array<const char*, 3>> rows) {
    std::vector<SegmentRow> out;
    int i = 0;
    for (const auto& r : rows) {
        out.push_back({std::to_string(i) + "-" + std::to_string(i + 1), r[0], r[1], r[2]});
        ++i;
    }
    return out;
}

// Reads every column of one row in column order, so EXPECT_EQ compares and prints the whole row at
// once.
Texts rowTexts(const ResultTable& t, int row) {
    Texts out;
    for (int c = 0; c < kColumnCount; ++c) out.emplace_back(t.text(row, static_cast<Column>(c)));
    return out;
}

// Names the worked example's segments in the same way as segments(), taking the index from
// out.size() before each push.
std::vector<SegmentRow> exampleSegments() {
    std::vector<SegmentRow> out;
    for (const auto& [length, area, runoff] : testing::kExampleSegments) {
        const int i = static_cast<int>(out.size());
        out.push_back({std::to_string(i) + "-" + std::to_string(i + 1), length, area, runoff});
    }
    return out;
}
// Built once at static initialization and shared by designed()'s default argument and the
// intensity and edit cases.
const std::vector<SegmentRow> kExample = exampleSegments();

// Copies an expected example row into the vector form rowTexts produces.
Texts texts(const testing::ExampleRow& row) {
    return Texts(row.begin(), row.end());
}

// A falsy Stop means the run finished; EXPECT_FALSE records a failure without returning early, so
// the test still gets the table as far as it was filled.
ResultTable designed(const std::vector<SegmentRow>& segs = kExample) {
    ResultTable t;
    Tianjin q;
    EXPECT_FALSE(designSegments(concrete(), segs, q.fn(), t));
    return t;
}

TEST(SegmentDesign, ReproducesTheWorkedExampleRowByRow) {
    const ResultTable t = designed();
    ASSERT_EQ(t.rowCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rowTexts(t, i), texts(testing::kExampleResults[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(t.totalLength, "355");
    EXPECT_EQ(t.totalArea, "3.0000");
    // Five rows fit on one page, since PageCountFollowsTheSegments shows a page holds twenty rows.
    EXPECT_EQ(t.pageCount(), 1);
    EXPECT_EQ(t.page(), 1);
}

TEST(SegmentDesign, MarksTheCellsAsTheTableShowsThem) {
    ResultTable t;
    Tianjin q;
    // 400 mm at 2 ‰ runs at 0.74 m/s: marked red.
    ASSERT_FALSE(
        designSegments(concrete(), segments({{"50", "1200", "0.65"}, {"40", "2000", "0.9"}}), q.fn(), t));
    EXPECT_EQ(t.text(0, colVelocity), "0.75");
    EXPECT_EQ(t.color(0, colVelocity), CellColor::buttonText);  // "0.75" is not below 0.75
    EXPECT_FALSE(t.enabled(0, colVelocity));
    EXPECT_EQ(t.text(1, colDiameter), "400");
    EXPECT_EQ(t.text(1, colVelocity), "0.74");
    EXPECT_EQ(t.color(1, colVelocity), CellColor::red);
    EXPECT_TRUE(t.enabled(1, colVelocity));
    // In every designed row the segment cell is blue and editable, while the input and pipe
    // columns checked below stay disabled.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.color(i, colSegment), CellColor::blue);
        EXPECT_TRUE(t.enabled(i, colSegment));
        for (Column c : {colLength, colDesignFlow, colDiameter, colSlope, colCapacity})
            EXPECT_FALSE(t.enabled(i, c));
    }
}

TEST(SegmentDesign, EdgeSegments) {
    // A segment of length 0 takes no time; a segment with no own area keeps the area above.
    const ResultTable t =
        designed(segments({{"50", "1200", "0.65"}, {"0", "0", "0.9"}, {"30", "600", "0.5"}}));
    EXPECT_EQ(t.text(1, colPipeTime), "0.000");
    EXPECT_EQ(t.text(1, colOwnArea), "0.0000");
    // Row 0's own area of 1200 is shown here as 0.1200, so areas are displayed divided by 10000.
    EXPECT_EQ(t.text(1, colAccumulated), "0.1200");
    // The mean runoff stays at row 0's 0.650 because row 1 adds no area for its 0.9 to weigh.
    EXPECT_EQ(t.text(1, colMeanRunoff), "0.650");
    EXPECT_EQ(t.text(2, colConcentration), t.text(1, colConcentration));  // Σt2 unchanged by the length 0
    EXPECT_EQ(t.text(1, colConcentration), "1.111");
    // The total length is 50 + 0 + 30 = 80, written without decimals.
    EXPECT_EQ(t.totalLength, "80");
    // One segment: no transfer area, no time in the pipes.
    const ResultTable one = designed(segments({{"12.5", "300", "0.9"}}));
    EXPECT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.text(0, colLength), "12.50");
    EXPECT_EQ(one.text(0, colTransferArea), "0.0000");
    EXPECT_EQ(one.text(0, colConcentration), "0.000");
    // The total keeps "12.5" while the length cell shows two decimals ("12.50").
    EXPECT_EQ(one.totalLength, "12.5");
}

TEST(SegmentDesign, StopsAtTheSegmentItCannotDesign) {
    struct Case {
        const char* what;
        std::vector<SegmentRow> segs;
        std::optional<int> intensityFailsAt;
        StopReason reason;
        int row;
        Column column;
        std::vector<int> filled;  // the columns of the stopping row written before the stop
    };
    const Case cases[] = {
        {"empty length",
         segments({{"50", "1200", "0.65"}, {"", "800", "0.7"}}),
         {},
         StopReason::emptyCell,
         1,
         colLength,
         {}},
        {"letters in the area",
         segments({{"50", "1200", "0.65"}, {"40", "8a0", "0.7"}}),
         {},
         StopReason::notANumber,
         1,
         colOwnArea,
         {}},
        {"negative coefficient",
         segments({{"50", "1200", "-0.6"}}),
         {},
         StopReason::beyondRange,
         0,
         colRunoff,
         {}},
        {"empty coefficient", segments({{"50", "1200", ""}}), {}, StopReason::emptyCell, 0, colRunoff, {}},
        {"zero areas",
         segments({{"50", "0", "0.65"}, {"40", "800", "0.7"}}),
         {},
         StopReason::zeroArea,
         0,
         colAccumulated,
         {0, 1, 2, 3, 4, 5, 7, 8}},
        {"no intensity", kExample, 2, StopReason::noIntensity, 2, colIntensity, {0, 1, 2, 3, 4, 5}},
        {"an area beyond its range",
         segments({{"50", "1200", "0.65"}, {"40", "1e300", "0.7"}}),
         {},
         StopReason::beyondRange,
         1,
         colOwnArea,
         {}},
        {"a length beyond its range",
         segments({{"1e300", "1200", "0.65"}}),
         {},
         StopReason::beyondRange,
         0,
         colLength,
         {}},
        {"a coefficient above 1",
         segments({{"50", "1200", "1.5"}}),
         {},
         StopReason::beyondRange,
         0,
         colRunoff,
         {}},
        {"no pipe carries it",
         segments({{"50", "1200", "0.65"}, {"40", "9000000", "0.9"}}),
         {},
         StopReason::noPipe,
         1,
         colDiameter,
         {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
    };
    // Each case gets a fresh table and a fresh counter, so calls and failAtCall start over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultTable t;
        Tianjin q;
        // For "no intensity", failAtCall is 2, so the third request fails; the stop lands on row 2
        // after its columns 0 to 5 were written.
        q.failAtCall = c.intensityFailsAt;
        const Stop stop = designSegments(concrete(), c.segs, q.fn(), t);
        EXPECT_EQ(stop.reason, c.reason);
        EXPECT_EQ(stop.row, c.row);
        // The column is compared only for reasons tied to one cell; zeroArea, noIntensity and
        // noPipe are checked by row alone.
        if (c.reason == StopReason::emptyCell || c.reason == StopReason::notANumber ||
            c.reason == StopReason::beyondRange || c.reason == StopReason::outOfRange) {
            EXPECT_EQ(stop.column, c.column);
        }
        // Rows above are complete, the stopping row holds what was written before the stop, rows below are
        // blank; the run's closing steps did not happen.
        EXPECT_EQ(t.rowCount(), static_cast<int>(c.segs.size()));
        // A non-empty capacity cell shows that a row above the stop was designed through to its
        // end.
        for (int r = 0; r < c.row; ++r) EXPECT_FALSE(t.text(r, colCapacity).empty()) << r;
        for (int col = 0; col < kColumnCount; ++col) {
            const bool written = std::find(c.filled.begin(), c.filled.end(), col) != c.filled.end();
            EXPECT_EQ(t.text(c.row, static_cast<Column>(col)).empty(), !written) << col;
        }
        for (int r = c.row + 1; r < t.rowCount(); ++r) EXPECT_TRUE(t.text(r, colSegment).empty());
        // totalLength stays "0" because the closing steps of a run are skipped on a stop.
        EXPECT_EQ(t.totalLength, "0");
    }
}

// The data ends at the first row without an area only when nothing follows it; otherwise that row is
// named and the segments below it are never dropped without a word.
TEST(SegmentDesign, ARowWithoutAnAreaEndsTheDataOnlyWhenNothingFollows) {
    struct Case {
        const char* what;
        std::vector<SegmentRow> grid;
        int segments;
        int missing;
    };
    // missing is -1 when no row is named. A row is named when it lacks an area but itself holds a
    // text or has texts below it; for example, "an empty row between segments" counts 1 segment
    // and names row 1.
    const Case cases[] = {
        {"data, then empty rows", segments({{"50", "1200", "0.65"}, {"40", "800", "0.7"}, {"", "", ""}}), 2,
         -1},
        {"no empty row", segments({{"50", "1200", "0.65"}}), 1, -1},
        {"a length without an area, then a segment",
         segments({{"50", "1200", "0.65"}, {"40", "800", "0.7"}, {"125", "", ""}, {"", "90000", ""}}), 2, 2},
        {"an empty row between segments",
         segments({{"50", "1200", "0.65"}, {"", "", ""}, {"80", "5000", "0.6"}}), 1, 1},
        {"a last row with a length but no area", segments({{"50", "1200", "0.65"}, {"40", "", ""}}), 1, 1},
        {"a runoff coefficient far below", segments({{"50", "1200", "0.65"}, {"", "", ""}, {"", "", "0.7"}}),
         1, 1},
        {"the first row without an area", segments({{"50", "", "0.65"}, {"40", "800", "0.7"}}), 0, 0},
        {"an empty grid", segments({{"", "", ""}, {"", "", ""}}), 0, -1},
    };
    // segmentCount counts the rows before the first row without an area; rowMissingItsArea names
    // that row only when it or any row below still holds a text.
    for (const Case& c : cases) {
        EXPECT_EQ(segmentCount(c.grid), c.segments) << c.what;
        EXPECT_EQ(rowMissingItsArea(c.grid), c.missing) << c.what;
    }
}

TEST(SegmentDesign, ReportsEveryPipeTimeChange) {
    ResultTable t;
    std::vector<int> changed;
    // The callback records each row whose pipe time cell is written, in call order.
    t.pipeTimeChanged = [&](int row) { changed.push_back(row); };
    Tianjin q;
    designSegments(concrete(), kExample, q.fn(), t);
    EXPECT_EQ(changed, (std::vector<int>{0, 1, 2, 3, 4}));
    changed.clear();
    t.reset();
    // reset reports only row 0, since it empties that row and removes the others.
    EXPECT_EQ(changed, std::vector<int>{0});  // row 0 emptied; the other rows are gone
    EXPECT_EQ(t.rowCount(), 1);
}

TEST(SegmentDesign, PageCountFollowsTheSegments) {
    // The page count is the segment count divided by 20, rounded up: 21 segments give 2 pages and
    // 201 give 11.
    for (auto [n, pages] : {std::pair{1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {200, 10}, {201, 11}}) {
        std::vector<SegmentRow> segs(static_cast<std::size_t>(n), SegmentRow{"x", "10", "100", "0.5"});
        ResultTable t;
        Tianjin q;
        ASSERT_FALSE(designSegments(concrete(), segs, q.fn(), t));
        EXPECT_EQ(t.pageCount(), pages) << n;
    }
}

TEST(SegmentDesign, EditRedesignsTheRowsBelow) {
    ResultTable t = designed();
    t.row(3).adjustedByHand = true;
    Tianjin q;
    // The edit sets row 1 to 400 at 2.5. Rows 2 to 4 are recomputed, with one intensity request
    // each, which makes the three calls checked below.
    const EditOutcome out = applyPipeEdit(concrete(), t, 1, "400", "2.5", q.fn());
    EXPECT_FALSE(out.stop);
    EXPECT_FALSE(out.editedRowOverflows);
    EXPECT_TRUE(out.overflowingRows.empty());
    // Row 3 was marked as adjusted by hand, so it is reported as redesigned and loses its mark,
    // while the edited row 1 gains one.
    EXPECT_EQ(out.redesignedHandRows, std::vector<int>{3});
    EXPECT_EQ(q.calls, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rowTexts(t, i), texts(testing::kExampleAfterEdit[static_cast<std::size_t>(i)])) << i;
    EXPECT_TRUE(t.row(1).adjustedByHand);
    EXPECT_FALSE(t.row(3).adjustedByHand);
    // The capacity of the edited row is shown in buttonText and disabled.
    EXPECT_EQ(t.color(1, colCapacity), CellColor::buttonText);
    EXPECT_FALSE(t.enabled(1, colCapacity));
}

TEST(SegmentDesign, EditOfATooSmallPipeStopsAtTheEditedRow) {
    ResultTable t = designed();
    const ResultTable before = t;
    Tianjin q;
    // Row 2 given 600 at 2.0 cannot carry its flow, so the edit reports an overflow and stops
    // before any row below asks for an intensity.
    const EditOutcome out = applyPipeEdit(concrete(), t, 2, "600", "2.0", q.fn());
    EXPECT_TRUE(out.editedRowOverflows);
    EXPECT_EQ(q.calls, 0);
    EXPECT_EQ(t.text(2, colCapacity), "274.594");
    EXPECT_EQ(t.text(2, colDiameter), "600");
    EXPECT_EQ(t.color(2, colCapacity), CellColor::red);
    EXPECT_TRUE(t.enabled(2, colCapacity));
    // Rows below the overflowing edit keep their earlier texts.
    for (int r : {3, 4}) EXPECT_EQ(rowTexts(t, r), rowTexts(before, r));
}

TEST(SegmentDesign, EditStopsWhereNoIntensityIsFound) {
    ResultTable t = designed();
    const ResultTable before = t;
    Tianjin q;
    // The second request fails, so row 2 is recomputed and the stop falls on row 3.
    q.failAtCall = 1;
    const EditOutcome out = applyPipeEdit(concrete(), t, 1, "400", "2.5", q.fn());
    EXPECT_EQ(out.stop.reason, StopReason::noIntensity);
    EXPECT_EQ(out.stop.row, 3);
    EXPECT_EQ(t.text(3, colConcentration), "3.680");  // new accumulated area and concentration time
    EXPECT_EQ(t.text(3, colIntensity), before.text(3, colIntensity));
    // Row 4, below the stop, is left as it was.
    EXPECT_EQ(rowTexts(t, 4), rowTexts(before, 4));
}

TEST(SegmentDesign, EditOfTheLastRowAsksForNoIntensity) {
    ResultTable t = designed();
    Tianjin q;
    // The last row has no rows below it, so no intensity is requested and the slope text is kept
    // as typed.
    const EditOutcome out = applyPipeEdit(concrete(), t, 4, "1000", "1.0", q.fn());
    EXPECT_FALSE(out.stop);
    EXPECT_EQ(q.calls, 0);
    EXPECT_EQ(t.text(4, colDiameter), "1000");
    EXPECT_EQ(t.text(4, colSlope), "1.0");
}

TEST(SegmentDesign, EditKeepsAPipeThatNothingBetterReplacesAndSaysItIsTooSmall) {
    // The last segment's flow is beyond every size: the recompute keeps its previous pipe.
    ResultTable t = designed(segments({{"50", "1200", "0.65"}, {"40", "800", "0.7"}}));
    // An own area of 5000 (shown divided by 10000) makes row 1's flow exceed every size in the
    // list.
    t.setText(1, colOwnArea, "5000.0000");
    Tianjin q;
    const EditOutcome out = applyPipeEdit(concrete(), t, 0, "400", "2.0", q.fn());
    EXPECT_FALSE(out.stop);
    // The recompute keeps row 1's earlier 300 mm pipe at 3.0, lists row 1 as overflowing and marks
    // its capacity red without stopping the edit.
    EXPECT_EQ(out.overflowingRows, std::vector<int>{1});
    EXPECT_EQ(t.text(1, colDiameter), "300");
    EXPECT_EQ(t.text(1, colSlope), "3.0");
    EXPECT_EQ(t.color(1, colCapacity), CellColor::red);
}

TEST(SegmentDesign, EditStopsAtAValueBeyondTheRangeOfNumbers) {
    ResultTable t = designed();
    // Two areas of 1e308 sum beyond the range of double, so the accumulated area of row 2 cannot
    // be computed.
    t.setText(2, colOwnArea, "1e308");
    t.setText(2, colTransferArea, "1e308");
    Tianjin q;
    const EditOutcome out = applyPipeEdit(concrete(), t, 1, "400", "2.5", q.fn());
    // The stop comes at row 2's accumulated cell before any intensity request, and the earlier
    // "2.2000" stays in place.
    EXPECT_EQ(out.stop.reason, StopReason::outOfRange);
    EXPECT_EQ(out.stop.row, 2);
    EXPECT_EQ(out.stop.column, colAccumulated);
    EXPECT_EQ(t.text(2, colAccumulated), "2.2000");  // nothing written that is no number
    EXPECT_EQ(q.calls, 0);
}

TEST(SegmentDesign, EditOfARowWithoutResultsChangesNothing) {
    ResultTable t;
    Tianjin q;
    // An empty table has no results to edit: the outcome is notCalculated and no cell is written.
    const EditOutcome out = applyPipeEdit(concrete(), t, 0, "400", "2.0", q.fn());
    EXPECT_EQ(out.stop.reason, StopReason::notCalculated);
    EXPECT_TRUE(t.text(0, colDiameter).empty());
}

}  // namespace
}  // namespace rainwater
