#include "fire/hfc227ea.h"

namespace fire {

namespace {
// Specific volume of the vapour at 0 °C (m³/kg) and its rise per °C.
constexpr double kSpecificVolumeAt0 = 0.1269;
constexpr double kSpecificVolumePerDegree = 0.000513;
constexpr double kPercent = 100.0;
}  // namespace

double hfc227eaSpecificVolume(double temperature) {
    return kSpecificVolumeAt0 + kSpecificVolumePerDegree * temperature;
}

double hfc227eaDesignQuantity(double volume, double concentration, double specificVolume) {
    return volume * concentration / (specificVolume * (kPercent - concentration));
}

double hfc227eaTotalQuantity(double designQuantity, double margin) {
    return designQuantity * (margin / kPercent + 1.0);
}

}  // namespace fire
