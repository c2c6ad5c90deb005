/*
 * Defines shelterPipeWindows from the same three windows that register.cpp lists.
 */
#include "fire/form25.h"
#include "fire/form27.h"
#include "fire/form28.h"
#include "fire/register.h"

namespace fire {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<form25>(),
    forms::entry<Form27>(),
    forms::entry<Form28>(),
};
}  // namespace

constinit const forms::FormTable shelterPipeWindows{kWindows};
}  // namespace fire
