#pragma once
// Storm intensity data window: the hidden service through which the rainwater calculators choose a
// province and a city, read the city's formula texts and compute the storm intensity q for P and t.
// Callers drive it only through its controls: set the list positions of Combo1 and Combo2, write P into
// Text4 and t into Text5, press Command1, then read Check1 and Text6.

#include "platform/form.h"

namespace stormdb {

class Form29 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form29";
    Form29();

    void Form_Load() override;
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();

    // Two columns of captioned boxes; geometry in twips.
    ui::Label Label4{client(), "Label4", 120, 120, 2200, 240, QStringLiteral("选择省份")};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownList, 120, 360, 2200, 315};
    ui::Label Label2{client(), "Label2", 2460, 120, 2700, 240, QStringLiteral("选择城市")};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownList, 2460, 360, 2700, 315};
    ui::Label Label3{client(), "Label3", 120, 780, 2200, 240, QStringLiteral("1.67A(1+ClgP)")};
    ui::TextBox Text1{client(), "Text1", 120, 1020, 2200, 315, QStringLiteral("Text1")};  // numerator text
    ui::Label Label1{client(), "Label1", 2460, 780, 2700, 240, QStringLiteral("(t+b)^n")};
    ui::TextBox Text2{client(), "Text2", 2460, 1020, 2700, 315, QStringLiteral("Text2")};  // denominator text
    ui::Label Label6{client(), "Label6", 120, 1440, 2200, 240, QStringLiteral("Q/i")};
    ui::TextBox Text3{client(), "Text3", 120, 1680, 2200, 315, QStringLiteral("Text3")};  // "q=" or "i="
    ui::Label Label5{client(), "Label5", 2460, 1440, 2700, 240, QStringLiteral("重现期")};
    ui::TextBox Text4{client(), "Text4", 2460, 1680, 2700, 315, QStringLiteral("Text4")};  // P in years
    ui::Label Label7{client(), "Label7", 120, 2100, 2200, 240, QStringLiteral("历时")};
    ui::TextBox Text5{client(), "Text5", 120, 2340, 2200, 315, QStringLiteral("Text5")};  // t in minutes
    ui::Label Label8{client(), "Label8", 2460, 2100, 2700, 240, QStringLiteral("暴雨强度 L/s·ha")};
    ui::TextBox Text6{client(), "Text6", 2460, 2340, 2700, 315, QStringLiteral("Text6")};  // q in L/(s·ha)
    ui::CommandButton Command1{client(), "Command1", 120, 2835, 1000, 375, QStringLiteral("计算")};
    // Data-missing flag: 1 when the last calculation gave no result.
    ui::CheckBox Check1{client(), "Check1", 2460, 2870, 2700, 300, QStringLiteral("校核资料是否具备")};

  private:
    // Leaves the outputs so that no caller computes with them.
    void refuseCalculation();
};

}  // namespace stormdb
