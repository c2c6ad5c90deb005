/*
 * Assembles the inlet size list once, from two tables in the app namespace, and checks that it has
 * exactly kInletPipeSizeCount entries.
 */
#include "supply/inlet_pipe_sizes.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace supply {
namespace {

// Small sizes are lined steel pipe; from DN100 up the plain steel sizes apply.
constexpr std::string_view kLinedSteel = "钢衬塑复合管";
constexpr std::string_view kLastLinedSteelSize = "DN80";
constexpr std::string_view kFirstPlainSteelSize = "DN100";

std::array<app::PipeSize, kInletPipeSizeCount> buildSizes() {
    std::array<app::PipeSize, kInletPipeSizeCount> out{};
    std::size_t n = 0;
    auto append = [&](const app::PipeSize& s) {
        // Any mismatch with the 30 expected sizes throws std::logic_error, whether the list runs
        // too long here or too short at the end.
        if (n == out.size()) throw std::logic_error("inlet pipe size list longer than expected");
        out[n++] = s;
    };
    for (const app::PipeMaterial& m : app::kPipeMaterials) {
        if (m.name != kLinedSteel) continue;
        for (const app::PipeSize& s : m.sizes) {
            append(s);
            // The break comes after append, so DN80 itself is included.
            if (s.label == kLastLinedSteelSize) break;
        }
    }
    bool large = false;
    for (const app::PipeSize& s : app::dnInnerDiameters()) {
        // Once DN100 is seen, large stays true, so DN100 and every later entry are appended.
        large = large || s.label == kFirstPlainSteelSize;
        if (large) append(s);
    }
    if (n != out.size()) throw std::logic_error("inlet pipe size list shorter than expected");
    return out;
}

}  // namespace

std::span<const app::PipeSize> inletPipeSizes() {
    // A function-local static, built on the first call; later calls return a view of the same
    // array.
    static const std::array<app::PipeSize, kInletPipeSizeCount> sizes = buildSizes();
    return sizes;
}

}  // namespace supply
