#include "supply/register.h"

namespace supply {
void registerForms() {
    registerFixtureForms();
    registerHeatInletForms();
}
}  // namespace supply
