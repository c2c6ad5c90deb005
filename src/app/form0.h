#pragma once
// The main window of Kelvora V3: menu bar to every tool, notice and version panels, and the water-supply
// pipe calculator (Hazen-Williams head loss over the pipe material table).

#include "app/main_window.h"

namespace app {

class Form0 : public MainWindow {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form0";
    Form0();
    // The design text of the version label Label3, from which every window takes its caption's version.
    static QString versionLabel() { return QStringLiteral("版本：3.00测试版"); }

    void Form_Load() override;

    void Combo1_Click() override;
    void Combo4_Click() override;
    std::span<const PipeMaterial> materials() const override { return kPipeMaterials; }

    // Menu
    void 记事本_Click();
    void 说明_Click();
    void 依据_Click();
    void 更新_Click();
    void 作者_Click();

    // Notice and version panels, right of the widened calculator
    ui::Frame Frame4{client(), "Frame4", 4550 + kWider, 45, 2445, 2985, QStringLiteral("软件说明")};
    ui::Label Label2{&Frame4, "Label2", 135, 270, 2300, 2500};
    ui::Frame Frame5{client(), "Frame5", 4550 + kWider, 3105, 2445, 915, QStringLiteral("版本信息")};
    ui::Label Label24{&Frame5, "Label24", 135, 180, 2175, 240, QStringLiteral("Kelvora")};
    ui::Label Label3{&Frame5, "Label3", 135, 410, 2175, 240, versionLabel()};
    ui::Label Label7{&Frame5, "Label7", 135, 640, 2175, 240, QStringLiteral("Build_2009_0106")};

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
    // The calculator's part of the window is this many twips wider than designed (see widenCalculator).
    static constexpr int kWider = 750;
    void widenCalculator();
    void buildMenu();
};

}  // namespace app
