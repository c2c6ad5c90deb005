/*
 * Fills a supply fixture table in three passes over its rows (names, then equivalents, then flows)
 * and separately disables three of its result buttons. The flow pass reads each equivalent back
 * from the cell just written, so it must run after the equivalent pass. The static_asserts stop
 * the build if the fixture list and the table disagree on the row count or the flush-valve row.
 */
#include "supply/supply_table_input.h"

#include "platform/numtext.h"
#include "supply/fixture_sums.h"
#include "supply/form17.h"
#include "supply/supply_fixture_table.h"
#include "supply/supply_units.h"

namespace supply {

// Kelvora V3's supply rows are the rows of its fixture table, with the flush valve in the same row.
static_assert(kSupplyFixtures.size() == Form17::kRows);
static_assert(kFlushValveRow == Form17::kFlushValveRow);

void writeSupplyFixtureRows(Form17& table) {
    table.expectRows(kSupplyFixtures.size(), "supply::kSupplyFixtures");
    for (int i = 0; i < table.rows(); ++i)
        table.Text2[i].setText(QString::fromUtf8(kSupplyFixtures[static_cast<std::size_t>(i)].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(QString::fromUtf8(kSupplyFixtures[static_cast<std::size_t>(i)].equivalent));
    for (int i = 0; i < table.rows(); ++i) {
        // If the cell text does not parse, the equivalent falls back to 0.0 instead of failing.
        const double equivalent = num::parseNumber(table.Text3[i].text()).value_or(0.0);
        table.Text4[i].setText(num::formatPicture(fixtureFlow(equivalent, kSupplyFlowPerEquivalent), "0.00"));
    }
}

void disableResultButtons(Form17& table) {
    table.Command6.setEnabled(false);
    table.Command5.setEnabled(false);
    table.Command3.setEnabled(false);
}

}  // namespace supply
