#include "edition2/form19.h"

namespace edition2 {

form19::form19() {
    // As wide as Kelvora V3's window, whose pipe size lists show "DN200×150" whole.
    setClientSizeTw(6555, 2865);
    Command1.setCaption(QStringLiteral("Command1"));
    ui::place(&Command1, 135, 3015, 1185, 330);
}

void form19::Command1_Click() {
    hide();
}

}  // namespace edition2
