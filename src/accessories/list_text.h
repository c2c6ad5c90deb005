#pragma once
// Editable lists that show a prompt until an item is picked.

#include <QString>

#include "platform/controls.h"

namespace accessories {

// Shows the prompt text with no item chosen, so that picking any item afterwards (the one chosen
// before included) shows that item again.
inline void showPrompt(ui::ComboBox& list, const QString& prompt) {
    // Already shown as code writes it, and not edited since: clearing it and writing it again would lay
    // the text out twice for nothing.
    const QLineEdit* edit = list.lineEdit();
    if (edit && list.currentIndex() < 0 && edit->text() == prompt && !edit->isModified() &&
        !edit->hasSelectedText() && edit->cursorPosition() == 0 && !list.Change)
        return;
    list.setCurrentIndex(-1);
    list.setText(prompt);
}

}  // namespace accessories
