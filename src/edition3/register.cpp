/*
 * Registers the windows of every part of V3 by calling each part's own registerForms in turn,
 * starting with the shell's. No window is built here, only entered by name.
 */
#include "edition3/register.h"

#include "accessories/register.h"
#include "app/register.h"
#include "catalogues/register.h"
#include "drainage/register.h"
#include "fire/register.h"
#include "rainwater/register.h"
#include "stormdb/register.h"
#include "supply/register.h"

namespace edition3 {

void registerForms() {
    app::registerForms();
    supply::registerForms();
    drainage::registerForms();
    stormdb::registerForms();
    rainwater::registerForms();
    accessories::registerForms();
    fire::registerForms();
    catalogues::registerForms();
}

}  // namespace edition3
