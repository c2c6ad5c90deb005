#include "layout_check.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QListView>
#include <QMessageBox>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <cmath>
#include <map>

#include "platform/controls.h"
#include "platform/look_style.h"
#include "sweep_support.h"

namespace sweeps {

QStringList smallerFontsByDesign() {
    // No design gives a control a font smaller than the window font.
    return {};
}

QStringList placedAcrossTheEdgeOnPurpose() {
    return {
        // The splash panel's frame starts 45 twips above the client area, so that its top line is not
        // seen and the panel looks borderless at the top.
        QStringLiteral("logo/Frame1"),
        // The same for the frame of the poem window.
        QStringLiteral("special/Frame1"),
    };
}

namespace {

// One pixel of slack for rounding between twips and pixels.
constexpr int kSlack = 1;
// The blank a text box leaves on each side of its text.
constexpr int kLineEditMargin = 2;
// The most rows an open list shows before it scrolls.
constexpr int kMaxPopupRows = 12;
// The least blank between a label's glyphs and the next control or the edge of the client area.
constexpr int kLabelGap = 2;
// The least blank between the mark of an option button or check box and the mark or caption of another.
constexpr int kOptionGap = 4;
// The least blank between a message box's text and the edges of the box.
constexpr int kMessageTextMargin = 16;

QString shown(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove('&');
    t.replace(QChar(1), '&');
    return t;
}

// A text laid out in lines as QPainter lays it out for a label or a button: its glyphs' box relative to
// the top of its first line, and the height of its lines. A line takes the ascent of the tallest face in
// it, so a Latin face with CJK glyphs from another sits lower than its own metrics say.
struct LaidOutText {
    QRectF ink;
    qreal height = 0;
};

LaidOutText layOut(const QFont& font, const QString& text, qreal width, bool wrap,
                   Qt::Alignment align = Qt::AlignLeft) {
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(t, font);
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    LaidOutText out;
    out.height = std::max<qreal>(0, height);
    // Each glyph's own box (a run's box is its whole line), on its baseline rounded to a whole pixel as the
    // glyphs are drawn.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs[i]);
            if (!box.isEmpty()) out.ink |= box.translated(at[i].x(), std::round(at[i].y()));
        }
    }
    return out;
}

// The rows (first and last) that a text's glyphs cover in a room of this height with this alignment.
std::pair<int, int> inkRows(const LaidOutText& laid, int roomHeight, Qt::Alignment align) {
    qreal offset = 0;
    if (align & Qt::AlignVCenter)
        offset = (roomHeight - laid.height) / 2;
    else if (align & Qt::AlignBottom)
        offset = roomHeight - laid.height;
    return {static_cast<int>(std::floor(offset + laid.ink.top())),
            static_cast<int>(std::ceil(offset + laid.ink.bottom())) - 1};
}

// Whether the text, laid out in lines in the rectangle with the alignment, keeps its glyphs inside it.
// The line height of CJK fonts holds blank space above and below the glyphs; only the glyphs count.
// The room is where the text is laid out; its glyphs must stay within the visible height from row 0.
QString textFault(const QFont& font, const QString& text, const QRect& room, Qt::Alignment align, bool wrap,
                  int visibleHeight) {
    if (wrap) {
        const QRect br =
            QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        if (br.width() > room.width() + kSlack)
            return QStringLiteral("a word %1 px wide in %2 px").arg(br.width()).arg(room.width());
    } else {
        for (const QString& line : text.split('\n')) {
            const int w = ui::textWidth(font, line);
            if (w > room.width() + kSlack)
                return QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(w).arg(room.width());
        }
    }
    const auto [first, last] = inkRows(layOut(font, text, room.width(), wrap), room.height(), align);
    const int top = room.top() + first, bottom = room.top() + last;
    if (top < -kSlack || bottom > visibleHeight + kSlack)
        return QStringLiteral("\"%1\" glyphs span %2..%3 px, the control %4 px high")
            .arg(text.left(20))
            .arg(top)
            .arg(bottom)
            .arg(visibleHeight);
    return {};
}

// Where a text's glyphs are, laid out in the room with the alignment (in the room's coordinates).
QRect textInk(const QFont& font, const QString& text, const QRect& room, bool wrap, Qt::Alignment align) {
    const LaidOutText laid = layOut(font, text, room.width(), wrap, align);
    const auto [top, bottom] = inkRows(laid, room.height(), align);
    return QRect(
        QPoint(room.left() + static_cast<int>(std::floor(laid.ink.left())), room.top() + top),
        QPoint(room.left() + static_cast<int>(std::ceil(laid.ink.right())) - 1, room.top() + bottom));
}

