#include "stormdb/register.h"

#include "platform/form.h"
#include "stormdb/form29.h"

namespace stormdb {
void registerForms() {
    forms::registerFactory(Form29::kName, [] { return new Form29; });
}
}  // namespace stormdb
