#pragma once
// The gas suppression calculator: design quantity of HFC-227ea for one protected zone, from the zone
// volume, the extinguishing concentration of the zone type or fuel and the ambient temperature, and
// the total with the pipe-network margin.

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace fire {

class form24 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form24";
    form24();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();  // 计 算
    void Command2_Click();  // 返  回
    void Command3_Click();  // 查  看
    void 计算器_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 120, 60, 5040, 1800, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 150, 300, 1500, 240, QStringLiteral("防护区类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 150, 570, 4740, 315};
    ui::Label Label2{&Frame1, "Label2", 150, 1035, 1380, 240, QStringLiteral("灭火浓度（%）")};
    ui::TextBox Text2{&Frame1, "Text2", 1560, 990, 900, 315, QStringLiteral("0.00")};
    ui::Label Label3{&Frame1, "Label3", 2610, 1035, 1560, 240, QStringLiteral("防护区容积（m3）")};
    ui::TextBox Text1{&Frame1, "Text1", 4170, 990, 720, 315, QStringLiteral("0")};
    ui::Label Label4{&Frame1, "Label4", 150, 1425, 1380, 240, QStringLiteral("环境温度（℃）")};
    ui::TextBox Text6{&Frame1, "Text6", 1560, 1380, 900, 315, QStringLiteral("5")};
    ui::Label Label5{&Frame1, "Label5", 2610, 1425, 1560, 240, QStringLiteral("管网余量（%）")};
    ui::TextBox Text7{&Frame1, "Text7", 4170, 1380, 720, 315, QStringLiteral("1")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 120, 1950, 3960, 1860, QStringLiteral("计算结果")};
    ui::Label Label6{
        &Frame2, "Label6", 150, 300, 3700, 240, QStringLiteral("七氟丙烷过热蒸汽比容 S（m3/kg）")};
    ui::TextBox Text3{&Frame2, "Text3", 1560, 570, 2250, 315};
    ui::Label Label7{&Frame2, "Label7", 150, 1035, 1380, 240, QStringLiteral("设计量（kg）")};
    ui::TextBox Text4{&Frame2, "Text4", 1560, 990, 2250, 315};
    ui::Label Label8{&Frame2, "Label8", 150, 1455, 1380, 240, QStringLiteral("总用量（kg）")};
    ui::TextBox Text5{&Frame2, "Text5", 1560, 1410, 2250, 315};

    ui::CommandButton Command1{client(), "Command1", 4260, 2040, 825, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 4200, 2985, 960, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 4200, 3435, 960, 375, QStringLiteral("返  回")};

    // Hidden: the concentrations, at the positions of the zone types.
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownList, 120, 4300, 1200, 315};

    ui::MenuItem* 计算器;

  protected:
    // What the results shown were calculated from: the report quotes these beside them.
    ui::CalculatedInputs calculated_{&Combo1, &Text2, &Text1, &Text6, &Text7};
};

}  // namespace fire
