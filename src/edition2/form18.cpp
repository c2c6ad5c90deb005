#include "edition2/form18.h"

#include <string_view>

#include "edition2/supply_table_input.h"
#include "edition2/supply_tables.h"
#include "platform/numtext.h"
#include "supply/form17.h"
#include "supply/supply_fixture_table.h"

namespace edition2 {

// The table input's wide layout writes the flush-valve row's full equivalent as Kelvora V3's table has it:
// this program's row must read the same.
static_assert(std::string_view(kSupplyFixtures[kFlushValveRow].equivalent) ==
              supply::kSupplyFixtures[supply::kFlushValveRow].equivalent);

void form18::Form_Load() {
    fillLists();
    Combo1.setListIndex(2);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
}

std::span<const supply::IndoorPipeMaterial> form18::materials() const {
    return kIndoorPipeMaterials;
}

void form18::writeTableRows(supply::Form17& table) {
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
    const bool squareRoot = in.method == FlowMethod::SquareRoot && Option2.value();
    const bool percentage = in.method == FlowMethod::Percentage;
    FlushValves valves;
    if (!squareRoot && !percentage) return valves;
    // The count is the quantity the flush-valve row holds now, whether or not the table was returned
    // since it was typed. A table that another caller has filled since holds none of this window's
    // fixtures: it counts no flush valve.
    supply::Form17& table = forms::get<supply::Form17>();
    if (table.Text7.text() != QString::fromLatin1(supply::Form17::kModeIndoorSupply)) return valves;
    const auto n = num::parseNumber(table.Text5[table.flushValveRow()].text());
    if (!n || *n < 0) {
        refuseFlushValveRow();
        return std::nullopt;
    }
    valves.count = *n;
    if (squareRoot) {
        valves.counted = valves.count > 0;
        return valves;
    }
    if (valves.count > 0) {
        if (!readFlushValveRow(valves)) return std::nullopt;
        valves.counted = valves.coefficient * valves.count < 1;
    }
    return valves;
}

}  // namespace edition2
