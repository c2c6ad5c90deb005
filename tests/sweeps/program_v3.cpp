// The sweeps over Kelvora V3: every window it registers, with its edition policy.
#include "edition3/register.h"
#include "sweep_support.h"

namespace sweeps {
void registerProgram() {
    edition3::registerForms();
}
bool programExportsAGrid() {
    return true;
}
}  // namespace sweeps
