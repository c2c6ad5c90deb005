/*
 * Collects the four segment-design windows into the constant table segmentWindows.
 */
#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/register.h"

namespace rainwater {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<form13>(),
    forms::entry<Form14>(),
    forms::entry<Form15>(),
    forms::entry<Form10>(),
};
}  // namespace

// constinit makes the table ready before any dynamic initialisation runs.
constinit const forms::FormTable segmentWindows{kWindows};
}  // namespace rainwater
