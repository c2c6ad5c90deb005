/*
 * An elevation chaining dialog. Command1 checks the start elevation, the slope in Text3 and the
 * length in Text2, and gets the end elevation from endElevation. It writes that result into Text4
 * and appends it to the List1 history. The hidden Check1 marks whether a chain has started. From
 * the second step on, the previous end becomes the next start. Command4 and Command5 reopen the
 * start or the end box for editing, and a blank history line marks each break. The window sits at
 * the bottom-right corner of the screen, and closing it brings the main window back.
 */
#include "accessories/form26.h"

#include <QGuiApplication>
#include <QScreen>
#include <iterator>

#include "accessories/elevation.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace accessories {
namespace {
const QString kTitle = QStringLiteral("提示");
}

Form26::Form26()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("高程计算器"), 2985, 3885,
               {ui::Border::FixedDialog, false, false, true, true}) {
    // Text4 stays locked and both reopen arrows stay hidden until Command1 has produced a first
    // end elevation.
    Text4.setEnabled(false);
    showReopenButtons(false);
    // Check1 is never shown; it only carries the chain flag that Command1 reads and the reset and
    // reopen handlers clear.
    Check1.setVisible(false);
    Option1.setValue(true);  // the design state; no handler runs before the load
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->selectAllOnFocus();
    for (ui::CommandButton* b : {&Command4, &Command5}) b->setToolTip(QStringLiteral("修改数据"));

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    setDefaultButton(&Command1);

    QWidget* order[] = {&Text1,  &Text3,   &Text2,   &Command1, &Command2, &Command6, &Command3,
                        &Check2, &Option1, &Option2, &List1,    &Text4,    &Command4, &Command5};
    // Each widget is linked to the next, so the fourteen entries make thirteen links, with Tab
    // running from the start box through slope and length to the buttons.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form26::Form_Load() {
    // The window is shown before it is placed, because the frame size (window decorations
    // included) that the corner placement subtracts is reliable only once the window is shown.
    show();
    placeAtScreenCorner();
    Text1.setFocus();
}

void Form26::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

// Flush with the bottom-right corner of the screen's work area, so that no taskbar covers it; the
// whole screen only when the desktop reports no work area.
void Form26::placeAtScreenCorner() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect area = s->availableGeometry();
    if (area.isEmpty()) area = s->geometry();
    const QSize outer = frameGeometry().size();
    // For example, a work area at 0,0 of 1920×1040 and a frame of 200×260 move the window to
    // 1720,780.
    move(area.x() + area.width() - outer.width(), area.y() + area.height() - outer.height());
}

void Form26::addHistory(const QString& line) {
    List1.addItem(line);
}

void Form26::selectLastHistoryLine() {
    List1.setListIndex(List1.listCount() - 1);
}

void Form26::addHistoryBreak() {
    addHistory(QString());
    selectLastHistoryLine();
}

void Form26::showReopenButtons(bool on) {
    Command4.setVisible(on);
    Command5.setVisible(on);
}

std::optional<double> Form26::checkedBox(ui::TextBox& box, ui::Quantity kind, const QString& field,
                                         bool nonNegative) {
    return ui::checkedNumber(box, kind, nonNegative ? ui::NumberRule::nonNegative : ui::NumberRule::any,
                             field, QStringLiteral("请输入正确的") + field + QStringLiteral("！"), kTitle);
}

void Form26::Command1_Click() {
    const bool endReopened = Text4.isEnabled();
    // Text4 is enabled only after Command5 has reopened the end, and Check1 reads 1 once a chain
    // is under way.
    const bool chained = Check1.value() == 1;
    // Every box the step reads is checked before anything changes.
    if (endReopened && !checkedBox(Text4, ui::Quantity::elevation, QStringLiteral("终点标高"), false)) return;
    // Inside a chain, the step starts from the end shown in Text4 rather than from Text1.
    const auto start = chained
                           ? checkedBox(Text4, ui::Quantity::elevation, QStringLiteral("终点标高"), false)
                           : checkedBox(Text1, ui::Quantity::elevation, QStringLiteral("起点标高"), false);
    if (!start) return;
    const auto slope = checkedBox(Text3, ui::Quantity::slope, QStringLiteral("管道坡度"), true);
    if (!slope) return;
    const auto length = checkedBox(Text2, ui::Quantity::length, QStringLiteral("管道长度"), true);
    if (!length) return;
    // Option1 (递减) is passed as the direction flag; Option2 simply leaves it false.
    const double end = endElevation(*start, *slope, *length, Option1.value());
    if (!ui::allFinite(end))
        return ui::refuseInput(Text2, QStringLiteral("输入数值过大，无法计算！"), kTitle);

    // A hand-edited end enters the history before the step that starts from it.
    if (endReopened) addHistory(Text4.text());
    Text1.setEnabled(false);
    Text4.setEnabled(false);
    // The first step of a chain logs both its start and its end. Later steps log only the new end,
    // because their start is the previous end, which is already listed.
    if (!chained) {
        Check1.setValue(1);
        addHistory(Text1.text());
    } else {
        Text1.setText(Text4.text());  // the previous end starts the next pipe
    }
    Text4.setText(num::fullPrecision(end));
    addHistory(Text4.text());
    selectLastHistoryLine();
    showReopenButtons(true);
    // The next pipe of the chain needs only its length: the slope stays.
    Text3.setFocus();
    Text2.setFocus();
    Text2.selectAllText();
}

void Form26::Command2_Click() {
    if (dialogs::msgBox(QStringLiteral("清除起、终点标高及管长？"), vb::YesNo | vb::Question, kTitle) !=
        vb::Yes)
        return;
    // The slope box is kept, and clearing the flag makes the next Command1 start from Text1 again.
    for (ui::TextBox* box : {&Text1, &Text2, &Text4}) box->setText(QStringLiteral("0"));
    addHistory(QString());
    Check1.setValue(0);
    selectLastHistoryLine();
    showReopenButtons(false);
    Text1.setEnabled(true);
    Text1.setFocus();
}

void Form26::Command3_Click() {
    if (dialogs::msgBox(QStringLiteral("清除列表记录？"), vb::YesNo | vb::Question, kTitle) == vb::Yes)
        List1.clear();
}

void Form26::Command4_Click() {
    // Clearing the flag makes the next Command1 read Text1 and log it as the start of a new chain.
    addHistoryBreak();
    Check1.setValue(0);
    Text1.setEnabled(true);
    Text4.setEnabled(false);
    Text1.setFocus();
}

void Form26::Command5_Click() {
    // The chain flag is kept, so the next Command1 starts from the edited Text4 and logs it first.
    Text4.setEnabled(true);
    Text1.setEnabled(false);
    addHistoryBreak();
    Text4.setFocus();
}

void Form26::Command6_Click() {
    QString text;
    // Each entry is preceded by CRLF, so the text begins with a line break, and an empty history
    // gives empty text.
    for (int i = 0; i < List1.listCount(); ++i) text += QStringLiteral("\r\n") + List1.list(i);
    app::showInTextViewer(text);
}

void Form26::Check2_Click() {
    setTopMost(Check2.value() == 1);
}

}  // namespace accessories
