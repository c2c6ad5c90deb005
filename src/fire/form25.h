#pragma once
// The civil defence water calculator: drinking, domestic and decontamination water of a civil air
// defence shelter, their total, the reserve volume over the protection time and the regulating
// volume of the drainage pump. The shelter class and the water sources preset the quotas.

#include <QStringList>

#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace fire {

struct ReferenceTable;

class form25 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form25";
    form25();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Check1_Click();
    void Command1_Click();  // 计 算
    void Command3_Click();  // 查  看
    void Command2_Click();  // 返  回
    void 计算器_Click();
    void 饮用_Click();
    void 洗消_Click();
    void 防护时间_Click();

    // Water sources
    ui::Frame Frame1{client(), "Frame1", 45, 30, 2310, 900, QStringLiteral("内水源情况")};
    ui::OptionButton Option1{&Frame1, "Option1", 180, 285, 1980, 255, QStringLiteral("有可靠内水源")};
    ui::OptionButton Option2{&Frame1, "Option2", 180, 585, 1980, 255, QStringLiteral("无可靠内水源")};
    ui::Frame Frame2{client(), "Frame2", 2430, 30, 2310, 900, QStringLiteral("外水源情况")};
    ui::OptionButton Option3{&Frame2, "Option3", 180, 285, 1980, 255, QStringLiteral("有防护外水源")};
    ui::OptionButton Option4{&Frame2, "Option4", 180, 585, 1980, 255, QStringLiteral("无防护外水源")};

    // Design parameters: the class on its own row, then two columns
    ui::Frame Frame3{client(), "Frame3", 45, 1020, 4695, 3840, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame3, "Label1", 105, 345, 1425, 255, QStringLiteral("人防工程类别")};
    ui::ComboBox Combo1{&Frame3, "Combo1", ui::ComboStyle::DropdownList, 1560, 300, 3060, 330};
    ui::Label Label2{&Frame3, "Label2", 105, 795, 1425, 255, QStringLiteral("饮用水L/人·天")};
    ui::ComboBox Combo2{&Frame3, "Combo2", ui::ComboStyle::DropdownCombo, 1560, 750, 735, 330};
    ui::Label Label6{&Frame3, "Label6", 2370, 795, 1035, 255, QStringLiteral("贮水时间d")};
    ui::ComboBox Combo3{&Frame3, "Combo3", ui::ComboStyle::DropdownCombo, 3420, 750, 1200, 330};
    ui::Label Label3{&Frame3, "Label3", 105, 1245, 1425, 255, QStringLiteral("生活水L/人·天")};
    ui::ComboBox Combo4{&Frame3, "Combo4", ui::ComboStyle::DropdownCombo, 1560, 1200, 735, 330};
    ui::Label Label10{&Frame3, "Label10", 2370, 1245, 1035, 255, QStringLiteral("贮水时间d")};
    ui::ComboBox Combo5{&Frame3, "Combo5", ui::ComboStyle::DropdownCombo, 3420, 1200, 1200, 330};
    ui::Label Label4{&Frame3, "Label4", 105, 1695, 1425, 255, QStringLiteral("洗消水L/人·次")};
    ui::ComboBox Combo9{&Frame3, "Combo9", ui::ComboStyle::DropdownCombo, 1560, 1650, 735, 330};
    ui::Label Label7{&Frame3, "Label7", 2370, 1695, 1035, 255, QStringLiteral("洗消比例%")};
    ui::ComboBox Combo8{&Frame3, "Combo8", ui::ComboStyle::DropdownCombo, 3420, 1650, 1200, 330};
    ui::Label Label5{&Frame3, "Label5", 105, 2145, 1425, 255, QStringLiteral("简易洗消水量m3")};
    ui::ComboBox Combo11{&Frame3, "Combo11", ui::ComboStyle::DropdownCombo, 1560, 2100, 735, 330};
    ui::Label Label8{&Frame3, "Label8", 2370, 2145, 1035, 255, QStringLiteral("洗消方式")};
    ui::ComboBox Combo10{&Frame3, "Combo10", ui::ComboStyle::DropdownCombo, 3420, 2100, 1200, 330};
    ui::Label Label9{&Frame3, "Label9", 105, 2595, 1425, 255, QStringLiteral("染毒冲洗水L/m2")};
    ui::ComboBox Combo13{&Frame3, "Combo13", ui::ComboStyle::DropdownCombo, 1560, 2550, 735, 330};
    ui::Label Label11{&Frame3, "Label11", 2370, 2595, 1035, 255, QStringLiteral("冲洗面积m2")};
    ui::TextBox Text6{&Frame3, "Text6", 3420, 2550, 1200, 330, QStringLiteral("0")};
    ui::CheckBox Check1{&Frame3, "Check1", 105, 3045, 1425, 255, QStringLiteral("冲洗水量m3")};
    ui::TextBox Text1{&Frame3, "Text1", 1560, 3000, 735, 330, QStringLiteral("10")};
    ui::Label Label12{&Frame3, "Label12", 2370, 3045, 1035, 255, QStringLiteral("设计人数")};
    ui::TextBox Text2{&Frame3, "Text2", 3420, 3000, 1200, 330};
    ui::Label Label13{&Frame3, "Label13", 105, 3495, 1425, 255, QStringLiteral("潜污泵流量T/h")};
    ui::TextBox Text12{&Frame3, "Text12", 1560, 3450, 735, 330, QStringLiteral("15")};
    ui::Label Label14{&Frame3, "Label14", 2370, 3495, 1035, 255, QStringLiteral("防护时间h")};
    ui::ComboBox Combo14{&Frame3, "Combo14", ui::ComboStyle::DropdownCombo, 3420, 3450, 1200, 330};

    // Results, two columns
    ui::Frame Frame4{client(), "Frame4", 45, 4950, 4695, 1740, QStringLiteral("计算结果")};
    ui::Label Label15{&Frame4, "Label15", 105, 345, 1035, 255, QStringLiteral("饮用水量L")};
    ui::TextBox Text9{&Frame4, "Text9", 1155, 300, 1185, 330};
    ui::Label Label16{&Frame4, "Label16", 2400, 345, 1035, 255, QStringLiteral("生活水量L")};
    ui::TextBox Text3{&Frame4, "Text3", 3450, 300, 1170, 330};
    ui::Label Label17{&Frame4, "Label17", 105, 795, 1035, 255, QStringLiteral("洗消总水量L")};
    ui::TextBox Text4{&Frame4, "Text4", 1155, 750, 1185, 330};
    ui::Label Label18{&Frame4, "Label18", 2400, 795, 1035, 255, QStringLiteral("总贮水量L")};
    ui::TextBox Text5{&Frame4, "Text5", 3450, 750, 1170, 330};
    ui::Label Label19{&Frame4, "Label19", 105, 1245, 1035, 255, QStringLiteral("调节容积m3")};
    ui::TextBox Text15{&Frame4, "Text15", 1155, 1200, 1185, 330};
    ui::Label Label20{&Frame4, "Label20", 2400, 1245, 1035, 255, QStringLiteral("储备容积m3")};
    ui::TextBox Text14{&Frame4, "Text14", 3450, 1200, 1170, 330};

    ui::CommandButton Command1{client(), "Command1", 780, 6870, 825, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 1980, 7095, 1050, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 3255, 7095, 1050, 375, QStringLiteral("返  回")};

    // Outside the visible area: scratch fields of the calculation and the report, and an option
    // pair that switches the simple decontamination volume on and off.
    ui::TextBox Text7{client(), "Text7", 5000, 300, 900, 330, QStringLiteral("0")};
    ui::TextBox Text8{client(), "Text8", 5000, 750, 900, 330, QStringLiteral("水源情况")};
    ui::TextBox Text10{client(), "Text10", 5000, 1200, 900, 330, QStringLiteral("生活水贮水时间")};
    ui::TextBox Text11{client(), "Text11", 5000, 1650, 900, 330, QStringLiteral("冲洗水量")};
    ui::OptionButton Option5{client(), "Option5", 5000, 2100, 900, 255};
    ui::OptionButton Option6{client(), "Option6", 5000, 2400, 900, 255};

    ui::MenuItem* 计算器;
    ui::MenuItem* 饮用;
    ui::MenuItem* 洗消;
    ui::MenuItem* 防护时间;

  private:
    // The presets of the current class under the current water sources, through the class list
    // (every preset field loses what the user typed into it).
    void reapplyClassDefaults();
    void showReference(const ReferenceTable& table);
    // Every input the calculation and the report read, as shown: a report of results computed from
    // other inputs would describe a design nobody calculated.
    ui::CalculatedInputs calculated_{&Combo1, &Combo2,  &Combo3,  &Combo4,  &Combo5, &Combo9,
                                     &Combo8, &Combo11, &Combo13, &Combo14, &Text6,  &Text1,
                                     &Text2,  &Text12,  &Option1, &Option3, &Check1, &Label10};
};

}  // namespace fire
