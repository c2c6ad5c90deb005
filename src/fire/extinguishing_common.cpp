/*
 * Helpers the extinguishing windows share: reading numbers back from boxes, greying boxes the user
 * cannot type into, and the notice shown before anything has been calculated.
 */
#include "fire/extinguishing_common.h"

#include <QApplication>
#include <QPalette>
#include <limits>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace fire {

double boxValue(const ui::TextBox& box) {
    return num::parseNumber(box.text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

double asWritten(double x) {
    // The value goes through its full-precision text and back, so later steps use exactly the
    // digits a box would show. Text that fails to parse gives NaN.
    return num::parseNumberStd(num::fullPrecisionStd(x)).value_or(std::numeric_limits<double>::quiet_NaN());
}

void showAsReadOnly(ui::TextBox& box) {
    box.setLocked(true);
    ui::setBackColor(&box, QApplication::palette().color(QPalette::Window));
}

void sayNothingToReport() {
    dialogs::msgBox(QStringLiteral("还没有计算结果，请先点击“计算”。"), vb::OKOnly, QStringLiteral("提示"));
}

}  // namespace fire
