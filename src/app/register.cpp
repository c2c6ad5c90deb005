/*
 * Lists the program's four windows as form entries and publishes them as the constant table
 * windows.
 */
#include "app/register.h"

#include "app/caidan.h"
#include "app/form0.h"
#include "app/form9.h"
#include "app/logo.h"

namespace app {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form0>(),
    forms::entry<Form9>(),
    forms::entry<logo>(),
    forms::entry<CAIDAN>(),
};
}  // namespace

// constinit requires initialization at compile time, so the table is filled before any dynamic
// initialization can read it.
constinit const forms::FormTable windows{kWindows};
}  // namespace app
