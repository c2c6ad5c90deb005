#pragma once
// The sanitary fixture equivalents table: its fixture rows (23 in Kelvora V3, given when the window is
// made), the equivalent sums and the largest fixture flow, returned to the calculator that filled it. Three
// callers share it, told apart by the caller mode in Text7: "0" the indoor supply pipe calculator (form18),
// "1" the indoor drainage calculator (form16, reached by name), "2" the residential supply calculator
// (Form3).
//
// A caller's table input: Text7 := mode; press Command8 (全部清零); write names (Text2),
// equivalents (Text3) and flows (Text4); press Command2 (清零(&C)); disable Text6; applyLayout();
// show(); disable Command6, Command5 and Command3. Callers loop over rows() and name the flush-valve row
// through flushValveRow().

#include <QString>
#include <functional>
#include <optional>

#include "platform/form.h"
#include "platform/input_ranges.h"
#include "supply/fixture_table_rows.h"

namespace supply {

enum class FixtureLayout { Narrow, Wide };

class Form17 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form17";
    // Kelvora V3's table, which a window made without rows of its own has. A window's own number of rows
    // is rows(); a variant with other rows declares its own constants.
    static constexpr int kRows = static_cast<int>(kInitialFixtureRows.size());
    static constexpr int kFlushValveRow = kFixtureTableRows.flushValveRow;

    // Caller modes written into Text7.
    static constexpr const char* kModeIndoorSupply = "0";
    static constexpr const char* kModeDrainage = "1";
    static constexpr const char* kModeResidential = "2";

    // Window widths and the left edges of the hidden 清零(&C) and 返回(&R) buttons, in twips.
    static constexpr int kNarrowWidth = 5075;
    static constexpr int kWideWidth = 6170;

    explicit Form17(const FixtureTableRows& rows = kFixtureTableRows);

    // The number of fixture rows, and the row whose quantity counts the flush valves.
    int rows() const { return static_cast<int>(Text1.size()); }
    int flushValveRow() const { return flushValveRow_; }
    // A caller that writes rows of its own table checks first that they are this table's rows: a table
    // made for the other program is a fault of the program, and stops it with a message.
    void expectRows(std::size_t callerRows, const char* callerTable) const;

    void Form_Load() override;

    void Command1_Click();  // 返回(&R): direct return
    void Command2_Click();  // 清零(&C)
    void Command3_Click();  // 当量累计
    void Command4_Click();  // 当量计算
    void Command5_Click();  // 结果返回, current
    void Command6_Click();  // 结果返回, cumulative
    void Command8_Click();  // 全部清零
    void Command9_Click();  // 返回上级
    void Frame2_Click();    // developer table dump

    // Narrow: width 5075, coefficient column cut off; wide: width 6170, all six columns.
    // Also moves the hidden 清零(&C) and 返回(&R) buttons as the layouts want them.
    void applyLayout(FixtureLayout layout);

    // Column headers, 2 px below the window's edge (the rows are 45 twips lower than designed to make
    // room); the last one ends 2 px before the edge.
    ui::Label Label1{client(), "Label1", 45, 30, 400, 225, QStringLiteral("序 号")};
    ui::Label Label2{client(), "Label2", 465, 30, 2200, 225, QStringLiteral("名  称")};
    ui::Label Label3{client(), "Label3", 2685, 30, 520, 225, QStringLiteral("当 量")};
    ui::Label Label4{client(), "Label4", 3225, 30, 1200, 225, QStringLiteral("流量（L/s）")};
    ui::Label Label5{client(), "Label5", 4440, 30, 510, 225, QStringLiteral("数 量")};
    ui::Label Label6{client(), "Label6", 4950, 30, 1080, 225, QStringLiteral("同时使用系数")};

    // Fixture rows, index 0 .. rows() − 1
    ui::ControlArray<ui::TextBox> Text1;  // row number
    ui::ControlArray<ui::TextBox> Text2;  // fixture name
    ui::ControlArray<ui::TextBox> Text3;  // equivalent
    ui::ControlArray<ui::TextBox> Text4;  // flow, L/s
    ui::ControlArray<ui::TextBox> Text5;  // quantity
    ui::ControlArray<ui::TextBox> Text6;  // usage coefficient

    ui::Line Line1{client(), "Line1", 45, 7560, 6030, 7560};

