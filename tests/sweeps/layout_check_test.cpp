// The layout check itself, on a small window made wrong on purpose: each fault it must find, and the
// well-placed controls it must leave alone.
#include "layout_check.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>

#include "fixture.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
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

// The faults that the first look at a window missed: lists that cut an item other than the one shown,
// texts that touch or run into their neighbours or the window's edge, open lists as tall as the screen,
// texts smaller than the window font or drawn in a fallback face, and a list that an option refills with
// items too wide for it.
class BadLook : public ui::Form {
  public:
    BadLook() : ui::Form("BadLook", "BadLook", 6000, 4000) {
        for (const char* size : {"DN80", "DN200×150"}) ComboItemCut.addItem(QString::fromUtf8(size));
        ComboItemCut.setListIndex(0);
        for (const char* size : {"DN80", "DN200"}) ComboItemsFit.addItem(QString::fromUtf8(size));
        ComboItemsFit.setListIndex(1);
        for (int i = 0; i < 40; ++i) {
            ComboTall.addItem(QString::number(i));
            ComboShort.addItem(QString::number(i));
        }
        // past the layer's limit, as a list that opens as a menu does
        ComboTall.setMaxVisibleItems(40);
        ui::setFont(&LabelSmall, QApplication::font().family(), 7);
        // set past the layer, which would name the window font after the face
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSizeF(9);
        LabelFallback.setFont(serif);
        for (const char* size : {"DN80", "DN100"}) ComboRefilled.addItem(QString::fromUtf8(size));
        ComboRefilled.setListIndex(0);
        OptionTee.Click = [this] {
            ComboRefilled.clear();
            for (const char* size : {"DN 80×80", "DN200×150"}) ComboRefilled.addItem(QString::fromUtf8(size));
            ComboRefilled.setListIndex(0);
        };
        OptionStraight.setValue(true);
    }
    // a list whose shown item fits but another does not, and one whose items all fit
    ui::ComboBox ComboItemCut{client(), "ComboItemCut", ui::ComboStyle::DropdownList, 45, 45, 1100};
    ui::ComboBox ComboItemsFit{client(), "ComboItemsFit", ui::ComboStyle::DropdownList, 1300, 45, 1100};
    // an open list of forty rows, and one that scrolls after the layer's dozen
    ui::ComboBox ComboTall{client(), "ComboTall", ui::ComboStyle::DropdownList, 2600, 45, 900};
    ui::ComboBox ComboShort{client(), "ComboShort", ui::ComboStyle::DropdownList, 3700, 45, 900};
    // a unit label touching the box after it, and one with room
    ui::TextBox TextValue{client(), "TextValue", 45, 600, 900, 300};
    ui::Label LabelTouching{client(), "LabelTouching", 960, 630, 780, 240, QStringLiteral("mH2O/m")};
    ui::TextBox TextNext{client(), "TextNext", 1710, 600, 900, 300};
    ui::Label LabelRoomy{client(), "LabelRoomy", 2700, 630, 900, 240, QStringLiteral("mH2O/m")};
    ui::TextBox TextFar{client(), "TextFar", 3750, 600, 900, 300};
    // a label whose glyphs reach under the box below it, and one above its box as the designs place them
    ui::Label LabelUnderBox{client(), "LabelUnderBox", 45, 1050, 1500, 240, QStringLiteral("建筑物类型")};
    ui::TextBox TextBelow{client(), "TextBelow", 45, 1230, 1500, 300};
    ui::Label LabelAboveBox{client(), "LabelAboveBox", 1800, 1035, 1500, 240, QStringLiteral("建筑物类型")};
    ui::TextBox TextUnder{client(), "TextUnder", 1800, 1275, 1500, 300};
    // a label whose glyphs reach the window's bottom edge, and one against its right edge
    ui::Label LabelAtBottom{client(), "LabelAtBottom", 3600, 3795, 1000, 210, QStringLiteral("提示文字")};
    ui::Label LabelAtRight{client(), "LabelAtRight", 4920, 1050, 1080, 240, QStringLiteral("同时使用系数")};
    // a text smaller than the window font, one in a face that lacks its characters, and the ‰ sign,
    // which the symbol font draws
    ui::Label LabelSmall{client(), "LabelSmall", 45, 1800, 1500, 240, QStringLiteral("管段长度")};
    ui::Label LabelFallback{client(), "LabelFallback", 1800, 1800, 1500, 240, QStringLiteral("版本：3.00")};
    ui::Label LabelPerMille{client(), "LabelPerMille", 3600, 1800, 1500, 240, QStringLiteral("水力坡度(‰)")};
    // a list refilled by an option with items wider than it
    ui::Frame Frame1{client(), "Frame1", 45, 2400, 3000, 1200, QStringLiteral("阀门井")};
    ui::ComboBox ComboRefilled{&Frame1, "ComboRefilled", ui::ComboStyle::DropdownList, 90, 300, 1000};
    ui::OptionButton OptionStraight{&Frame1, "OptionStraight",        1300, 300, 1500,
                                    255,     QStringLiteral("直通式")};
    ui::OptionButton OptionTee{&Frame1, "OptionTee", 1300, 600, 1500, 255, QStringLiteral("三通式")};
};

