#pragma once
// Built-in data of the civil defence water calculator: the list items of its inputs, the shelter
// classes with the presets each class gives, and the three reference tables of its menu.

#include <array>
#include <string_view>

namespace fire {

// ---------------------------------------------------------------------------------------------
// List items, in list order.
inline constexpr std::array<std::string_view, 4> kDrinkingQuotas{"3", "4", "5", "6"};  // L per person and day
inline constexpr std::array<std::string_view, 3> kDrinkingStorageDays{"2", "3", "15"};
inline constexpr std::array<std::string_view, 14> kDomesticQuotas{"4",  "9",  "25", "30", "35", "40", "45",
                                                                  "50", "55", "60", "65", "70", "75", "80"};
// Domestic storage time: hours with a reliable internal source, days without.
inline constexpr std::array<std::string_view, 11> kDomesticStorageTimes{"4",  "5",  "6",  "7",  "8", "9",
                                                                        "10", "11", "12", "13", "14"};
inline constexpr std::array<std::string_view, 7> kWashingQuotas{
    "30", "35", "40", "45", "50", "55", "60"};  // L per person and washing
inline constexpr std::array<std::string_view, 11> kDecontaminationShares{"0", "2", "3", "4",  "5", "6",
                                                                         "7", "8", "9", "10", "20"};  // %
inline constexpr std::array<std::string_view, 2> kDecontaminationMethods{"淋浴洗消", "简易洗消"};
inline constexpr std::array<std::string_view, 4> kSimpleDecontaminationVolumes{"0", "0.6", "0.7",
                                                                               "0.8"};            // m³
inline constexpr std::array<std::string_view, 6> kFlushingQuotas{"5", "6", "7", "8", "9", "10"};  // L/m²
inline constexpr std::array<std::string_view, 7> kProtectionTimes{"2", "3", "4", "5", "6", "7", "8"};  // h

static_assert(kDrinkingQuotas.size() == 4 && kDrinkingStorageDays.size() == 3 &&
              kDomesticQuotas.size() == 14 && kDomesticStorageTimes.size() == 11 &&
              kWashingQuotas.size() == 7 && kDecontaminationShares.size() == 11 &&
              kSimpleDecontaminationVolumes.size() == 4 && kFlushingQuotas.size() == 6 &&
              kProtectionTimes.size() == 7);

// Positions the window selects at load: 40 L per washing, 5 L/m² of flushing water.
inline constexpr int kDefaultWashingQuota = 2;
inline constexpr int kDefaultFlushingQuota = 0;

// ---------------------------------------------------------------------------------------------
// Shelter classes and their presets. Quotas and the share are written into the editable lists as
// text; the protection time and the decontamination method and volume are chosen by position.
struct ShelterClass {
    std::string_view name;
    std::string_view drinkingQuota;          // L per person and day
    std::string_view domesticQuota;          // L per person and day
    int protectionTime;                      // position in kProtectionTimes
    int decontaminationMethod;               // position in kDecontaminationMethods
    int simpleDecontaminationVolume;         // position in kSimpleDecontaminationVolumes
    std::string_view decontaminationShare;   // %
    std::string_view domesticHoursInternal;  // domestic storage in hours with a reliable internal source
};

inline constexpr std::array<ShelterClass, 8> kShelterClasses{{
    {"医疗救护工程 医  院 伤病员", "4", "60", 4, 0, 0, "5", "10"},
    {"医疗救护工程 医  院 工作人员", "3", "30", 4, 0, 0, "5", "10"},
    {"医疗救护工程 救护站 伤病员", "4", "30", 4, 0, 0, "5", "10"},
    {"医疗救护工程 救护站 工作人员", "3", "25", 4, 0, 0, "5", "10"},
    {"专业队队员掩蔽部", "5", "9", 4, 0, 0, "20", "4"},
    {"一等人员掩蔽工程", "3", "4", 4, 0, 0, "2", "0"},
    {"二等人员掩蔽工程", "3", "4", 1, 1, 3, "0", "0"},
    {"配套工程", "3", "4", 0, 0, 0, "0", "0"},
}};
static_assert(kShelterClasses.size() == 8);

// The class the window selects at load (二等人员掩蔽工程).
inline constexpr int kDefaultShelterClass = 6;

// Storage times that do not depend on the class.
inline constexpr std::string_view kDrinkingDaysInternal = "2";     // with a reliable internal source
inline constexpr std::string_view kDrinkingDaysExternal = "15";    // without one
inline constexpr std::string_view kDomesticDaysProtected = "3";    // with a protected external source
inline constexpr std::string_view kDomesticDaysUnprotected = "7";  // without one

// ---------------------------------------------------------------------------------------------
// Reference tables of the menu: paragraphs separated by two empty lines, lines within a paragraph
// by one empty line.
struct ReferenceTable {
    std::string_view menuCaption;
    std::string_view title;
    std::array<std::array<std::string_view, 10>, 3> paragraphs;  // unused places stay empty
};

inline constexpr ReferenceTable kDrinkingReference{
    "饮用水标准",
    "饮用水标准参照表",
    {{{"1. 战时生活用水标准（L/人·天）：", "医疗救护工程-中心、急救医院 伤 病 员：饮用水4~5，生活用水60~80",
       "医疗救护工程-中心、急救医院 工作人员：饮用水3~6，生活用水30~40",
       "医疗救护工程-救护站 伤 病 员：饮用水4~5，生活用水30~50",
       "医疗救护工程-救护站 工作人员：饮用水3~6，生活用水25~35", "专业队队员掩蔽部：饮用水5~6，生活用水9",
       "人员掩蔽工程：饮用水3~6，生活用水4", "配套工程：饮用水3~6，生活用水4"},
      {"2. 储水时间：", "医疗救护工程-有可靠内水源：饮用水2~3d，生活用水10~12h",
       "医疗救护工程-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d",
       "医疗救护工程-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d",
       "专业队队员掩蔽部-有可靠内水源：饮用水2~3d，生活用水4~8h",
       "专业队队员掩蔽部-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d",
       "专业队队员掩蔽部-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d",
       "人员掩蔽、配套工程-有可靠内水源：饮用水2~3d，生活用水0h",
       "人员掩蔽、配套工程-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d",
       "人员掩蔽、配套工程-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d"},
      {}}},
};

inline constexpr ReferenceTable kDecontaminationReference{
    "洗消水标准",
    "洗消用水标准参照表",
    {{{"1. 人员洗消用水标准宜按40L/人·次计算；"},
      {"2. 人员洗消方式及洗消百分数", "医疗救护工程：淋浴洗消    5~10%", "专业队队员掩蔽部：淋浴洗消    20%",
       "一等人员掩蔽所、食品站、生产车间、区域供水站：淋浴洗消    2~3%", "二等人员掩蔽所：简易洗消    0%",
       "人员简易洗消总贮水量宜按0.6~0.8m3确定，可贮存在简易洗消间内"},
      {"3. 染毒区墙面、地面冲洗水量宜按5~10L/m2冲洗一次计算，当冲洗水量超过10m3时，可按10m3计算"}}},
};

inline constexpr ReferenceTable kProtectionTimeReference{
    "防护时间标准",
    "隔绝防护时间参照表",
    {{{"1. 医疗救护工程、专业队队员掩蔽部、一等人员掩蔽所、食品站、生产车间、区域供水站：T≥6h",
       "2. 二等人员掩蔽所、电站控制室：T≥3h", "3. 物资库等其他配套工程：T≥2h"},
      {},
      {}}},
};

}  // namespace fire
