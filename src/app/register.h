/*
 * Declares registerForms, taking no arguments and returning nothing.
 */
#pragma once

namespace app {
void registerForms();
}
