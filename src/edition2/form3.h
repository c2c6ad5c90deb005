#pragma once
// Kelvora V2's residential supply calculator: its three frames side by side, narrowed or widened by
// 连续管段, the category defaults without any settings file, and the fixture table opened by a
// double-click on 表格 with Kelvora V2's own supply rows.

#include "supply/form3.h"

namespace edition2 {

class Form3 : public supply::Form3 {
  public:
    Form3();
    void Form_Load() override;
    void Option2_Click() override;
    void Option2_DblClick() override;

    ui::Label Label14{&Frame1, "Label14", 1940, 720, 640, 240, QStringLiteral("L/d·p")};
    ui::Label Label15{&Frame1, "Label15", 1940, 1110, 640, 240, QStringLiteral("Hour")};

  protected:
    CategoryDefaults categoryDefaults(int category) const override;
    void writeTableRows(supply::Form17& table) override;
    void showSegmentList() override;
    void showSingleSegment() override;
};

}  // namespace edition2
