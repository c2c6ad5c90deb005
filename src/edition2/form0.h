#pragma once
// Kelvora V2's main window: its menu bar to every tool window of the program, its help menu (about
// window, update log, version box, the poem window's counter) and the water-supply pipe calculator over
// Kelvora V2's nine materials, whose lists take typing.

#include "app/main_window.h"

namespace edition2 {

class Form0 : public app::MainWindow {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form0";
    Form0();

    void Form_Load() override;
    void Combo1_Click() override;
    void Combo4_Click() override;
    std::span<const app::PipeMaterial> materials() const override;

    void 说明_Click();
    void 作者_Click();
    void 版本信息_Click();
    void 更新_Click();

    // Unit labels beside the flow, length and velocity boxes.
    ui::Label Label25{&Frame1, "Label25", 2995, 540, 330, 240, QStringLiteral("L/s")};
    ui::Label Label26{&Frame2, "Label26", 1710, 675, 400, 240, QStringLiteral("m/s")};
    ui::Label Label27{&Frame1, "Label27", 2995, 1170, 200, 240, QStringLiteral("m")};

    ui::MenuItem* 室内给水;
    ui::MenuItem* 水池补水;
    ui::MenuItem* 化粪池;
    ui::MenuItem* 室外排水;
    ui::MenuItem* 室内排水;
    ui::MenuItem* 雨水计算;
    ui::MenuItem* 排水管件;
    ui::MenuItem* 溢流口;
    ui::MenuItem* 消火栓;
    ui::MenuItem* 灭火器;
    ui::MenuItem* 喷淋;
    ui::MenuItem* 计算器;
    ui::MenuItem* 阀门井;
    ui::MenuItem* 钢制管件;
    ui::MenuItem* 防水套管;
    ui::MenuItem* 阀门规格;
    ui::MenuItem* 说明;
    ui::MenuItem* 作者;
    ui::MenuItem* 版本信息;
    ui::MenuItem* 更新;
    ui::MenuItem* 帮助;

  private:
    static constexpr int kWider = 750;
    void placeControls();
    void buildMenu();
};

}  // namespace edition2
