#include "drainage/pipe_defaults.h"

namespace drainage {

namespace {
template <typename Rows>
std::optional<std::string_view> slopeOfSize(const Rows& rows, std::string_view size) {
    for (const SizeSlopeRow& row : rows)
        if (row.size == size) return row.slope;
    return std::nullopt;
}

template <typename Bands>
std::optional<std::string_view> ratioOfBand(const Bands& bands, double diameterM) {
    for (const FillingRatioBandRow& band : bands) {
        if (diameterM < band.upperM || (band.upperInclusive && diameterM == band.upperM)) return band.ratio;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string_view> pickDefaultSlope(PipeMaterial material, bool fullFlow,
                                                 std::string_view size) {
    if (fullFlow) {
        if (auto slope = slopeOfSize(kFullFlowDefaultSlopes, size)) return slope;
        return kFullFlowOtherSizesSlope;
    }
    switch (material) {
        case PipeMaterial::CastIron:
            return slopeOfSize(kCastIronDefaultSlopes, size);
        case PipeMaterial::PvcU:
            return slopeOfSize(kPvcuDefaultSlopes, size);
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> bandSlope(double diameterM) {
    for (const DiameterBandSlopeRow& band : kDiameterBandSlopes)
        if (diameterM >= band.minDiameterM) return band.slope;
    return std::nullopt;
}

std::optional<std::string_view> defaultFillingRatio(PipeMaterial material, double diameterM) {
    if (material == PipeMaterial::Concrete || material == PipeMaterial::Hdpe)
        return ratioOfBand(kConcreteHdpeFillingBands, diameterM);
    return ratioOfBand(kCastIronPvcuFillingBands, diameterM);
}

double fillingRatioLimit(double diameterM) {
    for (const FillingLimitRow& band : kFillingLimits)
        if (diameterM < band.upperM) return band.maxRatio;
    return kFillingLimits.back().maxRatio;
}

std::optional<double> sectionAngle(std::string_view fillingRatio) {
    for (const FillingRatioRow& row : kFillingRatios)
        if (row.text == fillingRatio) return row.sectionAngleDeg;
    return std::nullopt;
}

}  // namespace drainage