// Where a label lays out its text: our labels draw it raised (ui::Label::textRect).
QRect textRoomOf(const QLabel& l) {
    if (auto* ours = qobject_cast<const ui::Label*>(&l)) return ours->textRect();
    const int m = l.margin();
    return l.contentsRect().adjusted(m, m, -m, -m);
}

// Where a label's glyphs are, in its parent's coordinates (its whole rectangle for rich text).
QRect inkOf(const QLabel& l) {
    if (l.text().isEmpty() || !l.pixmap().isNull()) return l.geometry();
    if (const auto* stacked = qobject_cast<const ui::Label*>(&l); stacked && stacked->stacked()) {
        const QSize need = stacked->stackedSize();
        return QRect(l.x() + (l.width() - need.width()) / 2, l.y(), need.width(), need.height());
    }
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())))
        return QRect(l.pos(), QSize(std::min(l.width(), l.sizeHint().width()), l.height()));
    return textInk(l.font(), l.text(), textRoomOf(l), l.wordWrap(), l.alignment()).translated(l.pos());
}

QString labelFault(const QLabel& l) {
    if (l.text().isEmpty() || !l.pixmap().isNull()) return {};
    if (const auto* stacked = qobject_cast<const ui::Label*>(&l); stacked && stacked->stacked()) {
        const QSize need = stacked->stackedSize();
        if (need.width() > l.width() + kSlack || need.height() > l.height() + kSlack)
            return QStringLiteral("stacked text needs %1x%2 px, has %3x%4")
                .arg(need.width())
                .arg(need.height())
                .arg(l.width())
                .arg(l.height());
        return {};
    }
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()))) {
        const QSize need = l.sizeHint();
        if (need.width() > l.width() + kSlack)
            return QStringLiteral("rich text needs %1 px, has %2").arg(need.width()).arg(l.width());
        return {};
    }
    // A wrapped text is laid out by the label in whole lines: every line it needs must fit.
    if (l.wordWrap()) {
        const int need = l.heightForWidth(l.width());
        if (need > l.height() + kSlack)
            return QStringLiteral("wrapped text needs %1 px, has %2").arg(need).arg(l.height());
    }
    return textFault(l.font(), l.text(), textRoomOf(l), l.alignment(), l.wordWrap(), l.height());
}

QString buttonFault(const QAbstractButton& b) {
    if (b.text().isEmpty()) return {};
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment align = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(&b)) {
        contents = QStyle::SE_CheckBoxContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(&b)) {
        contents = QStyle::SE_RadioButtonContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QRect room = b.style()->subElementRect(contents, &opt, &b);
    return textFault(b.font(), shown(b.text()), room, align, false, room.top() + room.height());
}

// The width in which a closed list draws its text: a drop-down list draws it in its edit field less a
// pixel each side, an editable list in its edit box less the box's own margins, a display its text area.
int closedTextRoom(ui::ComboBox& list) {
    if (list.displayOnly()) return list.textRect().width();
    if (QLineEdit* edit = list.lineEdit()) return edit->contentsRect().width() - 2 * kLineEditMargin;
    return list.textRect().width() - 2;
}

// Every item must read whole in the closed list, as the user sees it once picked: the current text alone
// is not enough, nor a tooltip.
QString closedItemsFault(ui::ComboBox& list) {
    const int room = closedTextRoom(list);
    for (int i = 0; i < list.listCount(); ++i) {
        const int w = ui::textWidth(list.font(), list.list(i));
        if (w > room)
            return QStringLiteral("closed list cuts \"%1\" (%2 px in %3)").arg(list.list(i)).arg(w).arg(room);
    }
    // An editable list also shows what was typed or written into it.
    if (list.isEditable()) {
        const int w = ui::textWidth(list.font(), list.text());
        if (!list.text().isEmpty() && w > room && list.lineEdit()->cursorPosition() != 0)
            return QStringLiteral("\"%1\" does not show its beginning (%2 px in %3)")
                .arg(list.text().left(20))
                .arg(w)
                .arg(room);
    }
    return {};
}

