#pragma once
// Kelvora V2's rainwater calculator: Kelvora V3's window with Kelvora V2's own storm data behind it
// (provinces, cities, formula texts and formulas, no storm intensity service), its own size texts, layout
// and pipe check lists, its site defaults that keep the return period, and neither the rain check nor the
// self-test. Back and close only unload it, as the program's policy has it.

#include "rainwater/form2.h"

namespace edition2 {

class form2 : public rainwater::form2 {
    Q_OBJECT
  public:
    form2();

    void Form_Load() override;
    void Option1_Click() override;
    void Option2_Click() override;
    void Option4_Click() override;  // "手工逐段计算": hands over to the segment calculator
    void Command1_Click() override;
    void Command5_Click() override;

    // The pipe check's title, below the visible area with the check.
    ui::Label Label28{client(), "Label28", 45, 5895, 1995, 195, QStringLiteral("雨水水力计算")};

  protected:
    const rainwater::StormProvider& stormProvider() const override;
};

}  // namespace edition2
