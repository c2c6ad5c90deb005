/*
 * Builds the edition's pipe material list from the shared material table, matching by name and
 * keeping kSelection's order. A material's sizes are trimmed where a count is given. pipeMaterials
 * keeps the result in a function-local static, so select runs on the first call and every later
 * call returns the same rows.
 */
#include "edition2/pipe_materials.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace edition2 {
namespace {

// A material of the one table, and how many of its sizes Kelvora V2 offers (all when 0).
struct Selection {
    std::string_view name;
    std::size_t sizes;
};

constexpr Selection kSelection[] = {
    {"钢衬塑复合管", 0}, {"PP-R冷水管PN1.25MPa", 6}, {"PP-R热水管PN2.5MPa", 0},
    {"不锈钢管", 0},     {"衬树脂铸铁管", 0},        {"普通钢管", 0},
    {"普通铸铁管", 0},   {"建筑给水铜管", 0},        {"氯化聚氯乙烯给水管", 0},
};
constexpr std::size_t kMaterials = std::size(kSelection);
static_assert(kMaterials == 9);

std::array<app::PipeMaterial, kMaterials> select() {
    std::array<app::PipeMaterial, kMaterials> rows{};
    for (std::size_t i = 0; i < kMaterials; ++i) {
        const app::PipeMaterial* found = nullptr;
        for (const app::PipeMaterial& m : app::kPipeMaterials)
            if (m.name == kSelection[i].name) found = &m;
        // A name with no match throws on the first call of pipeMaterials.
        if (!found) throw std::logic_error("a Kelvora V2 material is missing from the material table");
        rows[i] = *found;
        // A count of 6 keeps the first six sizes of the PN1.25MPa PP-R pipe; a count of 0 leaves
        // every size.
        if (kSelection[i].sizes != 0) rows[i].sizes = found->sizes.first(kSelection[i].sizes);
    }
    return rows;
}

}  // namespace

std::span<const app::PipeMaterial> pipeMaterials() {
    static const std::array<app::PipeMaterial, kMaterials> rows = select();
    return rows;
}

}  // namespace edition2