QString listFault(ui::ComboBox& list) {
    if (QString fault = closedItemsFault(list); !fault.isEmpty()) return fault;
    if (list.displayOnly() || list.listCount() == 0 || !list.isEnabled()) return {};
    bool pickable = false;
    for (int i = 0; i < list.listCount(); ++i)
        pickable =
            pickable || (list.model()->flags(list.model()->index(i, list.modelColumn())) & Qt::ItemIsEnabled);
    if (list.testAttribute(Qt::WA_TransparentForMouseEvents) || !pickable)
        return QStringLiteral("takes no picks but looks like a drop-down list; show it as a display");
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QFontMetrics itemMetrics(view->font());
    QString fault;
    for (int i = 0; i < list.listCount() && fault.isEmpty(); ++i) {
        const int w = list.itemWidthNeeded(i);
        if (w > view->viewport()->width() ||
            itemMetrics.horizontalAdvance(list.list(i)) > view->viewport()->width())
            fault = QStringLiteral("open list %1 px wide cuts \"%2\" (%3 px)")
                        .arg(view->viewport()->width())
                        .arg(list.list(i))
                        .arg(w);
    }
    // The open list scrolls beyond about twelve rows instead of reaching down the screen.
    const int rowHeight = view->sizeHintForRow(0);
    const QWidget* popup = view->window();
    if (fault.isEmpty() && rowHeight > 0 && popup->height() > kMaxPopupRows * rowHeight + rowHeight / 2)
        fault = QStringLiteral("open list %1 px tall shows %2 rows; at most %3")
                    .arg(popup->height())
                    .arg(popup->height() / rowHeight)
                    .arg(kMaxPopupRows);
    list.hidePopup();
    return fault;
}

QString boxFault(const QLineEdit& box) {
    if (box.hasFocus() || box.text().isEmpty()) return {};
    const QRect room = box.contentsRect();
    if (box.fontMetrics().horizontalAdvance(box.text()) > room.width() && box.cursorPosition() != 0)
        return QStringLiteral("\"%1\" does not show its beginning").arg(box.text().left(20));
    return {};
}

QString frameCaptionFault(const QGroupBox& frame) {
    if (frame.title().isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.text = frame.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &frame);
    const int w = ui::textWidth(frame.font(), shown(frame.title()));
    if (caption.left() + w > frame.width() - kSlack)
        return QStringLiteral("caption \"%1\" needs %2 px, the frame is %3")
            .arg(frame.title())
            .arg(caption.left() + w)
            .arg(frame.width());
    return {};
}

// The widget as the style draws it alone, without its children, on a transparent image.
QImage drawnAlone(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Whether a pixel is drawn (a line, a mark, a glyph), not background.
bool standsOut(QRgb p, QRgb background) {
    return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
               std::abs(qBlue(p) - qBlue(background)) >
           60;
}

// The lines of a frame and the glyphs of its caption, in the frame's coordinates, found where the style
// really draws them: the frame is drawn alone (without its controls) and its lines are the rows and
// columns that are mostly not background.
struct FrameParts {
    QRect lines;  // null when the frame draws no lines
    QRect captionInk;
};

FrameParts partsOf(QGroupBox& frame) {
    const QImage image = drawnAlone(frame);
    const int w = image.width(), h = image.height();
    const QRgb background = image.pixel(w / 2, h / 2);
    auto differs = [&](int x, int y) { return standsOut(image.pixel(x, y), background); };
    auto rowIsLine = [&](int y) {
        int n = 0;
        for (int x = 0; x < w; ++x) n += differs(x, y);
        return n * 2 > w;
    };
    auto columnIsLine = [&](int x) {
        int n = 0;
        for (int y = 0; y < h; ++y) n += differs(x, y);
        return n * 2 > h;
    };
    FrameParts parts;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < h && top < 0; ++y)
        if (rowIsLine(y)) top = y;
    for (int y = h - 1; y >= 0 && bottom < 0; --y)
        if (rowIsLine(y)) bottom = y;
    for (int x = 0; x < w && left < 0; ++x)
        if (columnIsLine(x)) left = x;
    for (int x = w - 1; x >= 0 && right < 0; --x)
        if (columnIsLine(x)) right = x;
    if (top < 0 || bottom <= top || left < 0 || right <= left) return parts;
    parts.lines = QRect(QPoint(left, top), QPoint(right, bottom));
    if (frame.title().isEmpty()) return parts;
    // The caption's glyphs: what is drawn in the band around the top line that is not a line.
    QRect ink;
    const int band = top + frame.fontMetrics().height();
    for (int y = 0; y < std::min(band, h); ++y) {
        if (rowIsLine(y)) continue;
        for (int x = left + 3; x < right - 2; ++x)
            if (differs(x, y)) ink |= QRect(x, y, 1, 1);
    }
    parts.captionInk = ink;
    return parts;
}

