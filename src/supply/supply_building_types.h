#pragma once
// Building types of the indoor supply pipe calculator with their building coefficient α
// (shown as text) and the method by which the design flow is found.

#include <array>
#include <cstddef>

namespace supply {

enum class FlowMethod { SquareRoot, Percentage, Residential };

struct SupplyBuildingType {
    const char* name;
    const char* alpha;  // empty for the percentage and residential types
    FlowMethod method;
};

inline constexpr std::array<SupplyBuildingType, 13> kSupplyBuildingTypes{{
    {"幼儿园、托儿所、养老院", "1.2", FlowMethod::SquareRoot},
    {"门诊部、诊疗院", "1.4", FlowMethod::SquareRoot},
    {"办公楼、商场", "1.5", FlowMethod::SquareRoot},
    {"学校", "1.8", FlowMethod::SquareRoot},
    {"医院、疗养院、休养所", "2.0", FlowMethod::SquareRoot},
    {"集体宿舍、旅馆、招待所、宾馆", "2.5", FlowMethod::SquareRoot},
    {"客运站、会展中心、公共厕所", "3.0", FlowMethod::SquareRoot},
    {"工业企业生活间", "", FlowMethod::Percentage},
    {"公共浴室", "", FlowMethod::Percentage},
    {"剧院化妆间", "", FlowMethod::Percentage},
    {"体育场馆运动员休息室", "", FlowMethod::Percentage},
    {"职工食堂、营业餐馆厨房设备间", "", FlowMethod::Percentage},
    {"住宅建筑", "", FlowMethod::Residential},
}};
static_assert(kSupplyBuildingTypes.size() == 13);

inline constexpr int kResidentialBuildingType = 12;

// The α display list holds 25 entries: the seven α texts, then empty entries.
inline constexpr std::size_t kAlphaListLength = 25;

}  // namespace supply