// What the sweep looks at since it drives windows further: options stacked too close, a label against its
// frame's line, a control laid over a frame it is not part of, parallel lists that scroll apart and a list
// that cuts a row.
class BadRows : public ui::Form {
  public:
    BadRows() : ui::Form("BadRows", "BadRows", 6000, 4000) {
        for (int i = 0; i < 30; ++i) {
            const QString row = QString::number(i);
            ListLeft.addItem(row);
            ListRight.addItem(row);
            ListAlone.addItem(row);
            ListFollows.addItem(row);
        }
        ListCut.addItem(QStringLiteral("一个很长很长很长很长的管段编号"));
        ListCut.addItem(QStringLiteral("1-2"));
        ListTold.addItem(QStringLiteral("一个很长很长很长很长的管段编号"));
        ListTold.item(0)->setToolTip(ListTold.item(0)->text());
        OptionA.setValue(true);
        OptionC.setValue(true);
    }
    // options 17 px apart (circles 3 px apart), and 19 px apart
    ui::Frame FrameNear{client(), "FrameNear", 45, 45, 1800, 1000, QStringLiteral("太近")};
    ui::OptionButton OptionA{&FrameNear, "OptionA", 120, 240, 1500, 255, QStringLiteral("直通式")};
    ui::OptionButton OptionB{&FrameNear, "OptionB", 120, 495, 1500, 255, QStringLiteral("三通式")};
    ui::Frame FrameApart{client(), "FrameApart", 1950, 45, 1800, 1000, QStringLiteral("分开")};
    ui::OptionButton OptionC{&FrameApart, "OptionC", 120, 240, 1500, 255, QStringLiteral("直通式")};
    ui::OptionButton OptionD{&FrameApart, "OptionD", 120, 525, 1500, 255, QStringLiteral("三通式")};
    // a unit against the right line of its frame, and one clear of it
    ui::Frame FrameUnits{client(), "FrameUnits", 3900, 45, 1000, 1000, QStringLiteral("单位")};
    ui::Label LabelAgainstLine{&FrameUnits, "LabelAgainstLine", 435, 300, 540, 240, QStringLiteral("mH2O")};
    ui::Label LabelClear{&FrameUnits, "LabelClear", 120, 600, 540, 240, QStringLiteral("mH2O")};
    // a box of the window laid over a frame
    ui::TextBox TextOver{client(), "TextOver", 600, 700, 600, 300, QStringLiteral("0")};
    // a box of an outer frame laid over a frame beside it in the same outer frame, and a box inside that
    // inner frame
    ui::Frame FrameOuter{client(), "FrameOuter", 4950, 45, 1000, 1100, QStringLiteral("外")};
    ui::Frame FrameInner{&FrameOuter, "FrameInner", 60, 240, 880, 400, QStringLiteral("内")};
    ui::TextBox TextInInner{&FrameInner, "TextInInner", 90, 180, 400, 180, QStringLiteral("0")};
    ui::TextBox TextOverInner{&FrameOuter, "TextOverInner", 120, 540, 500, 300, QStringLiteral("0")};
    // two lists side by side, of which only one is scrolled, and two (lower) that scroll together
    ui::ListBox ListLeft{client(), "ListLeft", 45, 1200, 900, 1200};
    ui::ListBox ListRight{client(), "ListRight", 1000, 1200, 900, 1200};
    ui::ListBox ListAlone{client(), "ListAlone", 2100, 1290, 900, 1200};
    ui::ListBox ListFollows{client(), "ListFollows", 3050, 1290, 900, 1200};
    // a row cut at the list's edge, and one whose tooltip tells it whole
    ui::ListBox ListCut{client(), "ListCut", 45, 2600, 1200, 900};
    ui::ListBox ListTold{client(), "ListTold", 1400, 2600, 1200, 900};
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

TEST_F(LayoutCheck, FindsWhatTheFirstLookMissedAndNothingElse) {
    BadLook window;
    window.show();
    processEvents();
    const QStringList faults = sweeps::layoutFaults(window);
    const QString all = faults.join(QChar(10));
    auto reported = [&](const QStringList& in, const char* control) {
        return in.filter(QStringLiteral("/") + QString::fromLatin1(control) + ':').size();
    };
    for (const char* bad : {"ComboItemCut", "ComboTall", "LabelTouching", "LabelUnderBox", "LabelAtBottom",
                            "LabelAtRight", "LabelSmall", "LabelFallback"})
        EXPECT_GT(reported(faults, bad), 0) << bad << " not reported in:\n" << all.toStdString();
    for (const char* good : {"ComboItemsFit", "ComboShort", "LabelRoomy", "LabelAboveBox", "LabelPerMille",
                             "ComboRefilled", "OptionStraight", "OptionTee", "Frame1"})
        EXPECT_EQ(reported(faults, good), 0) << good << " reported:\n" << all.toStdString();

    // The list that an option refills is cut only once the option is pressed.
    const QStringList inEveryState = sweeps::layoutFaultsInEveryOptionState(window);
    EXPECT_GT(reported(inEveryState, "ComboRefilled"), 0) << inEveryState.join(QChar(10)).toStdString();
    EXPECT_TRUE(
        inEveryState.filter(QStringLiteral("ComboRefilled")).value(0).contains(QStringLiteral("OptionTee")));
}

TEST_F(LayoutCheck, FindsWhatTheDrivenWindowsShowAndNothingElse) {
    BadRows window;
    window.show();
    processEvents();
    window.ListLeft.verticalScrollBar()->setValue(window.ListLeft.verticalScrollBar()->maximum());
    window.ListAlone.verticalScrollBar()->setValue(5);
    window.ListFollows.verticalScrollBar()->setValue(5);
    processEvents();
    const QStringList faults = sweeps::layoutFaults(window);
    const QString all = faults.join(QChar(10));
    auto reported = [&](const char* control) {
        return faults.filter(QStringLiteral("/") + QString::fromLatin1(control) + ':').size();
    };
    for (const char* bad : {"OptionA", "TextOver", "TextOverInner", "ListCut"})
        EXPECT_GT(reported(bad), 0) << bad << " not reported in:\n" << all.toStdString();
    EXPECT_GT(faults.filter(QStringLiteral("LabelAgainstLine: text touches the lines of FrameUnits")).size(),
              0)
        << all.toStdString();
    EXPECT_GT(faults.filter(QStringLiteral("ListRight: shows row 0 at its top beside row")).size(), 0)
        << all.toStdString();
    for (const char* good :
         {"OptionC", "OptionD", "LabelClear", "ListAlone", "ListFollows", "ListTold", "FrameNear",
          "FrameApart", "FrameUnits", "FrameOuter", "FrameInner", "TextInInner"})
        EXPECT_EQ(reported(good), 0) << good << " reported:\n" << all.toStdString();
}

// A message box's text keeps a margin from the box's edges as the program shows it; Qt's own box sets it
// against its edges.
TEST_F(LayoutCheck, MessageBoxTextKeepsAMargin) {
    const QString prompt =
        QStringLiteral("《自动喷水灭火系统设计规范》（GB50084-2001）2005年版\r\n\r\n《防水套管》02S404 ");
    QMessageBox plain;
    plain.setText(prompt);
    plain.addButton(QMessageBox::Ok);
    plain.show();
    const std::unique_ptr<QMessageBox> ours =
        dialogs::makeMessageBox(prompt, vb::OKOnly, QStringLiteral("Kelvora"), nullptr);
    ours->show();
    const std::unique_ptr<QMessageBox> withIcon = dialogs::makeMessageBox(
        QStringLiteral("请输入流量！"), vb::OKOnly | vb::Critical, QStringLiteral("确认数据正确性"), nullptr);
    withIcon->show();
    processEvents();
    EXPECT_FALSE(sweeps::messageBoxFaults(plain).isEmpty());
    EXPECT_TRUE(sweeps::messageBoxFaults(*ours).isEmpty())
        << sweeps::messageBoxFaults(*ours).join('\n').toStdString();
    EXPECT_TRUE(sweeps::messageBoxFaults(*withIcon).isEmpty())
        << sweeps::messageBoxFaults(*withIcon).join('\n').toStdString();
}

}  // namespace
