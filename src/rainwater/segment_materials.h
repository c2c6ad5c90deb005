#pragma once
// Pipe materials of the pipe-by-pipe rainwater design, in list order: the material name, its drainage
// pipe size list and its Manning roughness. Sizes and roughness are the drainage pipe data (full flow);
// the segment calculator, the edit dialog and the design all take them from here.

#include <array>
#include <span>
#include <string_view>

#include "drainage/drainage_tables.h"

namespace rainwater {

struct SegmentMaterial {
    std::string_view name;
    drainage::PipeMaterial pipe;
    std::span<const std::string_view> sizes;  // nominal diameters in mm, ascending
};

inline constexpr std::array<SegmentMaterial, 2> kSegmentMaterials{{
    {"钢筋混凝土管", drainage::PipeMaterial::Concrete, drainage::kConcreteFullFlowSizes},
    {"HDPE双壁波纹管", drainage::PipeMaterial::Hdpe, drainage::kHdpeSizes},
}};
static_assert(drainage::kConcreteFullFlowSizes.size() == 33 && drainage::kHdpeSizes.size() == 18);
static_assert(drainage::kConcreteFullFlowSizes.back() == "3000" && drainage::kHdpeSizes.back() == "3000");

// Manning n of a material, full pipe.
constexpr double roughnessOf(const SegmentMaterial& m) {
    return drainage::roughnessOf(m.pipe).fullFlow;
}

// The edit dialog's slopes: "1.0" to "5.0" in steps of 0.1 ‰, a stretch of the full-flow slope list.
inline constexpr std::size_t kEditSlopeFirst = 4;
inline constexpr std::size_t kEditSlopeCount = 41;
inline constexpr std::span<const std::string_view> kEditSlopes{
    drainage::kFullFlowSlopes.data() + kEditSlopeFirst, kEditSlopeCount};
static_assert(drainage::kFullFlowSlopes[kEditSlopeFirst] == "1.0");
static_assert(drainage::kFullFlowSlopes[kEditSlopeFirst + kEditSlopeCount - 1] == "5.0");

}  // namespace rainwater
