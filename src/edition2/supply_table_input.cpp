/*
 * Fills the fixture table window's name, equivalent and flow boxes from a fixture row table,
 * column by column.
 */
#include "edition2/supply_table_input.h"

#include "supply/form17.h"

namespace edition2 {

void writeFixtureRows(supply::Form17& table, std::span<const FixtureRow> rows, const char* rowsName) {
    // Run before the loops, which index rows by the window's count table.rows(), not by
    // rows.size().
    table.expectRows(rows.size(), rowsName);
    for (int i = 0; i < table.rows(); ++i) table.Text2[i].setText(QString::fromUtf8(rows[i].name));
    for (int i = 0; i < table.rows(); ++i) table.Text3[i].setText(QString::fromUtf8(rows[i].equivalent));
    for (int i = 0; i < table.rows(); ++i) table.Text4[i].setText(QString::fromUtf8(rows[i].flow));
}

void writeSupplyFixtureRows(supply::Form17& table) {
    writeFixtureRows(table, kSupplyFixtures, "edition2::kSupplyFixtures");
}

}  // namespace edition2
