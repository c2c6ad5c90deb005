#include "drainage/register.h"

#include "drainage/form1.h"
#include "drainage/form16.h"
#include "drainage/form30.h"
#include "platform/form.h"

namespace drainage {
void registerForms() {
    forms::registerForm<Form1>();
    forms::registerForm<form16>();
    forms::registerForm<Form30>();
}
}  // namespace drainage
