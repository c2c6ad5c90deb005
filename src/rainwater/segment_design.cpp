#include "rainwater/segment_design.h"

#include "rainwater/shown_number.h"
#include "rainwater/single_catchment.h"

namespace rainwater {
namespace {

constexpr double kSecondsPerMinute = 60.0;
// A velocity shown below this is too slow to keep the sewer clean: the cell is marked red.
constexpr double kMinimumVelocity = 0.75;  // m/s

// Writes the shown text into the cell.
void write(ResultTable& table, int row, Column c, const Shown& s) {
    table.setText(row, c, s.text);
}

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

// A segment cell as a number: empty and non-numeric or negative texts stop the design at that cell.
std::optional<double> segmentValue(const std::string& text, int row, Column c, Stop& stop) {
    if (text.empty()) {
        stop = {StopReason::emptyCell, row, c};
        return std::nullopt;
    }
    const auto v = readNumber(text);
    if (!v || *v < 0) {
        stop = {StopReason::notANumber, row, c};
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
// the velocity shows 0 and no flow time can be computed.
std::optional<PipeResults> pipeResults(const DesignParameters& p, ResultTable& table, int row,
                                       double diameter, double slope, double length) {
    Shown v = shown(fullPipeVelocity(diameter, slope, p.roughness), Picture::twoPlaces);
    write(table, row, colVelocity, v);
    markVelocity(table, row, v.value);
    Shown capacity = shown(fullPipeCapacity(diameter, slope, p.roughness), Picture::threePlaces);
    write(table, row, colCapacity, capacity);
    if (v.value <= 0) return std::nullopt;
    Shown time = shown(length / (v.value * kSecondsPerMinute), Picture::threePlaces);
    write(table, row, colPipeTime, time);
    return PipeResults{capacity.value, time.value};
}

}  // namespace

int segmentCount(std::span<const SegmentRow> grid) {
    int n = 0;
    while (n < static_cast<int>(grid.size()) && !grid[static_cast<std::size_t>(n)].area.empty()) ++n;
    return n;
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
        Shown l = shown(*length, Picture::twoPlaces);
        write(table, i, colLength, l);
        Shown f = shown(*area / kSquareMetresPerHectare, Picture::fourPlaces);
        write(table, i, colOwnArea, f);
        Shown carried = shown(transfer, Picture::fourPlaces);
        write(table, i, colTransferArea, carried);
        Shown accumulated = shown(carried.value + f.value, Picture::fourPlaces);
        write(table, i, colAccumulated, accumulated);
        transfer = accumulated.value;
        Shown concentration = shown(flowTimeSum, Picture::threePlaces);
        write(table, i, colConcentration, concentration);

        // Duration t = t1 + m·Σt2, passed on as its full-precision text.
        const auto q = intensity(fullPrecisionValue(p.initialTime + p.reduction * flowTimeSum));
        if (!q) return {StopReason::noIntensity, i, colIntensity};
        Shown intensityShown = shown(*q, Picture::twoPlaces);
        write(table, i, colIntensity, intensityShown);
        Shown psi = shown(*runoff, Picture::threePlaces);
        write(table, i, colRunoff, psi);

        // Mean Ψ weighted by area over this segment and all above it.
        weighted += psi.value * f.value;
        if (accumulated.value == 0) return {StopReason::zeroArea, i, colAccumulated};
        Shown mean = shown(weighted / accumulated.value, Picture::threePlaces);
        write(table, i, colMeanRunoff, mean);
        Shown unit = shown(intensityShown.value * mean.value, Picture::twoPlaces);
        write(table, i, colUnitFlow, unit);
        Shown flow = shown(accumulated.value * unit.value, Picture::twoPlaces);
        write(table, i, colDesignFlow, flow);

        const auto choice = chooseSewerPipe(flow.value, p.roughness, p.sizes, SmallestPipeRule::upToLimit);
        if (!choice) return {StopReason::noPipe, i, colDiameter};
        ChosenPipe pipe = chosenPipe(p, *choice);
        table.setText(i, colDiameter, pipe.diameter);
        Shown slope = shown(choice->slope, Picture::oneOrTwo);
        write(table, i, colSlope, slope);

        const auto results = pipeResults(p, table, i, pipe.diameterMm, slope.value, l.value);
        if (!results) return {StopReason::noPipe, i, colVelocity};
        flowTimeSum = fullPrecisionValue(flowTimeSum + results->pipeTime);
        totalLength = fullPrecisionValue(*length + totalLength);
    }

    for (int i = 0; i < table.rowCount(); ++i)
        for (Column c : {colDiameter, colSlope, colCapacity}) table.setEnabled(i, c, false);
    table.totalArea = std::string(table.text(table.rowCount() - 1, colAccumulated));
    table.totalLength = fullPrecisionText(totalLength);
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
    const auto edited = pipeResults(p, table, row, *d, *s, *length);
    if (!edited) {
        out.stop = {StopReason::noPipe, row, colVelocity};
        return out;
    }
    if (markCapacity(table, row, *flow, edited->capacity)) {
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
        Shown accumulated = shown(*own + *carried, Picture::fourPlaces);
        write(table, k, colAccumulated, accumulated);
        Shown concentration = shown(*concentrationAbove + *pipeTimeAbove, Picture::threePlaces);
        write(table, k, colConcentration, concentration);
        const auto q = intensity(fullPrecisionValue(p.initialTime + p.reduction * concentration.value));
        if (!q) {
            out.stop = {StopReason::noIntensity, k, colIntensity};
            return out;
        }
        Shown intensityShown = shown(*q, Picture::twoPlaces);
        write(table, k, colIntensity, intensityShown);
        Shown unit = shown(*mean * intensityShown.value, Picture::twoPlaces);
        write(table, k, colUnitFlow, unit);
        Shown designFlow = shown(accumulated.value * unit.value, Picture::twoPlaces);
        write(table, k, colDesignFlow, designFlow);

        // Without a size that carries the flow the row keeps its pipe; its capacity mark then tells.
        if (const auto choice =
                chooseSewerPipe(designFlow.value, p.roughness, p.sizes, SmallestPipeRule::belowLimit)) {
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
        Shown slopeShown = shown(*slopeValue, Picture::oneOrTwo);
        write(table, k, colSlope, slopeShown);
        const auto results = pipeResults(p, table, k, *diameterValue, slopeShown.value, *len);
        if (!results) {
            out.stop = {StopReason::noPipe, k, colVelocity};
            return out;
        }
        if (markCapacity(table, k, designFlow.value, results->capacity)) out.overflowingRows.push_back(k);
    }
    return out;
}

}  // namespace rainwater
