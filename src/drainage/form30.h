#pragma once
// Drainage channel calculator: velocity and flow of a rectangular covered channel (full or
// partly full) or a trapezoidal open channel by Manning's formula.

#include "platform/form.h"

namespace drainage {

class Form30 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form30";
    Form30();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Command1_Click();
    void Command2_Click();
    void 计算器_Click();

    // Section type
    ui::Frame Frame1{client(), "Frame1", 120, 60, 5460, 900, QStringLiteral("排水形式")};
    ui::OptionButton Option1{&Frame1, "Option1", 240, 270, 2100, 270, QStringLiteral("矩形暗沟满流")};
    ui::OptionButton Option2{&Frame1, "Option2", 2880, 270, 2100, 270, QStringLiteral("矩形暗沟非满流")};
    ui::OptionButton Option3{&Frame1, "Option3", 240, 570, 2100, 270, QStringLiteral("梯形明沟非满流")};

    // Design parameters: slope, side slope and roughness, then width and depth below
    ui::Frame Frame2{client(), "Frame2", 120, 1050, 5460, 1500, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame2, "Label1", 240, 270, 1620, 240, QStringLiteral("坡度 i")};
    ui::TextBox Text1{&Frame2, "Text1", 240, 510, 1620, 315, QStringLiteral("0.003")};
    ui::Label Label3{&Frame2, "Label3", 2040, 270, 1620, 240, QStringLiteral("边坡 m")};
    ui::TextBox Text3{&Frame2, "Text3", 2040, 510, 1620, 315, QStringLiteral("0")};
    ui::Label Label5{&Frame2, "Label5", 3840, 270, 1500, 240, QStringLiteral("粗糙系数 n")};
    ui::TextBox Text5{&Frame2, "Text5", 3840, 510, 1500, 315, QStringLiteral("0.013")};
    ui::Label Label2{&Frame2, "Label2", 240, 900, 1620, 240, QStringLiteral("沟宽 B(m)")};
    ui::TextBox Text2{&Frame2, "Text2", 240, 1140, 1620, 315, QStringLiteral("0")};
    ui::Label Label4{&Frame2, "Label4", 2040, 900, 1620, 240, QStringLiteral("水深 H(m)")};
    ui::TextBox Text4{&Frame2, "Text4", 2040, 1140, 1620, 315, QStringLiteral("0")};

    // Results
    ui::Frame Frame3{client(), "Frame3", 120, 2640, 4260, 1020, QStringLiteral("计算结果")};
    ui::Label Label7{&Frame3, "Label7", 120, 270, 1980, 240, QStringLiteral("流量 Q(T/s)")};
    ui::TextBox Text7{&Frame3, "Text7", 120, 510, 1980, 315};
    ui::Label Label6{&Frame3, "Label6", 2160, 270, 1980, 240, QStringLiteral("流速 V(m/s)")};
    ui::TextBox Text6{&Frame3, "Text6", 2160, 510, 1980, 315};

    ui::CommandButton Command1{client(), "Command1", 4500, 2730, 1080, 405, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 4500, 3240, 1080, 405, QStringLiteral("返  回")};

    ui::MenuItem* 计算器;

  private:
    // The input-check message for a box, then the focus back into it (its text selected).
    void refuse(ui::TextBox& box, const QString& prompt);
    void presetSection(const QString& roughness);
};

}  // namespace drainage
