#pragma once
// The waterproof casing catalogue: dimensions of the flexible and rigid casings through which a pipe
// passes a wall, by casing type and nominal size.

#include "platform/form.h"

namespace catalogues {

class form7 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form7";
    form7();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Option1_Click();  // rigid type A
    void Option2_Click();  // rigid type B
    void Option3_Click();  // rigid type C
    void Option4_Click();  // flexible type A
    void Combo1_Click();
    virtual void Command1_Click();  // 返  回 (Esc)
    void 计算器_Click();

    ui::PictureBox Picture1{client(), "Picture1", 45, 50, 2220, 2313};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownList, 45, 2445, 2220, 300};
    ui::CommandButton Command1{client(), "Command1", 90, 2835, 2130, 375, QStringLiteral("返  回")};

    // The options a little apart, so that their circles do not touch; the frame a little taller for them,
    // the parameters frame as much lower and shorter.
    ui::Frame Frame2{client(), "Frame2", 2340, 45, 2150, 1335, QStringLiteral("套管类型")};
    ui::OptionButton Option4{&Frame2, "Option4", 135, 200, 1800, 255, QStringLiteral("柔性防水套管A型")};
    ui::OptionButton Option1{&Frame2, "Option1", 135, 470, 1800, 255, QStringLiteral("刚性防水套管A型")};
    ui::OptionButton Option2{&Frame2, "Option2", 135, 740, 1800, 255, QStringLiteral("刚性防水套管B型")};
    ui::OptionButton Option3{&Frame2, "Option3", 135, 1010, 1800, 255, QStringLiteral("刚性防水套管C型")};

    ui::Frame Frame1{client(), "Frame1", 2340, 1455, 2150, 1755, QStringLiteral("套管参数")};
    ui::Label Label2{&Frame1, "Label2", 450, 225, 555, 240, QStringLiteral("钢 管")};
    ui::Label Label4{&Frame1, "Label4", 1170, 225, 555, 240, QStringLiteral("球铁管")};
    ui::Label Label1{&Frame1, "Label1", 60, 510, 360, 240, QStringLiteral("D1=")};
    ui::Label Label3{&Frame1, "Label3", 60, 825, 360, 240, QStringLiteral("D2=")};
    ui::Label Label5{&Frame1, "Label5", 60, 1140, 360, 240, QStringLiteral("D3=")};
    ui::Label Label11{&Frame1, "Label11", 60, 1455, 360, 240, QStringLiteral("d=")};
    // First column: D1 of the steel or cast iron pipe, D2, D3, d; a little right of the design, so that
    // the row captions keep clear of it in the window font.
    ui::TextBox Text1{&Frame1, "Text1", 435, 465, 615, 270};
    ui::TextBox Text2{&Frame1, "Text2", 435, 780, 615, 270};
    ui::TextBox Text3{&Frame1, "Text3", 435, 1095, 615, 270};
    ui::TextBox Text4{&Frame1, "Text4", 435, 1410, 615, 270};
    // Ductile iron column of the B and C types: its own D1, then copies of D2, D3 and d. A little
    // narrower than the first column, so that the unit labels fit beside it in the frame, clear of its line.
    ui::TextBox Text7{&Frame1, "Text7", 1130, 465, 540, 270};
    ui::TextBox Text6{&Frame1, "Text6", 1130, 780, 540, 270};
    ui::TextBox Text5{&Frame1, "Text5", 1130, 1095, 540, 270};
    ui::TextBox Text8{&Frame1, "Text8", 1130, 1410, 540, 270};
    // Unit labels of the rows D1, D2, D3 and d; placed after the last shown column.
    ui::Label Label14{&Frame1, "Label14", 1880, 510, 345, 240, QStringLiteral("mm")};
    ui::Label Label13{&Frame1, "Label13", 1880, 825, 345, 240, QStringLiteral("mm")};
    ui::Label Label12{&Frame1, "Label12", 1880, 1140, 345, 240, QStringLiteral("mm")};
    ui::Label Label15{&Frame1, "Label15", 1880, 1455, 345, 240, QStringLiteral("mm")};

    ui::MenuItem* 计算器;

  protected:
    // Rebuilds the size list for a casing type and selects its first item (the look-up runs).
    void fillSizeList(bool castIron);
    // First column's header, the ductile iron column shown or hidden, the unit labels placed after
    // the last shown column.
    void showColumns(bool castIron);
    // Label12 at this left edge (twips), the other unit labels under it; never past the frame's
    // right edge, so that "mm" stays whole beside the ductile iron column.
    void placeUnitLabels(int left);
};

}  // namespace catalogues
