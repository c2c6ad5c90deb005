#pragma once
// Kelvora V2's septic tank selector: Kelvora V3's, with one blank in its view button's caption.

#include "accessories/form12.h"

namespace edition2 {

class form12 : public accessories::form12 {
    Q_OBJECT
  public:
    form12();
};

}  // namespace edition2
