#include "platform/form.h"
#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/register.h"

namespace rainwater {
void registerSegmentForms() {
    forms::registerFactory(QString::fromLatin1(form13::kName), [] { return new form13; });
    forms::registerFactory(QString::fromLatin1(Form14::kName), [] { return new Form14; });
    forms::registerFactory(QString::fromLatin1(Form15::kName), [] { return new Form15; });
    forms::registerFactory(QString::fromLatin1(Form10::kName), [] { return new Form10; });
}
}  // namespace rainwater
