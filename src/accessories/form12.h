#pragma once
// Septic tank selector: effective volume from the design users and the building's sewage data,
// rounded up to a standard tank, with its model code, base slab size and the users it serves.

#include <optional>

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace accessories {

class form12 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form12";
    form12();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click() { resetManualSize(); }
    void Combo4_Click() { resetManualSize(); }
    void Combo5_Click() { resetManualSize(); }
    void Combo6_Click() { resetManualSize(); }
    void Combo7_Click();
    void Combo8_Click();
    void Combo9_Click();
    void Combo10_Click();
    void Command1_Click();          // 计 算
    virtual void Command2_Click();  // 返  回
    void Command3_Click();          // 查  看
    void Text1_DblClick();
    void 计算器_Click();
    void 提示_Click();

    // Design parameters. The window is wider than designed, so that the building type list shows its
    // longest type whole in the window font; the columns on the right moved with it.
    ui::Frame Frame1{client(), "Frame1", 45, 0, 6350, 2895, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 135, 300, 4785, 240, QStringLiteral("建筑物类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 135, 540, 4785};
    ui::Label Label2{&Frame1, "Label2", 5340, 300, 900, 240, QStringLiteral("使用系数α")};
    ui::ComboBox Combo5{&Frame1, "Combo5", ui::ComboStyle::DropdownCombo, 5340, 540, 870};
    ui::Label Label3{&Frame1, "Label3", 135, 975, 3000, 240, QStringLiteral("环境情况")};
    ui::ComboBox Combo7{&Frame1, "Combo7", ui::ComboStyle::DropdownList, 135, 1215, 1395};
    ui::ComboBox Combo8{&Frame1, "Combo8", ui::ComboStyle::DropdownList, 2535, 1215, 1320};
    ui::ComboBox Combo9{&Frame1, "Combo9", ui::ComboStyle::DropdownList, 4875, 1215, 1320};
    ui::Label Label4{&Frame1, "Label4", 135, 1605, 1395, 240, QStringLiteral("排水类型")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 135, 1845, 1500};
    ui::Label Label5{&Frame1, "Label5", 2520, 1605, 1400, 240, QStringLiteral("污水定额")};
    ui::ComboBox Combo3{&Frame1, "Combo3", ui::ComboStyle::DropdownCombo, 2520, 1845, 795};
    ui::Label Label6{&Frame1, "Label6", 3360, 1890, 660, 240, QStringLiteral("L/p·d")};
    ui::Label Label7{&Frame1, "Label7", 4875, 1605, 1320, 240, QStringLiteral("化粪池类型")};
    ui::ComboBox Combo11{&Frame1, "Combo11", ui::ComboStyle::DropdownList, 4875, 1845, 1320};
    ui::Label Label8{&Frame1, "Label8", 135, 2235, 1500, 240, QStringLiteral("污水停留时间")};
    ui::ComboBox Combo6{&Frame1, "Combo6", ui::ComboStyle::DropdownCombo, 135, 2475, 1395};
    ui::Label Label9{&Frame1, "Label9", 2535, 2235, 1400, 240, QStringLiteral("清掏周期")};
    ui::ComboBox Combo4{&Frame1, "Combo4", ui::ComboStyle::DropdownCombo, 2535, 2475, 780};
    ui::Label Label10{&Frame1, "Label10", 4980, 2235, 1300, 240, QStringLiteral("设计使用人数")};
    ui::TextBox Text1{&Frame1, "Text1", 4980, 2475, 735, 300, QStringLiteral("1")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 2925, 6350, 1050, QStringLiteral("计算结果")};
    ui::Label Label11{&Frame2, "Label11", 135, 270, 945, 240, QStringLiteral("化粪池选型")};
    ui::TextBox Text9{&Frame2, "Text9", 1080, 225, 1230, 300, QStringLiteral("Z1-2S")};
    ui::Label Label12{&Frame2, "Label12", 4110, 270, 1380, 240, QStringLiteral("最大使用人数")};
    ui::TextBox Text7{&Frame2, "Text7", 5500, 225, 645, 300, QStringLiteral("58")};
    ui::Label Label13{&Frame2, "Label13", 135, 675, 945, 240, QStringLiteral("外形尺寸")};
    ui::TextBox Text14{&Frame2, "Text14", 1080, 630, 1230, 300, QStringLiteral("3530×1890")};
    ui::ComboBox Combo10{&Frame2, "Combo10", ui::ComboStyle::DropdownCombo, 4350, 630, 1815};

    ui::CommandButton Command1{client(), "Command1", 4755, 4095, 780, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 5610, 4095, 780, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 5610, 4545, 780, 375, QStringLiteral("返  回")};

    // Scratch fields between the steps of the calculation, below the visible area.
    ui::TextBox Text2{
        client(), "Text2", 45, 5220, 900, 300, QStringLiteral("0.00028")};            // sludge coefficient a
    ui::TextBox Text3{client(), "Text3", 990, 5220, 900, 300, QStringLiteral("0")};   // water part Vw
    ui::TextBox Text4{client(), "Text4", 1935, 5220, 900, 300, QStringLiteral("0")};  // sludge part Vn
    ui::TextBox Text6{client(), "Text6", 2880, 5220, 900, 300};    // effective, then standard volume
    ui::TextBox Text10{client(), "Text10", 3825, 5220, 900, 300};  // sludge share
    ui::TextBox Text5{client(), "Text5", 45, 5640, 900, 300};      // maximum users, unformatted
    ui::TextBox Text15{client(), "Text15", 990, 5640, 900, 300};   // type letter
    ui::TextBox Text11{client(), "Text11", 1935, 5640, 900, 300, QStringLiteral("S")};  // ground water
    ui::TextBox Text12{client(), "Text12", 2880, 5640, 900, 300};                       // vehicles
    ui::TextBox Text13{client(), "Text13", 3825, 5640, 900, 300};                       // soil cover

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;

  protected:
    struct DesignData {
        double alpha, quota, hours, sludgeCoefficient, days;
    };
    // The design data every calculation reads; a box that holds no usable number is refused.
    std::optional<DesignData> designData();
    void resetManualSize();
    // Shows the placeholder or a size code in the manual size list without running its pick.
    void showManualSize(const QString& shown);
    void setConditionFlags();
    // What the results shown were calculated from: the report quotes these beside them.
    // What the manual size list shows beside the users figure: the placeholder or the size last picked.
    QString manualSizeShown_;
    ui::CalculatedInputs calculated_{&Combo1, &Combo5,  &Combo7, &Combo8, &Combo9, &Combo2,
                                     &Combo3, &Combo11, &Combo6, &Combo4, &Text1};
};

}  // namespace accessories
