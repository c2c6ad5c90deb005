#pragma once
// Kelvora V2's well size selector: Kelvora V3's, a little lower, with its back button (Esc, never seen
// below the client area) under its design caption; the button only hides the window, so that the next
// opening shows the wells as they were left.

#include "catalogues/form19.h"

namespace edition2 {

class form19 : public catalogues::form19 {
    Q_OBJECT
  public:
    form19();

    void Command1_Click() override;
};

}  // namespace edition2
