#pragma once
// The input check every calculator runs before it computes: a box whose text is not a usable number is
// refused with the window's message, the focus goes back to the box with its whole text selected, and
// nothing is computed or written.

#include <QString>
#include <QWidget>
#include <cmath>
#include <optional>

#include "platform/dialogs.h"

namespace ui {

class TextBox;

// Shows the prompt in a message box, then puts the focus back into the control and selects its whole
// text (a text box, or the edit field of an editable list).
void refuseInput(QWidget& control, const QString& prompt, const QString& title = QStringLiteral("提示"),
                 int style = vb::OKOnly);

// What a box may hold besides a finite number.
enum class NumberRule {
    any,          // any finite number
    nonNegative,  // 0 and above
    positive,     // above 0 (the value divides, or is a count or a size)
};

// Whether the value is finite and satisfies the rule.
bool numberAllowed(double value, NumberRule rule);

// The box's text as a number that satisfies the rule; otherwise the box is refused as above and the
// result is empty. Empty text, text that is not a number ("", ".", "1.2.3", "12abc") and values that are
// not finite are always refused.
std::optional<double> checkedNumber(TextBox& box, NumberRule rule, const QString& prompt,
                                    const QString& title = QStringLiteral("提示"), int style = vb::OKOnly);

// Whether every value is a finite number: a result that overflowed is refused, never shown.
template <class... T>
bool allFinite(T... values) {
    return (std::isfinite(static_cast<double>(values)) && ...);
}

}  // namespace ui
