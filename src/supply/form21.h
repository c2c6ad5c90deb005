#pragma once
// The inlet pipe calculator: velocity, head loss and flow of a pipe that a given pressure head
// drives into a pool or tank, from its nominal size, length and local resistance coefficients.

#include <optional>

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace supply {

class form21 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form21";
    form21();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo2_Click();
    void Command1_Click();          // 计  算
    void Command2_Click();          // 查  看
    virtual void Command4_Click();  // 返  回
    void 计算器_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 60, 30, 2085, 1920, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 105, 330, 660, 240, QStringLiteral("管径")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 780, 285, 1215, 315};
    ui::Label Label2{&Frame1, "Label2", 105, 735, 900, 240, QStringLiteral("水压")};
    ui::TextBox Text1{&Frame1, "Text1", 960, 690, 510, 315, QStringLiteral("0")};
    ui::Label Label3{&Frame1, "Label3", 1500, 735, 570, 240, QStringLiteral("mH2O")};
    ui::Label Label4{&Frame1, "Label4", 105, 1140, 900, 240, QStringLiteral("管长（m）")};
    ui::TextBox Text3{&Frame1, "Text3", 960, 1095, 1035, 315, QStringLiteral("0")};
    ui::Label Label5{&Frame1, "Label5", 105, 1545, 1170, 240, QStringLiteral("局部阻力系数")};
    ui::TextBox Text2{&Frame1, "Text2", 1305, 1500, 690, 315, QStringLiteral("30")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 2190, 30, 2100, 1920, QStringLiteral("计算结果")};
    ui::Label Label6{&Frame2, "Label6", 105, 330, 390, 240, QStringLiteral("流速")};
    ui::TextBox Text4{&Frame2, "Text4", 510, 285, 930, 315, QStringLiteral("0")};
    ui::Label Label7{&Frame2, "Label7", 1470, 330, 585, 240, QStringLiteral("m/s")};
    ui::Label Label8{&Frame2, "Label8", 105, 705, 1800, 240, QStringLiteral("水头损失Hw:")};
    ui::TextBox Text5{&Frame2, "Text5", 510, 975, 930, 315, QStringLiteral("0")};
    ui::Label Label9{&Frame2, "Label9", 1470, 1020, 585, 240, QStringLiteral("mH2O")};
    ui::Label Label10{&Frame2, "Label10", 105, 1545, 390, 240, QStringLiteral("流量")};
    ui::TextBox Text6{&Frame2, "Text6", 510, 1500, 930, 315, QStringLiteral("0")};
    ui::Label Label11{&Frame2, "Label11", 1470, 1545, 585, 240, QStringLiteral("L/s")};

    ui::CommandButton Command1{client(), "Command1", 420, 2070, 1050, 375, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 1650, 2070, 1050, 375, QStringLiteral("查  看")};
    ui::CommandButton Command4{client(), "Command4", 2880, 2070, 1050, 375, QStringLiteral("返  回")};

    // Outside the visible area: the inner diameters, at the sizes' positions; its text is dj.
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownCombo, 4600, 300, 900, 315};

    ui::MenuItem* 计算器;

  private:
    // Reads a box that must hold a number the key filter could have let in (no sign); refuses it
    // with a message and puts the focus on it when it does not.
    std::optional<double> requireNumber(ui::TextBox& box, const QString& what);
    // What the report quotes: the inputs, and the results as the last calculation left them.
    ui::CalculatedInputs calculated_{&Combo2, &Text1, &Text3, &Text2, &Combo3, &Text4, &Text5, &Text6};
};

}  // namespace supply
