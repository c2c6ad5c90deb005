/*
 * Wires the sprinkler form's controls to handlers, fills the hazard-level list from the density
 * table and runs one of two calculations on 计算. With the corridor box unticked, it turns pressure,
 * density and K into the head flow and the square-grid spacing. With it ticked, it turns the
 * density, the flow already in its box and the corridor width into the spacing along one row. Each
 * failure refuses the box whose input it blames and leaves the earlier results as they were.
 */
#include "fire/form22.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "fire/extinguishing_common.h"
#include "fire/sprinkler_water.h"
#include "fire/sprinkler_water_tables.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {

namespace {
const QString kOutOfRange = QStringLiteral("%1数值超出计算范围，无法计算！");
}

Form22::Form22() : ui::Form(QString::fromLatin1(kName), QStringLiteral("喷淋水量计算"), 4020, 3780) {
    for (ui::TextBox* box : {&Text2, &Text4, &Text6}) box->selectAllOnFocus();
    // Starts disabled, the same state Check1_Click leaves it in when the box is unticked.
    Text6.setEnabled(false);
    Combo1.Click = [this] { Combo1_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    QWidget* order[] = {&Combo1, &Text2, &Text1,  &Text4,    &Text3,
                        &Text5,  &Text6, &Check1, &Command1, &Command2};
    // Links each control to the next one in the array, so Tab walks the array in order.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form22::Form_Load() {
    app::appendVersionSuffix(*this);
    for (const SprinklerDensityRow& row : kSprinklerDensities) Combo1.addItem(ui::toQString(row.level));
    Combo1.setListIndex(0);
}

void Form22::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form22::Combo1_Click() {
    const int pos = Combo1.listIndex();
    // Ignores no selection (−1) and any index past the density table before the row is read.
    if (pos < 0 || pos >= static_cast<int>(kSprinklerDensities.size())) return;
    const std::optional<double> density = kSprinklerDensities[static_cast<std::size_t>(pos)].density;
    if (!density) {
        // Typed by hand: the previous density stays, ready to be overwritten.
        Text1.setLocked(false);
        Text1.setFocus();
        Text1.selectAllText();
        return;
    }
    // A tabled density is fixed: the box is locked so that only the list changes it.
    Text1.setLocked(true);
    Text1.setText(num::fullPrecision(*density));
}

void Form22::Check1_Click() {
    if (Check1.value() == 1) {
        Text6.setEnabled(true);
        Text6.setFocus();
    } else {
        Text6.setEnabled(false);
    }
}

void Form22::Command1_Click() {
    if (Check1.value() == 0) {
        const auto pressure =
            ui::checkedNumber(Text2, ui::Quantity::pressure, ui::NumberRule::nonNegative,
                              QStringLiteral("工作压力"), QStringLiteral("请输入工作压力！"));
        if (!pressure) return;
        const auto density =
            ui::checkedNumber(Text1, ui::Quantity::intensity, ui::NumberRule::positive,
                              QStringLiteral("喷水强度"), QStringLiteral("请输入喷水强度！"));
        if (!density) return;
        const auto k = ui::checkedNumber(Text4, ui::Quantity::factor, ui::NumberRule::nonNegative,
                                         QStringLiteral("流量系数K"), QStringLiteral("请输入流量系数K！"));
        if (!k) return;
        // A unit coefficient tests the pressure on its own first, so an out-of-range pressure is
        // blamed on its own box rather than on K.
        if (!std::isfinite(sprinklerFlow(1, *pressure)))
            return ui::refuseInput(Text2, kOutOfRange.arg(QStringLiteral("工作压力")));
        const double flow = asWritten(sprinklerFlow(*k, *pressure));
        if (!std::isfinite(flow)) return ui::refuseInput(Text4, kOutOfRange.arg(QStringLiteral("流量系数K")));
        const double spacing = squareSpacing(flow, *density);
        if (!std::isfinite(spacing))
            return ui::refuseInput(Text1, kOutOfRange.arg(QStringLiteral("喷水强度")));
        // Both results are written only after every check has passed.
        Text3.setText(num::fullPrecision(flow));
        Text5.setText(num::fullPrecision(spacing));
        return;
    }

    // One row of heads along the middle of the corridor, with the flow the box holds.
    const auto density = ui::checkedNumber(Text1, ui::Quantity::intensity, ui::NumberRule::positive,
                                           QStringLiteral("喷水强度"), QStringLiteral("请输入喷水强度！"));
    if (!density) return;
    // The corridor case reads neither pressure nor K: the flow box is taken as it stands, whether
    // typed or left by an earlier square-grid run.
    const auto flow =
        ui::checkedNumber(Text3, ui::Quantity::minuteFlow, ui::NumberRule::nonNegative,
                          QStringLiteral("喷头流量"), QStringLiteral("请先计算或输入喷头流量！"));
    if (!flow) return;
    const auto width = ui::checkedNumber(Text6, ui::Quantity::length, ui::NumberRule::nonNegative,
                                         QStringLiteral("走道宽度"), QStringLiteral("请输入走道宽度！"));
    if (!width) return;
    const double radius = coverageRadius(*flow, *density);
    if (!std::isfinite(radius)) return ui::refuseInput(Text1, kOutOfRange.arg(QStringLiteral("喷水强度")));
    const double spacing = corridorSpacing(*flow, *density, *width);
    if (std::isnan(spacing)) {
        // A corridor wider than the circle one head covers cannot be served by one row.
        const double widest = std::floor(2 * radius * 100) / 100;
        return ui::refuseInput(Text6, QStringLiteral("走道宽度超出喷头的保护范围，应不大于%1m！")
                                          .arg(num::formatPicture(widest, "0.00")));
    }
    Text5.setText(num::fullPrecision(spacing));
}

void Form22::Command2_Click() {
    // This only hides the form, so its entries stay for the next visit; closing the form instead
    // goes through Form_Unload, which also shows the main window.
    hide();
    app::showMainWindow();
}

void Form22::计算器_Click() {
    app::startCalculator();
}

}  // namespace fire
