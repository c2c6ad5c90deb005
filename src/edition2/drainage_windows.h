#pragma once
// Kelvora V2's drainage windows: the outdoor pipe calculator with editable size, slope and ratio boxes that
// show what is still to choose, a minimum-slope check and a clear button; the indoor stack calculator with
// fixed square-root factors, the 22-row table sum and the 125 mm stacks.

#include "drainage/form1.h"
#include "drainage/form16.h"

namespace edition2 {

class Form1 : public drainage::Form1 {
  public:
    Form1();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Option4_Click() override;
    void Option3_Click() override;
    void Option6_Click() override;
    void Option7_Click() override;
    void Option1_Click() override;
    void Option2_Click() override;
    void Combo1_Change();
    void Combo1_Click() override;
    void Combo2_Click() override;
    void Text11_Change() override;
    void Command1_Click() override;
    void Command2_Click() override;
    void Command3_Click();
    void 提示_Click() override;

    ui::Label Label15{&Frame3, "Label15", 1830, 555, 1560, 255, QStringLiteral("PVC-U排水管")};
    // Below the visible area: reached with Tab.
    ui::CommandButton Command3{client(), "Command3", 2640, 4545, 1740, 405, QStringLiteral("清 零")};

  private:
    // Switches to a material that has full flow (concrete, HDPE) or only partial flow (cast iron, PVC-U).
    void fullFlowMaterial();
    void partialOnlyMaterial(drainage::PipeMaterial material);
    void enableCommands();
    // Writes a slope the window suggests; it counts as chosen even where the list has no such item.
    void suggestSlope(const QString& slope);

    QString suggestedSlope_;
};

class form16 : public drainage::form16 {
  public:
    form16();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Combo1_Click() override;
    void Combo2_Click() override;
    void Combo3_Click() override;
    void Option2_Click() override;
    void Command1_Click() override;
};

}  // namespace edition2
