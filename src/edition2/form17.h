#pragma once
// Kelvora V2's fixture table window: 22 rows and only its two buttons 清零(&C) and 返回(&R); its load
// neither keeps it on top nor changes its caption.

#include "supply/form17.h"

namespace edition2 {

class Form17 : public supply::Form17 {
  public:
    Form17();
    void Form_Load() override;
};

}  // namespace edition2
