#pragma once
// Kelvora V2's waterproof casing catalogue: Kelvora V3's, with its back button in 隶书. The back button
// and the close box unload it, so that every opening starts from the flexible type A casing.

#include "catalogues/form7.h"

namespace edition2 {

class form7 : public catalogues::form7 {
    Q_OBJECT
  public:
    form7();
};

}  // namespace edition2
