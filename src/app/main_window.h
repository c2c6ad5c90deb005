#pragma once
// What the main windows of both programs share: the water-supply pipe calculator (Hazen-Williams head
// loss over a pipe material table), the maker's panel and the exit confirmation. Each program's main
// window derives from it, with its own menu bar, its own material table and its own material and
// temperature picks; both are the window "Form0", and the shell reaches either through this class.

#include <span>

#include "app/pipe_materials.h"
#include "platform/form.h"

namespace app {

class MainWindow : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form0";

    // The pipe calculation, the exit and the clear button.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Closing the main window asks the exit question.
    void Form_Unload(int& cancel) override;
    void Combo2_Click();
    void Combo5_Change();
    void Text1_DblClick();
    void Text2_DblClick();
    void Text3_Click();
    void 计算器_Click();

    // The material and temperature picks, which each program makes its own way.
    virtual void Combo1_Click() = 0;
    virtual void Combo4_Click() = 0;

    // The material table behind the material list, in the list's order.
    virtual std::span<const PipeMaterial> materials() const = 0;
    // The material whose name is exactly this text, or nullptr.
    const PipeMaterial* materialNamed(const QString& name) const;

    // The maker's panel: the team, and where the program's help is found.
    ui::Frame Frame3{client(), "Frame3", 45, 3105, 3400, 915};
    // A little higher than designed, so that the last line keeps clear of the frame's bottom line.
    ui::Label Label4{&Frame3, "Label4", 135, 150, 3200, 240};
    ui::Label Label5{&Frame3, "Label5", 135, 390, 3200, 240};
    ui::Label Label6{&Frame3, "Label6", 135, 630, 3200, 240};

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 45, 45, 4400, 1545, QStringLiteral("设计参数")};
    ui::Label Label10{&Frame1, "Label10", 120, 255, 1900, 240, QStringLiteral("请选择管材")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 120, 495, 1950, 315};
    ui::Label Label11{&Frame1, "Label11", 2175, 255, 1000, 240, QStringLiteral("流量L/s")};
    ui::TextBox Text1{&Frame1, "Text1", 2175, 495, 1000, 315, QStringLiteral("0")};
    ui::Label Label12{&Frame1, "Label12", 3270, 255, 1000, 240, QStringLiteral("流量T/h")};
    ui::TextBox Text2{&Frame1, "Text2", 3270, 495, 1000, 315, QStringLiteral("0")};
    ui::Label Label13{&Frame1, "Label13", 120, 885, 1900, 240, QStringLiteral("请选择管径")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 120, 1125, 1950, 315};
    ui::Label Label14{&Frame1, "Label14", 2175, 885, 1000, 240, QStringLiteral("管段长度m")};
    ui::TextBox Text3{&Frame1, "Text3", 2175, 1125, 1000, 315, QStringLiteral("0")};
    ui::Label Label15{&Frame1, "Label15", 3270, 885, 1000, 240, QStringLiteral("水温℃")};
    ui::ComboBox Combo4{&Frame1, "Combo4", ui::ComboStyle::DropdownList, 3270, 1125, 1000, 315};

    // Results
    ui::Frame Frame2{client(), "Frame2", 45, 1665, 4400, 1365, QStringLiteral("计算结果")};
    ui::Label Label16{&Frame2, "Label16", 120, 300, 1500, 240, QStringLiteral("海澄-威廉系数C<sub>h</sub>")};
    ui::TextBox Text9{&Frame2, "Text9", 1560, 270, 700, 315, QStringLiteral("140")};
    ui::Label Label17{&Frame2, "Label17", 2400, 300, 1100, 240, QStringLiteral("温度修正系数")};
    ui::TextBox Text7{&Frame2, "Text7", 3510, 270, 760, 315, QStringLiteral("1.0")};
    ui::Label Label18{&Frame2, "Label18", 120, 660, 1000, 240, QStringLiteral("流速m/s")};
    ui::TextBox Text4{&Frame2, "Text4", 1080, 630, 1180, 315, QStringLiteral("0")};
    ui::Label Label19{&Frame2, "Label19", 2400, 660, 1100, 240, QStringLiteral("单位水损i")};
    ui::TextBox Text6{&Frame2, "Text6", 3300, 630, 970, 315, QStringLiteral("0")};
    // Under its box as designed; each program moves it right of the box (placeUnitHeadLossBox).
    ui::Label Label21{&Frame2, "Label21", 3300, 960, 970, 240, QStringLiteral("mH2O/m")};
    ui::Label Label20{&Frame2, "Label20", 120, 1020, 1000, 240, QStringLiteral("沿程水损iL")};
    ui::TextBox Text5{&Frame2, "Text5", 1080, 990, 1180, 315, QStringLiteral("0")};
    ui::Label Label23{&Frame2, "Label23", 2300, 1020, 700, 240, QStringLiteral("mH2O")};

    ui::CommandButton Command1{client(), "Command1", 3525, 3195, 900, 375, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 3525, 3645, 900, 375, QStringLiteral("退  出")};
    // Kept below the visible area: reachable from the keyboard only, right after the exit button.
    ui::CommandButton Command3{client(), "Command3", 3525, 4200, 900, 375, QStringLiteral("清 零")};
    ui::TextBox Text10{client(), "Text10", 5000, 4545, 690, 315, QStringLiteral("1")};
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownList, 5800, 4545, 900, 315};
    ui::ComboBox Combo5{client(), "Combo5", ui::ComboStyle::DropdownCombo, 5800, 4945, 900, 315};

  protected:
    // clientWidth, clientHeight: the program's design client area in twips.
    MainWindow(int clientWidth, int clientHeight);
    // Places the unit head loss box in its row of the results frame (left and width in twips), with its unit
    // "mH2O/m" right after it: each program has its own column, and the unit follows the box.
    void placeUnitHeadLossBox(int left, int width);

  private:
    void clearResults();
    // Refuses the calculation input in a box: the input-check message, focus back to the box.
    void refuse(QWidget& box, const QString& prompt);
    bool confirmExit();
};

}  // namespace app
