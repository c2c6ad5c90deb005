#include "stormdb/register.h"

namespace stormdb {
void registerForms() {}
}  // namespace stormdb
