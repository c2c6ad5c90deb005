#pragma once
// Kelvora V2's drainage fittings connection calculator: Kelvora V3's, with one blank in the captions of
// its calculate and back buttons.

#include "accessories/form8.h"

namespace edition2 {

class Form8 : public accessories::Form8 {
    Q_OBJECT
  public:
    Form8();
};

}  // namespace edition2
