#pragma once
// The fire hydrant calculator: for an indoor hydrant with a hose and a straight-stream nozzle, from the
// required dense water column to the nozzle pressure, the jet flow, the hose loss and the pressure
// needed at the hydrant outlet.

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace fire {

class Form11 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form11";
    Form11();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Command1_Click();          // 计 算
    void Command2_Click();          // 查  看
    virtual void Command3_Click();  // 返  回
    void 计算器_Click();
    void 提示_Click();

    // Design parameters, two columns
    ui::Frame Frame1{client(), "Frame1", 120, 60, 6600, 2040, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 180, 375, 1500, 240, QStringLiteral("喷嘴直径(mm)")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 1740, 330, 1350, 315};
    ui::Label Label2{&Frame1, "Label2", 180, 795, 1500, 240, QStringLiteral("特性系数B")};
    ui::TextBox Text3{&Frame1, "Text3", 1740, 750, 1350, 315, QStringLiteral("0.158")};
    ui::Label Label3{&Frame1, "Label3", 180, 1215, 1500, 240, QStringLiteral("充实水柱(m)")};
    ui::TextBox Text4{&Frame1, "Text4", 1740, 1170, 1350, 315, QStringLiteral("10")};
    ui::Label Label4{&Frame1, "Label4", 180, 1635, 1500, 240, QStringLiteral("水带长度Ld(m)")};
    ui::TextBox Text5{&Frame1, "Text5", 1740, 1590, 1350, 315, QStringLiteral("25")};
    ui::Label Label5{&Frame1, "Label5", 3360, 375, 1650, 240, QStringLiteral("水带口径(mm)")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 5070, 330, 1350, 315};
    ui::Label Label6{&Frame1, "Label6", 3360, 795, 1650, 240, QStringLiteral("水带材质")};
    ui::ComboBox Combo3{&Frame1, "Combo3", ui::ComboStyle::DropdownList, 5070, 750, 1350, 315};
    ui::Label Label7{&Frame1, "Label7", 3360, 1215, 1650, 240, QStringLiteral("水带比阻A")};
    ui::TextBox Text6{&Frame1, "Text6", 5070, 1170, 1350, 315, QStringLiteral("0.0172")};
    ui::Label Label8{&Frame1, "Label8", 3360, 1635, 1650, 240, QStringLiteral("栓口损失Hsk(m)")};
    ui::TextBox Text13{&Frame1, "Text13", 5070, 1590, 1350, 315, QStringLiteral("2")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 120, 2220, 6600, 1260, QStringLiteral("计算结果")};
    ui::Label Label9{&Frame2, "Label9", 180, 375, 1200, 240, QStringLiteral("喷嘴水压Hq")};
    ui::TextBox Text10{&Frame2, "Text10", 1440, 330, 1350, 315};
    ui::Label Label10{&Frame2, "Label10", 2850, 375, 480, 240, QStringLiteral("MPa")};
    ui::Label Label11{&Frame2, "Label11", 3360, 375, 1200, 240, QStringLiteral("水带损失Hd")};
    // The last column's boxes a little narrower, so that their units keep clear of the frame's line.
    ui::TextBox Text11{&Frame2, "Text11", 4620, 330, 1290, 315};
    ui::Label Label12{&Frame2, "Label12", 5970, 375, 540, 240, QStringLiteral("mH2O")};
    ui::Label Label13{&Frame2, "Label13", 180, 795, 1200, 240, QStringLiteral("栓口水压Hxh")};
    ui::TextBox Text1{&Frame2, "Text1", 1440, 750, 1350, 315};
    ui::Label Label14{&Frame2, "Label14", 2850, 795, 480, 240, QStringLiteral("MPa")};
    ui::Label Label15{&Frame2, "Label15", 3360, 795, 1200, 240, QStringLiteral("流    量Q")};
    ui::TextBox Text2{&Frame2, "Text2", 4620, 750, 1290, 315};
    ui::Label Label16{&Frame2, "Label16", 5970, 795, 540, 240, QStringLiteral("L/s")};

    ui::CommandButton Command1{client(), "Command1", 1200, 3630, 1200, 420, QStringLiteral("计 算")};
    ui::CommandButton Command2{client(), "Command2", 2820, 3630, 1200, 420, QStringLiteral("查  看")};
    ui::CommandButton Command3{client(), "Command3", 4440, 3630, 1200, 420, QStringLiteral("返  回")};

    // Scratch boxes below the visible area: the nozzle coefficient φ and the jet coefficient αf.
    ui::TextBox Text7{client(), "Text7", 120, 4500, 1200, 315};
    ui::TextBox Text9{client(), "Text9", 1440, 4500, 1200, 315};

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;

  protected:
    // The hose resistance A of the chosen hose diameter and material.
    void showHoseResistance();
    // What the results shown were calculated from: the report quotes these beside them.
    ui::CalculatedInputs calculated_{&Combo1, &Text4, &Text5, &Combo2, &Combo3};
};

}  // namespace fire
