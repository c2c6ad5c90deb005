#include "platform/form.h"
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/register.h"

namespace supply {
void registerHeatInletForms() {
    forms::registerForm<form23>();
    forms::registerForm<form21>();
}
}  // namespace supply
