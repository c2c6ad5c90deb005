#pragma once
// Kelvora V2's valve catalogue: Kelvora V3's, whose back button (Esc) only hides it, so that the next
// opening shows the sizes and models as they were left.

#include "catalogues/form4.h"

namespace edition2 {

class form4 : public catalogues::form4 {
    Q_OBJECT
  public:
    void Command1_Click() override;
};

}  // namespace edition2
