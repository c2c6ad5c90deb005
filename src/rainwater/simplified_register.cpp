#include "rainwater/register.h"

namespace rainwater {
void registerSimplifiedForms() {}
}  // namespace rainwater
