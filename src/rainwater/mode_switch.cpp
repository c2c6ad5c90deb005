#include "rainwater/mode_switch.h"

#include "app/shell.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace rainwater {

void switchMode(ui::Form& from, const QString& to, const QString& toOption, ui::OptionButton& ownOption) {
    if (!forms::find(to) && !forms::hasFactory(to)) {
        app::openTool(to);  // reports that the window is not available
        ownOption.setValue(true);
        return;
    }
    ui::Form* other = forms::byName(to);
    if (auto* option = other->findChild<ui::OptionButton*>(toOption)) option->setValue(true);
    // Placed before and after showing: a window shown for the first time centres itself.
    other->move(from.pos());
    other->show();
    other->move(from.pos());
    from.hide();
}

}  // namespace rainwater
