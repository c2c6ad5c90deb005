/*
 * Overrides the back button so that the valve catalogue is only hidden and keeps its selections.
 */
#include "edition2/form4.h"

namespace edition2 {

void form4::Command1_Click() {
    hide();
}

}  // namespace edition2
