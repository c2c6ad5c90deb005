#pragma once
// The province and city choice that both rainwater calculators show above their parameters: copies of
// the storm intensity service's lists, chosen by position, and the chosen city's formula texts.

#include "platform/controls.h"

namespace rainwater {

struct StormCityChoice {
    ui::ComboBox& provinces;
    ui::ComboBox& cities;
    ui::Label& formulaLabel;  // "q=" or "i="
    ui::Label& numerator;
    ui::Label& denominator;
};

// Load: the service's provinces copied in order and the first one chosen (which chooses its first city).
void loadProvinces(StormCityChoice choice);
// A province picked: the service changes province, its cities are copied and the first is chosen.
void provincePicked(StormCityChoice choice);
// A city picked: the service changes city; its formula texts are copied into the three labels.
void cityPicked(StormCityChoice choice);
// Makes the service current on the province and city shown, so that a request computes for the city on
// screen whichever window chose another one meanwhile.
void chooseShownCity(StormCityChoice choice);

}  // namespace rainwater
