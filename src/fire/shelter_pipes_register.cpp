#include "fire/form25.h"
#include "fire/form27.h"
#include "fire/form28.h"
#include "fire/register.h"

namespace fire {
void registerShelterPipeForms() {
    forms::registerFactory(QString::fromLatin1(form25::kName), [] { return new form25; });
    forms::registerFactory(QString::fromLatin1(Form27::kName), [] { return new Form27; });
    forms::registerFactory(QString::fromLatin1(Form28::kName), [] { return new Form28; });
}
}  // namespace fire
