#pragma once
// The well size selector: the inside and outside size of an outdoor water-meter well (B×L) and of a
// circular valve well (Φ), from the pipe sizes and the arrangement in the well.

#include "platform/form.h"

namespace catalogues {

class form19 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form19";
    form19();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();  // meter well size by arrangement and pipe size
    void Combo2_Click();  // meter well inside and outside size
    void Combo3_Click();  // valve well diameter by type and pipe size
    void Combo4_Click();  // valve well inside and outside diameter
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();           // straight
    void Option6_Click();           // tee
    void Option7_Click();           // cross
    virtual void Command1_Click();  // 返  回 (Esc)
    void 计算器_Click();

    // The window is wider than designed: the pipe size lists are wide enough for "DN200×150" in the
    // window font, with the options moved to their right.

    // Water-meter well
    ui::Frame Frame11{client(), "Frame11", 45, 45, 3195, 2760, QStringLiteral("室外水表井")};
    ui::Frame Frame1{&Frame11, "Frame1", 90, 225, 2985, 960, QStringLiteral("构筑物参数")};
    ui::Label Label1{&Frame1, "Label1", 90, 270, 1260, 255, QStringLiteral("有效尺寸(B×L)")};
    ui::TextBox Text1{&Frame1, "Text1", 1365, 240, 1530, 285};
    ui::Label Label3{&Frame1, "Label3", 90, 615, 1260, 255, QStringLiteral("外形尺寸(B×L)")};
    ui::TextBox Text2{&Frame1, "Text2", 1365, 585, 1530, 285};
    ui::Label Label2{&Frame11, "Label2", 90, 1290, 1500, 255, QStringLiteral("管道规格")};
    ui::ComboBox Combo1{&Frame11, "Combo1", ui::ComboStyle::DropdownList, 90, 1575, 1500, 300};
    // The options a little apart, so that their circles do not touch; the well size row a little lower.
    ui::OptionButton Option1{&Frame11, "Option1", 1695, 1230, 1440, 255, QStringLiteral("无旁通无止回")};
    ui::OptionButton Option2{&Frame11, "Option2", 1695, 1515, 1440, 255, QStringLiteral("无旁通有止回")};
    ui::OptionButton Option3{&Frame11, "Option3", 1695, 1800, 1440, 255, QStringLiteral("有旁通无止回")};
    ui::OptionButton Option4{&Frame11, "Option4", 1695, 2085, 1440, 255, QStringLiteral("有旁通有止回")};
    ui::Label Label4{&Frame11, "Label4", 90, 2415, 1110, 255, QStringLiteral("水表井规格")};
    ui::ComboBox Combo2{&Frame11, "Combo2", ui::ComboStyle::DropdownList, 1695, 2385, 1380, 300};
    // Below the frame's bottom edge: the wall thicknesses added to B (Text3) and to L (Text4).
    ui::TextBox Text3{&Frame11, "Text3", 90, 2880, 600, 285, QStringLiteral("0")};
    ui::TextBox Text4{&Frame11, "Text4", 780, 2880, 600, 285, QStringLiteral("0")};

    // Valve well
    ui::Frame Frame2{client(), "Frame2", 3315, 45, 3195, 2760, QStringLiteral("给水阀门井")};
    ui::Frame Frame3{&Frame2, "Frame3", 90, 225, 2985, 960, QStringLiteral("构筑物参数")};
    ui::Label Label6{&Frame3, "Label6", 90, 270, 1260, 255, QStringLiteral("有效尺寸(Φ)")};
    ui::TextBox Text5{&Frame3, "Text5", 1365, 240, 1530, 285};
    ui::Label Label5{&Frame3, "Label5", 90, 615, 1260, 255, QStringLiteral("外形尺寸(Φ)")};
    ui::TextBox Text6{&Frame3, "Text6", 1365, 585, 1530, 285};
    ui::Label Label8{&Frame2, "Label8", 90, 1290, 1500, 255, QStringLiteral("管道规格")};
    ui::ComboBox Combo3{&Frame2, "Combo3", ui::ComboStyle::DropdownList, 90, 1575, 1500, 300};
    ui::OptionButton Option5{&Frame2, "Option5", 1695, 1230, 1440, 255, QStringLiteral("直通式阀门井")};
    ui::OptionButton Option6{&Frame2, "Option6", 1695, 1515, 1440, 255, QStringLiteral("三通式阀门井")};
    ui::OptionButton Option7{&Frame2, "Option7", 1695, 1800, 1440, 255, QStringLiteral("四通式阀门井")};
    ui::Label Label7{&Frame2, "Label7", 90, 2415, 1110, 255, QStringLiteral("阀门井规格")};
    ui::ComboBox Combo4{&Frame2, "Combo4", ui::ComboStyle::DropdownList, 1695, 2385, 1380, 300};

    // Below the client area: only Esc reaches it.
    ui::CommandButton Command1{client(), "Command1", 5460, 3555, 1000, 330, QStringLiteral("返  回")};

    ui::MenuItem* 计算器;

  protected:
    // The pipe size lists filled for the meter well and the straight valve well, first items selected,
    // each after the well size list it selects in.
    void fillLists();
    // The valve well pipe size list for the straight (or the tee and cross) type, first item selected.
    void fillValvePipeSizes(bool straight);
    // Selects the first pipe size again after an arrangement change.
    void restartMeterWell();
};

}  // namespace catalogues
