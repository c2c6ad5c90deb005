#include "platform/input_check.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/controls.h"
#include "platform/numtext.h"

namespace ui {

void refuseInput(QWidget& control, const QString& prompt, const QString& title, int style) {
    dialogs::msgBox(prompt, style, title);
    // The box named is the one to correct: a box the window had disabled meanwhile is opened again.
    if (!control.isEnabled()) control.setEnabled(true);
    control.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(&control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

bool numberAllowed(double value, NumberRule rule) {
    if (!std::isfinite(value)) return false;
    switch (rule) {
        case NumberRule::nonNegative:
            return value >= 0;
        case NumberRule::positive:
            return value > 0;
        case NumberRule::any:
            break;
    }
    return true;
}

namespace {
std::optional<double> checked(QWidget& control, const QString& text, NumberRule rule, const QString& prompt,
                              const QString& title, int style) {
    const auto value = num::parseNumber(text);
    if (value && numberAllowed(*value, rule)) return value;
    refuseInput(control, prompt, title, style);
    return std::nullopt;
}
}  // namespace

std::optional<double> checkedNumber(TextBox& box, NumberRule rule, const QString& prompt,
                                    const QString& title, int style) {
    return checked(box, box.text(), rule, prompt, title, style);
}

std::optional<double> checkedNumber(ComboBox& list, NumberRule rule, const QString& prompt,
                                    const QString& title, int style) {
    return checked(list, list.text(), rule, prompt, title, style);
}

QString ResultTexts::full(double x) {
    check(x);
    return num::fullPrecision(x);
}

QString ResultTexts::picture(double x, std::string_view pattern) {
    check(x);
    return num::formatPicture(x, pattern);
}

double ResultTexts::check(double x) {
    finite_ = finite_ && std::isfinite(x);
    return x;
}

}  // namespace ui
