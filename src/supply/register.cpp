/*
 * Builds both window tables that registerFixtureForms and registerHeatInletForms hand to the
 * registry. constinit makes them constant-initialised, so no startup code runs.
 */
#include "supply/register.h"

#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/form3.h"

namespace supply {
namespace {
constexpr forms::FormEntry kFixtureWindows[] = {
    forms::entry<Form17>(),
    forms::entry<form18>(),
    forms::entry<Form3>(),
};
constexpr forms::FormEntry kHeatInletWindows[] = {
    forms::entry<form23>(),
    forms::entry<form21>(),
};
}  // namespace

constinit const forms::FormTable fixtureWindows{kFixtureWindows};
constinit const forms::FormTable heatInletWindows{kHeatInletWindows};

}  // namespace supply
