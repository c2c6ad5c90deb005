#include "fire/form11.h"
#include "fire/form22.h"
#include "fire/form24.h"
#include "fire/form5.h"
#include "fire/register.h"
#include "platform/form.h"

namespace fire {
void registerExtinguishingForms() {
    forms::registerFactory(QString::fromLatin1(Form11::kName), [] { return new Form11; });
    forms::registerFactory(QString::fromLatin1(Form5::kName), [] { return new Form5; });
    forms::registerFactory(QString::fromLatin1(Form22::kName), [] { return new Form22; });
    forms::registerFactory(QString::fromLatin1(form24::kName), [] { return new form24; });
}
}  // namespace fire
