#include "catalogues/register.h"

#include "catalogues/form19.h"
#include "catalogues/form4.h"
#include "catalogues/form6.h"
#include "catalogues/form7.h"

namespace catalogues {
void registerForms() {
    forms::registerForm<Form6>();
    forms::registerForm<form7>();
    forms::registerForm<form4>();
    forms::registerForm<form19>();
}
}  // namespace catalogues