// The parts of the frame, found once per look at a window.
const FrameParts& knownParts(QGroupBox& frame, std::map<QGroupBox*, FrameParts>& frames) {
    auto known = frames.find(&frame);
    if (known == frames.end()) known = frames.emplace(&frame, partsOf(frame)).first;
    return known->second;
}

QString crossedByFrame(QGroupBox& frame, const QWidget& c, const FrameParts& parts) {
    // A label is transparent: only its glyphs can be crossed or covered.
    const auto* label = qobject_cast<const QLabel*>(&c);
    const QRect g = label ? inkOf(*label) : c.geometry();
    // A control wholly outside its frame's lines is a hidden field of the frame.
    if (parts.lines.isNull() || !g.intersects(parts.lines)) return {};
    const QRect inside = parts.lines.adjusted(1, 1, -1, -1);
    const auto where = [&](const char* what) {
        return QStringLiteral("%1 %2,%3 %4x%5; lines %6,%7 %8x%9")
            .arg(QLatin1String(what))
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(parts.lines.x())
            .arg(parts.lines.y())
            .arg(parts.lines.width())
            .arg(parts.lines.height());
    };
    if (!inside.contains(g))
        return QStringLiteral("crossed by the lines of %1 (%2)").arg(frame.objectName(), where("control"));
    // A label's text keeps a gap from the lines as from any control beside it: touching, it reads as
    // part of the frame.
    if (label && !inside.adjusted(kLabelGap, kLabelGap, -kLabelGap, -kLabelGap).contains(g))
        return QStringLiteral("text touches the lines of %1 (%2)").arg(frame.objectName(), where("text"));
    if (!parts.captionInk.isNull() && g.intersects(parts.captionInk))
        return QStringLiteral("under the caption of %1").arg(frame.objectName());
    return {};
}

// The text a control shows, for the font check; empty for controls that show none.
QString shownText(const QWidget& c) {
    if (auto* l = qobject_cast<const QLabel*>(&c)) return l->pixmap().isNull() ? l->text() : QString();
    if (auto* b = qobject_cast<const QAbstractButton*>(&c)) return shown(b->text());
    if (auto* list = qobject_cast<const ui::ComboBox*>(&c)) {
        QStringList items;
        for (int i = 0; i < list->listCount(); ++i) items << list->list(i);
        return items.join(QString()) + list->currentText();
    }
    if (auto* box = qobject_cast<const QLineEdit*>(&c)) return box->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(&c)) return area->toPlainText().left(2000);
    if (auto* frame = qobject_cast<const QGroupBox*>(&c)) return shown(frame->title());
    if (auto* table = qobject_cast<const QTableWidget*>(&c)) {
        QString all;
        for (int r = 0; r < std::min(table->rowCount(), 50); ++r)
            for (int col = 0; col < table->columnCount(); ++col)
                if (const QTableWidgetItem* it = table->item(r, col)) all += it->text();
        return all;
    }
    if (auto* view = qobject_cast<const QListWidget*>(&c)) {
        QString all;
        for (int r = 0; r < std::min(view->count(), 200); ++r) all += view->item(r)->text();
        return all;
    }
    return {};
}

