#pragma once
// Kelvora V2's steel fittings catalogue: Kelvora V3's, whose back button (Esc) only hides it, so that
// the next opening shows the sizes and dimensions as they were left.

#include "catalogues/form6.h"

namespace edition2 {

class Form6 : public catalogues::Form6 {
    Q_OBJECT
  public:
    Form6();

    void Command1_Click() override;
};

}  // namespace edition2
