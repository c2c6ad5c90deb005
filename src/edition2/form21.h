#pragma once
// Kelvora V2's inlet pipe calculator: its two frames side by side, and a back button that only hides it.

#include "supply/form21.h"

namespace edition2 {

class form21 : public supply::form21 {
  public:
    form21();
    void Command4_Click() override;
};

}  // namespace edition2
