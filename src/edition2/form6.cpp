/*
 * Sizes the steel fittings catalogue's client area and makes its back button only hide it.
 */
#include "edition2/form6.h"

namespace edition2 {

Form6::Form6() {
    setClientSizeTw(8025, 5955);
}

void Form6::Command1_Click() {
    hide();
}

}  // namespace edition2
