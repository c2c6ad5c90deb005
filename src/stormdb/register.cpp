/*
 * Collects the Form29 entry into a constant-initialized form table named windows.
 */
#include "stormdb/register.h"

#include "stormdb/form29.h"

namespace stormdb {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form29>(),
};
}  // namespace

constinit const forms::FormTable windows{kWindows};
}  // namespace stormdb
