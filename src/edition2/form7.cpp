/*
 * Sets the waterproof casing catalogue's back button in the 隶书 font at 14.25 points.
 */
#include "edition2/form7.h"

namespace edition2 {

form7::form7() {
    ui::setFont(&Command1, QStringLiteral("隶书"), 14.25);
}

}  // namespace edition2
