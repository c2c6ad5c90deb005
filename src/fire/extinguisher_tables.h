#pragma once
// Built-in data of the fire extinguisher calculator, after the national extinguisher code
// (GBJ50140-2005): the rating of each extinguisher size and the basis of each hazard level.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace fire {

enum class FireClass { A, B };

// Extinguisher sizes in list order with their fire ratings; the carbon-dioxide extinguisher has no
// class A rating (it is not fit for class A fires).
struct ExtinguisherRow {
    std::string_view item;
    std::optional<int> classA;
    int classB;
};
inline constexpr std::array kExtinguishers{
    ExtinguisherRow{"1kg磷酸铵盐干粉灭火器", 1, 21},        ExtinguisherRow{"2kg磷酸铵盐干粉灭火器", 1, 21},
    ExtinguisherRow{"3kg磷酸铵盐干粉灭火器", 2, 34},        ExtinguisherRow{"4kg磷酸铵盐干粉灭火器", 2, 55},
    ExtinguisherRow{"5kg磷酸铵盐干粉灭火器", 3, 89},        ExtinguisherRow{"6kg磷酸铵盐干粉灭火器", 3, 89},
    ExtinguisherRow{"8kg磷酸铵盐干粉灭火器", 4, 144},       ExtinguisherRow{"10kg磷酸铵盐干粉灭火器", 6, 144},
    ExtinguisherRow{"7kg二氧化碳灭火器", std::nullopt, 55},
};
static_assert(kExtinguishers.size() == 9);
inline constexpr int kDefaultExtinguisher = 3;  // 4 kg dry powder

constexpr std::optional<int> ratingFor(const ExtinguisherRow& row, FireClass fireClass) {
    return fireClass == FireClass::A ? row.classA : std::optional<int>(row.classB);
}

// First row whose item text is exactly the given text.
constexpr const ExtinguisherRow* findExtinguisher(std::span<const ExtinguisherRow> rows,
                                                  std::string_view item) {
    for (const ExtinguisherRow& row : rows)
        if (row.item == item) return &row;
    return nullptr;
}

// Per fire class and hazard level: the minimum rating of one extinguisher, the protected area per
// rating unit U in m² and the maximum protection distance in m.
struct HazardLevelRow {
    FireClass fireClass;
    std::string_view level;
    int minimumRating;
    double areaPerUnit;
    double maximumDistance;
};
inline constexpr std::array kHazardLevels{
    HazardLevelRow{FireClass::A, "严重危险级", 3, 50, 15},
    HazardLevelRow{FireClass::A, "中危险级", 2, 75, 20},
    HazardLevelRow{FireClass::A, "轻危险级", 1, 100, 25},
    HazardLevelRow{FireClass::B, "严重危险级", 89, 0.5, 9},
    HazardLevelRow{FireClass::B, "中危险级", 55, 1, 12},
    HazardLevelRow{FireClass::B, "轻危险级", 21, 1.5, 15},
};
static_assert(kHazardLevels.size() == 6);

constexpr const HazardLevelRow* findHazardLevel(FireClass fireClass, std::string_view level) {
    for (const HazardLevelRow& row : kHazardLevels)
        if (row.fireClass == fireClass && row.level == level) return &row;
    return nullptr;
}

}  // namespace fire
