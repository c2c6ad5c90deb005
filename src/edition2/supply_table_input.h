#pragma once
// What Kelvora V2's callers of the fixture table window write into it alike.

#include <span>

#include "edition2/supply_tables.h"

namespace supply {
class Form17;
}

namespace edition2 {

// Writes the names of the rows, then their equivalents, then their flows, as the texts of the table they
// come from (named in the message should the window have another number of rows).
void writeFixtureRows(supply::Form17& table, std::span<const FixtureRow> rows, const char* rowsName);

// The 22 supply rows (the flush-valve row "6.00"), which the supply callers write.
void writeSupplyFixtureRows(supply::Form17& table);

}  // namespace edition2
