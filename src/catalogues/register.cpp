/*
 * Puts the four catalogue windows into one constant table, fixed at compile time, that the window
 * registry looks up by name.
 */
#include "catalogues/register.h"

#include "catalogues/form19.h"
#include "catalogues/form4.h"
#include "catalogues/form6.h"
#include "catalogues/form7.h"

namespace catalogues {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form6>(),
    forms::entry<form7>(),
    forms::entry<form4>(),
    forms::entry<form19>(),
};
}  // namespace

constinit const forms::FormTable windows{kWindows};
}  // namespace catalogues
