/*
 * Computes the discharge of a roof gutter overflow outlet from three boxes. The calculate button
 * reads the width, the head and the coefficient in that order, stops at the first one that is not
 * a positive number, and writes Q at full precision. The P50 button puts the rainwater calculator
 * into roof mode at a 50-year return period, and this window stays open. Closing this window
 * always brings back the main window.
 */
#include "rainwater/form20.h"

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "rainwater/form2.h"
#include "rainwater/gutter_overflow.h"

namespace rainwater {

namespace {
const QString kTitle = QStringLiteral("确认");
}  // namespace

Form20::Form20() : ui::Form(QString::fromLatin1(kName), QStringLiteral("天沟溢流口"), 3960, 2625) {
    Label1.setWordWrap(true);
    ui::setForeColor(&Text1, Qt::blue);
    // Only the width and the head take the Tab key; m keeps its design value.
    Text1.setFocusPolicy(Qt::ClickFocus);
    Text4.setFocusPolicy(Qt::ClickFocus);
    // Tab goes from the width straight to the head, because the coefficient and result boxes only
    // take focus by click.
    QWidget::setTabOrder(&Text2, &Text3);
    // Each box selects all of its text when it gets focus, so typing replaces the old value.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->selectAllOnFocus();
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    // Enter runs the calculation.
    setDefaultButton(&Command1);
    // Esc presses "P50", not the back button.
    setCancelButton(&Command3);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void Form20::Form_Load() {
    app::appendVersionSuffix(*this);
}

// Left by its back button or its close box, the window always returns to the main window.
void Form20::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

std::optional<double> Form20::required(ui::TextBox& box, ui::Quantity kind, const QString& field,
                                       const QString& prompt) {
    return ui::checkedNumber(box, kind, ui::NumberRule::positive, field, prompt, kTitle);
}

// The boxes are checked in the order of the formula's reading, width first, so the first bad box
// is the one refused and given its prompt.
void Form20::Command1_Click() {
    const auto width = required(Text2, ui::Quantity::length, QStringLiteral("溢流口宽度"),
                                QStringLiteral("请输入溢流口宽度"));
    if (!width) return;
    const auto head = required(Text3, ui::Quantity::length, QStringLiteral("溢流口高度"),
                               QStringLiteral("请输入溢流口高度"));
    if (!head) return;
    const auto coefficient =
        required(Text1, ui::Quantity::factor, QStringLiteral("径流系数"), QStringLiteral("请输入径流系数"));
    if (!coefficient) return;
    const double discharge = overflowDischarge(*coefficient, *width, *head);
    // A value too large for a double gives a non-finite Q, for example a huge H raised to the
    // power 1.5. In that case the width box is refused instead of a result being written.
    if (!ui::allFinite(discharge))
        return ui::refuseInput(Text2, QStringLiteral("输入数值过大，无法计算！"), kTitle);
    Text4.setText(num::fullPrecision(discharge));
}

void Form20::Command2_Click() {
    unload();
}

void Form20::Command3_Click() {
    // Only the roof option and the return period are set. The other inputs keep whatever the
    // calculator already holds.
    form2& rainwater = forms::get<form2>();
    rainwater.Option1.setValue(true);
    rainwater.Text12.setText(QStringLiteral("50"));
    rainwater.show();
    // The focus lands in P with its text selected, so 50 can be confirmed or typed over.
    rainwater.Text12.setFocus();
    rainwater.Text12.selectAllText();
}

void Form20::计算器_Click() {
    app::startCalculator();
}

}  // namespace rainwater
