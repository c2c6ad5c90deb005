/*
 * Builds the two constant window tables that registerForms hands to the registry.
 */
#include "fire/register.h"

#include "fire/form11.h"
#include "fire/form22.h"
#include "fire/form24.h"
#include "fire/form25.h"
#include "fire/form27.h"
#include "fire/form28.h"
#include "fire/form5.h"

namespace fire {
namespace {
constexpr forms::FormEntry kExtinguishingWindows[] = {
    forms::entry<Form11>(),
    forms::entry<Form5>(),
    forms::entry<Form22>(),
    forms::entry<form24>(),
};
constexpr forms::FormEntry kShelterPipeWindows[] = {
    forms::entry<form25>(),
    forms::entry<Form27>(),
    forms::entry<Form28>(),
};
}  // namespace

// constinit makes both tables constant-initialized, so no constructor runs before registration.
constinit const forms::FormTable extinguishingWindows{kExtinguishingWindows};
constinit const forms::FormTable shelterPipeWindows{kShelterPipeWindows};

}  // namespace fire
