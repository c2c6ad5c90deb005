#pragma once
// Design densities of the sprinkler water calculator by hazard level, in list order; the last item
// lets the user type the density.

#include <array>
#include <optional>
#include <string_view>

namespace fire {

struct SprinklerDensityRow {
    std::string_view level;
    std::optional<double> density;  // L/(min·m²); none for the item typed by hand
};
inline constexpr std::array kSprinklerDensities{
    SprinklerDensityRow{"轻危险级", 4},        SprinklerDensityRow{"中危险级I级", 6},
    SprinklerDensityRow{"中危险级II级", 8},    SprinklerDensityRow{"严重危险级I级", 12},
    SprinklerDensityRow{"严重危险级II级", 16}, SprinklerDensityRow{"手工填写", std::nullopt},
};
static_assert(kSprinklerDensities.size() == 6);

}  // namespace fire
