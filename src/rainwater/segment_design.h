#pragma once
// The pipe-by-pipe design of a rainwater sewer over the result table, and the downstream recompute after
// one pipe was changed by hand. Every value is computed from what the cells show (their texts read back),
// in the order the result columns depend on each other. No Qt: the storm intensity comes from a function
// the caller gives.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_ranges.h"
#include "rainwater/result_table.h"
#include "rainwater/sewer_hydraulics.h"

namespace rainwater {

// One row of the segment grid, texts as typed or imported.
struct SegmentRow {
    std::string id;      // "0-1"
    std::string length;  // m
    std::string area;    // m²
    std::string runoff;  // runoff coefficient Ψ
};

// The design parameters of one run, read once when it starts.
struct DesignParameters {
    double reduction = 2.0;              // m, reduction factor of the pipe flow time
    double initialTime = 10;             // t1, min
    double roughness = 0.013;            // Manning n
    std::vector<std::string> sizeTexts;  // the material's size list as shown, mm, ascending
    std::vector<double> sizes;           // the same sizes as numbers
};

// Storm intensity q in L/(s·ha) for a rainfall duration t in minutes at the run's return period and city;
// nothing stops the design (the caller has told the user why).
using IntensityFn = std::function<std::optional<double>(double durationMin)>;

enum class StopReason {
    none,
    emptyCell,      // a segment's length, area or runoff coefficient is empty
    notANumber,     // … or is no number
    beyondRange,    // … or lies outside the range of its kind (a length of 1e300 m, or of -40 m)
    zeroArea,       // accumulated area 0: no mean runoff coefficient
    noIntensity,    // the intensity function gave nothing
    noPipe,         // not even the largest size at 19.9 ‰ carries the flow
    outOfRange,     // a value of the row is beyond the range of numbers (inputs far beyond any sewer)
    notCalculated,  // the edited row holds no results to start from
};

struct Stop {
    StopReason reason = StopReason::none;
    int row = -1;                // result row (segment index)
    Column column = colSegment;  // the cell concerned (emptyCell, notANumber)
    explicit operator bool() const { return reason != StopReason::none; }
};

// The kind of value a segment cell holds (length, area or runoff coefficient), and so its range.
ui::Quantity segmentKind(Column c);

// The segments a run takes: rows from the first on, up to the first one without an area.
int segmentCount(std::span<const SegmentRow> grid);

// The first row without an area when it does not end the data: it holds a length or a runoff
// coefficient itself, or a later row holds anything. -1 when every row from the first one without an
// area on is empty (the data ends there).
int rowMissingItsArea(std::span<const SegmentRow> grid);

// Checks every segment's length, area and runoff coefficient as the design reads them, and that the
// accumulated area is above 0 from the first segment on, before anything is designed.
Stop checkSegments(std::span<const SegmentRow> segments);

// Designs the segments into the table, which the caller has reset: creates their rows, fills them in
// order and, when all went through, disables the diameter, slope and capacity cells, sets the page count
// and the totals. A stop leaves the rows above the failing one complete and the rest as far as written.
Stop designSegments(const DesignParameters& p, std::span<const SegmentRow> segments,
                    const IntensityFn& intensity, ResultTable& table);

struct EditOutcome {
    Stop stop;                            // notCalculated, or noIntensity at a row below
    bool editedRowOverflows = false;      // the new pipe does not carry the row's design flow
    std::vector<int> overflowingRows;     // rows below whose design flow exceeds their capacity
    std::vector<int> redesignedHandRows;  // rows below adjusted by hand before, now redesigned
};

// Applies a diameter and slope (list texts, mm and ‰) to a row, recomputes its velocity, capacity and
// pipe flow time and, when the new pipe carries the row's flow, redesigns every row below it.
EditOutcome applyPipeEdit(const DesignParameters& p, ResultTable& table, int row, std::string_view diameter,
                          std::string_view slope, const IntensityFn& intensity);

}  // namespace rainwater
