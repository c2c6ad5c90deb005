#pragma once
// Kelvora V2's rainwater segment calculator: the calculator of Kelvora V3 with the segments of its own
// segment data window (four lists), its built-in city formulas and its four-line input backup. A run
// checks everything it will read before it changes anything.

#include "rainwater/form13.h"

namespace edition2 {

class form13 : public rainwater::form13 {
    Q_OBJECT
  public:
    form13();

    void Form_Load() override;
    void Command1_Click() override;  // "计 算"
    void Command3_Click() override;  // "输 入"

    // Hidden: the slopes of the design, "2.0" to "5.0"; nothing reads them.
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownList, 4900, 1300, 900, 315};

  protected:
    const rainwater::StormProvider& stormProvider() const override;
    rainwater::SegmentSource& segmentSource() override;
    std::shared_ptr<rainwater::RunStorm> runStorm(const rainwater::RunSnapshot& run) override;
    std::string backupText(std::span<const rainwater::SegmentRow> segments) const override;

  private:
    // The city has a formula and P and t1 lie within its domain; else the user is told and the focus put
    // in the box to correct.
    bool checkCity(const rainwater::RunSnapshot& run);
};

// The rainwater calculator's switch to this calculator ("手工逐段计算"): the segment lists emptied, then
// this calculator shown in the calculator's place with its "手工逐段计算" chosen, the calculator hidden.
void switchToSegmentCalculator(ui::Form& from, ui::OptionButton& ownOption);

}  // namespace edition2
