#include "platform/calculated_inputs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/dialogs.h"

namespace ui {
namespace {

QString valueOf(const QWidget& w) {
    if (auto* box = qobject_cast<const QLineEdit*>(&w)) return box->text();
    // A list counts by the text it shows: an editable list whose typed text equals an item is the same
    // input whether or not that item is also selected.
    if (auto* list = qobject_cast<const QComboBox*>(&w)) return list->currentText();
    if (auto* check = qobject_cast<const QCheckBox*>(&w)) return QString::number(check->checkState());
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return QString::number(button->isChecked());
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(&w)) return area->toPlainText();
    return {};
}

}  // namespace

CalculatedInputs::CalculatedInputs(std::initializer_list<const QWidget*> inputs) : inputs_(inputs) {}

QStringList CalculatedInputs::state() const {
    QStringList s;
    for (const QWidget* w : inputs_) s << valueOf(*w) << QString::number(w->isEnabled());
    return s;
}

void CalculatedInputs::record() {
    recorded_ = state();
}

void CalculatedInputs::forget() {
    recorded_.reset();
}

bool CalculatedInputs::current() const {
    return recorded_ && *recorded_ == state();
}

bool CalculatedInputs::readyToReport(const QString& title) const {
    if (current()) return true;
    dialogs::msgBox(kNoCurrentResultsPrompt, vb::OKOnly, title);
    return false;
}

}  // namespace ui
