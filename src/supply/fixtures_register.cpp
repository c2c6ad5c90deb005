/*
 * Collects the three fixture-table windows of the supply module into one constant form table,
 * fixtureWindows, initialised statically.
 */
#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form3.h"
#include "supply/register.h"

namespace supply {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form17>(),
    forms::entry<form18>(),
    forms::entry<Form3>(),
};
}  // namespace

constinit const forms::FormTable fixtureWindows{kWindows};
}  // namespace supply
