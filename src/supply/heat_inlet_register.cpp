#include "supply/register.h"

namespace supply {
void registerHeatInletForms() {}
}  // namespace supply
