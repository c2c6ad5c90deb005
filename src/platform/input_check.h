#pragma once
// The input check every calculator runs before it computes: a box whose text is not a usable number is
// refused with the window's message, the focus goes back to the box with its whole text selected, and
// nothing is computed or written.

#include <QString>
#include <QWidget>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/input_ranges.h"

namespace ui {

class TextBox;
class ComboBox;

// The message for input that is a number but takes a calculation out of the range of numbers (a result
// that overflows, a coefficient so small that its power is infinite).
inline const QString kOutOfRangePrompt = QStringLiteral("输入数值超出计算范围，请检查输入数据！");

// Shows the prompt in a message box, then puts the focus back into the control (enabled again if the
// window had disabled it) and selects its whole text (a text box, or the edit field of an editable list).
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

// The same for the typed text of an editable list.
std::optional<double> checkedNumber(ComboBox& list, NumberRule rule, const QString& prompt,
                                    const QString& title = QStringLiteral("提示"), int style = vb::OKOnly);

// The refusal of a number outside the range of its kind, naming the field and the range:
// "设置点数量应为1～100000之间的整数！", "汇水面积应大于0且不超过10000000m²！",
// "环境温度应在-100～200℃之间！".
QString rangePrompt(const QString& field, Quantity kind, NumberRule rule = NumberRule::any);

// The box's text as a number of its kind: text that is no number (empty included) or that breaks the
// rule is refused with the window's prompt, a number outside the kind's range (or not whole where the
// kind counts things) with the range prompt naming the field; both as refuseInput does.
std::optional<double> checkedNumber(TextBox& box, Quantity kind, NumberRule rule, const QString& field,
                                    const QString& prompt, const QString& title = QStringLiteral("提示"),
                                    int style = vb::OKOnly);
std::optional<double> checkedNumber(ComboBox& list, Quantity kind, NumberRule rule, const QString& field,
                                    const QString& prompt, const QString& title = QStringLiteral("提示"),
                                    int style = vb::OKOnly);

// The texts of computed results, formed before any box is written: a window forms every text (reading
// back the rounded ones as the design does), then writes them only when finite() holds, and otherwise
// refuses the input. So no box ever shows "inf" or "nan", and a refused calculation writes nothing.
class ResultTexts {
  public:
    // Full-precision text, or a digit picture, of a result.
    QString full(double x);
    QString picture(double x, std::string_view pattern);
    // A value that is not shown but that the results depend on.
    double check(double x);
    bool finite() const { return finite_; }

  private:
    bool finite_ = true;
};

// Whether every value is a finite number: a result that overflowed is refused, never shown.
template <class... T>
bool allFinite(T... values) {
    return (std::isfinite(static_cast<double>(values)) && ...);
}

}  // namespace ui
