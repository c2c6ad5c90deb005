// The application's look as the tests and the users get it: Chinese stock texts, frame captions on the
// frame line, values written by code shown from their beginning, lists that show their items whole.
#include "platform/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>
#include <clocale>
#include <cstdio>
#include <functional>

#include "fixture.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/look_style.h"
#include "platform/twips.h"

namespace {
using namespace testing_support;

class Look : public WindowTest {};

TEST_F(Look, QtStockTextsAreChinese) {
    const struct {
        const char* context;
        const char* source;
    } stock[] = {
        {"QLineEdit", "&Undo"},      {"QLineEdit", "&Copy"},       {"QLineEdit", "&Paste"},
        {"QLineEdit", "Select All"}, {"QFileDialog", "Look in:"},  {"QFileDialog", "File &name:"},
        {"QPlatformTheme", "Save"},  {"QPlatformTheme", "Cancel"},
    };
    for (const auto& s : stock) {
        const QString shown = QCoreApplication::translate(s.context, s.source);
        EXPECT_NE(shown, QString::fromLatin1(s.source)) << s.context << " " << s.source;
        bool chinese = false;
        for (QChar c : shown) chinese = chinese || (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff);
        EXPECT_TRUE(chinese) << shown.toStdString();
    }
}

// The stock texts Qt's own catalogue lacks or words oddly come from ours: the type column of the file
// dialogs names folders and drives, and its size column is headed 大小, not 体积.
TEST_F(Look, OurCatalogueFillsWhatQtsLacks) {
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
              QStringLiteral("文件夹"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), QStringLiteral("驱动器"));
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("大小"));
    // what Qt's catalogue has stays Qt's
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"), QStringLiteral("修改日期"));
}

// The style's habits where Fusion and the desktop theme differ from the designs' platform: plain text
// dialog buttons, whatever the theme asks for.
TEST_F(Look, DialogButtonsCarryNoIcons) {
    class IconsTheme : public QProxyStyle {
      public:
        IconsTheme() : QProxyStyle(QStringLiteral("Fusion")) {}
        int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                      QStyleHintReturn* r) const override {
            return h == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(h, o, w, r);
        }
    };
    ui::LookStyle look(new IconsTheme);
    EXPECT_EQ(look.styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    QMessageBox box;
    for (auto b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
        EXPECT_TRUE(box.addButton(b)->icon().isNull());
}

TEST_F(Look, OpenListShowsAtMostTwelveRowsAndScrolls) {
    ui::Form form("TallListProbe", "TallListProbe", 3000, 2000);
    ui::ComboBox list(form.client(), "Combo1", ui::ComboStyle::DropdownList, 100, 100, 900);
    for (int i = 0; i < 40; ++i) list.addItem(QString::number(1.0 + i / 10.0, 'f', 1));
    form.show();
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const int row = view->sizeHintForRow(0);
    EXPECT_LE(view->viewport()->height(), 12 * row + row / 2);
    EXPECT_GE(view->viewport()->height(), 11 * row);
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    list.hidePopup();
}

// The window font's own ‰ is a condensed glyph smaller than the % beside it; the style draws it in the
// symbol font, at the size of the text.
TEST_F(Look, PerMilleSignDrawnInTheSymbolFontAtTheTextSize) {
    const QFont font = QApplication::font();
    const QFont symbols = ui::symbolFont(font);
    ASSERT_NE(QFontInfo(symbols).family(), QFontInfo(font).family()) << "the symbol font is not installed";
    EXPECT_EQ(ui::textWidth(font, QStringLiteral("(‰)")),
              QFontMetrics(font).horizontalAdvance(QStringLiteral("()")) +
                  QFontMetrics(symbols).horizontalAdvance(QStringLiteral("‰")));
    auto drawn = [](const std::function<void(QPainter&, const QRect&)>& draw) {
        QImage image(40, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::black);
        draw(p, image.rect());
        return image;
    };
    const QImage byStyle = drawn([&](QPainter& p, const QRect& r) {
        p.setFont(font);
        QApplication::style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignTop, QApplication::palette(),
                                            true, QStringLiteral("‰"));
    });
    const QImage inSymbolFont = drawn([&](QPainter& p, const QRect& r) {
        p.setFont(symbols);
        QTextLayout layout(QStringLiteral("‰"), symbols);
        QTextCharFormat f;
        f.setFont(symbols);
        layout.setFormats({{0, 1, f}});
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(r.width());
        // on the window font's baseline, as the text around it
        line.setPosition(QPointF(0, QFontMetrics(font).ascent() - line.ascent()));
        layout.endLayout();
        layout.draw(&p, QPointF(0, 0));
    });
    EXPECT_EQ(byStyle, inSymbolFont);
}

// A label draws its text from its top, as the designs' font did, so that the glyphs of a caption stay
// clear of the box the designs place right under it.
TEST_F(Look, LabelGlyphsStartAtItsTop) {
    ui::Form form("LabelProbe", "LabelProbe", 3000, 2000);
    ui::Label label(form.client(), "Label1", 100, 100, 1500, 240, QStringLiteral("请选择管材(mm)"));
    form.show();
    const QImage image = label.grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
            }
    EXPECT_LE(first, 1);
    // the parentheses reach 2 px below the baseline: still within the 16 px of the label
    EXPECT_LE(last, image.height() - 2);
}

