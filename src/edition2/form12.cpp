/*
 * Gives the inherited window's Command3 the caption "查 看", with a blank between its two
 * characters.
 */
#include "edition2/form12.h"

namespace edition2 {

form12::form12() {
    Command3.setCaption(QStringLiteral("查 看"));
}

}  // namespace edition2
