/*
 * Form8 declares every control at fixed twip positions, and each handler forwards to sizeChosen or
 * addFitting with the group's kind number, 1 to 6. Group ties together the drawing, the size list
 * and the two dimension boxes of one kind, and groups_ stores the groups at index kind − 1.
 * material() reads the choice from Option1 alone, which is the flag that switchMaterial,
 * fillSizeLists and the lookups depend on. The blink counter, the two reducer drawings and the
 * parallel dimension list live in controls that are never shown.
 */
#pragma once
// Drainage fittings connection calculator: fittings of six kinds are stacked from the top of a
// drainage stack downwards, for PVC-U or cast-iron pipe; the calculation checks neighbouring sizes
// and connections and adds up the height between the highest and the lowest horizontal pipes.

#include <array>
#include <memory>
#include <vector>

#include "accessories/drawing_box.h"
#include "accessories/fitting_tables.h"
#include "platform/form.h"

namespace accessories {

class Form8 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form8";
    Form8();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Option1_Click();
    void Option2_Click();
    // The constructor binds each size list straight to sizeChosen, and these forwarders call the
    // same function with the kind number.
    void Combo1_Click() { sizeChosen(1); }
    void Combo2_Click() { sizeChosen(2); }
    void Combo3_Click() { sizeChosen(3); }
    void Combo4_Click() { sizeChosen(4); }
    void Combo5_Click() { sizeChosen(5); }
    void Combo6_Click() { sizeChosen(6); }
    // Drawings 1 to 5 add on a double-click; the reducer drawing of group 6 adds on a single
    // click.
    void Picture1_DblClick() { addFitting(1); }
    void Picture2_DblClick() { addFitting(2); }
    void Picture3_DblClick() { addFitting(3); }
    void Picture4_DblClick() { addFitting(4); }
    void Picture5_DblClick() { addFitting(5); }
    void Picture6_Click() { addFitting(6); }
    void List1_DblClick();
    void Command1_Click();          // 清除列表
    void Command2_Click();          // 清除全部
    void Command3_Click();          // 计  算
    // Called from the "返  回" button, and from Esc through the cancel button.
    virtual void Command4_Click();  // 返  回
    void Timer1_Timer();
    void 计算器_Click();
    void 提示_Click();

