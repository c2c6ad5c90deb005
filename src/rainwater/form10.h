#pragma once
// Rainwater data edit dialog: a new diameter and slope for one result row, applied by the confirm button,
// which then redesigns every row below it.

#include "platform/form.h"

namespace rainwater {

class Form10 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form10";
    Form10();

    void Combo1_Click();
    void Combo2_Click();
    virtual void Command1_Click();  // "确  定(&S)"
    void Command2_Click();          // "取  消(&C)"

    enum class Focus { diameter, slope };
    // Opens the dialog for a result row: the material's sizes and the slopes in the lists, the row's
    // diameter and slope selected, the focus in the diameter or the slope box.
    virtual void openForRow(int row, Focus focus);

    ui::Label Label1{client(), "Label1", 255, 135, 1560, 240, QStringLiteral("设计管径(mm)")};
    ui::Label Label2{client(), "Label2", 2055, 135, 1290, 240, QStringLiteral("水力坡度(‰)")};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownList, 270, 360, 1005, 315};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownList, 2070, 360, 1005, 315};
    ui::CommandButton Command1{client(), "Command1", 255, 900, 1000, 375, QStringLiteral("确  定(&S)")};
    ui::CommandButton Command2{client(), "Command2", 2070, 900, 1000, 375, QStringLiteral("取  消(&C)")};
    // Outside the client area: the diameter and slope of the last pick, and the row edited (shown for
    // the record; the user cannot reach it).
    ui::TextBox Text1{client(), "Text1", 225, 1575, 1095, 330};
    ui::TextBox Text2{client(), "Text2", 1530, 1575, 1095, 330};
    ui::TextBox Text3{client(), "Text3", 3780, 405, 1095, 375, QStringLiteral("0")};

  protected:
    // Fills both lists afresh: the sizes of the material at this position, and "1.0" to "5.0".
    void fillLists(int materialIndex);
    // Selects the item with this text; a text that is not an item yet is added at its place in the order.
    static void selectValue(ui::ComboBox& list, const QString& value);

  private:
    int row_ = -1;  // the result row the dialog was opened for, the one its confirm button edits
};

}  // namespace rainwater
