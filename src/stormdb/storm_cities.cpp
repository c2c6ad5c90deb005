/*
 * Holds the fixed province list and city list as constexpr arrays and hands them out as read-only
 * spans. Each city row names its province by array position, so the two arrays must stay in step.
 * Static_asserts check at compile time that no province text is empty, that city rows form one
 * contiguous, gap-free run per province from 0 to 28, and that exactly 46 rows carry the i label.
 * citiesOf depends on that grouping to cut out a province's slice. citiesOf and findCity both scan
 * linearly, and nothing here is mutable, so calls need no particular order.
 */
#include "stormdb/storm_cities.h"

#include <array>

namespace stormdb {

namespace {

// The array index is the province number that CityRow::province holds. Index 4 is 河  北, so the
// city rows with province 4 (石家庄 through 衡水) belong to it. The four municipalities at 0 to 3 each
// have a single city row with the same text.
constexpr std::array<ProvinceRow, kProvinceCount> kProvinces{{
    {"天津市"}, {"北京市"}, {"上海市"}, {"重庆市"}, {"河  北"}, {"山  西"}, {"内蒙古"}, {"黑龙江"},
    {"吉  林"}, {"辽  宁"}, {"山  东"}, {"江  苏"}, {"安  徽"}, {"浙  江"}, {"江  西"}, {"福  建"},
    {"河  南"}, {"湖  北"}, {"湖  南"}, {"广  东"}, {"广  西"}, {"陕  西"}, {"宁  夏"}, {"甘  肃"},
    {"青  海"}, {"新  疆"}, {"四  川"}, {"贵  州"}, {"云  南"},
}};

// clang-format off
constexpr std::array<CityRow, kCityCount> kCities{{
    {0, "天津市", FormulaLabel::q},
    {1, "北京市", FormulaLabel::q},
    {2, "上海市", FormulaLabel::i},
    {3, "重庆市", FormulaLabel::q},
    {4, "石家庄", FormulaLabel::q},
    {4, "承德", FormulaLabel::q},
    {4, "秦皇岛", FormulaLabel::i},
    {4, "唐山", FormulaLabel::q},
    {4, "廊坊", FormulaLabel::i},
    {4, "沧州", FormulaLabel::i},
    {4, "保定", FormulaLabel::i},
    {4, "邢台", FormulaLabel::i},
    {4, "邯郸", FormulaLabel::i},
    {4, "衡水", FormulaLabel::q},
    {5, "太原", FormulaLabel::q},
    {5, "大同", FormulaLabel::q},
    {5, "朔县", FormulaLabel::q},
    {5, "原平", FormulaLabel::q},
    {5, "阳泉", FormulaLabel::q},
    {5, "榆次", FormulaLabel::q},
    {5, "离石", FormulaLabel::q},
    {5, "长治", FormulaLabel::q},
    {5, "临汾", FormulaLabel::q},
    {5, "侯马", FormulaLabel::q},
    {5, "运城", FormulaLabel::q},
    {6, "包头", FormulaLabel::i},
    {6, "集宁", FormulaLabel::q},
    {6, "赤峰", FormulaLabel::q},
    {6, "海拉尔", FormulaLabel::q},
    {7, "哈尔滨", FormulaLabel::q},
    {7, "漠河", FormulaLabel::q},
    {7, "呼玛", FormulaLabel::q},
    {7, "黑河", FormulaLabel::q},
    {7, "嫩江", FormulaLabel::q},
    {7, "北安", FormulaLabel::q},
    {7, "齐齐哈尔", FormulaLabel::q},
    {7, "大庆", FormulaLabel::q},
    {7, "佳木斯", FormulaLabel::q},
    {7, "同江", FormulaLabel::q},
    {7, "抚远", FormulaLabel::q},
    {7, "虎林", FormulaLabel::q},
    {7, "鸡西", FormulaLabel::q},
    {7, "牡丹江", FormulaLabel::q},
    {8, "长春", FormulaLabel::q},
    {8, "白城", FormulaLabel::q},
    {8, "前郭尔罗斯蒙古族自治区", FormulaLabel::q},
    {8, "四平", FormulaLabel::q},
    {8, "吉林", FormulaLabel::q},
    {8, "海龙", FormulaLabel::i},
    {8, "通化", FormulaLabel::q},
    {8, "浑江", FormulaLabel::q},
    {8, "延吉", FormulaLabel::q},
    {9, "沈阳", FormulaLabel::q},
    {9, "本溪", FormulaLabel::q},
    {9, "丹东", FormulaLabel::q},
    {9, "大连", FormulaLabel::q},
    {9, "营口", FormulaLabel::q},
    {9, "鞍山", FormulaLabel::q},
    {9, "辽阳", FormulaLabel::q},
    {9, "黑山", FormulaLabel::q},
    {9, "锦州", FormulaLabel::q},
    {9, "锦西", FormulaLabel::q},
    {9, "绥中", FormulaLabel::q},
    {10, "济南", FormulaLabel::q},
    {10, "德州", FormulaLabel::q},
    {10, "淄博", FormulaLabel::q},
    {10, "潍坊", FormulaLabel::q},
    {10, "掖县", FormulaLabel::i},
    {10, "龙口", FormulaLabel::i},
    {10, "长岛", FormulaLabel::i},
    {10, "烟台", FormulaLabel::i},
    {10, "莱阳", FormulaLabel::i},
    {10, "海阳", FormulaLabel::q},
    {10, "青岛", FormulaLabel::q},
    {10, "莱芜", FormulaLabel::q},
    {10, "枣庄", FormulaLabel::q},
    {11, "南京", FormulaLabel::q},
    {11, "徐州", FormulaLabel::q},
    {11, "连云港", FormulaLabel::q},
    {11, "淮阴", FormulaLabel::q},
    {11, "盐城", FormulaLabel::q},
    {11, "扬州", FormulaLabel::q},
    {11, "南通", FormulaLabel::q},
    {11, "镇江", FormulaLabel::q},
    {11, "常州", FormulaLabel::q},
    {11, "无锡", FormulaLabel::q},
    {11, "苏州", FormulaLabel::q},
    {12, "合肥", FormulaLabel::q},
    {12, "蚌埠", FormulaLabel::q},
    {12, "淮南", FormulaLabel::i},
    {12, "芜湖", FormulaLabel::q},
    {12, "安庆", FormulaLabel::q},
    {13, "杭州", FormulaLabel::q},
    {13, "诸暨", FormulaLabel::i},
    {13, "宁波", FormulaLabel::q},
    {13, "温州", FormulaLabel::q},
    {13, "台州", FormulaLabel::q},
    {13, "衢州", FormulaLabel::q},
    {13, "余姚", FormulaLabel::i},
    {13, "镇海", FormulaLabel::i},
    {13, "溪口", FormulaLabel::i},
    {13, "绍兴", FormulaLabel::i},
    {13, "湖州", FormulaLabel::i},
    {13, "嘉兴", FormulaLabel::i},
    {13, "舟山", FormulaLabel::i},
    {13, "丽水", FormulaLabel::i},
    {13, "金华", FormulaLabel::i},
    {14, "南昌", FormulaLabel::q},
    {14, "庐山", FormulaLabel::q},
    {14, "修水", FormulaLabel::q},
    {14, "波阳", FormulaLabel::q},
    {14, "宜春", FormulaLabel::q},
    {14, "贵溪", FormulaLabel::q},
    {14, "吉安", FormulaLabel::q},
    {14, "赣州", FormulaLabel::q},
    {15, "福州", FormulaLabel::q},
    {15, "厦门", FormulaLabel::q},
    {15, "闽侯", FormulaLabel::q},
    {15, "泉州", FormulaLabel::q},
    {15, "漳州", FormulaLabel::q},
    {15, "晋江", FormulaLabel::q},
    {15, "莆田", FormulaLabel::q},
    {16, "郑州", FormulaLabel::q},
    {16, "安阳", FormulaLabel::q},
    {16, "新乡", FormulaLabel::q},
    {16, "济源", FormulaLabel::i},
    {16, "洛阳", FormulaLabel::q},
    {16, "开封", FormulaLabel::q},
    {16, "商丘", FormulaLabel::i},
    {16, "许昌", FormulaLabel::q},
    {16, "南阳", FormulaLabel::i},
    {16, "信阳", FormulaLabel::q},
    {17, "汉口", FormulaLabel::q},
    {17, "老河口", FormulaLabel::q},
    {17, "随州", FormulaLabel::q},
    {17, "恩施", FormulaLabel::q},
    {17, "荆州", FormulaLabel::i},
    {17, "沙市", FormulaLabel::q},
    {17, "武汉", FormulaLabel::q},
    {17, "黄石", FormulaLabel::q},
    {18, "长沙", FormulaLabel::q},
    {18, "常德", FormulaLabel::i},
    {18, "益阳", FormulaLabel::q},
    {18, "株洲", FormulaLabel::q},
    {18, "衡阳", FormulaLabel::q},
    {19, "广州", FormulaLabel::q},
    {19, "韶关", FormulaLabel::q},
    {19, "汕头", FormulaLabel::q},
    {19, "深圳", FormulaLabel::q},
    {19, "佛山", FormulaLabel::q},
    {19, "海口", FormulaLabel::q},
    {20, "南宁", FormulaLabel::q},
    {20, "河池", FormulaLabel::q},
    {20, "融水", FormulaLabel::q},
    {20, "桂林", FormulaLabel::q},
    {20, "柳州", FormulaLabel::q},
    {20, "百色", FormulaLabel::q},
    {20, "宁明", FormulaLabel::q},
    {20, "东兴", FormulaLabel::i},
    {20, "钦州", FormulaLabel::q},
    {20, "北海", FormulaLabel::q},
    {20, "玉林", FormulaLabel::q},
    {20, "梧州", FormulaLabel::q},
    {21, "西安", FormulaLabel::i},
    {21, "榆林", FormulaLabel::i},
    {21, "子长", FormulaLabel::i},
    {21, "延安", FormulaLabel::i},
    {21, "宜川", FormulaLabel::i},
    {21, "彬县", FormulaLabel::i},
    {21, "铜川", FormulaLabel::i},
    {21, "宝鸡", FormulaLabel::i},
    {21, "商县", FormulaLabel::i},
    {21, "汉中", FormulaLabel::i},
    {21, "安康", FormulaLabel::i},
    {22, "银川", FormulaLabel::q},
    {23, "兰州", FormulaLabel::q},
    {23, "张掖", FormulaLabel::q},
    {23, "临夏", FormulaLabel::q},
    {23, "靖远", FormulaLabel::q},
    {23, "平凉", FormulaLabel::i},
    {23, "天水", FormulaLabel::i},
    {24, "西宁", FormulaLabel::q},
    {25, "乌鲁木齐", FormulaLabel::q},
    {25, "塔城", FormulaLabel::q},
    {25, "乌苏", FormulaLabel::q},
    {25, "石河子", FormulaLabel::q},
    {25, "奇台", FormulaLabel::q},
    {26, "成都", FormulaLabel::q},
    {26, "内江", FormulaLabel::q},
    {26, "自贡", FormulaLabel::q},
    {26, "泸州", FormulaLabel::q},
    {26, "宜宾", FormulaLabel::q},
    {26, "乐山", FormulaLabel::q},
    {26, "雅安", FormulaLabel::i},
    {26, "渡口", FormulaLabel::q},
    {27, "贵阳", FormulaLabel::q},
    {27, "桐梓", FormulaLabel::q},
    {27, "毕节", FormulaLabel::q},
    {27, "水城", FormulaLabel::i},
    {27, "安顺", FormulaLabel::q},
    {27, "罗甸", FormulaLabel::q},
    {27, "榕江", FormulaLabel::q},
    {28, "昆明", FormulaLabel::q},
    {28, "丽江", FormulaLabel::q},
    {28, "下关", FormulaLabel::q},
    {28, "腾冲", FormulaLabel::q},
    {28, "思茅", FormulaLabel::q},
    {28, "昭通", FormulaLabel::q},
    {28, "沾益", FormulaLabel::q},
    {28, "开远", FormulaLabel::q},
    {28, "广南", FormulaLabel::q},
}};
// clang-format on

constexpr bool provinceTextsPresent() {
    // std::array value-initializes any entries the braces leave out, so an initializer list
    // shorter than kProvinceCount would end in empty views; any empty text fails the check.
    for (const ProvinceRow& row : kProvinces)
        if (row.text.empty()) return false;
    return true;
}
// Runs during compilation, so a blank province entry stops the build.
static_assert(provinceTextsPresent());

// The province slices of kCities are found by position, so the rows must stay grouped in province order.
constexpr bool groupedInProvinceOrder() {
    // Starting at 1 compares each row with the one before it. A step may keep the province or
    // raise it by exactly one, so provinces never go back and none is skipped.
    for (std::size_t r = 1; r < kCities.size(); ++r)
        if (kCities[r].province != kCities[r - 1].province &&
            kCities[r].province != kCities[r - 1].province + 1)
            return false;
    // Steps are only 0 or +1, so starting at 0 and ending at 28 forces every province 0 to 28 to
    // own at least one row. As a result, citiesOf never returns an empty span for a valid
    // position; 宁夏 (22) and 青海 (24) have exactly one row each.
    return kCities.front().province == 0 && kCities.back().province == kProvinceCount - 1;
}
static_assert(groupedInProvinceOrder());

// Counts the rows carrying the given label; it is constexpr so that the static_assert below can
// run it during compilation.
constexpr int countLabel(FormulaLabel label) {
    int count = 0;
    for (const CityRow& row : kCities) count += row.label == label ? 1 : 0;
    return count;
}
// Fixes the number of i-labelled cities at 46, so relabelling a city, or adding or removing an i
// row, without updating this count stops the build.
static_assert(countLabel(FormulaLabel::i) == 46);

}  // namespace

// The spans view the static arrays directly and stay valid for the program's lifetime.
std::span<const ProvinceRow> provinces() {
    return kProvinces;
}

std::span<const CityRow> cities() {
    return kCities;
}

// A position outside 0 to 28 gives an empty span. Below 0, the first loop stops at row 0, and the
// second loop then matches nothing because row 0 belongs to province 0. Above 28, both loops run
// to the end.
std::span<const CityRow> citiesOf(int province) {
    // Skips the rows of lower provinces. Because rows are grouped in ascending order, the first
    // row not below the target starts its run. For example, province 5 (山  西) starts at 太原, index
    // 14.
    std::size_t first = 0;
    while (first < kCities.size() && kCities[first].province < province) ++first;
    // Extends the run while the province matches; for province 5 this covers 太原 through 运城,
    // indices 14 to 24, leaving last at 25 and giving 11 rows.
    std::size_t last = first;
    while (last < kCities.size() && kCities[last].province == province) ++last;
    // subspan is always in range because first ≤ last ≤ size in every case.
    return std::span<const CityRow>(kCities).subspan(first, last - first);
}

// Compares bytes exactly, so extra spacing or a trailing character gives nullptr. Only city rows
// are searched, so a padded province text such as 河  北 is never found, while 天津市 is found as its
// city row. Returns the first matching row.
const CityRow* findCity(std::string_view text) {
    for (const CityRow& row : kCities)
        if (row.text == text) return &row;
    return nullptr;
}

// Any label other than FormulaLabel::i yields "q="; both results are string literals with static
// storage.
const char* labelText(FormulaLabel label) {
    return label == FormulaLabel::i ? "i=" : "q=";
}

}  // namespace stormdb
