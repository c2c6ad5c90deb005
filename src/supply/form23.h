#pragma once
// The hot-water system calculator: design hourly heat load, hourly hot-water flow and circulation
// flow of a central whole-day hot-water supply, from building type, users, quota, Kh and temperatures.

#include <optional>

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace supply {

class form23 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form23";
    form23();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo6_Click();
    void Command1_Click();  // 计 算
    void Command2_Click();  // 返  回
    void Command3_Click();  // 查  看
    void 参考_Click();
    void 计算器_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 60, 30, 4665, 3240, QStringLiteral("设计参数")};
    ui::Label Label2{&Frame1, "Label2", 120, 270, 1275, 240, QStringLiteral("供热系统形式：")};
    ui::OptionButton Option1{&Frame1, "Option1", 1395, 240, 1500, 285, QStringLiteral("全日供应热水")};
    ui::OptionButton Option2{&Frame1, "Option2", 2940, 240, 1650, 285, QStringLiteral("定时供应热水")};
    ui::Label Label4{&Frame1, "Label4", 120, 555, 1000, 240, QStringLiteral("建筑物类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 120, 795, 4425, 315};
    ui::Label Label13{&Frame1, "Label13", 120, 1200, 1000, 240, QStringLiteral("热水定额L")};
    ui::TextBox Text13{&Frame1, "Text13", 1140, 1155, 1000, 315, QStringLiteral("140")};
    ui::Label Label1{&Frame1, "Label1", 2445, 1200, 1000, 240, QStringLiteral("用水单位数")};
    ui::TextBox Text1{&Frame1, "Text1", 3465, 1155, 1080, 315, QStringLiteral("0")};
    ui::Label Label7{&Frame1, "Label7", 120, 1545, 1000, 240, QStringLiteral("冷水温度")};
    ui::TextBox Text7{&Frame1, "Text7", 1140, 1500, 1000, 315, QStringLiteral("5")};
    ui::Label Label6{&Frame1, "Label6", 2445, 1545, 1000, 240, QStringLiteral("热水温度")};
    ui::ComboBox Combo6{&Frame1, "Combo6", ui::ComboStyle::DropdownList, 3465, 1500, 1080, 315};
    ui::Label Label3{&Frame1, "Label3", 120, 1890, 1000, 240, QStringLiteral("系数Kh")};
    ui::TextBox Text2{&Frame1, "Text2", 1140, 1845, 1000, 315, QStringLiteral("6.84")};
    ui::Label Label8{&Frame1, "Label8", 2445, 1890, 1000, 240, QStringLiteral("比热C")};
    ui::TextBox Text8{&Frame1, "Text8", 3465, 1845, 1080, 315, QStringLiteral("4187")};
    ui::Label Label14{&Frame1, "Label14", 120, 2235, 1000, 240, QStringLiteral("热损失%")};
    ui::TextBox Text14{&Frame1, "Text14", 1140, 2190, 1000, 315, QStringLiteral("3")};
    ui::Label Label15{&Frame1, "Label15", 2445, 2235, 1000, 240, QStringLiteral("管道温差℃")};
    ui::TextBox Text15{&Frame1, "Text15", 3465, 2190, 1080, 315, QStringLiteral("5")};
    ui::Label Label9{&Frame1, "Label9", 120, 2580, 1320, 240, QStringLiteral("变化系数参考值")};
    ui::Label Label5{&Frame1, "Label5", 2445, 2580, 1000, 240, QStringLiteral("密度(kg/L)")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownCombo, 3465, 2535, 1080, 315};
    ui::ComboBox Combo4{&Frame1, "Combo4", ui::ComboStyle::DropdownList, 120, 2880, 4425, 315};

    // Results
    ui::Frame Frame2{client(), "Frame2", 60, 3315, 3345, 1290, QStringLiteral("计算结果")};
    ui::Label Label10{&Frame2, "Label10", 120, 285, 1380, 240, QStringLiteral("小时耗热量(W)")};
    ui::TextBox Text9{&Frame2, "Text9", 1560, 240, 1665, 315};
    ui::Label Label16{&Frame2, "Label16", 120, 615, 1380, 240, QStringLiteral("热水量(L/h)")};
    ui::TextBox Text16{&Frame2, "Text16", 1560, 570, 1665, 315};
    ui::Label Label11{&Frame2, "Label11", 120, 945, 1380, 240, QStringLiteral("循环流量(L/h)")};
    ui::TextBox Text3{&Frame2, "Text3", 1560, 900, 1665, 315};

    ui::CommandButton Command1{client(), "Command1", 3525, 3360, 1200, 375, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 3525, 3780, 1200, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 3525, 4200, 1200, 375, QStringLiteral("返  回")};

    // Maker's contact panel
    ui::Frame Frame3{client(), "Frame3", 60, 4635, 4665, 795};
    ui::Label Label17{&Frame3, "Label17", 120, 60, 4425, 240};
    ui::Label Label18{&Frame3, "Label18", 120, 285, 4425, 240};
    ui::Label Label19{&Frame3, "Label19", 120, 510, 4425, 240};

    // Outside the visible area: the quota list, at the building types' positions.
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownList, 5000, 600, 1000, 315};

    ui::MenuItem* 计算器;
    ui::MenuItem* 参考;

  private:
    // Reads a box that must hold a number; refuses it (message, focus) when it does not.
    std::optional<double> requireNumber(QWidget& box, const QString& text, const QString& what);
    void refuse(QWidget& box, const QString& prompt);
    // What the report quotes: the inputs, and the results as the last calculation left them.
    ui::CalculatedInputs calculated_{&Combo1, &Text13, &Text1,  &Text7, &Combo6, &Text2, &Text8,
                                     &Text14, &Text15, &Combo2, &Text9, &Text16, &Text3};
};

// The text of the reference message (menu 取值参照表).
QString hotWaterReferenceText();

}  // namespace supply
