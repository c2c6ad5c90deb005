#pragma once
// The steel fittings catalogue: elbows, tees, concentric and eccentric reducers, each frame with its
// drawing, its size list and the dimensions of the picked size.

#include <memory>
#include <vector>

#include "platform/form.h"

namespace catalogues {

class Form6 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form6";
    // Value rows of the parameter frames, top to bottom (twips inside the frame).
    static constexpr int kBoxLeft = 405, kBoxWidth = 525, kBoxHeight = 285;
    static constexpr int rowTop(int row) { return 300 + 360 * row; }

    Form6();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();            // elbow
    void Combo2_Click();            // tee
    void Combo3_Click();            // concentric reducer
    void Combo4_Click();            // eccentric reducer
    virtual void Command1_Click();  // 返回 (Esc)
    void 计算器_Click();
    void 提示_Click();

    // Elbow
    ui::Frame Frame3{client(), "Frame3", 45, 0, 3950, 2915, QStringLiteral("弯头")};
    ui::PictureBox Picture1{&Frame3, "Picture1", 90, 225, 2220, 2175};
    ui::ComboBox Combo1{&Frame3, "Combo1", ui::ComboStyle::DropdownCombo, 90, 2475, 2190};
    ui::Frame Frame1{&Frame3, "Frame1", 2430, 225, 1400, 2550, QStringLiteral("管件参数")};
    ui::TextBox Text1{&Frame1, "Text1", kBoxLeft, rowTop(0), kBoxWidth, kBoxHeight};  // La
    ui::TextBox Text2{&Frame1, "Text2", kBoxLeft, rowTop(1), kBoxWidth, kBoxHeight};  // d
    ui::TextBox Text3{&Frame1, "Text3", kBoxLeft, rowTop(2), kBoxWidth, kBoxHeight};  // D

    // Tee
    ui::Frame Frame4{client(), "Frame4", 4050, 0, 3950, 2915, QStringLiteral("三通")};
    ui::PictureBox Picture2{&Frame4, "Picture2", 90, 225, 2220, 2175};
    ui::ComboBox Combo2{&Frame4, "Combo2", ui::ComboStyle::DropdownCombo, 90, 2520, 2235};

    // Concentric reducer
    ui::Frame Frame6{client(), "Frame6", 45, 2970, 3950, 2915, QStringLiteral("同心异径管")};
    ui::PictureBox Picture3{&Frame6, "Picture3", 90, 225, 2220, 2175};
    ui::ComboBox Combo3{&Frame6, "Combo3", ui::ComboStyle::DropdownCombo, 90, 2475, 2235};

    // Eccentric reducer
    ui::Frame Frame5{client(), "Frame5", 4050, 2970, 3950, 2915, QStringLiteral("偏心异径管")};
    ui::PictureBox Picture4{&Frame5, "Picture4", 90, 225, 2220, 2175};
    ui::ComboBox Combo4{&Frame5, "Combo4", ui::ComboStyle::DropdownCombo, 90, 2475, 2235};

    // Parameter frames of the tee (0), the concentric (1) and the eccentric reducer (2), and their
    // value boxes; Text5 and Text9 belong to the tee only.
    ui::ControlArray<ui::Frame> Frame2;
    ui::ControlArray<ui::TextBox> Text4, Text5, Text6, Text7, Text8, Text9;

    // Below the client area: only Esc reaches it.
    ui::CommandButton Command1{client(), "Command1", 7335, 6075, 645, 375, QStringLiteral("返回")};

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;

  protected:
    // Fills the four size lists and puts each list's first item in its text field; no look-up runs.
    void fillSizeLists();

  private:
    // The caption and unit labels of value row `row` of a parameter frame.
    void addRowLabels(ui::Frame& frame, int row, const QString& caption);
    std::unique_ptr<ui::TextBox> valueBox(ui::Frame& frame, const QString& name, int index, int row,
                                          const QString& caption);
    void showReducer(int index, bool eccentric, const QString& key);
    void clearElbow();
    void clearTee();
    void clearReducer(int index);

    std::vector<std::unique_ptr<ui::Label>> labels_;
};

}  // namespace catalogues
