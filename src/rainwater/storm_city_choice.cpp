#include "rainwater/storm_city_choice.h"

#include "stormdb/form29.h"

namespace rainwater {

void loadProvinces(StormCityChoice choice) {
    const stormdb::Form29& service = forms::get<stormdb::Form29>();
    const int count = service.Combo1.listCount();
    for (int i = 0; i < count; ++i) choice.provinces.addItem(service.Combo1.list(i));
    choice.provinces.setListIndex(0);
}

void provincePicked(StormCityChoice choice) {
    choice.cities.clear();
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo1.setListIndex(choice.provinces.listIndex());
    const int count = service.Combo2.listCount();
    for (int i = 0; i < count; ++i) choice.cities.addItem(service.Combo2.list(i));
    choice.cities.setListIndex(0);
}

void cityPicked(StormCityChoice choice) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo2.setListIndex(choice.cities.listIndex());
    choice.formulaLabel.setCaption(service.Text3.text());
    choice.numerator.setCaption(service.Text1.text());
    choice.denominator.setCaption(service.Text2.text());
}

void chooseShownCity(StormCityChoice choice) {
    stormdb::Form29& service = forms::get<stormdb::Form29>();
    service.Combo1.setListIndex(choice.provinces.listIndex());
    service.Combo2.setListIndex(choice.cities.listIndex());
}

}  // namespace rainwater
