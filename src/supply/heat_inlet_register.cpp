/*
 * Lists the form23 and form21 windows, in that order, as the constant-initialised heatInletWindows
 * table.
 */
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/register.h"

namespace supply {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<form23>(),
    forms::entry<form21>(),
};
}  // namespace

constinit const forms::FormTable heatInletWindows{kWindows};
}  // namespace supply
