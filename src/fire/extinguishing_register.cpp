#include "fire/register.h"

namespace fire {
void registerExtinguishingForms() {}
}  // namespace fire
