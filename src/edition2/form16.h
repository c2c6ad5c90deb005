#pragma once
// Kelvora V2's indoor drainage stack calculator: fixed square-root factors, the 22-row table sum for the
// concentrated-use buildings and the 125 mm stacks.

#include "drainage/form16.h"

namespace edition2 {

class form16 : public drainage::form16 {
  public:
    form16();

    void Form_Unload(int& cancel) override;

  protected:
    std::span<const drainage::StackCapacityRow> stackTable() const override;
    // No α list: the square-root types use fixed factors.
    void showAlpha(int /*buildingType*/) override {}
    void writeFixtureRows(supply::Form17& table) override;
    void writeUsageCoefficients(supply::Form17& table, int buildingType) override;
    std::optional<QString> designFlowText(double equivalents, double maxFlow) override;
};

}  // namespace edition2
