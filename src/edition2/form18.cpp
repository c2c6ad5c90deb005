#include "edition2/form18.h"

#include "edition2/supply_table_input.h"
#include "edition2/supply_tables.h"

namespace edition2 {

void form18::Form_Load() {
    fillLists();
    Combo1.setListIndex(2);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
}

std::span<const supply::IndoorPipeMaterial> form18::materials() const {
    return kIndoorPipeMaterials;
}

void form18::Combo1_Click() {
    flushValves_.reset();
    supply::form18::Combo1_Click();
}

void form18::Option1_Click() {
    flushValves_.reset();
    supply::form18::Option1_Click();
}

void form18::writeTableRows(supply::Form17& table) {
    // A new table input: what the table returned before no longer counts.
    flushValves_.reset();
    writeSupplyFixtureRows(table);
}

const char* form18::usageCoefficient(int buildingType, int row) const {
    const auto column = static_cast<std::size_t>(buildingType - kFirstConcentratedSupplyType);
    return column < kConcentratedTypeCount
               ? kSupplyFixtures[static_cast<std::size_t>(row)].coefficients[column]
               : nullptr;
}

std::optional<supply::form18::FlushValves> form18::checkedFlushValves(const Inputs& in) {
    using supply::FlowMethod;
    FlushValves valves = flushValves_.value_or(FlushValves{});
    if (in.method == FlowMethod::SquareRoot)
        valves.counted = Option2.value() && valves.count > 0;
    else if (in.method == FlowMethod::Percentage)
        valves.counted = valves.count > 0 && valves.coefficient * valves.count < 1;
    return valves;
}

}  // namespace edition2
