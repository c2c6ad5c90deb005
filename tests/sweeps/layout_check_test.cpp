// The layout check itself, on a small window made wrong on purpose: each fault it must find, and the
// well-placed controls it must leave alone.
#include "layout_check.h"

#include "fixture.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace {
using namespace testing_support;

class BadLayout : public ui::Form {
  public:
    BadLayout() : ui::Form("BadLayout", "BadLayout", 6000, 4000) {
        Combo2.addItem(QStringLiteral("1.0"));
        Combo2.setAttribute(Qt::WA_TransparentForMouseEvents);
        Combo2.setListIndex(0);
        // written past the layer, as a window that bypasses it would
        static_cast<QLineEdit&>(Text2).setText(QStringLiteral("2.7777777777777777777777777778"));
        LabelWrapCut.setWordWrap(true);
        LabelWrapFits.setWordWrap(true);
    }
    // a good frame with a first row below its caption
    ui::Frame Frame1{client(), "Frame1", 45, 45, 2800, 1500, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame1, "Label1", 120, 210, 1500, 240, QStringLiteral("建筑物类型")};
    ui::TextBox Text1{&Frame1, "Text1", 120, 450, 1000, 300, QStringLiteral("0")};
    // a box that reaches up through the frame's top line, and a label under its caption
    ui::TextBox TextCrossed{&Frame1, "TextCrossed", 1700, 30, 900, 300, QStringLiteral("0")};
    ui::Frame Frame2{client(), "Frame2", 3000, 45, 2800, 1500, QStringLiteral("计算结果")};
    ui::Label LabelUnder{&Frame2, "LabelUnder", 150, 120, 1500, 240, QStringLiteral("流量")};
    // a frame whose caption is wider than the frame
    ui::Frame Frame3{client(), "Frame3", 45, 1600, 600, 500, QStringLiteral("一个很长很长的框架标题")};
    // texts that do not fit: label, button, option, check box
    ui::Label LabelCut{client(), "LabelCut", 45, 2200, 500, 240, QStringLiteral("单位水头损失i")};
    ui::Label LabelLow{client(), "LabelLow", 700, 2200, 1500, 90, QStringLiteral("流速")};
    ui::CommandButton ButtonCut{client(), "ButtonCut", 45, 2500, 400, 375, QStringLiteral("计算结果返回")};
    ui::OptionButton OptionCut{client(), "OptionCut", 700, 2500, 600, 285, QStringLiteral("全日供应热水")};
    ui::CheckBox CheckCut{client(), "CheckCut", 1500, 2500, 500, 285, QStringLiteral("连续管段")};
    // fits: must not be reported
    ui::CommandButton ButtonFits{client(), "ButtonFits", 2200, 2500, 900, 375, QStringLiteral("计  算")};
    // a list that takes no clicks but has an arrow
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownList, 3300, 2500, 1000};
    // a text wrapped in two lines: in a label one line and a half high, and in one high enough
    ui::Label LabelWrapCut{
        client(), "LabelWrapCut", 1200, 3000, 1800, 450, QStringLiteral("b：溢流口宽度(m) H：溢流口高度(m)")};
    ui::Label LabelWrapFits{client(),
                            "LabelWrapFits",
                            3200,
                            3000,
                            1800,
                            600,
                            QStringLiteral("b：溢流口宽度(m) H：溢流口高度(m)")};
    // a long value showing its tail
    ui::TextBox Text2{client(), "Text2", 4500, 2500, 600, 300};
    // across the bottom edge of the client area, and a hidden field wholly below it
    ui::TextBox TextAcross{client(), "TextAcross", 45, 3850, 900, 300, QStringLiteral("0")};
    ui::TextBox TextHidden{client(), "TextHidden", 45, 4500, 900, 300, QStringLiteral("0")};
};

class LayoutCheck : public WindowTest {};

TEST_F(LayoutCheck, FindsEveryFaultOfABadWindowAndNothingElse) {
    BadLayout window;
    window.show();
    processEvents();
    const QStringList faults = sweeps::layoutFaults(window);
    const QString all = faults.join(QChar(10));
    auto reported = [&](const QString& control) {
        return faults.filter(QStringLiteral("BadLayout/") + control + ':').size() +
               faults.filter(QStringLiteral("/") + control + ':').size();
    };
    for (const char* bad : {"TextCrossed", "LabelUnder", "Frame3", "LabelCut", "LabelLow", "ButtonCut",
                            "OptionCut", "CheckCut", "Combo2", "Text2", "TextAcross", "LabelWrapCut"})
        EXPECT_GT(reported(QString::fromLatin1(bad)), 0) << bad << " not reported in:\n" << all.toStdString();
    for (const char* good :
         {"Frame1", "Label1", "Text1", "Frame2", "ButtonFits", "TextHidden", "LabelWrapFits"})
        EXPECT_EQ(reported(QString::fromLatin1(good)), 0) << good << " reported:\n" << all.toStdString();
}

}  // namespace
