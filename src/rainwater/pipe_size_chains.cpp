#include "rainwater/pipe_size_chains.h"

namespace rainwater {

const SizeChain* findSizeChain(CatchmentMode mode, std::string_view material) {
    for (const SizeChain& chain : kSizeChains)
        if (chain.mode == mode && chain.material == material) return &chain;
    return nullptr;
}

std::optional<PipeChoice> choosePipe(CatchmentMode mode, std::string_view material, double flowPerPipeLps) {
    const SizeChain* chain = findSizeChain(mode, material);
    if (chain == nullptr) return std::nullopt;
    for (const ChainRow& row : chain->rows) {
        const bool takes =
            row.test == LimitTest::below ? flowPerPipeLps < row.limitLps : flowPerPipeLps <= row.limitLps;
        if (takes) return PipeChoice{row.size, row.slope};
    }
    return PipeChoice{chain->above.size, chain->above.slope};
}

}  // namespace rainwater
