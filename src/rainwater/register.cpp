#include "rainwater/register.h"

namespace rainwater {
void registerForms() {
    registerSimplifiedForms();
    registerSegmentForms();
}
}  // namespace rainwater
