#pragma once
// Indoor water-supply pipe calculator: design flow by building type (square-root, percentage or
// residential method), then flow in m³/h, Hazen-Williams unit loss, velocity and segment head loss
// over this window's own pipe material table.

#include <optional>
#include <span>

#include "platform/calculated_inputs.h"
#include "platform/form.h"
#include "platform/input_check.h"
#include "supply/indoor_pipe_materials.h"
#include "supply/supply_building_types.h"

namespace supply {

class Form17;

class form18 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form18";
    form18();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();  // building type
    void Combo3_Click();  // material
    void Combo2_Click();  // size
    void Combo6_Click();  // temperature
    void Combo6_Change();
    void Option1_Click();  // manual input
    void Option2_Click();  // table input
    void Option2_DblClick();
    void Command1_Click();  // 计 算
    void Command2_Click();  // 返  回
    void Command3_Click();  // 查  看
    void Command5_Click();  // №
    void Text2_LostFocus();
    void 计算器_Click();

    // Design parameters. The window is 300 twips wider than designed: the material list reads every
    // material whole in the window font, and the units of the results keep clear of the boxes beside them.
    ui::Frame Frame1{client(), "Frame1", 45, 45, 5010, 2160, QStringLiteral("设计参数")};
    ui::Label Label4{&Frame1, "Label4", 120, 210, 1500, 240, QStringLiteral("建筑物类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 120, 465, 4380, 300};
    ui::CommandButton Command5{&Frame1, "Command5", 4200, 465, 300, 300, QStringLiteral("№")};
    ui::Label Label6{&Frame1, "Label6", 120, 840, 1150, 240, QStringLiteral("给水当量")};
    ui::TextBox Text1{&Frame1, "Text1", 1300, 810, 900, 300, QStringLiteral("0.00")};
    ui::OptionButton Option1{&Frame1, "Option1", 2350, 820, 1100, 285, QStringLiteral("手工输入")};
    ui::OptionButton Option2{&Frame1, "Option2", 3450, 820, 1150, 285, QStringLiteral("表格输入")};
    ui::Label Label16{&Frame1, "Label16", 120, 1200, 1150, 240, QStringLiteral("最大器具流量")};
    ui::TextBox Text2{&Frame1, "Text2", 1300, 1170, 900, 300, QStringLiteral("0.00")};
    ui::Label Label11{&Frame1, "Label11", 2350, 1200, 1050, 240, QStringLiteral("管段长度m")};
    ui::TextBox Text7{&Frame1, "Text7", 3450, 1170, 1050, 300, QStringLiteral("0")};
    ui::Label Label1{&Frame1, "Label1", 120, 1500, 2000, 240, QStringLiteral("请选择管材")};
    ui::ComboBox Combo3{&Frame1, "Combo3", ui::ComboStyle::DropdownList, 120, 1755, 2535, 300};
    ui::Label Label9{&Frame1, "Label9", 2700, 1500, 1000, 240, QStringLiteral("请选择管径")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 2700, 1755, 1000, 300};
    ui::Label Label10{&Frame1, "Label10", 3780, 1500, 1020, 240, QStringLiteral("水温℃")};
    ui::ComboBox Combo6{&Frame1, "Combo6", ui::ComboStyle::DropdownList, 3780, 1755, 1020, 300};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 2250, 3855, 2610, QStringLiteral("计算结果")};
    ui::Label Label3{&Frame2, "Label3", 120, 240, 1600, 240, QStringLiteral("海澄-威廉系数C")};
    ui::TextBox Text9{&Frame2, "Text9", 120, 480, 1000, 300, QStringLiteral("140")};
    ui::Label Label17{&Frame2, "Label17", 2000, 240, 1600, 240, QStringLiteral("温度修正系数")};
    ui::ComboBox Combo5{&Frame2, "Combo5", ui::ComboStyle::DropdownList, 2000, 480, 1000, 300};
    ui::Label Label20{&Frame2, "Label20", 120, 840, 1600, 240, QStringLiteral("建筑物系数α")};
    ui::ComboBox Combo8{&Frame2, "Combo8", ui::ComboStyle::DropdownList, 120, 1080, 1000, 300};
    ui::Label Label13{&Frame2, "Label13", 2000, 840, 1600, 240, QStringLiteral("流  速v")};
    ui::TextBox Text5{&Frame2, "Text5", 2000, 1080, 1000, 300};
    ui::Label Label14{&Frame2, "Label14", 3060, 1110, 600, 240, QStringLiteral("m/s")};
    ui::Label Label15{&Frame2, "Label15", 120, 1440, 1600, 240, QStringLiteral("流  量Q")};
    ui::TextBox Text3{&Frame2, "Text3", 120, 1680, 1000, 300};
    ui::Label Label2{&Frame2, "Label2", 1180, 1710, 600, 240, QStringLiteral("L/s")};
    ui::TextBox Text12{&Frame2, "Text12", 2000, 1680, 1000, 300};
    ui::Label Label18{&Frame2, "Label18", 3060, 1710, 600, 240, QStringLiteral("T/h")};
    ui::Label Label19{&Frame2, "Label19", 120, 2040, 1600, 240, QStringLiteral("单位水头损失i")};
    ui::TextBox Text10{&Frame2, "Text10", 120, 2280, 900, 300};
    ui::Label Label12{&Frame2, "Label12", 1080, 2310, 840, 240, QStringLiteral("mH2O/m")};
    ui::Label Label7{&Frame2, "Label7", 2000, 2040, 1600, 240, QStringLiteral("沿程水头损失iL")};
    ui::TextBox Text11{&Frame2, "Text11", 2000, 2280, 1000, 300};
    ui::Label Label5{&Frame2, "Label5", 3060, 2310, 600, 240, QStringLiteral("mH2O")};

    // Maker's contact panel at the lower left.
    ui::Frame Frame3{client(), "Frame3", 45, 4905, 3855, 795};
    ui::Label Label21{&Frame3, "Label21", 120, 60, 3330, 240};
    ui::Label Label22{&Frame3, "Label22", 120, 285, 3330, 240};
    ui::Label Label23{&Frame3, "Label23", 120, 510, 3330, 240};

    ui::CommandButton Command1{client(), "Command1", 4095, 2370, 825, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 3960, 3375, 1095, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 3960, 3840, 1095, 375, QStringLiteral("返  回")};

    // Below the visible area: the equivalent total for the upper limit, the inner diameters.
    ui::TextBox Text4{client(), "Text4", 45, 6000, 900, 300, QStringLiteral("0")};
    ui::ComboBox Combo7{client(), "Combo7", ui::ComboStyle::DropdownList, 1000, 6000, 1000, 300};

    ui::MenuItem* 计算器;

  protected:
    // The pipe materials of the material list: C, the sizes and the temperatures of each.
    virtual std::span<const IndoorPipeMaterial> materials() const;
    // The building types, the initial sizes, the materials and the α list, as the load fills them.
    void fillLists();

    // Table input, its steps the editions write differently: the fixture table loaded with the supply
    // rows (names, equivalents, flows; quantities cleared as far as that table's buttons go), and the
    // usage coefficient of a row for a concentrated-use building type (nullptr leaves the "1.00" that
    // the table's 清零(&C) wrote).
    virtual void writeTableRows(Form17& table);
    virtual const char* usageCoefficient(int buildingType, int row) const;

    // The input-check message, focus back to the control; always returns false.
    bool refuse(QWidget& control, const QString& prompt);
    // The values every calculation reads, each checked in the order the window asks for them; nothing
    // once one is refused (its message shown, the focus on its box).
    struct Inputs {
        int buildingType;
        FlowMethod method;
        double ng, qmax, c, k, dj;
        double length;  // 0 while its box is empty
    };
    std::optional<Inputs> checkedInputs();
    // The flush valves as the design flow counts them: count n, usage coefficient b and equivalent e of
    // the flush-valve row, and whether the method's flush-valve rule applies (square-root: 1.1 L/s more
    // and each valve at its full equivalent in the cap; percentage: the valves' share replaced).
    struct FlushValves {
        double count = 0;
        double coefficient = 0;
        double equivalent = 0;
        bool counted = false;
    };
    // The flush valves of the fixture table for this calculation; nothing once refused.
    virtual std::optional<FlushValves> checkedFlushValves(const Inputs& in);
    // b and e from the flush-valve row of the fixture table; false once refused.
    bool readFlushValveRow(FlushValves& valves);
    // The message for a flush-valve row that holds no usable number; always returns false.
    bool refuseFlushValveRow();

    // What the report quotes: the inputs, and the results as the last calculation left them.
    ui::CalculatedInputs calculated_{&Combo1, &Combo8, &Text1,  &Text2,  &Text7,   &Combo3,
                                     &Combo2, &Combo6, &Text9,  &Combo5, &Option1, &Option2,
                                     &Text3,  &Text5,  &Text12, &Text10, &Text11};

  private:
    // A material picked by its text from the material list: C, the sizes and the temperatures.
    void applyMaterial();
    // The flush-valve count of the result kind the fixture table returned (0 when none).
    std::optional<double> flushValveCount();
    // The design flow in L/s and the equivalent total its cap rests on, as full-precision texts.
    struct DesignFlow {
        QString limitEquivalent;  // Text4
        QString flow;             // Text3 at full precision
    };
    DesignFlow designFlow(const Inputs& in, const FlushValves& valves, ui::ResultTexts& texts);
    // From the flow in L/s on: the flow in m³/h, unit loss, velocity and head loss, written together once
    // every text is a number; the velocity red above its limit.
    void writeResults(const Inputs& in, ui::ResultTexts& texts, const DesignFlow& flow);
};

}  // namespace supply