// Texts are drawn at the window font's size or larger, unless the design gives the control a smaller font,
// and every character in a face the program chose: the control's own, the faces it lists or a missing
// designed face is mapped to, the window font or the symbol font. A character that none of them has is drawn
// in a fallback the system picks, in that face's own size and form.
QString fontFault(const ui::Form& window, const QWidget& c) {
    const QString text = shownText(c);
    if (text.trimmed().isEmpty()) return {};
    const double windowPoints = QApplication::font().pointSizeF();
    const double points = QFontInfo(c.font()).pointSizeF();
    if (points + 0.01 < windowPoints &&
        !smallerFontsByDesign().contains(window.formName() + '/' + c.objectName()))
        return QStringLiteral("text in %1 pt, smaller than the window font (%2 pt)")
            .arg(points)
            .arg(windowPoints);
    QStringList faces = QFont::substitutes(c.font().family()) + c.font().families();
    faces << QFontInfo(c.font()).family() << QFontInfo(QApplication::font()).family()
          << QFontInfo(ui::symbolFont(c.font())).family();
    QString laidOut = text;
    laidOut.replace(QChar('\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(laidOut, c.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        if (!faces.contains(run.rawFont().familyName()))
            return QStringLiteral("\"%1\" is drawn partly in %2, a fallback for %3")
                .arg(text.left(20), run.rawFont().familyName(), QFontInfo(c.font()).family());
    return {};
}

// Blank pixels between two rectangles across and down (negative where they overlap).
std::pair<int, int> blankBetween(const QRect& a, const QRect& b) {
    return {std::max(b.left() - a.right(), a.left() - b.right()) - 1,
            std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1};
}

// Where an option button or check box draws its mark, and the room of its caption, in its own coordinates.
std::pair<QRect, QRect> markAndRoom(const QAbstractButton& b) {
    const bool option = qobject_cast<const QRadioButton*>(&b) != nullptr;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    return {b.style()->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                      &opt, &b),
            b.style()->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                      &opt, &b)};
}

// Where a control's pixels are, in client coordinates, as the rectangles a text must keep clear of: a
// label's glyphs; an option's or check box's mark and caption (the rest of it is blank); the four lines of a
// frame; else the control's rectangle.
std::vector<QRect> footprintOf(QWidget& c, QWidget* client, std::map<QGroupBox*, FrameParts>& frames) {
    const QPoint origin = c.mapTo(client, QPoint(0, 0));
    if (auto* l = qobject_cast<QLabel*>(&c)) return {inkOf(*l).translated(origin - l->pos())};
    if (auto* frame = qobject_cast<QGroupBox*>(&c)) {
        const FrameParts& parts = knownParts(*frame, frames);
        const QRect r = parts.lines.translated(origin);
        if (r.isNull()) return {};
        return {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height()),
                parts.captionInk.translated(origin)};
    }
    if (qobject_cast<QRadioButton*>(&c) || qobject_cast<QCheckBox*>(&c)) {
        auto& b = static_cast<QAbstractButton&>(c);
        const auto [mark, room] = markAndRoom(b);
        const int w = std::min(room.width(), ui::textWidth(b.font(), shown(b.text())));
        const QRect text = b.text().isEmpty() ? QRect() : QRect(room.left(), room.top(), w, room.height());
        return {mark.translated(origin), text.translated(origin)};
    }
    return {QRect(origin, c.size())};
}

// A label's text keeps clear of the other controls: it runs over or under none, keeps a gap of two pixels
// from the control next to it in its row, and from the edges of the client area. A text that touches a box
// or the window's edge reads as part of it. (A label above its box is the designs' way; only overlap counts
// there.)
QStringList labelGapFaults(ui::Form& window, const std::vector<QWidget*>& shown,
                           std::map<QGroupBox*, FrameParts>& frames) {
    QStringList faults;
    QWidget* client = window.client();
    const QRect edges = client->rect().adjusted(kLabelGap, kLabelGap, -kLabelGap, -kLabelGap);
    for (QWidget* c : shown) {
        auto* label = qobject_cast<QLabel*>(c);
        if (!label || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) continue;
        const QRect ink = footprintOf(*label, client, frames).front();
        if (ink.isEmpty()) continue;
        if (!edges.contains(ink)) {
            const QRect c = client->rect();
            const int gaps[] = {ink.top() - c.top(), c.right() - ink.right(), c.bottom() - ink.bottom(),
                                ink.left() - c.left()};
            const char* sides[] = {"top", "right", "bottom", "left"};
            const int side = int(std::min_element(std::begin(gaps), std::end(gaps)) - std::begin(gaps));
            faults << pathOf(label) +
                          QStringLiteral(": text touches the %1 edge of the client area (gap %2 px)")
                              .arg(QLatin1String(sides[side]))
                              .arg(gaps[side]);
            continue;
        }
        for (QWidget* other : shown) {
            if (other == label || other->isAncestorOf(label) || label->isAncestorOf(other) ||
                qobject_cast<ui::Line*>(other))
                continue;
            // An opaque label laid over a sibling hides what of it lies beneath (a caption over an option's
            // own).
            const bool covers = label->autoFillBackground() &&
                                label->parentWidget() == other->parentWidget() &&
                                label->parentWidget()->children().indexOf(label) >
                                    label->parentWidget()->children().indexOf(other);
            const QRect labelArea(label->mapTo(client, QPoint(0, 0)), label->size());
            QString fault;
            for (const QRect& o : footprintOf(*other, client, frames)) {
                if (o.isEmpty() || (covers && labelArea.contains(o))) continue;
                const bool sameRow = ink.top() <= o.bottom() && o.top() <= ink.bottom();
                const int gap = blankBetween(ink, o).first;
                if (ink.intersects(o))
                    fault = QStringLiteral(": text runs into %1 (%2 x %3 px)")
                                .arg(pathOf(other))
                                .arg((ink & o).width())
                                .arg((ink & o).height());
                else if (sameRow && gap < kLabelGap)
                    fault = QStringLiteral(": text touches %1 (gap %2 px)").arg(pathOf(other)).arg(gap);
                if (!fault.isEmpty()) break;
            }
            if (!fault.isEmpty()) {
                faults << pathOf(label) + fault;
                break;
            }
        }
    }
    return faults;
}

