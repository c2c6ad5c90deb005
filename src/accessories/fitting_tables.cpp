/*
 * Looks up the sizes and vertical dimensions of drainage fittings in the constant tables, by
 * material and kind. Three private accessors pick the PVC-U or cast-iron table for each row type,
 * and any material other than PvcU gets the cast-iron one. Two generic helpers scan a table for an
 * exact size text or list its sizes in order. fittingSizes and fittingDimensions send kinds to
 * tables the same way: 1, 2 and 5 to branch rows, 3 and 4 to bends, 6 to reducers. Any other kind
 * gives an empty list or nothing.
 */
#include "accessories/fitting_tables.h"

#include <cmath>
#include <span>

namespace accessories {
namespace {

std::span<const BranchFittingRow> branchFittings(PipeMaterial m) {
    if (m == PipeMaterial::PvcU) return kPvcuBranchFittings;
    return kCastIronBranchFittings;
}
std::span<const BendRow> bends(PipeMaterial m) {
    if (m == PipeMaterial::PvcU) return kPvcuBends;
    return kCastIronBends;
}
std::span<const ReducerRow> reducers(PipeMaterial m) {
    if (m == PipeMaterial::PvcU) return kPvcuReducers;
    return kCastIronReducers;
}

template <class Row>
const Row* findSize(std::span<const Row> rows, std::string_view size) {
    for (const Row& r : rows)
        if (r.size == size) return &r;
    return nullptr;
}

template <class Row>
std::vector<std::string_view> sizesOf(std::span<const Row> rows) {
    std::vector<std::string_view> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back(r.size);
    return out;
}

}  // namespace

double legBendLength(PipeMaterial material, int a, int b) {
    // PVC-U 50X50 with a 37, b 37 gives √2·37 ≈ 52.33, plus 37 ≈ 89.33. Cast iron 50X50 with a
    // 160, b 50 gives 160·√2/2 ≈ 113.14, plus 50 ≈ 163.14.
    const double leg = std::sqrt(2.0) * a;
    return (material == PipeMaterial::PvcU ? leg : leg / 2) + b;
}

std::vector<std::string_view> fittingSizes(PipeMaterial material, int kind) {
    switch (kind) {
        case 1:
        case 2:
        case 5:
            return sizesOf(branchFittings(material));
        case 3:
        case 4:
            return sizesOf(bends(material));
        case 6:
            return sizesOf(reducers(material));
        default:
            return {};
    }
}

std::optional<FittingDimensions> fittingDimensions(PipeMaterial material, int kind, std::string_view size) {
    switch (kind) {
        case 1:
        case 2:
        case 5: {
            const BranchFittingRow* r = findSize(branchFittings(material), size);
            if (!r) return std::nullopt;
            if (kind == 1) return FittingDimensions{double(r->teeL1), double(r->teeL2)};
            if (kind == 2) return FittingDimensions{double(r->crossL1), double(r->crossL2)};
            // A kind 5 inlet has no L2, so it reads 0 as kFittingKindInfo states.
            return FittingDimensions{double(r->inletL1), 0};
        }
        case 3:
        case 4: {
            const BendRow* r = findSize(bends(material), size);
            if (!r) return std::nullopt;
            // A kind 3 bend has no L1; a kind 4 bend has no L2 and takes its L1 from the 45° leg
            // formula.
            if (kind == 3) return FittingDimensions{0, double(r->bendL2)};
            return FittingDimensions{legBendLength(material, r->legA, r->legB), 0};
        }
        case 6: {
            const ReducerRow* r = findSize(reducers(material), size);
            if (!r) return std::nullopt;
            return FittingDimensions{double(r->length), 0};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace accessories
