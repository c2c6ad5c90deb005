#include "platform/form.h"
#include "rainwater/form2.h"
#include "rainwater/form20.h"
#include "rainwater/register.h"

namespace rainwater {
void registerSimplifiedForms() {
    forms::registerFactory(QString::fromLatin1(form2::kName), [] { return new form2; });
    forms::registerFactory(QString::fromLatin1(Form20::kName), [] { return new Form20; });
}
}  // namespace rainwater
