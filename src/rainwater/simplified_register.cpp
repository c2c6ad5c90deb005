/*
 * Collects form2 and Form20 into the constant table simplifiedWindows, which constinit fills
 * before any dynamic initialisation.
 */
#include "rainwater/form2.h"
#include "rainwater/form20.h"
#include "rainwater/register.h"

namespace rainwater {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<form2>(),
    forms::entry<Form20>(),
};
}  // namespace

constinit const forms::FormTable simplifiedWindows{kWindows};
}  // namespace rainwater
