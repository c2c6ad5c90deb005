#include "accessories/register.h"

#include "accessories/form12.h"
#include "accessories/form26.h"
#include "accessories/form8.h"
#include "platform/form.h"

namespace accessories {
void registerForms() {
    forms::registerForm<Form8>();
    forms::registerForm<form12>();
    forms::registerForm<Form26>();
}
}  // namespace accessories