// A frame as the designs place it: its caption sits on its top line, and a first row of controls
// 210 twips below the frame's top stays clear of both.
TEST_F(Look, FrameCaptionSitsOnTheLineAboveTheFirstRow) {
    ui::Form form("FrameProbe", "FrameProbe", 3000, 2000);
    ui::Frame frame(form.client(), "Frame1", 45, 45, 2800, 1500, QStringLiteral("设计参数"));
    ui::Label label(&frame, "Label1", 120, 210, 1500, 240, QStringLiteral("建筑物类型"));
    form.show();
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.text = frame.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect line =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, &frame);
    const QRect caption =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &frame);
    // The line runs through the caption's glyphs, not below them.
    const QFontMetrics fm(frame.font());
    const QRect ink =
        fm.tightBoundingRect(frame.title()).translated(caption.left(), caption.top() + fm.ascent());
    EXPECT_GT(line.top(), ink.top());
    EXPECT_LT(line.top(), ink.bottom());
    // The first row lies below the line and below the caption.
    EXPECT_GT(label.geometry().top(), line.top());
    EXPECT_GT(label.geometry().top(), ink.bottom());
}

// QApplication takes the user's locale for the C library too; the look puts the C library's numbers back
// to a point, so that no conversion anywhere (ours or Qt's) writes or reads a decimal comma.
TEST_F(Look, KeepsTheCLibraryNumbersWithAPoint) {
    ScopedDecimalCommaLocale comma;
    if (!comma.available()) GTEST_SKIP() << comma.why().toStdString();
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ui::applyLook(*qApp);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
}

TEST_F(Look, TextWrittenByCodeShowsItsBeginning) {
    ui::Form form("TextProbe", "TextProbe", 3000, 2000);
    ui::TextBox box(form.client(), "Text1", 100, 100, 600, 300);
    ui::ComboBox list(form.client(), "Combo1", ui::ComboStyle::DropdownCombo, 100, 600, 900);
    list.addItem(QStringLiteral("2.77777777777777777777777778"));
    form.show();
    box.setText(QStringLiteral("2.77777777777777777777777778"));
    EXPECT_EQ(box.cursorPosition(), 0);
    list.setText(QStringLiteral("3.14159265358979323846264338"));
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
    list.setListIndex(0);
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
    // what the user types stays where it is typed
    focus(box);
    box.setCursorPosition(box.text().size());
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.cursorPosition(), box.text().size());
}

TEST_F(Look, OpenListShowsEveryItemWholeAndClosedListItsTextAsTooltip) {
    ui::Form form("ListProbe", "ListProbe", 3000, 2000);
    ui::ComboBox list(form.client(), "Combo1", ui::ComboStyle::DropdownList, 100, 100, 900);
    const QString longest = QStringLiteral("PP-R冷水管PN1.25MPa（长名称）");
    for (const QString& item : {QStringLiteral("PVC"), longest, QStringLiteral("钢管")}) list.addItem(item);
    form.show();
    list.setListIndex(1);
    EXPECT_EQ(list.toolTip(), longest);
    list.userPick(2);
    EXPECT_EQ(list.toolTip(), QStringLiteral("钢管"));
    // the closed list keeps its designed width
    EXPECT_EQ(list.width(), twips::toPx(900));
    list.showPopup();
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const QFontMetrics fm(view->font());
    EXPECT_GE(view->viewport()->width(), fm.horizontalAdvance(longest));
    EXPECT_GE(view->width(), list.popupWidthNeeded());
    list.hidePopup();
}

TEST_F(Look, DisplayOnlyListIsAReadOnlyBox) {
    ui::Form form("DisplayProbe", "DisplayProbe", 3000, 2000);
    ui::ComboBox shown(form.client(), "Combo5", ui::ComboStyle::DropdownList, 100, 100, 1000);
    ui::ComboBox normal(form.client(), "Combo6", ui::ComboStyle::DropdownList, 100, 600, 1000);
    for (const char* s : {"1.0", "0.9"}) {
        shown.addItem(s);
        normal.addItem(s);
    }
    shown.setDisplayOnly(true);
    form.show();
    shown.setListIndex(1);
    EXPECT_EQ(shown.text(), "0.9");
    // no arrow: the text may use the whole box, unlike a drop-down's
    EXPECT_GT(shown.textRect().width(), normal.textRect().width());
    EXPECT_EQ(shown.focusPolicy(), Qt::NoFocus);
    click(shown);
    EXPECT_FALSE(shown.view()->isVisible());
    shown.showPopup();
    EXPECT_FALSE(shown.view()->isVisible());
    QTest::keyClick(&shown, Qt::Key_Down);
    EXPECT_EQ(shown.listIndex(), 1);
}

}  // namespace
