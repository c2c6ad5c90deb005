#pragma once
// The sprinkler pipe calculator: unit head loss and mean velocity of a sprinkler pipe of a chosen
// nominal size carrying a given flow.

#include "platform/form.h"

namespace fire {

class Form28 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form28";
    Form28();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo2_Click();
    void Command1_Click();  // 计  算
    void Command2_Click();  // 返  回
    void CAL_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 45, 30, 4470, 765, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 120, 345, 915, 255, QStringLiteral("请选择管径")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 1050, 300, 1185, 330};
    ui::Label Label2{&Frame1, "Label2", 2355, 345, 720, 255, QStringLiteral("流量L/s")};
    ui::TextBox Text1{&Frame1, "Text1", 3105, 300, 1275, 330, QStringLiteral("5")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 855, 4470, 765, QStringLiteral("计算结果")};
    ui::Label Label3{&Frame2, "Label3", 120, 345, 1200, 255, QStringLiteral("水损mH2O/m")};
    ui::TextBox Text5{&Frame2, "Text5", 1335, 300, 780, 330, QStringLiteral("0")};
    ui::Label Label4{&Frame2, "Label4", 2250, 345, 720, 255, QStringLiteral("流速m/s")};
    ui::TextBox Text4{&Frame2, "Text4", 2985, 300, 1395, 330, QStringLiteral("0")};

    ui::CommandButton Command1{client(), "Command1", 915, 1680, 1200, 375, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 2445, 1680, 1200, 375, QStringLiteral("返  回")};

    // Outside the visible area: the inner diameters at the sizes' positions, and the design's
    // reminder that the calculation works with the calculation inner diameter.
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownList, 4700, 345, 945, 330};
    ui::Label Label5{client(), "Label5", 4700, 855, 945, 255, QStringLiteral("计算内径")};

    ui::MenuItem* CAL;
};

}  // namespace fire
