#include "fire/form25.h"
#include "fire/form27.h"
#include "fire/form28.h"
#include "fire/register.h"

namespace fire {
void registerShelterPipeForms() {
    forms::registerForm<form25>();
    forms::registerForm<Form27>();
    forms::registerForm<Form28>();
}
}  // namespace fire
