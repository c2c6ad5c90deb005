#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form3.h"
#include "supply/register.h"

namespace supply {
void registerFixtureForms() {
    forms::registerFactory(Form17::kName, [] { return new Form17; });
    forms::registerFactory(form18::kName, [] { return new form18; });
    forms::registerFactory(Form3::kName, [] { return new Form3; });
}
}  // namespace supply
