#pragma once
// The fire extinguisher calculator: for one protected area, the rating basis and protection distance
// of the hazard level, the rating each set point needs, the extinguishers of the chosen size per set
// point and in all, with the code's warnings.

#include <span>

#include "fire/extinguisher_tables.h"
#include "platform/calculated_inputs.h"
#include "platform/form.h"

namespace fire {

class Form5 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form5";
    Form5();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    virtual void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option10_Click();
    void Option11_Click();
    void Option12_Click();
    void Command1_Click();          // 计 算
    void Command2_Click();          // 查  看
    virtual void Command3_Click();  // 返  回
    void Text1_DblClick();
    void 计算器_Click();

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 120, 60, 4800, 1140, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 180, 375, 1020, 240, QStringLiteral("保护面积：")};
    ui::TextBox Text1{&Frame1, "Text1", 1260, 330, 2400, 315, QStringLiteral("1000")};
    ui::Label Label2{&Frame1, "Label2", 3720, 375, 600, 240, QStringLiteral("m2")};
    ui::Label Label3{&Frame1, "Label3", 180, 795, 1020, 240, QStringLiteral("设置点数：")};
    ui::TextBox Text5{&Frame1, "Text5", 1260, 750, 2400, 315, QStringLiteral("1")};
    ui::Label Label4{&Frame1, "Label4", 3720, 795, 600, 240, QStringLiteral("处")};

    ui::Frame Frame2{client(), "Frame2", 120, 1290, 4800, 1080, QStringLiteral("灭火器选择：")};
    ui::ComboBox Combo1{&Frame2, "Combo1", ui::ComboStyle::DropdownList, 180, 330, 4440, 315};
    ui::Label Label5{
        &Frame2, "Label5", 180, 750, 4440, 240, QStringLiteral("注意：本软件仅适用于磷酸铵盐干粉灭火器")};

    ui::Frame Frame3{client(), "Frame3", 120, 2460, 2340, 660, QStringLiteral("火灾种类：")};
    ui::OptionButton Option1{&Frame3, "Option1", 120, 300, 1080, 270, QStringLiteral("A类火灾")};
    ui::OptionButton Option2{&Frame3, "Option2", 1200, 300, 1080, 270, QStringLiteral("B类火灾")};

    ui::Frame Frame4{client(), "Frame4", 2580, 2460, 2340, 660, QStringLiteral("地上或地下建筑：")};
    ui::OptionButton Option4{&Frame4, "Option4", 120, 300, 1080, 270, QStringLiteral("地上建筑")};
    ui::OptionButton Option3{&Frame4, "Option3", 1200, 300, 1080, 270, QStringLiteral("地下建筑")};

    ui::Frame Frame5{client(), "Frame5", 120, 3210, 4800, 660, QStringLiteral("危险等级：")};
    ui::OptionButton Option5{&Frame5, "Option5", 150, 300, 1350, 270, QStringLiteral("严重危险")};
    ui::OptionButton Option6{&Frame5, "Option6", 1800, 300, 1200, 270, QStringLiteral("中危险")};
    ui::OptionButton Option7{&Frame5, "Option7", 3300, 300, 1200, 270, QStringLiteral("轻危险")};

    // Results
    ui::Frame Frame6{client(), "Frame6", 5040, 60, 3240, 3810, QStringLiteral("计算结果：")};
    ui::Label Label6{&Frame6, "Label6", 150, 375, 1260, 240, QStringLiteral("配 置 基 准 ：")};
    ui::TextBox Text2{&Frame6, "Text2", 1440, 330, 1080, 315};
    ui::Label Label20{&Frame6, "Label20", 2580, 375, 600, 240, QStringLiteral("m2/A")};
    ui::Label Label7{&Frame6, "Label7", 150, 795, 1260, 240, QStringLiteral("保 护 距 离 ：")};
    ui::TextBox Text4{&Frame6, "Text4", 1440, 750, 1080, 315};
    ui::Label Label14{&Frame6, "Label14", 2580, 795, 600, 240, QStringLiteral("m")};
    ui::Label Label8{&Frame6, "Label8", 150, 1215, 1260, 240, QStringLiteral("每具最小配置：")};
    ui::TextBox Text36{&Frame6, "Text36", 1440, 1170, 1080, 315};
    ui::Label Label37{&Frame6, "Label37", 2580, 1215, 600, 240, QStringLiteral("A")};
    ui::Label Label9{&Frame6, "Label9", 150, 1635, 1260, 240, QStringLiteral("灭 火 级 别 ：")};
    ui::TextBox Text9{&Frame6, "Text9", 1440, 1590, 1080, 315};
    ui::Label Label33{&Frame6, "Label33", 2580, 1635, 600, 240, QStringLiteral("A")};
    ui::Label Label10{&Frame6, "Label10", 150, 2055, 1260, 240, QStringLiteral("每 处 配 置 ：")};
    ui::TextBox Text8{&Frame6, "Text8", 1440, 2010, 1080, 315};
    ui::Label Label15{&Frame6, "Label15", 2580, 2055, 600, 240, QStringLiteral("具")};
    ui::Label Label11{&Frame6, "Label11", 150, 2475, 1260, 240, QStringLiteral("实际配置级别：")};
    ui::TextBox Text7{&Frame6, "Text7", 1440, 2430, 1080, 315};
    ui::Label Label29{&Frame6, "Label29", 2580, 2475, 600, 240, QStringLiteral("A")};
    ui::Label Label12{&Frame6, "Label12", 150, 2895, 1260, 240, QStringLiteral("总 计 配 置 ：")};
    ui::TextBox Text12{&Frame6, "Text12", 1440, 2850, 1080, 315};
    ui::Label Label16{&Frame6, "Label16", 2580, 2895, 600, 240, QStringLiteral("具")};
    ui::Label Label13{&Frame6, "Label13", 150, 3315, 1260, 240, QStringLiteral("每具灭火级别：")};
    ui::TextBox Text3{&Frame6, "Text3", 1440, 3270, 1080, 315};
    ui::Label Label22{&Frame6, "Label22", 2580, 3315, 600, 240, QStringLiteral("A")};

    ui::Frame Frame7{
        client(), "Frame7", 120, 3990, 8160, 1230, QStringLiteral("灭火设施配置情况及修正系数：")};
    ui::OptionButton Option10{
        &Frame7, "Option10", 150, 330, 3600, 270, QStringLiteral("无消火栓及喷淋,K=1.0")};
    ui::OptionButton Option9{
        &Frame7, "Option9", 4200, 330, 3840, 270, QStringLiteral("设有消火栓系统,K=0.9")};
    ui::OptionButton Option8{&Frame7, "Option8", 150, 630, 3600, 270, QStringLiteral("设有喷淋系统,K=0.7")};
    ui::OptionButton Option11{
        &Frame7, "Option11", 4200, 630, 3840, 270, QStringLiteral("设有消火栓及喷淋系统,K=0.5")};
    ui::OptionButton Option12{&Frame7,
                              "Option12",
                              150,
                              930,
                              7290,
                              270,
                              QStringLiteral("可燃物露天堆垛,甲.乙.丙类液体贮罐,可燃气体贮罐,K=0.3")};

    ui::CommandButton Command1{client(), "Command1", 3840, 5370, 1320, 420, QStringLiteral("计 算")};
    ui::CommandButton Command2{client(), "Command2", 5400, 5370, 1320, 420, QStringLiteral("查  看")};
    ui::CommandButton Command3{client(), "Command3", 6960, 5370, 1320, 420, QStringLiteral("返  回")};

    // Hidden state: fire class, hazard level, building position, correction factor K, underground
    // factor F and the remark of the report.
    ui::TextBox Text10{client(), "Text10", 120, 6300, 1200, 315};
    ui::TextBox Text11{client(), "Text11", 1440, 6300, 1200, 315};
    ui::TextBox Text13{client(), "Text13", 2760, 6300, 1200, 315};
    ui::TextBox Text14{client(), "Text14", 4080, 6300, 1200, 315};
    ui::TextBox Text15{client(), "Text15", 5400, 6300, 1200, 315};
    ui::TextBox Text35{client(), "Text35", 6720, 6300, 1200, 315};

    ui::MenuItem* 计算器;

  protected:
    // The scratch defaults of the options and the extinguisher list filled; no item chosen.
    void writeDefaults();
    // The extinguisher sizes the list offers, with their ratings.
    virtual std::span<const ExtinguisherRow> extinguishers() const { return kExtinguishers; }
    // Fire class option: the class text and the unit letter of every rating.
    void chooseFireClass(const QString& fireClass, const QString& letter);
    // The warning marks of the count per set point and of the rating of one extinguisher.
    static void mark(ui::TextBox& box, bool flagged);
    // What the results shown were calculated from (the option buttons through the boxes they write):
    // the report quotes these beside them.
    ui::CalculatedInputs calculated_{&Text1, &Text5, &Combo1, &Text10, &Text11, &Text14, &Text15};
};

}  // namespace fire
