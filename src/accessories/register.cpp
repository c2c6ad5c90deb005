/*
 * Lists Form8, form12 and Form26 in a constant table that the exported windows table refers to.
 */
#include "accessories/register.h"

#include "accessories/form12.h"
#include "accessories/form26.h"
#include "accessories/form8.h"

namespace accessories {
namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<Form8>(),
    forms::entry<form12>(),
    forms::entry<Form26>(),
};
}  // namespace

constinit const forms::FormTable windows{kWindows};
}  // namespace accessories
