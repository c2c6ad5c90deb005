#include "platform/form.h"
#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/register.h"

namespace rainwater {
void registerSegmentForms() {
    forms::registerForm<form13>();
    forms::registerForm<Form14>();
    forms::registerForm<Form15>();
    forms::registerForm<Form10>();
}
}  // namespace rainwater