// Where an option button's or check box's pixels are, in client coordinates: its mark as drawn, and its
// caption's glyphs (a focus frame around the caption is no part of it).
std::vector<QRect> optionInk(QAbstractButton& b, QWidget* client) {
    const auto [mark, room] = markAndRoom(b);
    const QImage image = drawnAlone(b);
    const QRect inImage = mark & image.rect();
    QRect markInk;
    if (!inImage.isEmpty()) {
        const QRgb background = image.pixel(inImage.topLeft());
        for (int y = inImage.top(); y <= inImage.bottom(); ++y)
            for (int x = inImage.left(); x <= inImage.right(); ++x)
                if (standsOut(image.pixel(x, y), background)) markInk |= QRect(x, y, 1, 1);
    }
    QRect captionInk;
    if (!b.text().isEmpty()) {
        captionInk = textInk(b.font(), shown(b.text()), room, false, Qt::AlignLeft | Qt::AlignVCenter);
        captionInk.setRight(std::min(captionInk.right(), room.right()));
    }
    const QPoint origin = b.mapTo(client, QPoint(0, 0));
    return {markInk.translated(origin), captionInk.translated(origin)};
}

// Option buttons and check boxes keep their marks and captions apart, so that each reads as a choice of its
// own: a mark closer than kOptionGap to another's mark or caption reads as touching it.
QStringList optionGapFaults(ui::Form& window, const std::vector<QWidget*>& shown) {
    std::vector<std::pair<QAbstractButton*, std::vector<QRect>>> options;
    for (QWidget* c : shown)
        if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
            auto* b = static_cast<QAbstractButton*>(c);
            options.emplace_back(b, optionInk(*b, window.client()));
        }
    QStringList faults;
    for (std::size_t i = 0; i < options.size(); ++i)
        for (std::size_t j = i + 1; j < options.size(); ++j) {
            QString fault;
            // The first rectangle of each is its mark, the second its caption; two captions keep apart as
            // two labels do.
            for (std::size_t ka = 0; ka < 2; ++ka)
                for (std::size_t kb = 0; kb < 2; ++kb) {
                    const QRect& a = options[i].second[ka];
                    const QRect& b = options[j].second[kb];
                    if (a.isEmpty() || b.isEmpty() || !fault.isEmpty()) continue;
                    const int least = ka == 1 && kb == 1 ? kLabelGap : kOptionGap;
                    const auto [across, down] = blankBetween(a, b);
                    if (across < least && down < least)
                        fault = QStringLiteral(": %1 within %2 px of %3's %4 (at least %5 between)")
                                    .arg(QLatin1String(ka == 0 ? "mark" : "caption"))
                                    .arg(std::max(across, down))
                                    .arg(pathOf(options[j].first))
                                    .arg(QLatin1String(kb == 0 ? "mark" : "caption"))
                                    .arg(least);
                }
            if (!fault.isEmpty()) faults << pathOf(options[i].first) + fault;
        }
    return faults;
}

// A list shows each row whole in its width, or the whole text in the row's tooltip: a row cut at the list's
// edge, or read only by scrolling sideways, hides what tells the rows apart.
QString listRowsFault(QListView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model) return {};
    const int width = view.viewport()->width();
    const int rows = std::min(model->rowCount(view.rootIndex()), 2000);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, view.modelColumn(), view.rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        const int need = std::max(view.sizeHintForIndex(index).width(), ui::textWidth(view.font(), text));
        if (need > width && index.data(Qt::ToolTipRole).toString() != text)
            return QStringLiteral("row %1 \"%2\" needs %3 px, has %4, and no tooltip tells it")
                .arg(r)
                .arg(text.left(20))
                .arg(need)
                .arg(width);
    }
    return {};
}

