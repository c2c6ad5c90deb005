#include "accessories/register.h"

namespace accessories {
void registerForms() {}
}  // namespace accessories
