#include "accessories/register.h"

#include "accessories/form12.h"
#include "accessories/form26.h"
#include "accessories/form8.h"
#include "platform/form.h"

namespace accessories {
void registerForms() {
    forms::registerFactory(QString::fromLatin1(Form8::kName), [] { return new Form8; });
    forms::registerFactory(QString::fromLatin1(form12::kName), [] { return new form12; });
    forms::registerFactory(QString::fromLatin1(Form26::kName), [] { return new Form26; });
}
}  // namespace accessories
