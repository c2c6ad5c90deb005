#pragma once
// Editable lists that show a prompt until an item is picked.

#include <QString>

#include "platform/controls.h"

namespace accessories {

// Shows the prompt text with no item chosen, so that picking any item afterwards (the one chosen
// before included) shows that item again.
inline void showPrompt(ui::ComboBox& list, const QString& prompt) {
    list.setCurrentIndex(-1);
    list.setText(prompt);
}

}  // namespace accessories
