/*
 * Lists the four extinguishing windows in one registry table. Being constinit, the table is built
 * during constant initialisation, before any window code runs.
 */
#include "fire/form11.h"
#include "fire/form22.h"
#include "fire/form24.h"
#include "fire/form5.h"
#include "fire/register.h"

namespace fire {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form11>(),
    forms::entry<Form5>(),
    forms::entry<Form22>(),
    forms::entry<form24>(),
};
}  // namespace

constinit const forms::FormTable extinguishingWindows{kWindows};
}  // namespace fire
