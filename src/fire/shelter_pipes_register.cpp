#include "fire/register.h"

namespace fire {
void registerShelterPipeForms() {}
}  // namespace fire
