#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form3.h"
#include "supply/register.h"

namespace supply {
void registerFixtureForms() {
    forms::registerForm<Form17>();
    forms::registerForm<form18>();
    forms::registerForm<Form3>();
}
}  // namespace supply
