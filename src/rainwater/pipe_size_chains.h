#pragma once
// Pipe size chains of the single-catchment rainwater calculation: per pipe material an ordered list
// of flow limits (L/s per pipe) with the pipe size, and for outdoor sewers the design slope (‰), that
// each limit gives. The first row whose test holds is the choice; above the last row the chain gives
// its "above" size.
//
// The outdoor limits are the full-pipe flows of each size at its slope by Manning (n 0.013 concrete,
// 0.010 HDPE), velocity and flow each rounded to three decimals; the tables are used as they stand
// (the 450 mm concrete row carries 127.522 where the rule gives 127.552).

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "drainage/drainage_tables.h"

namespace rainwater {

// How a row's limit is tested against the flow per pipe.
enum class LimitTest {
    atMost,  // flow ≤ limit
    below,   // flow < limit
};

struct ChainRow {
    std::string_view size;   // as written into the size box ("De110", "DN150", "300")
    double limitLps;         // flow per pipe, L/s
    std::string_view slope;  // design slope in ‰; empty for roof pipes
    LimitTest test;
};

// Which of the calculator's two catchment modes a chain serves.
enum class CatchmentMode { roof, outdoor };

struct SizeChain {
    CatchmentMode mode;
    std::string_view material;  // the material text that picks the chain (exact match)
    std::span<const ChainRow> rows;
    ChainRow above;  // the result when no row takes the flow
};

// ---- roof pipes, single outlets: the flow may reach the limit ----
inline constexpr std::array<ChainRow, 4> kPlasticRoofRows{{
    {"De75", 5.71, "", LimitTest::atMost},
    {"De110", 15.98, "", LimitTest::atMost},
    {"De160", 32, "", LimitTest::atMost},
    {"DN200", 52, "", LimitTest::atMost},
}};
inline constexpr std::array<ChainRow, 4> kCastIronRoofRows{{
    {"DN75", 5.46, "", LimitTest::atMost},
    {"DN100", 11.77, "", LimitTest::atMost},
    {"DN150", 32, "", LimitTest::atMost},
    {"DN200", 52, "", LimitTest::atMost},
}};
inline constexpr std::array<ChainRow, 3> kSteelRoofRows{{
    {"DN100", 11.77, "", LimitTest::atMost},
    {"DN150", 32, "", LimitTest::atMost},
    {"DN200", 52, "", LimitTest::atMost},
}};
inline constexpr ChainRow kAboveRoofRows{">DN200", 0, "", LimitTest::atMost};

// ---- outdoor concrete sewers: the flow must stay below the limit ----
inline constexpr std::array<ChainRow, 30> kConcreteRows{{
    {"300", 52.944, "3", LimitTest::below},     {"350", 79.855, "3", LimitTest::below},
    {"400", 93.117, "2", LimitTest::below},     {"450", 127.522, "2", LimitTest::below},
    {"500", 168.86, "2", LimitTest::below},     {"600", 274.544, "2", LimitTest::below},
    {"700", 414.093, "2", LimitTest::below},    {"800", 591.122, "2", LimitTest::below},
    {"900", 809.847, "2", LimitTest::below},    {"1000", 1072.068, "2", LimitTest::below},
    {"1100", 1382.732, "2", LimitTest::below},  {"1200", 1743.959, "2", LimitTest::below},
    {"1250", 1943.859, "2", LimitTest::below},  {"1300", 2158.225, "2", LimitTest::below},
    {"1350", 2387.553, "2", LimitTest::below},  {"1400", 2630.799, "2", LimitTest::below},
    {"1500", 3161.421, "2", LimitTest::below},  {"1600", 3755.834, "2", LimitTest::below},
    {"1800", 5140.27, "2", LimitTest::below},   {"2000", 6807.826, "2", LimitTest::below},
    {"2100", 7755.007, "2", LimitTest::below},  {"2200", 8777.257, "2", LimitTest::below},
    {"2300", 9884.157, "2", LimitTest::below},  {"2400", 11069.958, "2", LimitTest::below},
    {"2500", 12345.467, "2", LimitTest::below}, {"2600", 13703.27, "2", LimitTest::below},
    {"2700", 15155.525, "2", LimitTest::below}, {"2800", 16699.184, "2", LimitTest::below},
    {"2900", 18336.016, "2", LimitTest::below}, {"3000", 20074.76, "2", LimitTest::below},
}};

// ---- outdoor HDPE double-wall corrugated sewers: strict first row, the others may reach the limit ----
inline constexpr std::array<ChainRow, 17> kHdpeRows{{
    {"300", 68.848, "3", LimitTest::below},
    {"400", 121.014, "2", LimitTest::atMost},
    {"500", 219.519, "2", LimitTest::atMost},
    {"600", 357.105, "2", LimitTest::atMost},
    {"700", 538.398, "2", LimitTest::atMost},
    {"800", 768.559, "2", LimitTest::atMost},
    {"900", 1052.228, "2", LimitTest::atMost},
    {"1000", 1394.081, "2", LimitTest::atMost},
    {"1200", 2266.469, "2", LimitTest::atMost},
    {"1400", 3418.961, "2", LimitTest::atMost},
    {"1500", 4110.378, "2", LimitTest::atMost},
    {"1600", 4881.78, "2", LimitTest::atMost},
    {"1800", 6682.35, "2", LimitTest::atMost},
    {"2000", 8849.859, "2", LimitTest::atMost},
    {"2200", 11411.574, "2", LimitTest::atMost},
    {"2500", 16046.653, "2", LimitTest::atMost},
    {"3000", 26097.188, "2", LimitTest::atMost},
}};
inline constexpr ChainRow kAboveSewerRows{">3000", 0, "2", LimitTest::atMost};

// Every chain, by mode and material text; a mode's material list offers its chains in this order.
inline constexpr std::array<SizeChain, 5> kSizeChains{{
    {CatchmentMode::roof, "塑料管", kPlasticRoofRows, kAboveRoofRows},
    {CatchmentMode::roof, "铸铁管", kCastIronRoofRows, kAboveRoofRows},
    {CatchmentMode::roof, "钢管", kSteelRoofRows, kAboveRoofRows},
    {CatchmentMode::outdoor, "砼管", kConcreteRows, kAboveSewerRows},
    {CatchmentMode::outdoor, "HDPE", kHdpeRows, kAboveSewerRows},
}};

// The outdoor sizes are nominal diameters of the drainage size lists of that material.
namespace detail {
template <std::size_t N, std::size_t M>
constexpr bool allListed(const std::array<ChainRow, N>& rows, const std::array<std::string_view, M>& sizes) {
    for (const ChainRow& row : rows) {
        bool found = false;
        for (std::string_view s : sizes) found = found || s == row.size;
        if (!found) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::allListed(kConcreteRows, drainage::kConcreteFullFlowSizes));
static_assert(detail::allListed(kHdpeRows, drainage::kHdpeSizes));

struct PipeChoice {
    std::string_view size;
    std::string_view slope;  // empty for roof pipes
};

// The chain of this mode named by the material text, or nullptr when the text names none; of the chains
// given (another program's size texts), or of kSizeChains.
const SizeChain* findSizeChain(std::span<const SizeChain> chains, CatchmentMode mode,
                               std::string_view material);
const SizeChain* findSizeChain(CatchmentMode mode, std::string_view material);

// Size (and slope) for a flow per pipe in L/s; nothing when the material names no chain of the mode.
std::optional<PipeChoice> choosePipe(std::span<const SizeChain> chains, CatchmentMode mode,
                                     std::string_view material, double flowPerPipeLps);
std::optional<PipeChoice> choosePipe(CatchmentMode mode, std::string_view material, double flowPerPipeLps);

}  // namespace rainwater
