#include "platform/form.h"
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/register.h"

namespace supply {
void registerHeatInletForms() {
    forms::registerFactory(QString::fromLatin1(form23::kName), [] { return new form23; });
    forms::registerFactory(QString::fromLatin1(form21::kName), [] { return new form21; });
}
}  // namespace supply