// Lists that stand side by side with the same rows (one list per column of a table) show the same rows at
// every moment: the same first row, at the same height, in the same room.
QStringList parallelListFaults(ui::Form& window, const std::vector<QWidget*>& shown) {
    std::vector<QListView*> lists;
    for (QWidget* c : shown)
        if (auto* l = qobject_cast<QListView*>(c);
            l && l->model() && l->model()->rowCount(l->rootIndex()) > 0)
            lists.push_back(l);
    QStringList faults;
    std::vector<bool> grouped(lists.size(), false);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (grouped[i]) continue;
        QListView& first = *lists[i];
        const QRect g(first.mapTo(window.client(), QPoint(0, 0)), first.size());
        const auto firstShown = [](QListView& l) {
            const QModelIndex top = l.indexAt(QPoint(2, 1));
            return std::make_pair(top.row(), top.isValid() ? l.visualRect(top).top() : 0);
        };
        for (std::size_t j = i + 1; j < lists.size(); ++j) {
            QListView& other = *lists[j];
            const QRect o(other.mapTo(window.client(), QPoint(0, 0)), other.size());
            if (other.parentWidget() != first.parentWidget() || std::abs(o.top() - g.top()) > kSlack ||
                std::abs(o.height() - g.height()) > kSlack ||
                other.model()->rowCount(other.rootIndex()) != first.model()->rowCount(first.rootIndex()))
                continue;
            grouped[j] = true;
            if (std::abs(other.viewport()->height() - first.viewport()->height()) > kSlack)
                faults << pathOf(&other) + QStringLiteral(": shows %1 px of rows beside %2's %3 px")
                                               .arg(other.viewport()->height())
                                               .arg(pathOf(&first))
                                               .arg(first.viewport()->height());
            else if (firstShown(other) != firstShown(first))
                faults << pathOf(&other) + QStringLiteral(": shows row %1 at its top beside row %2 of %3")
                                               .arg(firstShown(other).first)
                                               .arg(firstShown(first).first)
                                               .arg(pathOf(&first));
        }
    }
    return faults;
}

// A control lies inside the frame it belongs to, or clear of every other frame: one laid over a frame it is
// not part of reads as part of that frame, and the frame's lines run under it.
QStringList strayOverFrameFaults(ui::Form& window, const std::vector<QWidget*>& shown,
                                 std::map<QGroupBox*, FrameParts>& frames) {
    QStringList faults;
    QWidget* client = window.client();
    for (QWidget* f : shown) {
        auto* frame = qobject_cast<QGroupBox*>(f);
        if (!frame) continue;
        const QRect lines = knownParts(*frame, frames).lines;
        if (lines.isNull()) continue;
        const QRect box = lines.translated(frame->mapTo(client, QPoint(0, 0)));
        for (QWidget* c : shown) {
            // The frame holds the control at any depth (the control's own frame may lie in it); a control
            // beside a frame in the same outer frame is no part of it.
            if (c == frame || frame->isAncestorOf(c) || c->isAncestorOf(frame) || qobject_cast<ui::Line*>(c))
                continue;
            const auto* label = qobject_cast<const QLabel*>(c);
            const QRect g = label ? footprintOf(*c, client, frames).front()
                                  : QRect(c->mapTo(client, QPoint(0, 0)), c->size());
            if (!g.isEmpty() && g.intersects(box))
                faults << pathOf(c) +
                              QStringLiteral(": lies over %1, which it is not part of").arg(pathOf(frame));
        }
    }
    return faults;
}

}  // namespace

