#pragma once
// Gutter overflow calculator: discharge of a roof gutter overflow outlet by the weir formula, with a
// shortcut that puts the rainwater calculator into roof mode at a 50-year return period.

#include <optional>

#include "platform/form.h"
#include "platform/input_ranges.h"

namespace rainwater {

class Form20 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form20";
    Form20();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Command1_Click();          // 计  算
    virtual void Command2_Click();  // 返  回
    virtual void Command3_Click();  // P50
    void 计算器_Click();

    ui::Frame Frame2{client(), "Frame2", 45, 45, 3885, 1035, QStringLiteral("计算公式")};
    // The legend wraps after the runoff coefficient, so that each letter stays with its meaning.
    ui::Label Label1{&Frame2, "Label1", 90, 225, 3480, 540, legend()};
    ui::Label Label2{&Frame2, "Label2", 90, 765, 3705, 240, QStringLiteral("Q=m×b×(2×g)^0.5×H^(3/2)")};

    // The discharge has a row of its own, wide enough for its full-precision value.
    ui::Frame Frame1{client(), "Frame1", 45, 1155, 3885, 975, QStringLiteral("设计参数")};
    ui::Label Label3{&Frame1, "Label3", 45, 270, 360, 240, QStringLiteral("m：")};
    ui::TextBox Text1{&Frame1, "Text1", 405, 225, 465, 270, QStringLiteral("385")};
    ui::Label Label4{&Frame1, "Label4", 930, 270, 360, 240, QStringLiteral("b：")};
    ui::TextBox Text2{&Frame1, "Text2", 1290, 225, 600, 270};
    ui::Label Label5{&Frame1, "Label5", 1950, 270, 360, 240, QStringLiteral("H：")};
    ui::TextBox Text3{&Frame1, "Text3", 2310, 225, 600, 270};
    ui::Label Label6{&Frame1, "Label6", 45, 630, 360, 240, QStringLiteral("Q：")};
    ui::TextBox Text4{&Frame1, "Text4", 405, 585, 2400, 270};

    ui::CommandButton Command1{client(), "Command1", 45, 2205, 1140, 350, QStringLiteral("计  算")};
    ui::CommandButton Command3{client(), "Command3", 1395, 2205, 1140, 350, QStringLiteral("P50")};
    ui::CommandButton Command2{client(), "Command2", 2790, 2205, 1140, 350, QStringLiteral("返  回")};

    ui::MenuItem* 计算器;

  private:
    static QString legend() {
        return QStringLiteral(
            "Q：溢流口排水量（L/s） m：径流系数     b：溢流口宽度(m)       H：溢流口高度(m)");
    }
    // The box as a number above 0; otherwise the box is refused with the message naming it.
    std::optional<double> required(ui::TextBox& box, ui::Quantity kind, const QString& field,
                                   const QString& prompt);
};

}  // namespace rainwater
