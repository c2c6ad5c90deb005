#pragma once
// Kelvora V2's poem window, the easter egg of its main window's author item: two lines of verse on
// either side of a picture that changes every half second, and the hidden counter of the author item.

#include "platform/form.h"

namespace edition2 {

class special : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "special";
    special();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Timer2_Timer();

    ui::Frame Frame1{client(), "Frame1", 45, -90, 4380, 3885};
    ui::PictureBox Picture1{&Frame1, "Picture1", 1125, 945, 1995, 1995};
    ui::Label Label2{&Frame1, "Label2", 400, 800, 420, 2400, QStringLiteral("满目山河空望远")};
    ui::Label Label3{&Frame1, "Label3", 3600, 800, 420, 2400, QStringLiteral("不若怜取眼前人")};
    ui::Label Label6{&Frame1, "Label6", 720, 3330, 3165, 375, QStringLiteral("愿天下有情人终成眷属")};
    // Outside the visible area: the two stored pictures, the blink counter, the picture number of the
    // last tick and the author item's counter.
    ui::PictureBox Picture3{client(), "Picture3", 4700, 0, 1995, 1995};
    ui::PictureBox Picture2{client(), "Picture2", 4700, 2100, 1995, 1995};
    ui::TextBox Text2{client(), "Text2", 120, 4000, 900, 315, QStringLiteral("0")};
    ui::TextBox Text3{client(), "Text3", 1120, 4000, 900, 315};
    ui::TextBox Text4{client(), "Text4", 2120, 4000, 900, 315, QStringLiteral("0")};
    ui::Timer Timer2{this, "Timer2", 500, true};
};

}  // namespace edition2
