#include "stormdb/register.h"

#include "platform/form.h"
#include "stormdb/form29.h"

namespace stormdb {
void registerForms() {
    forms::registerForm<Form29>();
}
}  // namespace stormdb
