#include "rainwater/segment_design.h"

#include <cmath>

#include "rainwater/shown_number.h"
#include "rainwater/single_catchment.h"

namespace rainwater {
namespace {

constexpr double kSecondsPerMinute = 60.0;
// A velocity shown below this is too slow to keep the sewer clean: the cell is marked red.
constexpr double kMinimumVelocity = 0.75;  // m/s

// Writes the cells of one row as they show their values, and keeps the number each text reads back as.
// A value that is no finite number (the inputs were far beyond any sewer) is not written: the row is
// marked as failed at that cell, and every later write of the row is skipped.
class RowWriter {
  public:
    RowWriter(ResultTable& table, int row) : table_(table), row_(row) {}
    double put(Column c, double x, Picture picture) {
        if (failedAt_) return 0;
        if (!std::isfinite(x)) {
            failedAt_ = c;
            return 0;
        }
        const Shown s = shown(x, picture);
        table_.setText(row_, c, s.text);
        return s.value;
    }
    std::optional<Column> failedAt() const { return failedAt_; }
    Stop stop() const { return {StopReason::outOfRange, row_, failedAt_.value_or(colSegment)}; }

  private:
    ResultTable& table_;
    int row_;
    std::optional<Column> failedAt_;
};

// The minimum velocity mark: red, enabled (and read-only) below 0.75 m/s as shown; else the normal mark.
void markVelocity(ResultTable& table, int row, double shownVelocity) {
    if (shownVelocity < kMinimumVelocity)
        table.setMark(row, colVelocity, CellColor::red, true);
    else
        table.setMark(row, colVelocity, CellColor::buttonText, false);
}

// The capacity mark: red when the design flow exceeds the capacity, both as shown.
bool markCapacity(ResultTable& table, int row, double shownFlow, double shownCapacity) {
    const bool over = shownFlow > shownCapacity;
    table.setMark(row, colCapacity, over ? CellColor::red : CellColor::buttonText, over);
    return over;
}

// A segment cell as a number: empty and non-numeric texts, and values outside the range of the cell's kind
// (negative ones among them), stop the design at that cell.
std::optional<double> segmentValue(const std::string& text, int row, Column c, Stop& stop) {
    if (text.empty()) {
        stop = {StopReason::emptyCell, row, c};
        return std::nullopt;
    }
    const auto v = readNumber(text);
    if (!v) {
        stop = {StopReason::notANumber, row, c};
        return std::nullopt;
    }
    if (!ui::withinRange(*v, segmentKind(c))) {
        stop = {StopReason::beyondRange, row, c};
        return std::nullopt;
    }
    return v;
}

struct ChosenPipe {
    std::string diameter;
    double diameterMm;
};

ChosenPipe chosenPipe(const DesignParameters& p, const SewerPipe& c) {
    if (c.sizeIndex < 0) return {kSmallestPipeText, kSmallestPipeMm};
    const auto i = static_cast<std::size_t>(c.sizeIndex);
    return {p.sizeTexts[i], p.sizes[i]};
}

struct PipeResults {
    double capacity = 0;  // L/s, as shown
    double pipeTime = 0;  // min, as shown
};

// Velocity, capacity and pipe flow time of a row from its shown diameter, slope and length. Nothing when
// the velocity shows 0 and no flow time can be computed, or a value is out of range (the writer says).
std::optional<PipeResults> pipeResults(const DesignParameters& p, ResultTable& table, RowWriter& w, int row,
                                       double diameter, double slope, double length) {
    const double v = w.put(colVelocity, fullPipeVelocity(diameter, slope, p.roughness), Picture::twoPlaces);
    const double capacity =
        w.put(colCapacity, fullPipeCapacity(diameter, slope, p.roughness), Picture::threePlaces);
    if (w.failedAt() || v <= 0) return std::nullopt;
    markVelocity(table, row, v);
    const double time = w.put(colPipeTime, length / (v * kSecondsPerMinute), Picture::threePlaces);
    if (w.failedAt()) return std::nullopt;
    return PipeResults{capacity, time};
}

// Duration t = t1 + m·Σt2 in minutes, as its full-precision text reads back.
std::optional<double> duration(const DesignParameters& p, double concentration) {
    const double t = fullPrecisionValue(p.initialTime + p.reduction * concentration);
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

}  // namespace

ui::Quantity segmentKind(Column c) {
    switch (c) {
        case colLength:
            return ui::Quantity::length;
        case colOwnArea:
            return ui::Quantity::area;
        default:
            return ui::Quantity::fraction;
    }
}

int segmentCount(std::span<const SegmentRow> grid) {
    int n = 0;
    while (n < static_cast<int>(grid.size()) && !grid[static_cast<std::size_t>(n)].area.empty()) ++n;
    return n;
}

int rowMissingItsArea(std::span<const SegmentRow> grid) {
    const int n = segmentCount(grid);
    for (std::size_t k = static_cast<std::size_t>(n); k < grid.size(); ++k) {
        const SegmentRow& r = grid[k];
        if (!r.length.empty() || !r.area.empty() || !r.runoff.empty()) return n;
    }
    return -1;
}

Stop checkSegments(std::span<const SegmentRow> segments) {
    Stop stop;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const SegmentRow& s = segments[i];
        const int row = static_cast<int>(i);
        if (!segmentValue(s.length, row, colLength, stop) || !segmentValue(s.area, row, colOwnArea, stop) ||
            !segmentValue(s.runoff, row, colRunoff, stop))
            return stop;
    }
    // Every segment carries the area above it: only a first area that shows 0.0000 ha leaves one at 0.
    if (!segments.empty() &&
        shown(*readNumber(segments.front().area) / kSquareMetresPerHectare, Picture::fourPlaces).value == 0)
        return {StopReason::zeroArea, 0, colAccumulated};
    return {};
}

Stop designSegments(const DesignParameters& p, std::span<const SegmentRow> segments,
                    const IntensityFn& intensity, ResultTable& table) {
    const int n = static_cast<int>(segments.size());
    table.setPageCount(ResultTable::pagesFor(n));
    table.addRows(n);

    double transfer = 0;     // accumulated area of the row above, ha, as shown
    double flowTimeSum = 0;  // Σt2 of the rows above, min, at full precision
    double weighted = 0;     // Σ Ψj · Fj of the rows so far, as shown
    double totalLength = 0;  // m, summed from the lengths as typed, at full precision
    Stop stop;
    for (int i = 0; i < n; ++i) {
        const SegmentRow& s = segments[static_cast<std::size_t>(i)];
        const auto length = segmentValue(s.length, i, colLength, stop);
        if (!length) return stop;
        const auto area = segmentValue(s.area, i, colOwnArea, stop);
        if (!area) return stop;
        const auto runoff = segmentValue(s.runoff, i, colRunoff, stop);
        if (!runoff) return stop;

        table.setText(i, colSegment, s.id);
        RowWriter w(table, i);
        const double l = w.put(colLength, *length, Picture::twoPlaces);
        const double f = w.put(colOwnArea, *area / kSquareMetresPerHectare, Picture::fourPlaces);
        const double carried = w.put(colTransferArea, transfer, Picture::fourPlaces);
        const double accumulated = w.put(colAccumulated, carried + f, Picture::fourPlaces);
        transfer = accumulated;
        w.put(colConcentration, flowTimeSum, Picture::threePlaces);
        const auto t = duration(p, flowTimeSum);
        if (w.failedAt() || !t)
            return w.failedAt() ? w.stop() : Stop{StopReason::outOfRange, i, colIntensity};

        const auto q = intensity(*t);
        if (!q) return {StopReason::noIntensity, i, colIntensity};
        const double intensityShown = w.put(colIntensity, *q, Picture::twoPlaces);
        const double psi = w.put(colRunoff, *runoff, Picture::threePlaces);

        // Mean Ψ weighted by area over this segment and all above it.
        weighted += psi * f;
        if (w.failedAt()) return w.stop();
        if (accumulated == 0) return {StopReason::zeroArea, i, colAccumulated};
        const double mean = w.put(colMeanRunoff, weighted / accumulated, Picture::threePlaces);
        const double unit = w.put(colUnitFlow, intensityShown * mean, Picture::twoPlaces);
        const double flow = w.put(colDesignFlow, accumulated * unit, Picture::twoPlaces);
        if (w.failedAt()) return w.stop();

        const auto choice = chooseSewerPipe(flow, p.roughness, p.sizes, SmallestPipeRule::upToLimit);
        if (!choice) return {StopReason::noPipe, i, colDiameter};
        const ChosenPipe pipe = chosenPipe(p, *choice);
        table.setText(i, colDiameter, pipe.diameter);
        const double slope = w.put(colSlope, choice->slope, Picture::oneOrTwo);

        const auto results = pipeResults(p, table, w, i, pipe.diameterMm, slope, l);
        if (!results) return w.failedAt() ? w.stop() : Stop{StopReason::noPipe, i, colVelocity};
        flowTimeSum = fullPrecisionValue(flowTimeSum + results->pipeTime);
        totalLength = fullPrecisionValue(*length + totalLength);
    }

    for (int i = 0; i < table.rowCount(); ++i)
        for (Column c : {colDiameter, colSlope, colCapacity}) table.setEnabled(i, c, false);
    table.totalArea = std::string(table.text(table.rowCount() - 1, colAccumulated));
    table.totalLength = std::isfinite(totalLength) ? fullPrecisionText(totalLength) : std::string("0");
    return {};
}

EditOutcome applyPipeEdit(const DesignParameters& p, ResultTable& table, int row, std::string_view diameter,
                          std::string_view slope, const IntensityFn& intensity) {
    EditOutcome out;
    auto cellValue = [&table](int r, Column c) { return readNumber(table.text(r, c)); };
    const auto d = readNumber(diameter);
    const auto s = readNumber(slope);
    const auto length = cellValue(row, colLength);
    const auto flow = cellValue(row, colDesignFlow);
    if (!d || !s || !length || !flow || *d <= 0 || *s <= 0) {
        out.stop = {StopReason::notCalculated, row, colDiameter};
        return out;
    }

    table.setText(row, colDiameter, diameter);
    table.setText(row, colSlope, slope);
    table.row(row).adjustedByHand = true;
    RowWriter edited(table, row);
    const auto editedResults = pipeResults(p, table, edited, row, *d, *s, *length);
    if (!editedResults) {
        out.stop = edited.failedAt() ? edited.stop() : Stop{StopReason::noPipe, row, colVelocity};
        return out;
    }
    if (markCapacity(table, row, *flow, editedResults->capacity)) {
        out.editedRowOverflows = true;
        return out;
    }

    for (int k = row + 1; k < table.rowCount(); ++k) {
        const auto own = cellValue(k, colOwnArea);
        const auto carried = cellValue(k, colTransferArea);
        const auto concentrationAbove = cellValue(k - 1, colConcentration);
        const auto pipeTimeAbove = cellValue(k - 1, colPipeTime);
        const auto mean = cellValue(k, colMeanRunoff);
        const auto len = cellValue(k, colLength);
        if (!own || !carried || !concentrationAbove || !pipeTimeAbove || !mean || !len) {
            out.stop = {StopReason::notCalculated, k, colAccumulated};
            return out;
        }
        RowWriter w(table, k);
        const double accumulated = w.put(colAccumulated, *own + *carried, Picture::fourPlaces);
        const double concentration =
            w.put(colConcentration, *concentrationAbove + *pipeTimeAbove, Picture::threePlaces);
        const auto t = duration(p, concentration);
        if (w.failedAt() || !t) {
            out.stop = w.failedAt() ? w.stop() : Stop{StopReason::outOfRange, k, colIntensity};
            return out;
        }
        const auto q = intensity(*t);
        if (!q) {
            out.stop = {StopReason::noIntensity, k, colIntensity};
            return out;
        }
        const double intensityShown = w.put(colIntensity, *q, Picture::twoPlaces);
        const double unit = w.put(colUnitFlow, *mean * intensityShown, Picture::twoPlaces);
        const double designFlow = w.put(colDesignFlow, accumulated * unit, Picture::twoPlaces);
        if (w.failedAt()) {
            out.stop = w.stop();
            return out;
        }

        // Without a size that carries the flow the row keeps its pipe; its capacity mark then tells.
        if (const auto choice =
                chooseSewerPipe(designFlow, p.roughness, p.sizes, SmallestPipeRule::belowLimit)) {
            table.setText(k, colDiameter, chosenPipe(p, *choice).diameter);
            table.setText(k, colSlope, fullPrecisionText(choice->slope));
            if (table.row(k).adjustedByHand) out.redesignedHandRows.push_back(k);
            table.row(k).adjustedByHand = false;
        }
        const auto slopeValue = readNumber(table.text(k, colSlope));
        const auto diameterValue = readNumber(table.text(k, colDiameter));
        if (!slopeValue || !diameterValue) {
            out.stop = {StopReason::notCalculated, k, colDiameter};
            return out;
        }
        const double slopeShown = w.put(colSlope, *slopeValue, Picture::oneOrTwo);
        const auto results = pipeResults(p, table, w, k, *diameterValue, slopeShown, *len);
        if (!results) {
            out.stop = w.failedAt() ? w.stop() : Stop{StopReason::noPipe, k, colVelocity};
            return out;
        }
        if (markCapacity(table, k, designFlow, results->capacity)) out.overflowingRows.push_back(k);
    }
    return out;
}

}  // namespace rainwater
