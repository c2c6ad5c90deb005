#pragma once
// The main window: menu bar to every tool, notice and version panels, and the water-supply pipe
// calculator (Hazen-Williams head loss over the pipe material table).

#include "platform/form.h"

namespace app {

class Form0 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form0";
    Form0();
    // The design text of the version label Label3, from which every window takes its caption's version.
    static QString versionLabel() { return QStringLiteral("版本：3.00测试版"); }

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Pipe calculator
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo4_Click();
    void Combo5_Change();
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_Click();

    // Menu
    void 计算器_Click();
    void 记事本_Click();
    void 说明_Click();
    void 依据_Click();
    void 更新_Click();
    void 作者_Click();

    // Notice and version panels
    ui::Frame Frame4{client(), "Frame4", 4925, 45, 2445, 2985, QStringLiteral("软件说明")};
    ui::Label Label2{&Frame4, "Label2", 135, 270, 2300, 2500};
    ui::Frame Frame5{client(), "Frame5", 4925, 3105, 2445, 915, QStringLiteral("版本信息")};
    ui::Label Label24{&Frame5, "Label24", 135, 180, 2175, 240, QStringLiteral("Kelvora")};
    ui::Label Label3{&Frame5, "Label3", 135, 410, 2175, 240, versionLabel()};
    ui::Label Label7{&Frame5, "Label7", 135, 640, 2175, 240, QStringLiteral("Build_2009_0106")};
    ui::Frame Frame3{client(), "Frame3", 45, 3105, 3775, 915};
    ui::Label Label4{&Frame3, "Label4", 135, 180, 3575, 240};
    ui::Label Label5{&Frame3, "Label5", 135, 410, 3575, 240};
    ui::Label Label6{&Frame3, "Label6", 135, 640, 3575, 240};

    // Design parameters. The calculator's part of the window is 375 twips wider than designed, so that the
    // material list shows every material whole in the window font ("PP-R冷水管PN1.25MPa").
    ui::Frame Frame1{client(), "Frame1", 45, 45, 4775, 1545, QStringLiteral("设计参数")};
    ui::Label Label10{&Frame1, "Label10", 120, 255, 1900, 240, QStringLiteral("请选择管材")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 120, 495, 2325, 315};
    ui::Label Label11{&Frame1, "Label11", 2550, 255, 1000, 240, QStringLiteral("流量L/s")};
    ui::TextBox Text1{&Frame1, "Text1", 2550, 495, 1000, 315, QStringLiteral("0")};
    ui::Label Label12{&Frame1, "Label12", 3645, 255, 1000, 240, QStringLiteral("流量T/h")};
    ui::TextBox Text2{&Frame1, "Text2", 3645, 495, 1000, 315, QStringLiteral("0")};
    ui::Label Label13{&Frame1, "Label13", 120, 885, 1900, 240, QStringLiteral("请选择管径")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 120, 1125, 2325, 315};
    ui::Label Label14{&Frame1, "Label14", 2550, 885, 1000, 240, QStringLiteral("管段长度m")};
    ui::TextBox Text3{&Frame1, "Text3", 2550, 1125, 1000, 315, QStringLiteral("0")};
    ui::Label Label15{&Frame1, "Label15", 3645, 885, 1000, 240, QStringLiteral("水温℃")};
    ui::ComboBox Combo4{&Frame1, "Combo4", ui::ComboStyle::DropdownList, 3645, 1125, 1000, 315};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 1665, 4775, 1365, QStringLiteral("计算结果")};
    ui::Label Label16{&Frame2, "Label16", 120, 300, 1500, 240, QStringLiteral("海澄-威廉系数C<sub>h</sub>")};
    ui::TextBox Text9{&Frame2, "Text9", 1560, 270, 700, 315, QStringLiteral("140")};
    ui::Label Label17{&Frame2, "Label17", 2775, 300, 1100, 240, QStringLiteral("温度修正系数")};
    ui::TextBox Text7{&Frame2, "Text7", 3885, 270, 760, 315, QStringLiteral("1.0")};
    ui::Label Label18{&Frame2, "Label18", 120, 660, 1000, 240, QStringLiteral("流速m/s")};
    ui::TextBox Text4{&Frame2, "Text4", 1080, 630, 1180, 315, QStringLiteral("0")};
    ui::Label Label19{&Frame2, "Label19", 2775, 660, 1100, 240, QStringLiteral("单位水损i")};
    ui::TextBox Text6{&Frame2, "Text6", 3675, 630, 970, 315, QStringLiteral("0")};
    ui::Label Label21{&Frame2, "Label21", 3675, 960, 970, 240, QStringLiteral("mH2O/m")};
    ui::Label Label20{&Frame2, "Label20", 120, 1020, 1000, 240, QStringLiteral("沿程水损iL")};
    ui::TextBox Text5{&Frame2, "Text5", 1080, 990, 1180, 315, QStringLiteral("0")};
    ui::Label Label23{&Frame2, "Label23", 2300, 1020, 700, 240, QStringLiteral("mH2O")};

    ui::CommandButton Command1{client(), "Command1", 3900, 3195, 900, 375, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 3900, 3645, 900, 375, QStringLiteral("退  出")};
    // Kept below the visible area: reachable from the keyboard only, right after the exit button.
    ui::CommandButton Command3{client(), "Command3", 3900, 4200, 900, 375, QStringLiteral("清 零")};
    ui::TextBox Text10{client(), "Text10", 5000, 4545, 690, 315, QStringLiteral("1")};
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownList, 5800, 4545, 900, 315};
    ui::ComboBox Combo5{client(), "Combo5", ui::ComboStyle::DropdownCombo, 5800, 4945, 900, 315};
    // Easter-egg counter, never shown.
    ui::TextBox Text8{client(), "Text8", 3510, 4545, 690, 465, QStringLiteral("0")};
    ui::Label Label22{client(), "Label22", 2880, 4590, 555, 375, QStringLiteral("彩蛋计数")};

    ui::MenuItem* 室内给水;
    ui::MenuItem* 热水;
    ui::MenuItem* 水池补水;
    ui::MenuItem* 室内排水;
    ui::MenuItem* 室外排水;
    ui::MenuItem* 排水沟;
    ui::MenuItem* 雨水计算;
    ui::MenuItem* 排水管件;
    ui::MenuItem* 化粪池;
    ui::MenuItem* 溢流口;
    ui::MenuItem* 排水标高;
    ui::MenuItem* 消火栓;
    ui::MenuItem* 灭火器;
    ui::MenuItem* 气体灭火;
    ui::MenuItem* 减压孔板;
    ui::MenuItem* 喷淋;
    ui::MenuItem* 喷淋管道;
    ui::MenuItem* 人防;
    ui::MenuItem* 阀门井;
    ui::MenuItem* 钢制管件;
    ui::MenuItem* 防水套管;
    ui::MenuItem* 阀门规格;
    ui::MenuItem* 计算器;
    ui::MenuItem* 记事本;
    ui::MenuItem* 说明;
    ui::MenuItem* 依据;
    ui::MenuItem* 更新;
    ui::MenuItem* 作者;
    ui::MenuItem* 帮助;

  private:
    void buildMenu();
    void clearResults();
    // Refuses the calculation input in a box: the input-check message, focus back to the box.
    void refuse(QWidget& box, const QString& prompt);
    bool confirmExit();
};

}  // namespace app
