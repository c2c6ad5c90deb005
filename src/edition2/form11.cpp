/*
 * Gives the inherited window's Command2 the caption "查 看", with a blank between its two
 * characters.
 */
#include "edition2/form11.h"

namespace edition2 {

Form11::Form11() {
    Command2.setCaption(QStringLiteral("查 看"));
}

}  // namespace edition2
