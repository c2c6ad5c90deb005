#pragma once
// The orifice plate calculator: from a plate bore the resistance coefficient, the pipe velocity and
// the head reduction; from a required head reduction the plate bore in whole millimetres.

#include "platform/form.h"

namespace fire {

class Form27 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form27";
    Form27();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo2_Click();
    void Option1_Click();   // bore mode
    void Option2_Click();   // head mode
    void Command1_Click();  // 计  算
    void Command2_Click();  // 返  回
    void CAL_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 45, 30, 4815, 1245, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 120, 345, 1140, 255, QStringLiteral("选择管径mm")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 1290, 300, 1200, 330};
    ui::Label Label2{&Frame1, "Label2", 2580, 345, 1290, 255, QStringLiteral("流量L/s")};
    ui::TextBox Text1{&Frame1, "Text1", 3960, 300, 750, 330, QStringLiteral("5")};
    ui::OptionButton Option1{&Frame1, "Option1", 120, 765, 1140, 255, QStringLiteral("孔板mm")};
    ui::TextBox Text3{&Frame1, "Text3", 1290, 750, 1200, 330, QStringLiteral("50")};
    ui::OptionButton Option2{&Frame1, "Option2", 2580, 765, 1350, 255, QStringLiteral("减压mH2O")};
    ui::TextBox Text2{&Frame1, "Text2", 3960, 750, 750, 330, QStringLiteral("0")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 1365, 4815, 1245, QStringLiteral("计算结果")};
    ui::Label Label3{&Frame2, "Label3", 120, 345, 870, 255, QStringLiteral("阻力系数ζ")};
    ui::TextBox Text9{&Frame2, "Text9", 1020, 300, 1440, 330, QStringLiteral("140")};
    ui::Label Label4{&Frame2, "Label4", 2535, 345, 720, 255, QStringLiteral("流速m/s")};
    ui::TextBox Text4{&Frame2, "Text4", 3270, 300, 1440, 330, QStringLiteral("0")};
    ui::OptionButton Option3{&Frame2, "Option3", 120, 765, 1320, 255, QStringLiteral("减压mH2O")};
    ui::TextBox Text5{&Frame2, "Text5", 1470, 750, 990, 330, QStringLiteral("0")};
    ui::OptionButton Option4{&Frame2, "Option4", 2535, 765, 1110, 255, QStringLiteral("孔板mm")};
    ui::TextBox Text6{&Frame2, "Text6", 3675, 750, 1035, 330, QStringLiteral("0")};

    ui::CommandButton Command1{client(), "Command1", 1020, 2685, 1200, 375, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 2685, 2685, 1200, 375, QStringLiteral("返  回")};

    // Outside the visible area: the inner diameters at the sizes' positions, and the design's
    // reminder that they are the calculation inner diameters.
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownList, 5100, 690, 1050, 330};
    ui::Label Label5{client(), "Label5", 5100, 1100, 1050, 255, QStringLiteral("计算内径")};

    ui::MenuItem* CAL;

  private:
    // The two directions of the calculation; each checks its inputs first and writes nothing
    // when it refuses one.
    void calculateFromBore(double innerDiameter);
    void calculateFromHead(double innerDiameter);
};

}  // namespace fire
