#pragma once
// What the callers of the fixture table window do alike when they load it.

namespace supply {

class Form17;

// The supply callers: writes the 23 supply fixture names of Kelvora V3, then their equivalents (the
// flush-valve row "6.00"), then each flow as equivalent × 0.2 formatted "0.00".
void writeSupplyFixtureRows(Form17& table);

// Disables 结果返回 (cumulative), 结果返回 (current) and 当量累计, in this order: they wait
// for the engineer's 当量计算.
void disableResultButtons(Form17& table);

}  // namespace supply
