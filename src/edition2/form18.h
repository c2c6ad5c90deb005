#pragma once
// Kelvora V2's indoor supply calculator: its eight materials picked in its own order at load, its own
// supply fixture table with the usage coefficients of the concentrated-use types, and its flush-valve
// rules.

#include <optional>

#include "supply/form18.h"

namespace edition2 {

class form18 : public supply::form18 {
  public:
    void Form_Load() override;
    void Combo1_Click() override;
    void Option1_Click() override;

    // The flush-valve row as the fixture table returned it: count n, usage coefficient b, equivalent N.
    void keepFlushValves(double count, double coefficient, double equivalent) {
        flushValves_ = FlushValves{count, coefficient, equivalent};
    }
    const std::optional<FlushValves>& flushValves() const { return flushValves_; }

  protected:
    std::span<const supply::IndoorPipeMaterial> materials() const override;
    void writeTableRows(supply::Form17& table) override;
    const char* usageCoefficient(int buildingType, int row) const override;
    std::optional<FlushValves> checkedFlushValves(const Inputs& in) override;

  private:
    // Kept from the table's last return, so that a table another caller has refilled since never counts.
    std::optional<FlushValves> flushValves_;
};

}  // namespace edition2
