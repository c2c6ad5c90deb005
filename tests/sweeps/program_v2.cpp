// The sweeps over Kelvora V2: every window it registers, with its edition policy.
#include "edition2/register.h"
#include "sweep_support.h"

namespace sweeps {
void registerProgram() {
    edition2::registerForms();
    app::setEditionPolicy(edition2::policy());
}
// Its segment data window holds four lists, not a grid.
bool programExportsAGrid() {
    return false;
}
}  // namespace sweeps
