#pragma once
// Ground types of a catchment with the runoff coefficient each one gives, in list order. Both
// rainwater calculators fill their ground type lists from this one table.

#include <array>
#include <string_view>

namespace rainwater {

struct GroundType {
    std::string_view name;
    std::string_view runoff;  // runoff coefficient Ψ, as written into the coefficient box
};

inline constexpr std::array<GroundType, 7> kGroundTypes{{
    {"屋面", "0.9"},
    {"混凝土和沥青路面", "0.9"},
    {"块石路面", "0.6"},
    {"级配碎石路面", "0.45"},
    {"干砖及碎石路面", "0.4"},
    {"非铺砌地面", "0.3"},
    {"公园绿地", "0.15"},
}};

// The ground type with exactly this name (first match), or nullptr.
constexpr const GroundType* findGroundType(std::string_view name) {
    for (const GroundType& g : kGroundTypes)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace rainwater
