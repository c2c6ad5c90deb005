#include "rainwater/register.h"

namespace rainwater {
void registerSegmentForms() {}
}  // namespace rainwater
