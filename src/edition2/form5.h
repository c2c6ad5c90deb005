#pragma once
// Kelvora V2's fire extinguisher calculator: the dry-powder sizes only, in a list that also takes a
// typed size and starts from the 4 kg size's text with nothing chosen; a choice runs no class check.

#include "fire/form5.h"

namespace edition2 {

class Form5 : public fire::Form5 {
    Q_OBJECT
  public:
    Form5();

    void Form_Load() override;
    void Combo1_Click() override;

  protected:
    std::span<const fire::ExtinguisherRow> extinguishers() const override;
};

}  // namespace edition2
