/*
 * Sizing rules for meter and valve wells as thresholds on millimetre sizes: the brick wall
 * thickness by side length, a meter well's outside size from it, and the inside and outside
 * diameters of valve wells.
 */
#include "catalogues/well_sizes.h"

namespace catalogues {
namespace {

constexpr int kThinWall = 240;    // one brick
constexpr int kMiddleWall = 370;  // one and a half bricks
constexpr int kThickWall = 490;   // two bricks
constexpr int kMiddleFrom = 2000;
constexpr int kThickFrom = 3500;
constexpr int kValveWellWall = 240;

}  // namespace

int brickWallThickness(int x) {
    if (x < kMiddleFrom) return kThinWall;
    if (x < kThickFrom) return kMiddleWall;
    return kThickWall;
}

WellOutline meterWellOutside(int b, int l) {
    // For example, B=1500 and L=3000: t(3000)=370 and t(1500)=240, giving 2240×3480.
    return {b + 2 * brickWallThickness(l), l + 2 * brickWallThickness(b)};
}

int teeValveWellDiameter(int main, int branch) {
    if (main < 150) return 1400;
    if (main < 250) return 1600;
    if (main < 300) return 1800;
    // From DN300 up the branch decides: branch 150 gives Φ1800, branch 200 gives Φ2000.
    return branch < 200 ? 1800 : 2000;
}

int crossValveWellDiameter(int main) {
    if (main < 200) return 1400;
    if (main < 250) return 1600;
    if (main < 300) return 2000;
    return 2200;
}

int valveWellOutsideDiameter(int inside) {
    return inside + 2 * kValveWellWall;
}

}  // namespace catalogues
