#include "layout_check.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <map>

#include "platform/controls.h"
#include "sweep_support.h"

namespace sweeps {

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

QString shown(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove('&');
    t.replace(QChar(1), '&');
    return t;
}

// Whether the text, laid out in lines in the rectangle with the alignment, keeps its glyphs inside it.
// The line height of CJK fonts holds blank space above and below the glyphs; only the glyphs count.
QString textFault(const QFontMetrics& fm, const QString& text, const QRect& room, Qt::Alignment align,
                  bool wrap) {
    QStringList lines;
    if (wrap) {
        const QRect br = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        if (br.width() > room.width() + kSlack)
            return QStringLiteral("a word %1 px wide in %2 px").arg(br.width()).arg(room.width());
        const int n = std::max(1, (br.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
        for (int i = 0; i < n; ++i) lines << text;  // heights only
    } else {
        lines = text.split('\n');
        for (const QString& line : lines) {
            const int w = fm.horizontalAdvance(line);
            if (w > room.width() + kSlack)
                return QStringLiteral("\"%1\" needs %2 px, has %3").arg(line).arg(w).arg(room.width());
        }
    }
    int inkAbove = 0, inkBelow = 0;
    for (const QString& line : lines) {
        const QRect ink = fm.tightBoundingRect(line);
        inkAbove = std::max(inkAbove, -ink.top());
        inkBelow = std::max(inkBelow, ink.bottom());
    }
    const int block = static_cast<int>(lines.size()) * fm.lineSpacing();
    int offset = 0;
    if (align & Qt::AlignVCenter)
        offset = (room.height() - block) / 2;
    else if (align & Qt::AlignBottom)
        offset = room.height() - block;
    const int top = offset + fm.ascent() - inkAbove;
    const int bottom =
        offset + (static_cast<int>(lines.size()) - 1) * fm.lineSpacing() + fm.ascent() + inkBelow;
    if (top < -kSlack || bottom > room.height() + kSlack)
        return QStringLiteral("\"%1\" glyphs span %2..%3 px, the control %4 px high")
            .arg(text.left(20))
            .arg(top)
            .arg(bottom)
            .arg(room.height());
    return {};
}

// Where a label's glyphs are, in its parent's coordinates (its whole rectangle for rich text).
QRect inkOf(const QLabel& l) {
    if (l.text().isEmpty() || !l.pixmap().isNull() || Qt::mightBeRichText(l.text())) return l.geometry();
    if (const auto* stacked = qobject_cast<const ui::Label*>(&l); stacked && stacked->stacked()) {
        const QSize need = stacked->stackedSize();
        return QRect(l.x() + (l.width() - need.width()) / 2, l.y(), need.width(), need.height());
    }
    const QFontMetrics fm = l.fontMetrics();
    const int m = l.margin();
    const QRect room = l.contentsRect().adjusted(m, m, -m, -m);
    const QRect br =
        fm.boundingRect(room, int(l.alignment()) | (l.wordWrap() ? Qt::TextWordWrap : 0), l.text());
    int inkAbove = 0, inkBelow = 0;
    for (const QString& line : l.text().split('\n')) {
        const QRect ink = fm.tightBoundingRect(line);
        inkAbove = std::max(inkAbove, -ink.top());
        inkBelow = std::max(inkBelow, ink.bottom());
    }
    const QRect ink(br.left(), br.top() + fm.ascent() - inkAbove, br.width(),
                    br.height() - fm.lineSpacing() + inkAbove + inkBelow);
    return ink.translated(l.pos());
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
    const int m = l.margin();
    const QRect room = l.contentsRect().adjusted(m, m, -m, -m);
    return textFault(l.fontMetrics(), l.text(), room, l.alignment(), l.wordWrap());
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
    return textFault(b.fontMetrics(), shown(b.text()), room, align, false);
}

QString listFault(ui::ComboBox& list) {
    const QString text = list.text();
    const QFontMetrics fm(list.font());
    const QRect room = list.textRect();
    if (!text.isEmpty() && fm.horizontalAdvance(text) > room.width() + kSlack && list.toolTip() != text)
        return QStringLiteral("\"%1\" does not fit (%2 px in %3) and is not its tooltip")
            .arg(text)
            .arg(fm.horizontalAdvance(text))
            .arg(room.width());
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
    const int w = frame.fontMetrics().horizontalAdvance(shown(frame.title()));
    if (caption.left() + w > frame.width() - kSlack)
        return QStringLiteral("caption \"%1\" needs %2 px, the frame is %3")
            .arg(frame.title())
            .arg(caption.left() + w)
            .arg(frame.width());
    return {};
}

// The lines of a frame and the glyphs of its caption, in the frame's coordinates, found where the style
// really draws them: the frame is drawn alone (without its controls) and its lines are the rows and
// columns that are mostly not background.
struct FrameParts {
    QRect lines;  // null when the frame draws no lines
    QRect captionInk;
};

FrameParts partsOf(QGroupBox& frame) {
    QImage image(frame.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int w = image.width(), h = image.height();
    const QRgb background = image.pixel(w / 2, h / 2);
    auto differs = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                   std::abs(qBlue(p) - qBlue(background)) >
               60;
    };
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

QString crossedByFrame(QGroupBox& frame, const QWidget& c, const FrameParts& parts) {
    // A label is transparent: only its glyphs can be crossed or covered.
    const auto* label = qobject_cast<const QLabel*>(&c);
    const QRect g = label ? inkOf(*label) : c.geometry();
    // A control wholly outside its frame's lines is a hidden field of the frame.
    if (parts.lines.isNull() || !g.intersects(parts.lines)) return {};
    const QRect inside = parts.lines.adjusted(1, 1, -1, -1);
    if (!inside.contains(g))
        return QStringLiteral("crossed by the lines of %1 (control %2,%3 %4x%5; lines %6,%7 %8x%9)")
            .arg(frame.objectName())
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(parts.lines.x())
            .arg(parts.lines.y())
            .arg(parts.lines.width())
            .arg(parts.lines.height());
    if (!parts.captionInk.isNull() && g.intersects(parts.captionInk))
        return QStringLiteral("under the caption of %1").arg(frame.objectName());
    return {};
}

}  // namespace

QStringList layoutFaults(ui::Form& window) {
    QStringList faults;
    const QStringList onPurpose = placedAcrossTheEdgeOnPurpose();
    const QRect client = window.client()->rect();
    std::map<QGroupBox*, FrameParts> frames;
    for (QWidget* c : controlsOf(window)) {
        if (!c->isVisibleTo(&window)) continue;
        const QRect g(c->mapTo(window.client(), QPoint(0, 0)), c->size());
        // Wholly inside the client area, or wholly outside it (a hidden field, never seen); never across
        // its edge.
        if (!g.intersects(client)) continue;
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
        if (!fault.isEmpty()) faults << pathOf(c) + QStringLiteral(": ") + fault;

        auto* frame = qobject_cast<QGroupBox*>(c->parentWidget());
        const QRect frameOnClient =
            frame ? QRect(frame->mapTo(window.client(), QPoint(0, 0)), frame->size()) : QRect();
        // The controls of a frame kept wholly outside the client area are hidden fields.
        if (frame && frameOnClient.intersects(client)) {
            auto known = frames.find(frame);
            if (known == frames.end()) known = frames.emplace(frame, partsOf(*frame)).first;
            const QString crossed = crossedByFrame(*frame, *c, known->second);
            if (!crossed.isEmpty()) faults << pathOf(c) + QStringLiteral(": ") + crossed;
        }
    }
    return faults;
}

}  // namespace sweeps
