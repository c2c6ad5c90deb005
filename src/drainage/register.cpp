/*
 * Lists the three drainage windows, in a fixed order, as the table the form registry reads.
 */
#include "drainage/register.h"

#include "drainage/form1.h"
#include "drainage/form16.h"
#include "drainage/form30.h"

namespace drainage {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form1>(),
    forms::entry<form16>(),
    forms::entry<Form30>(),
};
}  // namespace

constinit const forms::FormTable windows{kWindows};
}  // namespace drainage
