#pragma once
// The sprinkler water calculator: the flow of one sprinkler head from its flow coefficient and working
// pressure, and the head spacing for the design density of the hazard level, on a square grid or in
// one row along the middle of a corridor.

#include "platform/form.h"

namespace fire {

class Form22 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form22";
    Form22();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Check1_Click();
    void Command1_Click();          // 计  算
    virtual void Command2_Click();  // 返回
    void 计算器_Click();

    ui::Frame Frame1{client(), "Frame1", 60, 30, 3900, 3660, QStringLiteral("喷头布置")};
    ui::Label Label1{&Frame1, "Label1", 120, 345, 1740, 240, QStringLiteral("危险等级")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 1920, 300, 1800, 315};
    ui::Label Label3{&Frame1, "Label3", 120, 750, 1740, 240, QStringLiteral("工作压力MPa")};
    ui::TextBox Text2{&Frame1, "Text2", 1920, 705, 1500, 315, QStringLiteral("0.05")};
    ui::Label Label2{&Frame1, "Label2", 120, 1155, 1740, 240, QStringLiteral("喷水强度L/min·m2")};
    ui::TextBox Text1{&Frame1, "Text1", 1920, 1110, 1500, 315};
    ui::Label Label5{&Frame1, "Label5", 120, 1560, 1740, 240, QStringLiteral("流量系数K")};
    ui::TextBox Text4{&Frame1, "Text4", 1920, 1515, 1500, 315, QStringLiteral("80")};
    ui::Label Label4{&Frame1, "Label4", 120, 1965, 1740, 240, QStringLiteral("喷头流量L/min")};
    ui::TextBox Text3{&Frame1, "Text3", 1920, 1920, 1500, 315};
    ui::Label Label6{&Frame1, "Label6", 120, 2370, 1740, 240, QStringLiteral("喷头间距m")};
    ui::TextBox Text5{&Frame1, "Text5", 1920, 2325, 1500, 315};
    ui::Label Label7{&Frame1, "Label7", 120, 2775, 1740, 240, QStringLiteral("走道宽度m")};
    ui::TextBox Text6{&Frame1, "Text6", 1920, 2730, 1500, 315, QStringLiteral("0")};
    ui::CheckBox Check1{&Frame1, "Check1", 3480, 2760, 300, 255};
    ui::CommandButton Command1{&Frame1, "Command1", 1920, 3135, 1500, 420, QStringLiteral("计  算")};

    // Below the visible area: reached with Esc only.
    ui::CommandButton Command2{client(), "Command2", 1920, 3900, 1500, 375, QStringLiteral("返回")};

    ui::MenuItem* 计算器;
};

}  // namespace fire
