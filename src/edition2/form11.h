#pragma once
// Kelvora V2's fire hydrant calculator: Kelvora V3's, with one blank in its view button's caption.

#include "fire/form11.h"

namespace edition2 {

class Form11 : public fire::Form11 {
    Q_OBJECT
  public:
    Form11();
};

}  // namespace edition2
