/*
 * Respaces the captions of the drainage fittings calculator's calculate and back buttons.
 */
#include "edition2/form8.h"

namespace edition2 {

Form8::Form8() {
    Command3.setCaption(QStringLiteral("计 算"));
    Command4.setCaption(QStringLiteral("返 回"));
}

}  // namespace edition2
