#include "supply/hot_water.h"

namespace supply {

double hourlyHeatLoad(double kh, double users, double quota, double specificHeat, double hotTemp,
                      double coldTemp, double density) {
    // Left-to-right product: the last digits of the result depend on this order.
    return kh * users * quota * specificHeat * (hotTemp - coldTemp) * density / kSecondsPerDay;
}

double hourlyHotWaterFlow(double heatLoad, double density, double hotTemp, double coldTemp) {
    return heatLoad / (density * (hotTemp - coldTemp) * kHeatPerLitreDegreeHour);
}

double circulationFlow(double heatLoad, double heatLossPercent, double pipeTempDrop) {
    return heatLoad * heatLossPercent / (pipeTempDrop * kHeatPerLitreDegreeHour * kPercent);
}

}  // namespace supply
