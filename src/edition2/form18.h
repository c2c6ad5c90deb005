#pragma once
// Kelvora V2's indoor supply calculator: its eight materials picked in its own order at load, its own
// supply fixture table with the usage coefficients of the concentrated-use types, and its flush-valve
// rules, which read the fixture table's flush-valve row as it stands at each calculation.

#include "supply/form18.h"

namespace edition2 {

class form18 : public supply::form18 {
  public:
    void Form_Load() override;

  protected:
    std::span<const supply::IndoorPipeMaterial> materials() const override;
    void writeTableRows(supply::Form17& table) override;
    const char* usageCoefficient(int buildingType, int row) const override;
    std::optional<FlushValves> checkedFlushValves(const Inputs& in) override;
};

}  // namespace edition2
