#include "app/register.h"

#include "app/caidan.h"
#include "app/form0.h"
#include "app/form9.h"
#include "app/logo.h"

namespace app {
void registerForms() {
    forms::registerForm<Form0>();
    forms::registerForm<Form9>();
    forms::registerForm<logo>();
    forms::registerForm<CAIDAN>();
}
}  // namespace app
