#pragma once
// Residential water-supply calculator: outflow probability U0, coefficient αc and design flow Q
// for one group of identical households or over a list of stored segment records, handed on to
// the indoor supply pipe calculator, which then sizes the pipe.

#include <QString>
#include <vector>

#include "platform/form.h"

namespace supply {

class Form17;
class form18;

class Form3 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form3";

    // One stored group of households: the input texts as they stood when stored.
    struct SegmentRecord {
        QString category, quota, hours, hourlyCoefficient, persons, householdEquivalent, households, maxFlow;
        QString inputMode;                // "0" manual input, "1" table input
        std::vector<QString> quantities;  // one per row of the fixture table
    };

    Form3();

    void Form_Load() override;

    void Combo1_Click();
    void Command1_Click();  // 计  算
    void Option1_Click();
    virtual void Option2_Click();
    virtual void Option2_DblClick();
    void Check1_Click();
    void Command6_Click();  // 添  加
    void Command2_Click();  // 修  改
    void Command3_Click();  // 清  除
    void List1_Click();
    void 计算器_Click();

    const std::vector<SegmentRecord>& records() const { return records_; }

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 45, 45, 3645, 2715, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 120, 240, 1500, 240, QStringLiteral("住宅类型")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 120, 480, 3400, 300};
    ui::Label Label2{&Frame1, "Label2", 120, 870, 1100, 240, QStringLiteral("定额L/d·p")};
    ui::TextBox Text1{&Frame1, "Text1", 120, 1110, 1050, 300};
    ui::Label Label3{&Frame1, "Label3", 1300, 870, 1100, 240, QStringLiteral("用水时数h")};
    ui::TextBox Text2{&Frame1, "Text2", 1300, 1110, 1050, 300, QStringLiteral("24")};
    ui::Label Label4{&Frame1, "Label4", 2480, 870, 1100, 240, QStringLiteral("小时系数k")};
    ui::TextBox Text3{&Frame1, "Text3", 2480, 1110, 1040, 300};
    ui::Label Label5{&Frame1, "Label5", 120, 1500, 1100, 240, QStringLiteral("户均人数")};
    ui::TextBox Text4{&Frame1, "Text4", 120, 1740, 1050, 300};
    ui::Label Label6{&Frame1, "Label6", 1300, 1500, 1100, 240, QStringLiteral("户当量")};
    ui::TextBox Text5{&Frame1, "Text5", 1300, 1740, 700, 300, QStringLiteral("0.00")};
    // Far enough apart that their circles do not touch.
    ui::OptionButton Option1{&Frame1, "Option1", 2030, 1590, 700, 240, QStringLiteral("手工")};
    ui::OptionButton Option2{&Frame1, "Option2", 2030, 1875, 700, 240, QStringLiteral("表格")};
    ui::Label Label7{&Frame1, "Label7", 2760, 1500, 800, 240, QStringLiteral("相同户数")};
    ui::TextBox Text10{&Frame1, "Text10", 2760, 1740, 760, 300, QStringLiteral("1")};
    ui::CheckBox Check1{&Frame1, "Check1", 120, 2265, 1150, 300, QStringLiteral("连续管段")};
    ui::CommandButton Command6{&Frame1, "Command6", 1300, 2220, 1000, 375, QStringLiteral("添  加")};
    ui::CommandButton Command1{&Frame1, "Command1", 2400, 2220, 1120, 375, QStringLiteral("计  算")};

    // Segment records
    ui::Frame Frame2{client(), "Frame2", 45, 2805, 1250, 2790, QStringLiteral("管段数据")};
    ui::Label Label8{&Frame2, "Label8", 100, 240, 1050, 240, QStringLiteral("管段记录")};
    ui::ListBox List1{&Frame2, "List1", 100, 480, 1050, 1500};
    ui::CommandButton Command2{&Frame2, "Command2", 100, 2040, 1050, 315, QStringLiteral("修  改")};
    ui::CommandButton Command3{&Frame2, "Command3", 100, 2400, 1050, 315, QStringLiteral("清  除")};

    // Results: wide enough for full-precision numbers
    ui::Frame Frame3{client(), "Frame3", 1340, 2805, 2350, 2790, QStringLiteral("计算结果")};
    ui::Label Label9{&Frame3, "Label9", 60, 240, 2230, 240, QStringLiteral("出流概率U0")};
    ui::TextBox Text6{&Frame3, "Text6", 60, 480, 2230, 300};
    ui::Label Label10{&Frame3, "Label10", 60, 840, 2230, 240, QStringLiteral("系数α")};
    ui::TextBox Text7{&Frame3, "Text7", 60, 1080, 2230, 300};
    ui::Label Label11{&Frame3, "Label11", 60, 1440, 2230, 240, QStringLiteral("当量Ng")};
    ui::TextBox Text12{&Frame3, "Text12", 60, 1680, 2230, 300};
    ui::Label Label12{&Frame3, "Label12", 60, 2040, 2230, 240, QStringLiteral("设计秒流量Q")};
    ui::TextBox Text8{&Frame3, "Text8", 60, 2280, 1950, 300};
    ui::Label Label13{&Frame3, "Label13", 2040, 2310, 270, 240, QStringLiteral("L/s")};

    // Below the visible area: the largest fixture flow and the record counter.
    ui::TextBox Text9{client(), "Text9", 45, 5800, 900, 300, QStringLiteral("0")};
    ui::TextBox Text11{client(), "Text11", 1000, 5800, 900, 300, QStringLiteral("0")};

    ui::MenuItem* 计算器;

  protected:
    // The texts a category pick writes: quota, persons per household, hourly coefficient.
    struct CategoryDefaults {
        const char* quota;
        const char* persons;
        const char* hourlyCoefficient;
    };
    virtual CategoryDefaults categoryDefaults(int category) const;
    // Table input: the fixture table loaded with this caller's supply rows, the coefficients fixed at
    // "1.00" under the narrow layout, a selected record's quantities restored, the table shown.
    void tableInput();
    // The supply rows into the fixture table (names, equivalents, flows), and its quantities cleared as
    // far as the edition's table input does.
    virtual void writeTableRows(Form17& table);
    // The layouts chosen by 连续管段: the segment records open beside the inputs, or only one segment.
    virtual void showSegmentList();
    virtual void showSingleSegment();

  private:
    void buildMenu();
    // The input-check message titled "提示", focus to the box; always returns false.
    bool refuse(ui::TextBox& box, const QString& prompt);
    // The household-equivalent and households checks shared by calculate, add and modify,
    // and the remaining inputs as numbers.
    bool checkInputs();
    void calculateSingle();
    void calculateRecords();
    // The result check of both calculations, before anything is shown or handed on: U0 as shown within
    // the method's range and a design flow above zero. Refused with the window's message, the focus on
    // the box most likely wrong (the stored records have none).
    bool resultUsable(double u0, double q, bool fromRecords);
    void handOff();
    void storeRecord(SegmentRecord& record);
    // A record's quantities: one per row of the fixture table, taken from it or written back into it.
    static void takeQuantities(const Form17& table, SegmentRecord& record);
    static void restoreQuantities(Form17& table, const SegmentRecord& record);
    void clearRecords();

    std::vector<SegmentRecord> records_;
};

}  // namespace supply
