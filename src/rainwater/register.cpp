/*
 * Lists the windows of the simplified calculator and of the segment calculator in two compile-time
 * arrays. The arrays are wrapped as constinit tables, so they are constant-initialised and no code
 * runs at start to build them.
 */
#include "rainwater/register.h"

#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/form2.h"
#include "rainwater/form20.h"

namespace rainwater {
namespace {
constexpr forms::FormEntry kSimplifiedWindows[] = {
    forms::entry<form2>(),
    forms::entry<Form20>(),
};
constexpr forms::FormEntry kSegmentWindows[] = {
    forms::entry<form13>(),
    forms::entry<Form14>(),
    forms::entry<Form15>(),
    forms::entry<Form10>(),
};
}  // namespace

constinit const forms::FormTable simplifiedWindows{kSimplifiedWindows};
constinit const forms::FormTable segmentWindows{kSegmentWindows};

}  // namespace rainwater