    // Lower panel
    ui::Label Label7{client(), "Label7", 45, 7710, 1150, 255, QStringLiteral("相同管段数：")};
    ui::TextBox Text8{client(), "Text8", 1200, 7665, 800, 315, QStringLiteral("1")};
    ui::Label Label8{client(), "Label8", 45, 8115, 1150, 255, QStringLiteral("计算当量数：")};
    ui::TextBox Text9{client(), "Text9", 1200, 8070, 1400, 315, QStringLiteral("0")};
    ui::Label Label9{client(), "Label9", 45, 8520, 1150, 255, QStringLiteral("累计当量数：")};
    ui::TextBox Text10{client(), "Text10", 1200, 8475, 1400, 315, QStringLiteral("0")};
    ui::CommandButton Command4{client(), "Command4", 2700, 7650, 1050, 345, QStringLiteral("当量计算")};
    ui::CommandButton Command8{client(), "Command8", 3840, 7650, 1050, 345, QStringLiteral("全部清零")};
    ui::CommandButton Command5{client(), "Command5", 2700, 8055, 1050, 345, QStringLiteral("结果返回")};
    ui::CommandButton Command3{client(), "Command3", 3840, 8055, 1050, 345, QStringLiteral("当量累计")};
    ui::CommandButton Command6{client(), "Command6", 2700, 8460, 1050, 345, QStringLiteral("结果返回")};
    ui::CommandButton Command9{client(), "Command9", 3840, 8460, 1050, 345, QStringLiteral("返回上级")};

    // Below the visible area: scratch values, flags and the keyboard-only buttons.
    ui::TextBox Text7{client(), "Text7", 45, 9400, 500, 315, QStringLiteral("0")};      // caller mode
    ui::TextBox Text12{client(), "Text12", 600, 9400, 500, 315, QStringLiteral("0")};   // current max flow
    ui::TextBox Text13{client(), "Text13", 1155, 9400, 500, 315, QStringLiteral("0")};  // cumulative max flow
    ui::TextBox Text14{client(), "Text14",           1710, 9400, 500,
                       315,      QStringLiteral("0")};  // current flush valves
    ui::TextBox Text15{client(), "Text15",           2265, 9400, 500,
                       315,      QStringLiteral("0")};  // cumulative flush valves
    ui::OptionButton Option1{client(), "Option1", 45, 9800, 800, 255, QStringLiteral("当前")};
    ui::OptionButton Option2{client(), "Option2", 900, 9800, 800, 255, QStringLiteral("累计")};
    ui::CommandButton Command2{client(), "Command2", 2790, 9800, 1050, 345, QStringLiteral("清零(&C)")};
    ui::CommandButton Command1{client(), "Command1", 3960, 9800, 1050, 345, QStringLiteral("返回(&R)")};
    ui::Frame Frame1{client(), "Frame1", 45, 10200, 1500, 600};
    ui::Frame Frame2{&Frame1, "Frame2", 100, 150, 1300, 400};

  private:
    // The caller mode as a number, nothing when Text7 does not hold one.
    std::optional<double> callerMode() const;
    // Refuses a box that must hold a number: message, focus; false when refused.
    bool requireNumber(ui::TextBox& box, const QString& what);
    // A number within the range of its kind; refused with the range named otherwise.
    bool requireInRange(ui::TextBox& box, const QString& what, ui::Quantity kind);
    bool requireRowNumbers(bool checkMultiplier);
    // The message for numbers too large to calculate with, focus to the box; always false.
    bool refuseTooLarge(ui::TextBox& box);
    // Whether the terms of the rows add up to a number; refuses them otherwise.
    bool rowsSummable(const std::function<double(int)>& term);
    // 结果返回: the kept sum and largest flow into the caller's boxes (the caller is not shown).
    bool returnKeptResult(int caller, const ui::TextBox& sum, const ui::TextBox& flow);
    // Writes a window's box found by name (the drainage caller is only known by name here).
    void writeCallerBox(ui::Form& caller, const char* box, const QString& text);
    // The window of a caller index (kCallers), created and loaded if needed; nullptr for none.
    ui::Form* callerWindow(int caller);
    void setTabOrder();
    bool dumpColumn(const QString& windowsPath, const QString& text);

    int flushValveRow_;
};

// Is `candidate` a larger flow than `current`? Numbers are compared, not texts ("12.00" beats
// "3.00"); a text that is no number never wins, and loses to any number.
bool flowExceeds(const QString& candidate, const QString& current);

}  // namespace supply
