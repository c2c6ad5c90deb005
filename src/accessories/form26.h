#pragma once
// Elevation calculator: chains pipe elevations over a drainage run from a start elevation, a slope
// and each pipe's length, keeping every elevation in a history. A small window at the corner of the
// screen that can stay above the others.

#include <optional>

#include "platform/form.h"
#include "platform/input_ranges.h"

namespace accessories {

class Form26 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form26";
    Form26();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Command1_Click();  // 开始计算
    void Command2_Click();  // 重新计算
    void Command3_Click();  // 清空纪录
    void Command4_Click();  // ↓ by the start
    void Command5_Click();  // ↓ by the end
    void Command6_Click();  // 查看记录
    void Option1_Click() { addHistoryBreak(); }
    void Option2_Click() { addHistoryBreak(); }
    void Check2_Click();

    ui::Label Label1{client(), "Label1", 50, 30, 1500, 240, QStringLiteral("起点标高（m）")};
    ui::TextBox Text1{client(), "Text1", 50, 270, 1200, 300, QStringLiteral("0")};
    ui::CommandButton Command4{client(), "Command4", 1265, 270, 240, 300, QStringLiteral("↓")};
    ui::Label Label2{client(), "Label2", 50, 735, 1500, 240, QStringLiteral("终点标高（m）")};
    ui::TextBox Text4{client(), "Text4", 50, 975, 1200, 300, QStringLiteral("0")};
    ui::CommandButton Command5{client(), "Command5", 1265, 975, 240, 300, QStringLiteral("↓")};
    ui::Label Label3{client(), "Label3", 50, 1440, 1500, 240, QStringLiteral("管道坡度（‰）")};
    ui::TextBox Text3{client(), "Text3", 50, 1680, 1200, 300, QStringLiteral("2")};
    ui::Label Label4{client(), "Label4", 50, 2130, 1500, 240, QStringLiteral("管道长度（m）")};
    ui::TextBox Text2{client(), "Text2", 50, 2370, 1200, 300, QStringLiteral("0")};

    ui::Label Label5{client(), "Label5", 1600, 30, 1300, 240, QStringLiteral("历史记录（m）")};
    ui::ListBox List1{client(), "List1", 1600, 270, 1300, 2400};

    ui::CommandButton Command1{client(), "Command1", 50, 2790, 1200, 350, QStringLiteral("开始计算(&S)")};
    ui::CommandButton Command2{client(), "Command2", 50, 3240, 1200, 350, QStringLiteral("重新计算(&Z)")};
    ui::CommandButton Command6{client(), "Command6", 1600, 2790, 1300, 350, QStringLiteral("查看记录(&L)")};
    ui::CommandButton Command3{client(), "Command3", 1600, 3240, 1300, 350, QStringLiteral("清空纪录(&E)")};

    ui::CheckBox Check2{client(), "Check2", 50, 3650, 1300, 240, QStringLiteral("  窗口最前")};
    ui::OptionButton Option1{client(), "Option1", 1410, 3645, 690, 240, QStringLiteral("递减")};
    ui::OptionButton Option2{client(), "Option2", 2175, 3645, 780, 240, QStringLiteral("递增")};
    // Chain flag: 0 before the first step of a chain, 1 once it has started.
    ui::CheckBox Check1{client(), "Check1", 3200, 3650, 300, 240};

  protected:
    void addHistory(const QString& line);
    void addHistoryBreak();
    void selectLastHistoryLine();
    void showReopenButtons(bool on);
    void placeAtScreenCorner();
    // A box read as an elevation, slope or length; refused with a message naming it otherwise.
    std::optional<double> checkedBox(ui::TextBox& box, ui::Quantity kind, const QString& field,
                                     bool nonNegative);
};

}  // namespace accessories