    // Fitting groups: caption, drawing, size list, L1 and L2 boxes.
    ui::Label Label21{client(), "Label21", 60, 30, 1740, 225, QStringLiteral("管件1")};
    DrawingBox Picture1{client(), "Picture1", 60, 240, 1740, 1335};
    // The combo is editable, so the prompt text can show with no item selected.
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownCombo, 60, 1635, 1725, 300};
    ui::TextBox Text1{client(), "Text1", 510, 1995, 975, 300, QStringLiteral("0")};
    ui::TextBox Text2{client(), "Text2", 510, 2370, 975, 300, QStringLiteral("0")};

    ui::Label Label5{client(), "Label5", 1920, 30, 1740, 225, QStringLiteral("管件2")};
    DrawingBox Picture2{client(), "Picture2", 1920, 240, 1740, 1335};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownCombo, 1920, 1635, 1725, 300};
    ui::TextBox Text3{client(), "Text3", 2370, 1995, 975, 300, QStringLiteral("0")};
    ui::TextBox Text4{client(), "Text4", 2370, 2370, 975, 300, QStringLiteral("0")};

    ui::Label Label12{client(), "Label12", 3780, 30, 1740, 225, QStringLiteral("管件3")};
    DrawingBox Picture3{client(), "Picture3", 3780, 240, 1740, 1335};
    ui::ComboBox Combo3{client(), "Combo3", ui::ComboStyle::DropdownCombo, 3780, 1635, 1725, 300};
    ui::TextBox Text5{client(), "Text5", 4230, 1995, 975, 300, QStringLiteral("0")};
    ui::TextBox Text6{client(), "Text6", 4230, 2370, 975, 300, QStringLiteral("0")};

    ui::Label Label9{client(), "Label9", 5640, 30, 1740, 225, QStringLiteral("管件4")};
    DrawingBox Picture4{client(), "Picture4", 5640, 240, 1740, 1335};
    ui::ComboBox Combo4{client(), "Combo4", ui::ComboStyle::DropdownCombo, 5640, 1635, 1725, 300};
    ui::TextBox Text7{client(), "Text7", 6090, 1995, 975, 300, QStringLiteral("0")};
    ui::TextBox Text8{client(), "Text8", 6090, 2370, 975, 300, QStringLiteral("0")};

    ui::Label Label37{client(), "Label37", 60, 2700, 1740, 225, QStringLiteral("管件5")};
    DrawingBox Picture5{client(), "Picture5", 60, 2925, 1740, 1335};
    ui::ComboBox Combo5{client(), "Combo5", ui::ComboStyle::DropdownCombo, 60, 4320, 1725, 300};
    ui::TextBox Text9{client(), "Text9", 510, 4680, 975, 300, QStringLiteral("0")};
    ui::TextBox Text10{client(), "Text10", 510, 5055, 975, 300, QStringLiteral("0")};

    ui::Label Label16{client(), "Label16", 1920, 2700, 1740, 225, QStringLiteral("管件6")};
    DrawingBox Picture6{client(), "Picture6", 1920, 2925, 1740, 1335};
    ui::ComboBox Combo6{client(), "Combo6", ui::ComboStyle::DropdownCombo, 1920, 4320, 1725, 300};
    ui::TextBox Text13{client(), "Text13", 2370, 4680, 975, 300, QStringLiteral("0")};
    ui::TextBox Text14{client(), "Text14", 2370, 5055, 975, 300, QStringLiteral("0")};

    // Material
    ui::Frame Frame1{client(), "Frame1", 3780, 2730, 1740, 855, QStringLiteral("管材选择")};
    ui::OptionButton Option1{&Frame1, "Option1", 150, 255, 1500, 270, QStringLiteral("PVC-U排水管")};
    ui::OptionButton Option2{&Frame1, "Option2", 150, 540, 1500, 270, QStringLiteral("排水铸铁管")};

    // Results
    ui::Frame Frame2{client(), "Frame2", 3780, 3660, 1740, 1665, QStringLiteral("计算结果")};
    ui::Label Label28{&Frame2, "Label28", 120, 225, 1500, 240, QStringLiteral("连接尺寸：")};
    // The result at full precision while it is being summed, and with three decimals once the sum
    // is done.
    ui::TextBox Text11{&Frame2, "Text11", 120, 465, 900, 300};
    ui::Label Label29{&Frame2, "Label29", 1080, 510, 450, 240, QStringLiteral("mm")};
    ui::Label Label30{&Frame2, "Label30", 120, 810, 1500, 240, QStringLiteral("管件数量：")};
    // The number of fittings in the stack when the last calculation ran.
    ui::TextBox Text15{&Frame2, "Text15", 120, 1050, 900, 300};
    ui::Label Label31{&Frame2, "Label31", 120, 1380, 1560, 225, QStringLiteral("注:以管中心标高计")};

    // The stack: one entry per fitting, top first
    ui::Label Label26{client(), "Label26", 5640, 2700, 1740, 225, QStringLiteral("管件列表")};
    ui::ListBox List1{client(), "List1", 5640, 2925, 1740, 1680};

    ui::CommandButton Command1{client(), "Command1", 5640, 4635, 900, 330, QStringLiteral("清除列表")};
    ui::CommandButton Command2{client(), "Command2", 5640, 4995, 900, 330, QStringLiteral("清除全部")};
    ui::CommandButton Command3{client(), "Command3", 6615, 4635, 800, 330, QStringLiteral("计  算")};
    ui::CommandButton Command4{client(), "Command4", 6615, 4995, 800, 330, QStringLiteral("返  回")};

    // The blinking notice across the bottom, a little higher than designed (5430, 7470 × 285, below the
    // client area's edge), so that its lowest glyph rows are not cut off.
    ui::Label Label32{client(), "Label32", 0, 5400, 7485, 255};
    ui::Timer Timer1{this, "Timer1", 500, true};

    // Never seen: the reducer drawings of the two materials, each fitting's L1 and L2 as looked up
    // (two entries per fitting list entry) and the blink counter.
    DrawingBox Picture7{client(), "Picture7", 8940, 240, 1740, 1335};
    DrawingBox Picture8{client(), "Picture8", 8940, 1680, 1740, 1335};
    // Holds two entries per List1 entry, L1 at 2i and L2 at 2i+1, and every add or removal keeps
    // that pairing.
    ui::ListBox List2{client(), "List2", 8580, 3120, 1000, 1500};
    // The tick counter whose parity picks the notice colour.
    ui::TextBox Text12{client(), "Text12", 3780, 6570, 900, 300, QStringLiteral("0")};

    // Set in the constructor body and bound to the calculator and usage-tip handlers there.
    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;

  protected:
    // One fitting kind's controls; all four pointers point at members of this form.
    struct Group {
        int kind;
        DrawingBox* picture;
        ui::ComboBox* sizes;
        ui::TextBox* l1;
        ui::TextBox* l2;
    };
    // Kind 1 maps to index 0, and a kind outside the array throws std::out_of_range from at().
    const Group& group(int kind) const { return groups_.at(static_cast<std::size_t>(kind - 1)); }

    // Option1 selected means PVC-U; any other state means cast iron.
    PipeMaterial material() const { return Option1.value() ? PipeMaterial::PvcU : PipeMaterial::CastIron; }
    void switchMaterial(PipeMaterial m);
    void fillSizeLists(PipeMaterial m);
    void sizeChosen(int kind);
    void addFitting(int kind);

  private:
    std::array<Group, kFittingKinds> groups_;
    // Owns the L1, L2 and "mm" labels the constructor builds, four per group.
    std::vector<std::unique_ptr<ui::Label>> dimensionLabels_;
};

}  // namespace accessories
