#pragma once
// The valve catalogue: model and face-to-face length L1 of twelve valve kinds, one frame per kind,
// at the nominal size picked in the frame's list.

#include <array>
#include <memory>

#include "catalogues/valve_tables.h"
#include "platform/form.h"

namespace catalogues {

// The controls of one valve kind's frame.
struct ValveFrame {
    ValveFrame(QWidget* parent, ValveKindIndex kind);
    ui::Frame frame;
    ui::Frame parameters;  // 管件参数
    ui::Label l1Caption;
    ui::TextBox l1;
    ui::Label unit;
    ui::Label modelCaption;
    ui::TextBox model;
    ui::Label kindLabel;
    ui::ComboBox sizes;
};

class form4 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form4";
    form4();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // The valve look-ups, one per size list.
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Combo8_Click();
    void Combo9_Click();
    void Combo10_Click();
    void Combo11_Click();
    void Combo12_Click();
    virtual void Command1_Click();  // 返回 (Esc)
    void 计算器_Click();

    ValveFrame& frame(ValveKindIndex kind) { return *frames_[static_cast<std::size_t>(kind)]; }

  private:
    using ValveFrames = std::array<std::unique_ptr<ValveFrame>, kValveKindCount>;
    static ValveFrames makeFrames(QWidget* parent);
    ValveFrames frames_ = makeFrames(client());

  public:
    // Size lists, L1 boxes, model boxes and kind labels under their names, frame by frame.
    ui::ComboBox& Combo1 = frame(kGateValve).sizes;
    ui::TextBox& Text1 = frame(kGateValve).l1;
    ui::TextBox& Text2 = frame(kGateValve).model;
    ui::Label& Label2 = frame(kGateValve).kindLabel;
    ui::ComboBox& Combo2 = frame(kWaferButterflyValve).sizes;
    ui::TextBox& Text4 = frame(kWaferButterflyValve).l1;
    ui::TextBox& Text3 = frame(kWaferButterflyValve).model;
    ui::Label& Label7 = frame(kWaferButterflyValve).kindLabel;
    ui::ComboBox& Combo3 = frame(kFlangedButterflyValve).sizes;
    ui::TextBox& Text6 = frame(kFlangedButterflyValve).l1;
    ui::TextBox& Text5 = frame(kFlangedButterflyValve).model;
    ui::Label& Label11 = frame(kFlangedButterflyValve).kindLabel;
    ui::ComboBox& Combo4 = frame(kRemoteFloatValve).sizes;
    ui::TextBox& Text8 = frame(kRemoteFloatValve).l1;
    ui::TextBox& Text7 = frame(kRemoteFloatValve).model;
    ui::Label& Label16 = frame(kRemoteFloatValve).kindLabel;
    ui::ComboBox& Combo5 = frame(kYStrainer).sizes;
    ui::TextBox& Text9 = frame(kYStrainer).l1;
    ui::TextBox& Text10 = frame(kYStrainer).model;
    ui::Label& Label20 = frame(kYStrainer).kindLabel;
    ui::ComboBox& Combo6 = frame(kBackflowPreventer).sizes;
    ui::TextBox& Text11 = frame(kBackflowPreventer).l1;
    ui::TextBox& Text12 = frame(kBackflowPreventer).model;
    ui::Label& Label24 = frame(kBackflowPreventer).kindLabel;
    ui::ComboBox& Combo7 = frame(kSilentCheckValve).sizes;
    ui::TextBox& Text13 = frame(kSilentCheckValve).l1;
    ui::TextBox& Text14 = frame(kSilentCheckValve).model;
    ui::Label& Label25 = frame(kSilentCheckValve).kindLabel;
    ui::ComboBox& Combo8 = frame(kFlexibleJoint).sizes;
    ui::TextBox& Text16 = frame(kFlexibleJoint).l1;
    ui::TextBox& Text15 = frame(kFlexibleJoint).model;
    ui::Label& Label26 = frame(kFlexibleJoint).kindLabel;
    ui::ComboBox& Combo9 = frame(kWaterMeter).sizes;
    ui::TextBox& Text18 = frame(kWaterMeter).l1;
    ui::TextBox& Text17 = frame(kWaterMeter).model;
    ui::Label& Label33 = frame(kWaterMeter).kindLabel;
    ui::ComboBox& Combo10 = frame(kPressureReducingValve).sizes;
    ui::TextBox& Text20 = frame(kPressureReducingValve).l1;
    ui::TextBox& Text19 = frame(kPressureReducingValve).model;
    ui::Label& Label40 = frame(kPressureReducingValve).kindLabel;
    ui::ComboBox& Combo11 = frame(kPressureSustainingValve).sizes;
    ui::TextBox& Text22 = frame(kPressureSustainingValve).l1;
    ui::TextBox& Text21 = frame(kPressureSustainingValve).model;
    ui::Label& Label44 = frame(kPressureSustainingValve).kindLabel;
    ui::ComboBox& Combo12 = frame(kMultiFunctionValve).sizes;
    ui::TextBox& Text23 = frame(kMultiFunctionValve).l1;
    ui::TextBox& Text24 = frame(kMultiFunctionValve).model;
    ui::Label& Label48 = frame(kMultiFunctionValve).kindLabel;

    // Below the client area: only Esc reaches it.
    ui::CommandButton Command1{client(), "Command1", 6795, 6030, 735, 420, QStringLiteral("返回")};

    ui::MenuItem* 计算器;

  protected:
    // Fills a kind's size list with the 23 sizes and selects the one at `position`: its look-up runs.
    void fillSizeList(ValveKindIndex kind, int position);
    // Runs a kind's look-up for its list's selected item.
    void lookUp(ValveKindIndex kind);
};

}  // namespace catalogues
