/*
 * Retitles the base gutter overflow window, removes Command3 and makes Command2 the Esc back
 * button.
 */
#include "edition2/form20.h"

namespace edition2 {

Form20::Form20() {
    setCaption(QStringLiteral("天沟溢流口计算"));
    Command3.setVisible(false);
    Command3.Click = nullptr;
    Command2.setCaption(QStringLiteral("返 回"));
    setCancelButton(&Command2);
}

}  // namespace edition2
