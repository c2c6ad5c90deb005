#include "edition2/form22.h"

#include "platform/controls.h"

namespace edition2 {

namespace {
// The label column is wider than Kelvora V3's by what the brackets take; the boxes move right by as much.
constexpr int kLabelWidth = 2250;
constexpr int kBoxLeft = 2430;
constexpr int kBoxWidth = 1625;  // 120 more than designed: "严重危险级II级" whole in the window font
}  // namespace

Form22::Form22() {
    setCaption(QStringLiteral("喷淋计算"));
    Command1.setCaption(QStringLiteral("确 定"));
    Label2.setCaption(QStringLiteral("喷水强度（L/min·m2）"));
    Label3.setCaption(QStringLiteral("工作压力（MPa）"));
    Label4.setCaption(QStringLiteral("喷头流量（L/min）"));
    Label5.setCaption(QStringLiteral("流量系数（K）"));
    Label6.setCaption(QStringLiteral("喷头间距（m）"));
    Label7.setCaption(QStringLiteral("走道宽度（m）"));

    setClientSizeTw(4655, 3810);
    ui::place(&Frame1, 60, 30, 4535, 3690);
    for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7})
        ui::place(label, 120, ui::topTw(label), kLabelWidth, ui::heightTw(label));
    ui::place(&Combo1, kBoxLeft, ui::topTw(&Combo1), kBoxWidth, ui::heightTw(&Combo1));
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6})
        ui::place(box, kBoxLeft, ui::topTw(box), kBoxWidth, ui::heightTw(box));
    ui::place(&Check1, kBoxLeft + kBoxWidth + 60, ui::topTw(&Check1), ui::widthTw(&Check1),
              ui::heightTw(&Check1));
    ui::place(&Command1, kBoxLeft, ui::topTw(&Command1), kBoxWidth, ui::heightTw(&Command1));
    // Below the visible client area, as in Kelvora V3: only Esc reaches it.
    ui::place(&Command2, kBoxLeft, 3960, kBoxWidth, ui::heightTw(&Command2));
}

}  // namespace edition2
