/*
 * Checks the number typed into a text box or an editable list before a calculation, and refuses
 * bad input by showing a message and returning the focus to the box. Each check parses the text
 * and applies the sign rule. For a value of a known kind, it then applies that kind's range from
 * kQuantityRanges, and rangePrompt() builds the refusal message from the same entry. ResultTexts
 * formats results while remembering whether any of them was not finite.
 */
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
    // Only an editable list has a line edit; a fixed list just takes the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(&control); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

bool numberAllowed(double value, NumberRule rule) {
    // NaN and infinities fail every rule; -0.0 passes nonNegative, and 0 fails positive.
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
    // An unparsable text and a disallowed value get the same prompt.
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

namespace {
QString boundText(double x) {
    return num::fullPrecision(x);
}

std::optional<double> checkedOfKind(QWidget& control, const QString& text, Quantity kind, NumberRule rule,
                                    const QString& field, const QString& prompt, const QString& title,
                                    int style) {
    // What the window refused before ranges were known keeps its own message.
    const auto value = num::parseNumber(text);
    if (!value || !numberAllowed(*value, rule)) {
        refuseInput(control, prompt, title, style);
        return std::nullopt;
    }
    // positive also excludes 0 here. For count, 0 or 2.5 passes the rule any but fails this test,
    // so it gets the range prompt "应为1～100000之间的整数".
    if (withinRange(*value, kind, rule == NumberRule::positive)) return value;
    refuseInput(control, rangePrompt(field, kind, rule), title, style);
    return std::nullopt;
}
}  // namespace

QString rangePrompt(const QString& field, Quantity kind, NumberRule rule) {
    const QuantityRange& r = rangeOf(kind);
    const QString unit = QString::fromUtf8(r.unit.data(), static_cast<qsizetype>(r.unit.size()));
    double low = r.low;
    // nonNegative lifts a negative low end to 0, so temperature then reads "应在0～200℃之间".
    if (rule == NumberRule::nonNegative && low < 0) low = 0;
    // A positive rule over a low end of 0 or below is shown as above 0, so elevation's -10000
    // becomes 0; an open low end keeps its own value, as for the return period.
    const bool aboveLow = r.lowOpen || (rule == NumberRule::positive && low <= 0);
    if (aboveLow && !r.lowOpen) low = 0;
    if (r.whole) {
        // Whole kinds show no unit; when the low end is excluded, the first value shown is 1,
        // otherwise the low end rounded up.
        const double first = aboveLow ? 1 : std::ceil(low);
        return QStringLiteral("%1应为%2～%3之间的整数！").arg(field, boundText(first), boundText(r.high));
    }
    if (aboveLow)
        return QStringLiteral("%1应大于%2且不超过%3%4！").arg(field, boundText(low), boundText(r.high), unit);
    return QStringLiteral("%1应在%2～%3%4之间！").arg(field, boundText(low), boundText(r.high), unit);
}

std::optional<double> checkedNumber(TextBox& box, Quantity kind, NumberRule rule, const QString& field,
                                    const QString& prompt, const QString& title, int style) {
    return checkedOfKind(box, box.text(), kind, rule, field, prompt, title, style);
}

std::optional<double> checkedNumber(ComboBox& list, Quantity kind, NumberRule rule, const QString& field,
                                    const QString& prompt, const QString& title, int style) {
    return checkedOfKind(list, list.text(), kind, rule, field, prompt, title, style);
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
    // The flag is sticky: one non-finite value keeps finite() false for the rest of the object's
    // life.
    finite_ = finite_ && std::isfinite(x);
    return x;
}

}  // namespace ui
