/*
 * Answers the drainage windows' look-ups from the fixed tables. Each search scans a table in order
 * and returns its first matching row, so the tables' order decides the result. Texts come back in
 * the Edition2 spelling when a row has one. "Nothing" means no row matched.
 */
#include "drainage/pipe_defaults.h"

namespace drainage {

namespace {
template <typename Row>
std::string_view slopeText(const Row& row, NumberTexts texts) {
    // An empty Edition2 slope means both programs write that slope the same way.
    return texts == NumberTexts::Edition2 && !row.edition2Slope.empty() ? row.edition2Slope : row.slope;
}

template <typename Rows>
std::optional<std::string_view> slopeOfSize(const Rows& rows, std::string_view size, NumberTexts texts) {
    for (const SizeSlopeRow& row : rows)
        if (row.size == size) return slopeText(row, texts);
    return std::nullopt;
}

// The ratio is converted to its Edition2 spelling through kFillingRatios. A ratio with no row
// there is returned unchanged.
std::string_view ratioText(std::string_view ratio, NumberTexts texts) {
    if (texts == NumberTexts::Edition2)
        for (const FillingRatioRow& row : kFillingRatios)
            if (row.text == ratio) return row.edition2Text;
    return ratio;
}

// The bands are taken as ascending by upper bound: the first bound above D, or equal to it when
// that bound is inclusive, wins. A D above every bound yields nothing.
std::optional<std::string_view> ratioOfBand(std::span<const FillingRatioBandRow> bands, double diameterM) {
    for (const FillingRatioBandRow& band : bands) {
        if (diameterM < band.upperM || (band.upperInclusive && diameterM == band.upperM)) return band.ratio;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string_view> pickDefaultSlope(PipeMaterial material, bool fullFlow, std::string_view size,
                                                 NumberTexts texts) {
    // In full flow, a size missing from the table gets kFullFlowOtherSizesSlope for every
    // material, unchanged by the texts choice. Partial flow has tables only for cast iron and
    // PVC-U.
    if (fullFlow) {
        if (auto slope = slopeOfSize(kFullFlowDefaultSlopes, size, texts)) return slope;
        return kFullFlowOtherSizesSlope;
    }
    switch (material) {
        case PipeMaterial::CastIron:
            return slopeOfSize(kCastIronDefaultSlopes, size, texts);
        case PipeMaterial::PvcU:
            return slopeOfSize(kPvcuDefaultSlopes, size, texts);
        default:
            return std::nullopt;
    }
}

// The bands are taken as descending by minimum: the first minimum that D reaches wins.
std::optional<std::string_view> bandSlope(double diameterM, NumberTexts texts) {
    for (const DiameterBandSlopeRow& band : kDiameterBandSlopes)
        if (diameterM >= band.minDiameterM) return slopeText(band, texts);
    return std::nullopt;
}

std::optional<std::string_view> defaultFillingRatio(PipeMaterial material, double diameterM,
                                                    NumberTexts texts,
                                                    std::span<const FillingRatioBandRow> concreteHdpeBands) {
    const auto ratio = material == PipeMaterial::Concrete || material == PipeMaterial::Hdpe
                           ? ratioOfBand(concreteHdpeBands, diameterM)
                           : ratioOfBand(kCastIronPvcuFillingBands, diameterM);
    if (!ratio) return std::nullopt;
    return ratioText(*ratio, texts);
}

// A D at or beyond every upper bound takes the last band's limit.
double fillingRatioLimit(double diameterM) {
    for (const FillingLimitRow& band : kFillingLimits)
        if (diameterM < band.upperM) return band.maxRatio;
    return kFillingLimits.back().maxRatio;
}

std::string_view fillingRatioText(const FillingRatioRow& row, NumberTexts texts) {
    return texts == NumberTexts::Edition2 ? row.edition2Text : row.text;
}

// The match is exact on the chosen edition's spelling, so "0.7" finds a row only with Edition2.
std::optional<double> sectionAngle(std::string_view fillingRatio, NumberTexts texts) {
    for (const FillingRatioRow& row : kFillingRatios)
        if (fillingRatioText(row, texts) == fillingRatio) return row.sectionAngleDeg;
    return std::nullopt;
}

}  // namespace drainage
