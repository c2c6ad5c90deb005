#pragma once
// Kelvora V2's outdoor drainage pipe calculator: editable size, slope and ratio boxes that show what is still
// to choose, nothing chosen by the window itself, ratios and some slopes in their shortest texts, a
// minimum-slope check and a clear button.

#include "drainage/form1.h"

namespace edition2 {

class Form1 : public drainage::Form1 {
  public:
    Form1();

    void Form_Load() override;
    void Option3_Click() override;
    void Combo2_Click() override;
    void Command3_Click();
    void 提示_Click() override;

    ui::Label Label15{&Frame3, "Label15", 1830, 555, 1560, 255, QStringLiteral("PVC-U排水管")};
    // Below the visible area: reached with Tab.
    ui::CommandButton Command3{client(), "Command3", 2640, 4545, 1740, 405, QStringLiteral("清 零")};

  protected:
    drainage::NumberTexts numberTexts() const override { return drainage::NumberTexts::Edition2; }
    QString placeholder(const ui::ComboBox& list) const override;
    QString slopeText(std::string_view slope, SlopeList list) const override;
    std::span<const std::string_view> fullFlowSizes() const override;
    void reselectFullFlow() override;
    void chooseFirstSize() override {}
    void ratioListInFullFlow() override;
    void suggestSlope(const QString& slope) override;
    std::optional<std::string_view> suggestedFillingRatio(drainage::PipeMaterial material,
                                                          double diameterM) const override;
    std::optional<double> checkedSlope(bool fullFlow, const QString& title) override;
    std::optional<double> nominalDiameter() const override;
    int chosenSizePosition() const override;

  private:
    // A slope the window suggested counts as chosen even where the list has no such item.
    QString suggestedSlope_;
};

}  // namespace edition2
