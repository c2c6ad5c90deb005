#pragma once
// Kelvora V2's water-supply windows: the fixture table with its 22 rows and two buttons, the indoor supply
// calculator with its eight materials, design-flow rules and table input, the residential calculator laid
// out side by side, and the inlet pipe calculator whose back button only hides it.

#include <optional>

#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form21.h"
#include "supply/form3.h"

namespace edition2 {

class Form17 : public supply::Form17 {
  public:
    Form17();
    void Form_Load() override;

  protected:
    void resultReturned(int caller) override;
};

class form18 : public supply::form18 {
  public:
    void Form_Load() override;
    void Combo1_Click() override;
    void Combo3_Click() override;
    void Option1_Click() override;
    void Option2_Click() override;
    void Command1_Click() override;

    // The flush-valve row as the fixture table returned it: count n, usage coefficient b, equivalent N.
    struct FlushValves {
        double count, coefficient, equivalent;
    };
    void keepFlushValves(const FlushValves& row) { flushValves_ = row; }
    const std::optional<FlushValves>& flushValves() const { return flushValves_; }

  private:
    // Kept from the table's last return, so that a table another caller has refilled since never counts.
    std::optional<FlushValves> flushValves_;
};

class Form3 : public supply::Form3 {
  public:
    Form3();
    void Form_Load() override;
    void Combo1_Click() override;
    void Option2_Click() override;
    void Option2_DblClick() override;
    void Check1_Click() override;

    ui::Label Label14{&Frame1, "Label14", 1940, 720, 640, 240, QStringLiteral("L/d·p")};
    ui::Label Label15{&Frame1, "Label15", 1940, 1110, 640, 240, QStringLiteral("Hour")};

  private:
    void singleSegmentLayout();
};

class form21 : public supply::form21 {
  public:
    form21();
    void Command4_Click() override;
};

}  // namespace edition2
