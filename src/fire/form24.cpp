/*
 * Computes the HFC-227ea quantities for one zone. The hidden Combo2 holds the concentration of
 * each zone type at the same position as Combo1's list. Picking a zone moves Combo2 to that
 * position, and Combo2_Click copies its text into the concentration box, where it can still be
 * typed over. 计算 checks the inputs, works out specific volume, design quantity and total in that
 * order, and records the inputs behind the results; 查看 quotes both inputs and results in a report.
 */
#include "fire/form24.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "fire/extinguishing_common.h"
#include "fire/hfc227ea.h"
#include "fire/hfc227ea_tables.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {

namespace {
const QString kOutOfRange = QStringLiteral("%1数值超出计算范围，无法计算！");
constexpr double kWholeZone = 100.0;  // a concentration of 100 % leaves no room for air
// Design and total quantities are shown to four decimals; the specific volume is shown at full
// precision.
constexpr const char* kQuantityPicture = "0.0000";
}  // namespace

form24::form24()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("七氟丙烷气体灭火设计计算"), 5280, 3900) {
    Combo2.setVisible(false);
    Text3.setEnabled(false);
    // Disabled and painted in the window colour, the specific-volume box reads as a display rather
    // than an input.
    ui::setBackColor(&Text3, palette().color(QPalette::Window));
    for (ui::TextBox* box : {&Text1, &Text2, &Text6, &Text7}) box->selectAllOnFocus();
    // The quantities are what the calculation gives: a figure typed over them would be reported as one.
    for (ui::TextBox* box : {&Text4, &Text5}) box->setLocked(true);
    ui::setFont(&Command1, font().family(), 12);
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    QWidget* order[] = {&Combo1, &Text2, &Text1,    &Text6,    &Text7,   &Text4,
                        &Text5,  &Text3, &Command1, &Command3, &Command2};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void form24::Form_Load() {
    app::appendVersionSuffix(*this);
    // Both lists are filled from the same rows in one pass, which keeps each zone and its
    // concentration at the same index.
    for (const Hfc227eaConcentrationRow& row : kHfc227eaConcentrations) {
        Combo1.addItem(ui::toQString(row.zone));
        Combo2.addItem(num::fullPrecision(row.concentration));
    }
    Combo1.setListIndex(0);
    // The zone volume is what the user types first.
    Text1.setFocus();
}

void form24::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form24::Combo1_Click() {
    Combo2.setListIndex(Combo1.listIndex());
}

void form24::Combo2_Click() {
    Text2.setText(Combo2.text());
}

void form24::Command1_Click() {
    // The first input that fails its check ends the run; later inputs are not looked at.
    const auto concentration =
        ui::checkedNumber(Text2, ui::NumberRule::nonNegative, QStringLiteral("请输入灭火浓度！"));
    if (!concentration) return;
    // Its own range: from 0 up to, but not including, the whole zone.
    if (*concentration >= kWholeZone) return ui::refuseInput(Text2, QStringLiteral("灭火浓度应小于100%！"));
    const auto volume = ui::checkedNumber(Text1, ui::Quantity::volume, ui::NumberRule::nonNegative,
                                          QStringLiteral("防护区容积"), QStringLiteral("请输入防护区容积！"));
    if (!volume) return;
    // The temperature is the only input that may be negative.
    const auto temperature =
        ui::checkedNumber(Text6, ui::Quantity::temperature, ui::NumberRule::any, QStringLiteral("环境温度"),
                          QStringLiteral("请输入环境温度！"));
    if (!temperature) return;
    const auto margin = ui::checkedNumber(Text7, ui::Quantity::percent, ui::NumberRule::nonNegative,
                                          QStringLiteral("管网余量"), QStringLiteral("请输入管网余量！"));
    if (!margin) return;

    // Each step works with the value the box before it shows at full precision.
    const double specificVolume = asWritten(hfc227eaSpecificVolume(*temperature));
    if (!std::isfinite(specificVolume))
        return ui::refuseInput(Text6, kOutOfRange.arg(QStringLiteral("环境温度")));
    // At about −247 °C and below the vapour would have no volume: nothing to divide by.
    if (specificVolume <= 0) return ui::refuseInput(Text6, QStringLiteral("环境温度过低，无法计算！"));
    const double design = asWritten(hfc227eaDesignQuantity(*volume, *concentration, specificVolume));
    // Overflow here is put down to the volume, and overflow of the total to the margin: in each
    // case the new input that step adds.
    if (!std::isfinite(design)) return ui::refuseInput(Text1, kOutOfRange.arg(QStringLiteral("防护区容积")));
    const double total = hfc227eaTotalQuantity(design, *margin);
    if (!std::isfinite(total)) return ui::refuseInput(Text7, kOutOfRange.arg(QStringLiteral("管网余量")));

    // Results are written only after every check has passed, so a refused run leaves the last
    // results and their recorded inputs together.
    Text3.setText(num::fullPrecision(specificVolume));
    Text4.setText(num::formatPicture(design, kQuantityPicture));
    Text5.setText(num::formatPicture(total, kQuantityPicture));
    // Taken last, so the recorded inputs are those of the results now in the boxes.
    calculated_.record();
}

void form24::Command3_Click() {
    // An empty result box means nothing has been calculated, and no report is shown.
    if (Text4.text().isEmpty() || Text5.text().isEmpty()) return sayNothingToReport();
    if (!calculated_.readyToReport()) return;
    // The report is built from the boxes' current text, with a unit added after each figure.
    app::showInTextViewer(
        Label1.caption() + QStringLiteral("：") + Combo1.text() + QStringLiteral("，灭火浓度：") +
        Text2.text() + QStringLiteral("%，防护区容积：") + Text1.text() + QStringLiteral("m3，环境温度：") +
        Text6.text() + QStringLiteral("℃，管网余量：") + Text7.text() + QStringLiteral("%，设计用量：") +
        Text4.text() + QStringLiteral("kg，总用量：") + Text5.text() + QStringLiteral("kg。"));
}

void form24::Command2_Click() {
    app::backToMainWindow(*this);
}

void form24::计算器_Click() {
    app::startCalculator();
}

}  // namespace fire
