#pragma once
// Kelvora V2's tables of its rainwater calculator: the pipe size chains with its own size texts, and the
// slopes of its pipe check. Limits, slopes and tests are those of the rainwater calculator's one table;
// only the texts differ. Kelvora V2 writes "d300" … "d1000" (" d450" with a blank) and gives ">d1000" for
// every larger concrete flow, and "DN300" … "DN3000" for HDPE; the roof chains are the same.

#include <array>
#include <string_view>

#include "drainage/drainage_tables.h"
#include "rainwater/pipe_size_chains.h"

namespace edition2 {

namespace detail {

// The first N rows of a chain with other size texts.
template <std::size_t N, std::size_t M>
constexpr std::array<rainwater::ChainRow, N> relabelled(const std::array<rainwater::ChainRow, M>& rows,
                                                        const std::array<std::string_view, N>& sizes) {
    static_assert(N <= M);
    std::array<rainwater::ChainRow, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = {sizes[i], rows[i].limitLps, rows[i].slope, rows[i].test};
    return out;
}

// Each text names the size of the row it stands for: the row's digits after a prefix.
template <std::size_t N, std::size_t M>
constexpr bool namesTheSameSizes(const std::array<rainwater::ChainRow, M>& rows,
                                 const std::array<std::string_view, N>& sizes) {
    for (std::size_t i = 0; i < N; ++i)
        if (!sizes[i].ends_with(rows[i].size) || sizes[i].size() == rows[i].size.size()) return false;
    return true;
}

}  // namespace detail

inline constexpr std::array<std::string_view, 10> kConcreteSizeTexts{
    "d300", "d350", "d400", " d450", "d500", "d600", "d700", "d800", "d900", "d1000"};
static_assert(detail::namesTheSameSizes(rainwater::kConcreteRows, kConcreteSizeTexts));
inline constexpr auto kConcreteRows = detail::relabelled(rainwater::kConcreteRows, kConcreteSizeTexts);
// Every flow from the 1000 mm limit up.
inline constexpr rainwater::ChainRow kAboveConcreteRows{">d1000", 0, "2", rainwater::LimitTest::atMost};

inline constexpr std::array<std::string_view, 17> kHdpeSizeTexts{
    "DN300",  "DN400",  "DN500",  "DN600",  "DN700",  "DN800",  "DN900",  "DN1000", "DN1200",
    "DN1400", "DN1500", "DN1600", "DN1800", "DN2000", "DN2200", "DN2500", "DN3000"};
static_assert(detail::namesTheSameSizes(rainwater::kHdpeRows, kHdpeSizeTexts));
inline constexpr auto kHdpeRows = detail::relabelled(rainwater::kHdpeRows, kHdpeSizeTexts);
// No pipe of the chain carries more: said as the concrete chain says it, never left unanswered.
inline constexpr rainwater::ChainRow kAboveHdpeRows{">DN3000", 0, "2", rainwater::LimitTest::atMost};

// Every chain, by mode and material text; a mode's material list offers its chains in this order.
inline constexpr std::array<rainwater::SizeChain, 5> kSizeChains{{
    {rainwater::CatchmentMode::roof, "塑料管", rainwater::kPlasticRoofRows, rainwater::kAboveRoofRows},
    {rainwater::CatchmentMode::roof, "铸铁管", rainwater::kCastIronRoofRows, rainwater::kAboveRoofRows},
    {rainwater::CatchmentMode::roof, "钢管", rainwater::kSteelRoofRows, rainwater::kAboveRoofRows},
    {rainwater::CatchmentMode::outdoor, "砼管", kConcreteRows, kAboveConcreteRows},
    {rainwater::CatchmentMode::outdoor, "HDPE", kHdpeRows, kAboveHdpeRows},
}};

// The pipe check's slopes: the full-flow slopes of the drainage tables, with 10 ‰ written "10.0" like the
// slopes below it.
inline constexpr auto kCheckSlopes = [] {
    auto slopes = drainage::kFullFlowSlopes;
    for (std::string_view& s : slopes)
        if (s == "10") s = "10.0";
    return slopes;
}();
static_assert(kCheckSlopes.size() == 129);

}  // namespace edition2
