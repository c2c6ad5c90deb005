#pragma once
// What Kelvora V2's two supply callers of the fixture table window write into it alike.

namespace supply {
class Form17;
}

namespace edition2 {

// Writes the 22 supply fixture names, then their equivalents (the flush-valve row "6.00"), then their
// flows, as the texts of Kelvora V2's supply fixture table.
void writeSupplyFixtureRows(supply::Form17& table);

}  // namespace edition2
