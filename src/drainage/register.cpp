#include "drainage/register.h"

namespace drainage {
void registerForms() {}
}  // namespace drainage
