#include "drainage/register.h"

#include "drainage/form1.h"
#include "drainage/form16.h"
#include "drainage/form30.h"
#include "platform/form.h"

namespace drainage {
void registerForms() {
    forms::registerFactory(QString::fromLatin1(Form1::kName), [] { return new Form1; });
    forms::registerFactory(QString::fromLatin1(form16::kName), [] { return new form16; });
    forms::registerFactory(QString::fromLatin1(Form30::kName), [] { return new Form30; });
}
}  // namespace drainage
