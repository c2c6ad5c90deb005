// The fitting size tables: list contents per material and kind, and the dimensions of a size.

#include "accessories/fitting_tables.h"

#include <gtest/gtest.h>

#include <QString>

#include "platform/numtext.h"

namespace accessories {
namespace {

TEST(FittingTables, SizeListsPerMaterialAndKind) {
    // Expected list lengths for kinds 1 to 6, indexed by kind - 1, one array per material.
    const std::size_t pvcu[] = {8, 8, 6, 6, 8, 15};
    const std::size_t castIron[] = {16, 16, 6, 6, 16, 9};
    for (int kind = 1; kind <= kFittingKinds; ++kind) {
        EXPECT_EQ(fittingSizes(PipeMaterial::PvcU, kind).size(), pvcu[kind - 1]) << kind;
        EXPECT_EQ(fittingSizes(PipeMaterial::CastIron, kind).size(), castIron[kind - 1]) << kind;
    }
    // Kinds that share a table return equal lists: PVC-U kinds 1 and 5, and cast-iron kinds 3 and
    // 4.
    EXPECT_EQ(fittingSizes(PipeMaterial::PvcU, 1), fittingSizes(PipeMaterial::PvcU, 5));
    EXPECT_EQ(fittingSizes(PipeMaterial::CastIron, 3), fittingSizes(PipeMaterial::CastIron, 4));
    EXPECT_EQ(fittingSizes(PipeMaterial::PvcU, 6).front(), "75X50");
    EXPECT_EQ(fittingSizes(PipeMaterial::CastIron, 6).back(), "300X200");
    // A kind past kFittingKinds yields an empty list rather than an error.
    EXPECT_TRUE(fittingSizes(PipeMaterial::PvcU, 7).empty());
}

// The bend through a 45° leg: its L1 as the window shows it, at full precision.
TEST(FittingTables, LegBendLengthsAtFullPrecision) {
    // Six PVC-U rows, then six cast-iron rows, each in the order of that material's kind-4 size
    // list, which row % 6 indexes.
    const std::pair<PipeMaterial, const char*> shown[] = {
        {PipeMaterial::PvcU, "89.3259018078045"},     {PipeMaterial::PvcU, "137.610173055266"},
        {PipeMaterial::PvcU, "152.852813742386"},     {PipeMaterial::PvcU, "176.237590053236"},
        {PipeMaterial::PvcU, "193.137084989848"},     {PipeMaterial::PvcU, "226.936074863071"},
        {PipeMaterial::CastIron, "163.137084989848"}, {PipeMaterial::CastIron, "180.450793488832"},
        {PipeMaterial::CastIron, "194.350288425444"}, {PipeMaterial::CastIron, "199.471608769004"},
        {PipeMaterial::CastIron, "227.634559672906"}, {PipeMaterial::CastIron, "274.454364826301"},
    };
    std::size_t row = 0;
    for (const auto& [material, text] : shown) {
        const auto sizes = fittingSizes(material, 4);
        const std::string_view size = sizes.at(row % 6);
        const auto dims = fittingDimensions(material, 4, size);
        ASSERT_TRUE(dims) << size;
        // The length is compared as the text fullPrecision produces, so every shown digit of the
        // computed length must match, not just a rounded value. l2 is zero because this bend
        // carries only an L1.
        EXPECT_EQ(num::fullPrecision(dims->l1), QString::fromLatin1(text)) << size;
        EXPECT_EQ(dims->l2, 0);
        ++row;
    }
}

TEST(FittingTables, DimensionsOfASize) {
    struct Case {
        PipeMaterial material;
        int kind;
        const char* size;
        std::optional<std::pair<double, double>> dims;
    };
    // nullopt marks a size absent for that material and kind. 100X50 is a cast-iron reducer but
    // not a PVC-U one, a lowercase x or the list's prompt text finds nothing, and 90X90 is not a
    // cast-iron kind-4 size.
    const Case cases[] = {
        {PipeMaterial::PvcU, 1, "110X50", {{77, 78}}},
        {PipeMaterial::PvcU, 2, "110X50", {{77, 78}}},
        {PipeMaterial::PvcU, 5, "110X50", {{90, 0}}},
        {PipeMaterial::PvcU, 3, "110X110", {{0, 118}}},
        {PipeMaterial::PvcU, 6, "75X50", {{40, 0}}},
        {PipeMaterial::PvcU, 6, "100X50", std::nullopt},
        {PipeMaterial::CastIron, 6, "100X50", {{200, 0}}},
        {PipeMaterial::CastIron, 6, "110X50", std::nullopt},
        {PipeMaterial::CastIron, 1, "50X50", {{63, 167}}},
        {PipeMaterial::CastIron, 2, "50X50", {{65, 150}}},
        {PipeMaterial::CastIron, 5, "125X50", {{115, 0}}},
        {PipeMaterial::CastIron, 5, "125X75", {{110, 0}}},
        {PipeMaterial::CastIron, 4, "90X90", std::nullopt},
        {PipeMaterial::PvcU, 1, "110x50", std::nullopt},  // keys are case-sensitive
        {PipeMaterial::PvcU, 1, "请选择管件规格", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const auto dims = fittingDimensions(c.material, c.kind, c.size);
        // ASSERT makes the dereferences below run only when presence matches; exact equality suits
        // the whole-number table values.
        ASSERT_EQ(dims.has_value(), c.dims.has_value());
        if (!dims) continue;
        EXPECT_EQ(dims->l1, c.dims->first);
        EXPECT_EQ(dims->l2, c.dims->second);
    }
}

}  // namespace
}  // namespace accessories
