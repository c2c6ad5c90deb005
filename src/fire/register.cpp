#include "fire/register.h"

namespace fire {
void registerForms() {
    registerExtinguishingForms();
    registerShelterPipeForms();
}
}  // namespace fire
