#pragma once
// Kelvora V2's sprinkler water calculator: Kelvora V3's under its own captions, with the units of its
// labels in brackets and a window a little wider for them.

#include "fire/form22.h"

namespace edition2 {

class Form22 : public fire::Form22 {
    Q_OBJECT
  public:
    Form22();
};

}  // namespace edition2
