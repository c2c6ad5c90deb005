#pragma once
// Kelvora V2's gutter overflow calculator: Kelvora V3's calculation without the P50 shortcut (Kelvora V2's
// rainwater calculator takes no return period from it), with no load or close handler, and a back button
// that Esc presses and that unloads the window.

#include "rainwater/form20.h"

namespace edition2 {

class Form20 : public rainwater::Form20 {
    Q_OBJECT
  public:
    Form20();

    // No caption version.
    void Form_Load() override {}
    // The close box only unloads.
    void Form_Unload(int& /*cancel*/) override {}
};

}  // namespace edition2
