#include "catalogues/register.h"

#include "catalogues/form19.h"
#include "catalogues/form4.h"
#include "catalogues/form6.h"
#include "catalogues/form7.h"

namespace catalogues {
void registerForms() {
    forms::registerFactory(Form6::kName, [] { return new Form6; });
    forms::registerFactory(form7::kName, [] { return new form7; });
    forms::registerFactory(form4::kName, [] { return new form4; });
    forms::registerFactory(form19::kName, [] { return new form19; });
}
}  // namespace catalogues
