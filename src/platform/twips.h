#pragma once
// Window geometry is designed in twips: 1440 per inch, so 15 twips make one pixel at 96 dpi.

#include <cmath>

namespace twips {
constexpr int kPerPixel = 15;
inline int toPx(int tw) {
    return static_cast<int>(std::lround(tw / static_cast<double>(kPerPixel)));
}
inline int fromPx(int px) {
    return px * kPerPixel;
}
}  // namespace twips
