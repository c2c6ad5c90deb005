#include "edition2/storm_cities.h"

#include <array>

#include "stormdb/storm_formulas.h"

namespace edition2 {

namespace {

// Kelvora V2's cities in its table order, with the formula texts it shows. Its own texts stand as it
// shows them ("8248.13*", the third bracket of 承德, "198P^1.318)"), except 上海市: its texts showed
// another formula than the one computed, and now show the computed one. The overlays are the constants
// Kelvora V2 computes with where they differ from the storm data; 安庆 is computed with the 1986.8 it
// shows (the storm data has 1986).
// clang-format off
constexpr std::array<StormCity, kStormCityCount> kCities{{
    {"天津市", "3841(1+0.85lgP)", "(t+17)^0.85", {.a = 3841, .b = {}}},  // A 3833.34 in the storm data
    {"北京市", "2001(1+0.811lgP)", "(t+8)^0.711", {}},
    {"上海市", "9.45+6.7932lgP", "(t+5.54)^0.6514", {}},  // the formula computed (see above)
    {"重庆市", "2822(1+0.775lgP)", "(t+12.8P^0.076)^0.77", {}},
    {"石家庄", "1689(1+0.898lgP)", "(t+7)^0.729", {}},
    {"承德", "2839(1+0.728lg(P-0.121)))", "(t+9.6)^0.87", {}},
    {"唐山", "935(1+0.87lgP)", "t^0.6", {}},
    {"保定", "14.973+10.266lgP", "(t+13.877)^0.776", {}},
    {"太原", "880(1+0.86lgP)", "(t+4.6)^0.62", {}},
    {"大同", "1532.7(1+1.08lgP)", "(t+6.9)^0.87", {}},
    {"包头", "9.96(1+0.985lgP)", "(t+5.40)^0.85", {}},
    {"赤峰", "1600(1+1.35lgP)", "(t+10)^0.8", {}},
    {"哈尔滨", "2889(1+0.9lgP)", "(t+10)^0.88", {}},
    {"齐齐哈尔", "1920(1+0.89lgP)", "(t+6.4)^0.86", {}},
    {"大庆", "1820(1+0.91lgP)", "(t+8.3)^0.77", {}},
    {"佳木斯", "2310(1+0.81lgP)", "(t+8)^0.87", {}},
    {"长春", "1600(1+0.8lgP)", "(t+5)^0.76", {}},
    {"白城", "662(1+0.7lgP)", "t^0.6", {}},
    {"通化", "1154.3(1+0.7lgP)", "t^0.6", {}},
    {"延吉", "666.2(1+0.7lgP)", "t^0.6", {}},
    {"沈阳", "1984(1+0.77lgP)", "(t+0.9)^0.77", {.a = {}, .b = 0.9}},  // b 9 in the storm data
    {"大连", "1900(1+0.66lgP)", "(t+8)^0.8", {}},
    {"鞍山", "2306(1+0.701lgP)", "(t+11)^0.757", {}},
    {"辽阳", "1220(1+0.75lgP)", "(t+5)^0.65", {}},
    {"锦州", "2200(1+0.85lgP)", "(t+7)^0.8", {}},
    {"济南", "1869.916(1+0.7573lgP)", "(t+11.0911)^0.6645", {}},
    {"德州", "3082(1+0.7lgP)", "(t+15)^0.79", {}},
    {"烟台", "6.912+7.373lgP", "(t+9.018)^0.609", {}},
    {"青岛", "469.938(1+0.7lgP)", "t^0.5", {}},
    {"莱芜", "2448.22(1+0.3581lgP)", "(t+1)^0.802", {}},
    {"枣庄", "10940.504(1+0.801lgP)", "(t+22.378)^1.069", {}},
    {"海阳", "827.151(1+0.82lgP)", "(t+0.158)^0.523", {}},
    {"潍坊", "4091.166(1+0.824lgP)", "(t+16.7)^0.87", {}},
    {"淄博", "2650.791(1+0.78lgP)", "(t+10)^0.91", {}},
    {"南京", "2989.3(1+0.67lgP)", "(t+13.3)^0.8", {}},
    {"徐州", "1510.7(1+0.514lgP)", "(t+9.0)^0.64", {}},
    {"连云港", "3360.04(1+0.82lgP)", "(t+35.7)^0.74", {}},
    {"无锡", "10579(1+0.828lgP)", "(t+46.4)^0.99", {}},
    {"苏州", "2887.43(1+0.794lgP)", "(t+18.8)^0.81", {}},
    {"扬州", "8248.13*(1+0.641lgP)", "(t+40.3)^0.95", {}},
    {"合肥", "3600(1+0.76lgP)", "(t+14)^0.84", {}},
    {"淮南", "12.8(1+0.71lgP)", "(t+6.29)^0.71", {}},
    {"安庆", "1986.8(1+0.777lgP)", "(t+8.404)^0.689", {.a = 1986.8, .b = {}}},  // shown and computed alike
    {"蚌埠", "2550(1+0.77lgP)", "(t+12)^0.774", {}},
    {"杭州", "3360.04(1+0.639lgP)", "(t+11.945)^0.825", {}},
    {"宁波", "8413.46(1+0.71lgP)", "(t+22.51)^0.96", {}},
    {"温州", "2216.758(1+0.573lgP)", "(t+12.641)^0.663", {}},
    {"南昌", "1386(1+0.69lgP)", "(t+1.4)^0.64", {}},
    {"庐山", "2121(1+0.61lgP)", "(t+8)^0.73", {}},
    {"赣州", "3173(1+0.56lgP)", "(t+10)^0.79", {}},
    {"福州", "2041.102(1+0.7lgP)", "(t+8.008)^0.691", {}},
    {"厦门", "1085.020(1+0.581lgP)", "(t+2.954)^0.559", {}},
    {"闽侯", "7168.946(1+0.545lgP)", "(t+21.329)^0.949", {}},
    {"泉州", "1639.461(1+0.59lgP)", "(t+7.695)^0.658", {}},
    {"郑州", "7650(1+1.15lg(P+0.143))", "(t+37.3)^0.99", {}},
    {"洛阳", "3336(1+0.872lgP)", "(t+14.8)^0.884", {}},
    {"开封", "5075(1+0.61lgP)", "(t+19)^0.92", {}},
    {"武汉", "983(1+0.65lgP)", "(t+4)^0.56", {}},
    {"黄石", "1871(1+0.869lgP)", "(t+9.7)^0.746", {}},
    {"长沙", "3920(1+0.68lgP)", "(t+17)^0.86", {}},
    {"衡阳", "892(1+0.67lgP)", "t^0.57", {}},
    {"广州", "2424.17(1+0.533lgP)", "(t+11.0)^0.668", {}},
    {"汕头", "1042(1+0.56lgP)", "t^0.488", {}},
    {"深圳", "975(1+0.745lgP)", "t^0.442", {}},
    {"海口", "2338(1+0.4lgP)", "(t+9)^0.65", {}},
    {"南宁", "10500(1+0.707lgP)", "t+21.1P^0.119", {}},
    {"桂林", "4230(1+0.402lgP)", "(t+13.5)^0.841", {}},
    {"北海", "1625(1+0.437lgP)", "(t+4)^0.57", {}},  // in no list
    {"西安", "6.041(1+1.475lgP)", "(t+14.72)^0.704", {}},
    {"延安", "5.582(1+1.292lgP)", "(t+8.22)^0.7", {}},
    {"宝鸡", "11.01(1+0.94lgP)", "(t+12)^0.932", {}},
    {"银川", "242(1+0.83lgP)", "t^0.477", {}},
    {"兰州", "1140(1+0.96lgP)", "(t+8)^0.8", {}},
    {"西宁", "308(1+1.39lgP)", "t^0.58", {}},
    {"乌鲁木齐", "195(1+0.82lgP)", "(t+7.8)^0.63", {}},
    {"石河子", "198P^1.318)", "(t^0.56)*(p^0.306)", {}},  // in no list
    {"成都", "2806(1+0.803lgP)", "(t+12.8P^0.231)^0.768", {}},
    {"宜宾", "1169(1+0.828lgP)", "(t+4.4P^0.428)^0.561", {}},
    {"贵阳", "1887(1+0.707lgP)", "(t+9.35P^0.031)^0.695", {}},
    {"昆明", "700(1+0.775lgP)", "t^0.496", {}},
}};

constexpr std::array<ListedCity, kListedCityCount> kListed{{
    {0, "天津市"},  // 天津市
    {1, "北京市"},  // 北京市
    {2, "上海市"},  // 上海市
    {3, "重庆市"},  // 重庆市
    {4, "石家庄"}, {4, "承德"}, {4, "唐山"}, {4, "保定"},  // 河  北
    {5, "太原"}, {5, "大同"},  // 山  西
    {6, "包头"}, {6, "赤峰"},  // 内蒙古
    {7, "哈尔滨"}, {7, "齐齐哈尔"}, {7, "大庆"}, {7, "佳木斯"},  // 黑龙江
    {8, "长春"}, {8, "通化"}, {8, "延吉"}, {8, "白城"},  // 吉  林
    {9, "沈阳"}, {9, "大连"}, {9, "鞍山"}, {9, "辽阳"}, {9, "锦州"},  // 辽  宁
    {10, "济南"}, {10, "德州"}, {10, "烟台"}, {10, "青岛"}, {10, "莱芜"}, {10, "枣庄"}, {10, "海阳"}, {10, "潍坊"}, {10, "淄博"},  // 山  东
    {11, "南京"}, {11, "徐州"}, {11, "连云港"}, {11, "无锡"}, {11, "苏州"}, {11, "扬州"},  // 江  苏
    {12, "合肥"}, {12, "淮南"}, {12, "安庆"}, {12, "蚌埠"},  // 安  徽
    {13, "杭州"}, {13, "宁波"}, {13, "温州"},  // 浙  江
    {14, "南昌"}, {14, "庐山"}, {14, "赣州"},  // 江  西
    {15, "福州"}, {15, "厦门"}, {15, "闽侯"}, {15, "泉州"},  // 福  建
    {16, "郑州"}, {16, "洛阳"}, {16, "开封"},  // 河  南
    {17, "武汉"}, {17, "黄石"},  // 湖  北
    {18, "长沙"}, {18, "衡阳"},  // 湖  南
    {19, "广州"}, {19, "汕头"}, {19, "深圳"}, {19, "海口"},  // 广  东
    {20, "南宁"}, {20, "桂林"}, {20, "柳州"},  // 广  西
    {21, "西安"}, {21, "延安"}, {21, "宝鸡"},  // 陕  西
    {22, "银川"},  // 宁  夏
    {23, "兰州"},  // 甘  肃
    {24, "西宁"},  // 青  海
    {25, "乌鲁木齐"},  // 新  疆
    {26, "成都"}, {26, "宜宾"},  // 四  川
    {27, "贵阳"},  // 贵  州
    {28, "昆明"},  // 云  南
}};
// clang-format on

constexpr const StormCity* cityRow(std::string_view key) {
    for (const StormCity& city : kCities)
        if (city.key == key) return &city;
    return nullptr;
}

constexpr bool keysPresentAndDistinct() {
    for (std::size_t r = 0; r < kCities.size(); ++r) {
        if (kCities[r].key.empty() || kCities[r].numerator.empty() || kCities[r].denominator.empty())
            return false;
        for (std::size_t s = 0; s < r; ++s)
            if (kCities[s].key == kCities[r].key) return false;
    }
    return true;
}
static_assert(keysPresentAndDistinct());

// Every province lists at least one city, the rows grouped in province order; the lookup by province
// relies on it.
constexpr bool groupedInProvinceOrder() {
    if (kListed.front().province != 0 || kListed.back().province != stormdb::kProvinceCount - 1) return false;
    for (std::size_t r = 1; r < kListed.size(); ++r)
        if (kListed[r].province != kListed[r - 1].province &&
            kListed[r].province != kListed[r - 1].province + 1)
            return false;
    return true;
}
static_assert(groupedInProvinceOrder());

// Every listed city has its row, but 柳州, listed without a formula; 北海 and 石河子 have rows and are listed
// nowhere.
constexpr bool listsMatchTable() {
    for (const ListedCity& listed : kListed)
        if ((cityRow(listed.key) == nullptr) != (listed.key == "柳州")) return false;
    for (const StormCity& city : kCities) {
        bool listed = false;
        for (const ListedCity& l : kListed) listed = listed || l.key == city.key;
        if (listed == (city.key == "北海" || city.key == "石河子")) return false;
    }
    return true;
}
static_assert(listsMatchTable());

}  // namespace

std::span<const StormCity> stormCities() {
    return kCities;
}

const StormCity* findStormCity(std::string_view key) {
    return cityRow(key);
}

std::optional<stormdb::StormFormula> stormFormula(std::string_view key) {
    const StormCity* city = cityRow(key);
    if (city == nullptr) return std::nullopt;
    const stormdb::CityFormula* row = stormdb::findCityFormula(key);
    if (row == nullptr) return std::nullopt;
    stormdb::StormFormula f = row->formula;
    if (city->overlay.a) f.a = *city->overlay.a;
    if (city->overlay.b) f.b = *city->overlay.b;
    return f;
}

stormdb::FormulaLabel formulaLabel(std::string_view key) {
    const auto f = stormFormula(key);
    return f ? stormdb::labelOf(f->shape) : stormdb::FormulaLabel::q;
}

std::span<const ListedCity> listedCities() {
    return kListed;
}

std::span<const ListedCity> citiesOf(int province) {
    if (province < 0) return {};
    std::size_t first = 0;
    while (first < kListed.size() && kListed[first].province < province) ++first;
    std::size_t last = first;
    while (last < kListed.size() && kListed[last].province == province) ++last;
    return std::span<const ListedCity>(kListed).subspan(first, last - first);
}

std::span<const stormdb::ProvinceRow> provinces() {
    return stormdb::provinces();
}

int provinceIndex(std::string_view text) {
    const auto list = provinces();
    for (std::size_t p = 0; p < list.size(); ++p)
        if (list[p].text == text) return static_cast<int>(p);
    return -1;
}

}  // namespace edition2
