#include "platform/form.h"
#include "rainwater/form2.h"
#include "rainwater/form20.h"
#include "rainwater/register.h"

namespace rainwater {
void registerSimplifiedForms() {
    forms::registerForm<form2>();
    forms::registerForm<Form20>();
}
}  // namespace rainwater
