#include "edition2/supply_table_input.h"

#include "edition2/supply_tables.h"
#include "supply/form17.h"

namespace edition2 {

void writeSupplyFixtureRows(supply::Form17& table) {
    table.expectRows(kSupplyFixtures.size(), "edition2::kSupplyFixtures");
    for (int i = 0; i < table.rows(); ++i) table.Text2[i].setText(QString::fromUtf8(kSupplyFixtures[i].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(QString::fromUtf8(kSupplyFixtures[i].equivalent));
    for (int i = 0; i < table.rows(); ++i) table.Text4[i].setText(QString::fromUtf8(kSupplyFixtures[i].flow));
}

}  // namespace edition2