QStringList layoutFaults(ui::Form& window) {
    QStringList faults;
    const QStringList onPurpose = placedAcrossTheEdgeOnPurpose();
    const QRect client = window.client()->rect();
    std::map<QGroupBox*, FrameParts> frames;
    std::vector<QWidget*> shown;
    for (QWidget* c : controlsOf(window)) {
        if (!c->isVisibleTo(&window)) continue;
        const QRect g(c->mapTo(window.client(), QPoint(0, 0)), c->size());
        // Wholly inside the client area, or wholly outside it (a hidden field, never seen); never across
        // its edge.
        if (!g.intersects(client)) continue;
        shown.push_back(c);
        if (!client.contains(g) && !onPurpose.contains(window.formName() + '/' + c->objectName()))
            faults << pathOf(c) + QStringLiteral(": lies across the edge of the client area");
        QString fault;
        if (auto* l = qobject_cast<QLabel*>(c))
            fault = labelFault(*l);
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            fault = buttonFault(*b);
        else if (auto* list = qobject_cast<ui::ComboBox*>(c))
            fault = listFault(*list);
        else if (auto* box = qobject_cast<QLineEdit*>(c))
            fault = boxFault(*box);
        else if (auto* frame = qobject_cast<QGroupBox*>(c))
            fault = frameCaptionFault(*frame);
        else if (auto* view = qobject_cast<QListView*>(c))
            fault = listRowsFault(*view);
        if (!fault.isEmpty()) faults << pathOf(c) + QStringLiteral(": ") + fault;
        if (const QString small = fontFault(window, *c); !small.isEmpty())
            faults << pathOf(c) + QStringLiteral(": ") + small;

        auto* frame = qobject_cast<QGroupBox*>(c->parentWidget());
        const QRect frameOnClient =
            frame ? QRect(frame->mapTo(window.client(), QPoint(0, 0)), frame->size()) : QRect();
        // The controls of a frame kept wholly outside the client area are hidden fields.
        if (frame && frameOnClient.intersects(client)) {
            const QString crossed = crossedByFrame(*frame, *c, knownParts(*frame, frames));
            if (!crossed.isEmpty()) faults << pathOf(c) + QStringLiteral(": ") + crossed;
        }
    }
    faults << labelGapFaults(window, shown, frames);
    faults << optionGapFaults(window, shown);
    faults << parallelListFaults(window, shown);
    faults << strayOverFrameFaults(window, shown, frames);
    return faults;
}

QStringList messageBoxFaults(QMessageBox& box) {
    QStringList faults;
    const QString which =
        QStringLiteral("message \"%1\"").arg(box.text().left(24).replace(QLatin1String("\r\n"), " "));
    std::vector<QWidget*> others;
    for (QWidget* w : box.findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) ||
                               (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->pixmap().isNull())))
            others.push_back(w);
    for (QLabel* l : box.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        if (const QString fault = labelFault(*l); !fault.isEmpty())
            faults << which + QStringLiteral(": ") + fault;
        const QRect ink = inkOf(*l).translated(l->parentWidget()->mapTo(&box, QPoint(0, 0)));
        const int gaps[] = {ink.top(), box.width() - 1 - ink.right(), ink.left()};
        const char* sides[] = {"top", "right", "left"};
        for (int side = 0; side < 3; ++side)
            if (gaps[side] < kMessageTextMargin)
                faults << which + QStringLiteral(": text %1 px from the %2 edge of the box (at least %3)")
                                      .arg(gaps[side])
                                      .arg(QLatin1String(sides[side]))
                                      .arg(kMessageTextMargin);
        for (QWidget* other : others) {
            const QRect o(other->mapTo(&box, QPoint(0, 0)), other->size());
            const auto [across, down] = blankBetween(ink, o);
            if (across < kLabelGap && down < kLabelGap)
                faults << which + QStringLiteral(": text touches %1").arg(other->objectName());
        }
    }
    return faults;
}

QStringList layoutFaultsInEveryOptionState(ui::Form& window) {
    QStringList faults;
    QStringList seen = layoutFaults(window);
    for (QWidget* c : controlsOf(window)) {
        auto* option = qobject_cast<QAbstractButton*>(c);
        if (!option || !(qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c))) continue;
        // Only what a user can press: shown, enabled, in the client area.
        const QRect g(c->mapTo(window.client(), QPoint(0, 0)), c->size());
        if (!window.isVisible() || !c->isVisibleTo(&window) || !c->isEnabled() ||
            !window.client()->rect().intersects(g))
            continue;
        const QString pressed = pathOf(c);
        option->click();
        settle();
        if (!window.isVisible()) break;
        for (const QString& fault : layoutFaults(window)) {
            if (seen.contains(fault)) continue;
            seen << fault;
            faults << fault + QStringLiteral(" (after pressing ") + pressed + ')';
        }
    }
    return faults;
}

}  // namespace sweeps
