/*
 * Takes snapshots of what the user sees of a fixed list of controls and compares them. A
 * calculation stores one snapshot, clearing drops it, and the current check takes a fresh snapshot
 * and compares it with the stored one; the report check adds the prompt on a mismatch. Each
 * snapshot holds one entry per control in constructor order, so two snapshots compare element by
 * element.
 */
#include "platform/calculated_inputs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/dialogs.h"

namespace ui {
CalculatedInputs::CalculatedInputs(std::initializer_list<const QWidget*> inputs) : inputs_(inputs) {}

std::vector<CalculatedInputs::Shown> CalculatedInputs::state() const {
    // Kinds are found at the first snapshot because the controls may not be built when this object
    // is constructed. QCheckBox is tested before QAbstractButton, so a check box keeps all three
    // of its states. Any other button, such as an option button, records only checked or not.
    if (kinds_.empty()) {
        kinds_.reserve(inputs_.size());
        for (const QWidget* w : inputs_)
            kinds_.push_back(qobject_cast<const QLineEdit*>(w)         ? Kind::Text
                             : qobject_cast<const QComboBox*>(w)       ? Kind::List
                             : qobject_cast<const QCheckBox*>(w)       ? Kind::Check
                             : qobject_cast<const QAbstractButton*>(w) ? Kind::Option
                             : qobject_cast<const QLabel*>(w)          ? Kind::Label
                             : qobject_cast<const QPlainTextEdit*>(w)  ? Kind::Area
                                                                       : Kind::Other);
    }
    std::vector<Shown> s(inputs_.size());
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const QWidget* w = inputs_[i];
        Shown& shown = s[i];
        switch (kinds_[i]) {
            case Kind::Text:
                shown.text = static_cast<const QLineEdit*>(w)->text();
                break;
            case Kind::List:
                // A list counts by the text it shows: an editable list whose typed text equals an item is
                // the same input whether or not that item is also selected.
                shown.text = static_cast<const QComboBox*>(w)->currentText();
                break;
            case Kind::Check:
                shown.choice = static_cast<const QCheckBox*>(w)->checkState();
                break;
            case Kind::Option:
                shown.choice = static_cast<const QAbstractButton*>(w)->isChecked();
                break;
            case Kind::Label:
                shown.text = static_cast<const QLabel*>(w)->text();
                break;
            case Kind::Area:
                shown.text = static_cast<const QPlainTextEdit*>(w)->toPlainText();
                break;
            case Kind::Other:
                break;
        }
        // Every kind records whether it is enabled, including Other, whose entry is otherwise
        // empty. So disabling or enabling any input makes recorded results stale.
        shown.enabled = w->isEnabled();
    }
    return s;
}

void CalculatedInputs::record() {
    recorded_ = state();
}

void CalculatedInputs::forget() {
    recorded_.reset();
}

bool CalculatedInputs::current() const {
    // With nothing recorded the answer is false; otherwise every input must match in text, choice
    // and enabled state.
    return recorded_ && *recorded_ == state();
}

bool CalculatedInputs::readyToReport(const QString& title) const {
    if (current()) return true;
    // The prompt is shown modally before false is returned, so a caller only needs to stop its
    // report.
    dialogs::msgBox(kNoCurrentResultsPrompt, vb::OKOnly, title);
    return false;
}

}  // namespace ui
