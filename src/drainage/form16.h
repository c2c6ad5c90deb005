#pragma once
// Indoor drainage stack calculator: design drainage flow from the fixture units and the largest
// fixture flow, and the stack diameter from the capacity table of the stack material and vent type.

#include <optional>
#include <span>

#include "drainage/indoor_drainage_tables.h"
#include "platform/form.h"

namespace supply {
class Form17;
}

namespace drainage {

class form16 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form16";
    form16();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();
    void Option2_DblClick();
    void Text2_LostFocus();
    void 计算器_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 60, 30, 6180, 2340, QStringLiteral("设计参数")};
    ui::Label Label4{&Frame1, "Label4", 120, 285, 1140, 255, QStringLiteral("建筑物类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 1320, 240, 4740, 330};
    ui::Label Label11{&Frame1, "Label11", 120, 690, 1380, 255, QStringLiteral("建筑物α")};
    ui::ComboBox Combo6{&Frame1, "Combo6", ui::ComboStyle::DropdownList, 1560, 645, 900, 330};
    ui::OptionButton Option1{&Frame1, "Option1", 2880, 690, 1320, 255, QStringLiteral("手工输入")};
    ui::OptionButton Option2{&Frame1, "Option2", 4320, 690, 1320, 255, QStringLiteral("表格输入")};
    ui::Label Label6{&Frame1, "Label6", 120, 1095, 1380, 255, QStringLiteral("排水当量")};
    ui::TextBox Text1{&Frame1, "Text1", 1560, 1050, 1200, 315, QStringLiteral("0.00")};
    ui::Label Label16{&Frame1, "Label16", 2880, 1095, 1380, 255, QStringLiteral("最大器具流量")};
    ui::TextBox Text2{&Frame1, "Text2", 4320, 1050, 1200, 315, QStringLiteral("0.00")};
    ui::Label Label1{&Frame1, "Label1", 120, 1500, 1380, 255, QStringLiteral("管材选择")};
    ui::ComboBox Combo3{&Frame1, "Combo3", ui::ComboStyle::DropdownList, 1560, 1455, 2400, 330};
    ui::Label Label9{&Frame1, "Label9", 120, 1905, 1440, 255, QStringLiteral("请选择立管形式")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 1560, 1860, 3000, 330};

    // Results
    ui::Frame Frame2{client(), "Frame2", 60, 2460, 4380, 1560, QStringLiteral("计算结果")};
    ui::Label Label15{&Frame2, "Label15", 120, 345, 1140, 255, QStringLiteral("排水流量")};
    ui::TextBox Text3{&Frame2, "Text3", 1320, 300, 1800, 315};
    ui::Label Label2{&Frame2, "Label2", 3240, 345, 600, 255, QStringLiteral("L/s")};
    ui::Label Label17{&Frame2, "Label17", 120, 750, 1140, 255, QStringLiteral("立管管径")};
    ui::ComboBox Combo4{&Frame2, "Combo4", ui::ComboStyle::DropdownCombo, 1320, 705, 1800, 330};
    ui::Label Label3{&Frame2, "Label3", 3240, 750, 600, 255, QStringLiteral("mm")};
    ui::Label Label5{&Frame2, "Label5", 120, 1155, 1140, 255, QStringLiteral("排水能力")};
    ui::ComboBox Combo5{&Frame2, "Combo5", ui::ComboStyle::DropdownCombo, 1320, 1110, 1800, 330};
    ui::Label Label7{&Frame2, "Label7", 3240, 1155, 600, 255, QStringLiteral("L/s")};

    ui::CommandButton Command1{client(), "Command1", 4620, 2550, 1620, 405, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 4620, 3060, 1620, 405, QStringLiteral("清  零")};
    ui::CommandButton Command2{client(), "Command2", 4620, 3570, 1620, 405, QStringLiteral("返  回")};

    // Contact
    ui::Frame Frame3{client(), "Frame3", 60, 4110, 6180, 690};
    ui::Label Label8{&Frame3,
                     "Label8",
                     120,
                     150,
                     5600,
                     240,
                     QStringLiteral("Kelvora 给排水设计工具  编写：Kelvora 开发组")};
    ui::Label Label10{&Frame3, "Label10", 120, 390, 5600, 240};

    ui::MenuItem* 计算器;

  protected:
    // Shows row `row` of the loaded stack capacity table in the diameter and capacity boxes.
    void showStackRow(int row);
    // The diameter and capacity boxes hold the rows of a stack capacity table.
    void loadStackTable(std::span<const StackCapacityRow> rows);
    void refuse(ui::TextBox& box, const QString& prompt);
    // The input-check message of Np, which no design flow can be calculated from.
    void refuseEquivalents();

    // ---- The steps another edition of this window varies ----
    // The stack capacity table of the chosen material and vent type.
    virtual std::span<const StackCapacityRow> stackTable() const;
    // The α list belongs to the square-root building types: shown with its preset for them, hidden else.
    virtual void showAlpha(int buildingType);
    // Table input: the fixture table gets this calculator's rows (names, equivalents, flows).
    virtual void writeFixtureRows(supply::Form17& table);
    // Table input of a concentrated-use building type: its usage coefficients.
    virtual void writeUsageCoefficients(supply::Form17& table, int buildingType);
    // The design flow q (L/s) before the largest fixture flow bounds it, as the text Text3 gets;
    // nothing when the inputs were refused.
    virtual std::optional<QString> designFlowText(double equivalents, double maxFlow);

  private:
    // The smallest stack whose capacity exceeds the design flow.
    void chooseStack(double flow, double maxFlow);
};

}  // namespace drainage
