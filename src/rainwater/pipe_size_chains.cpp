/*
 * Picks a size by finding the chain for the mode and material, then walking its rows in order. The
 * first row whose test takes the flow decides the size and slope, and a flow above every row gets
 * the chain's "above" entry.
 */
#include "rainwater/pipe_size_chains.h"

namespace rainwater {

const SizeChain* findSizeChain(std::span<const SizeChain> chains, CatchmentMode mode,
                               std::string_view material) {
    for (const SizeChain& chain : chains)
        if (chain.mode == mode && chain.material == material) return &chain;
    return nullptr;
}

const SizeChain* findSizeChain(CatchmentMode mode, std::string_view material) {
    return findSizeChain(kSizeChains, mode, material);
}

std::optional<PipeChoice> choosePipe(std::span<const SizeChain> chains, CatchmentMode mode,
                                     std::string_view material, double flowPerPipeLps) {
    const SizeChain* chain = findSizeChain(chains, mode, material);
    // A material not listed for this mode, such as a roof material given with outdoor mode, yields
    // nothing.
    if (chain == nullptr) return std::nullopt;
    for (const ChainRow& row : chain->rows) {
        // Concrete at exactly 52.944 L/s fails the strict 300 row, so it takes 350 at 3 ‰. HDPE at
        // exactly 121.014 L/s is taken by 400 because that row is tested with at most.
        const bool takes =
            row.test == LimitTest::below ? flowPerPipeLps < row.limitLps : flowPerPipeLps <= row.limitLps;
        if (takes) return PipeChoice{row.size, row.slope};
    }
    // Plastic roof pipe at 60 L/s passes every row and gives ">DN200" with an empty slope.
    return PipeChoice{chain->above.size, chain->above.slope};
}

std::optional<PipeChoice> choosePipe(CatchmentMode mode, std::string_view material, double flowPerPipeLps) {
    return choosePipe(kSizeChains, mode, material, flowPerPipeLps);
}

}  // namespace rainwater
