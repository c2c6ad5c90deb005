#pragma once
// What a report quotes must be what was calculated. A window records the inputs its results were
// calculated from whenever a calculation writes them; a report button asks before it quotes the inputs
// beside the results, and when an input has changed since (a new value typed, another item picked, an
// option switched) it shows "尚无计算结果，请先计算。" instead of a sentence about a design nobody
// calculated.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <vector>

namespace ui {

inline const QString kNoCurrentResultsPrompt = QStringLiteral("尚无计算结果，请先计算。");

class CalculatedInputs {
  public:
    // The controls the results depend on: text boxes, lists, option buttons, check boxes, labels. What
    // counts of each is what a user sees of it: its text or choice, and whether it takes part (enabled).
    CalculatedInputs(std::initializer_list<const QWidget*> inputs);

    // The results now shown were calculated from the inputs as they stand.
    void record();
    // The results are gone: nothing to report until the next calculation.
    void forget();
    // Whether anything was recorded: a window whose report before any calculation quotes its inputs beside
    // empty results asks this first.
    bool calculated() const { return recorded_.has_value(); }
    // Whether the results shown were calculated from the inputs as they stand.
    bool current() const;
    // current(); otherwise the prompt above is shown in a message box with the title, and false returned.
    bool readyToReport(const QString& title = QStringLiteral("提示")) const;

  private:
    // What a user sees of one input: its text, or its choice for a check box or option button.
    struct Shown {
        QString text;
        int choice = 0;
        bool enabled = false;
        bool operator==(const Shown&) const = default;
    };
    enum class Kind : unsigned char { Text, List, Check, Option, Label, Area, Other };
    std::vector<Shown> state() const;

    std::vector<const QWidget*> inputs_;
    // Each input's kind, found once when first asked (the controls are made after this object is
    // declared in some windows), so that recording at each calculation casts nothing.
    mutable std::vector<Kind> kinds_;
    std::optional<std::vector<Shown>> recorded_;
};

}  // namespace ui
