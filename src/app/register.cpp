#include "app/register.h"

#include "app/caidan.h"
#include "app/form0.h"
#include "app/form9.h"
#include "app/logo.h"

namespace app {
void registerForms() {
    forms::registerFactory(Form0::kName, [] { return new Form0; });
    forms::registerFactory(Form9::kName, [] { return new Form9; });
    forms::registerFactory(logo::kName, [] { return new logo; });
    forms::registerFactory(CAIDAN::kName, [] { return new CAIDAN; });
}
}  // namespace app
