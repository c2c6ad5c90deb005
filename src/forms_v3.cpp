/*
 * Registers the windows of each feature module with the window registry by name. The application's
 * own windows are registered unconditionally, then those of each module whose KELVORA_HAS_ flag
 * was defined when building, in the fixed order below.
 */
#include "forms_v3.h"

#include "app/register.h"
#ifdef KELVORA_HAS_SUPPLY
#include "supply/register.h"
#endif
#ifdef KELVORA_HAS_DRAINAGE
#include "drainage/register.h"
#endif
#ifdef KELVORA_HAS_STORMDB
#include "stormdb/register.h"
#endif
#ifdef KELVORA_HAS_RAINWATER
#include "rainwater/register.h"
#endif
#ifdef KELVORA_HAS_ACCESSORIES
#include "accessories/register.h"
#endif
#ifdef KELVORA_HAS_FIRE
#include "fire/register.h"
#endif
#ifdef KELVORA_HAS_CATALOGUES
#include "catalogues/register.h"
#endif

namespace edition3 {
void registerForms() {
    // Runs before any module's registration, and is the only call present when no module flag is
    // defined.
    app::registerForms();
#ifdef KELVORA_HAS_SUPPLY
    supply::registerForms();
#endif
#ifdef KELVORA_HAS_DRAINAGE
    drainage::registerForms();
#endif
#ifdef KELVORA_HAS_STORMDB
    stormdb::registerForms();
#endif
#ifdef KELVORA_HAS_RAINWATER
    rainwater::registerForms();
#endif
#ifdef KELVORA_HAS_ACCESSORIES
    accessories::registerForms();
#endif
#ifdef KELVORA_HAS_FIRE
    fire::registerForms();
#endif
#ifdef KELVORA_HAS_CATALOGUES
    catalogues::registerForms();
#endif
}
}  // namespace edition3
