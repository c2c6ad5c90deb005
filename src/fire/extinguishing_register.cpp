#include "fire/form11.h"
#include "fire/form22.h"
#include "fire/form24.h"
#include "fire/form5.h"
#include "fire/register.h"
#include "platform/form.h"

namespace fire {
void registerExtinguishingForms() {
    forms::registerForm<Form11>();
    forms::registerForm<Form5>();
    forms::registerForm<Form22>();
    forms::registerForm<form24>();
}
}  // namespace fire
