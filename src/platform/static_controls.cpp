#include "platform/static_controls.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include "platform/control_events.h"
#include "platform/twips.h"

namespace ui {
using namespace detail;

// ---- Label ----

namespace {
// How far the font's line box reaches above its glyphs: the window font's ascent is taller than its em,
// so its Chinese glyphs start 2 px below the top of the line, where the designs' font drew them at the top.
int blankAboveGlyphs(const QFont& font) {
    // Asked at every paint, nearly always for the window font.
    static QString last;
    static int blank = -1;
    if (blank < 0 || font.key() != last) {
        last = font.key();
        blank = std::max(0, QFontMetrics(font).ascent() - QFontInfo(font).pixelSize());
    }
    return blank;
}
}  // namespace

Label::Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int Label::textRaise() const {
    // Only a text that starts at the top: a centred or bottom one is placed by its line box, a stacked one
    // row by row.
    if (stacked_ || !(alignment() & Qt::AlignTop) || !pixmap().isNull() || textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return 0;
    return blankAboveGlyphs(font());
}

QRect Label::textRect() const {
    const int m = margin();
    // Reaching higher, not lower: a text that needs the whole height keeps its last line.
    return contentsRect().adjusted(m, m - textRaise(), -m, -m);
}

void Label::setCaption(const QString& c) {
    setText(c);
    if (autoSize_) adjustSize();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) adjustSize();
}

void Label::setStacked(bool on) {
    stacked_ = on;
    update();
}

std::pair<int, int> Label::stackedRow() const {
    const QFontMetrics fm(font());
    int top = 0, bottom = 0;
    for (QChar c : text()) {
        const QRect ink = fm.tightBoundingRect(QString(c));
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    // Rows touch where the highest and the lowest glyphs of the text would; most glyphs keep a gap.
    return {bottom - top + 1, -top};
}

QSize Label::stackedSize() const {
    const QFontMetrics fm(font());
    int width = 0;
    for (QChar c : text()) width = std::max(width, fm.horizontalAdvance(c));
    return {width, static_cast<int>(text().size()) * stackedRow().first};
}

void Label::paintEvent(QPaintEvent* e) {
    if (!stacked_) {
        if (textRaise() == 0 || text().isEmpty()) return QLabel::paintEvent(e);
        // As QLabel draws a plain text, in the raised rectangle.
        QPainter p(this);
        drawFrame(&p);
        QStyleOption opt;
        opt.initFrom(this);
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&p, textRect(), flags, opt.palette, isEnabled(), text(), foregroundRole());
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics fm(font());
    const auto [row, baseline] = stackedRow();
    const QString t = text();
    for (int i = 0; i < t.size(); ++i) {
        const QString c(t.at(i));
        p.drawText((width() - fm.horizontalAdvance(c)) / 2, i * row + baseline, c);
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    // A press on a control belongs to it alone, never to the frame behind it.
    e->accept();
    if (MouseDown)
        MouseDown(vbButton(e->button()), vbShift(e->modifiers()), twips::fromPx(e->position().toPoint().x()),
                  twips::fromPx(e->position().toPoint().y()));
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && Click) {
        Click();
        e->accept();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    if (DblClick) {
        DblClick();
        e->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(e);
}

// ---- Frame ----

Frame::Frame(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    setProperty("captioned", !caption.isEmpty());
    place(this, left, top, width, height);
}

void Frame::setCaption(const QString& c) {
    const bool was = !title().isEmpty();
    setTitle(c);
    if (was != !c.isEmpty()) {
        setProperty("captioned", !c.isEmpty());
        style()->unpolish(this);
        style()->polish(this);
    }
}

bool Frame::drawsNothingIn(const QRect& r) const {
    // Within the contents the frame draws its background only, except where its caption reaches down.
    if (!contentsRect().adjusted(1, 1, -1, -1).contains(r)) return false;
    if (title().isEmpty()) return true;
    if (!captionPlace_ || captionPlace_->caption != title() || captionPlace_->size != size() ||
        captionPlace_->alignment != alignment()) {
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        captionPlace_ =
            CaptionPlace{title(), size(), alignment(),
                         style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this)};
    }
    return !captionPlace_->rect.adjusted(-2, -2, 2, 2).intersects(r);
}

void Frame::changeEvent(QEvent* e) {
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange ||
        e->type() == QEvent::LayoutDirectionChange)
        captionPlace_.reset();
}

void Frame::mousePressEvent(QMouseEvent* e) {
    if (MouseDown) {
        MouseDown(vbButton(e->button()), vbShift(e->modifiers()), twips::fromPx(e->position().toPoint().x()),
                  twips::fromPx(e->position().toPoint().y()));
        e->accept();
        return;
    }
    QGroupBox::mousePressEvent(e);
}

// ---- PictureBox ----

PictureBox::PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QFrame(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void PictureBox::setPicture(const QPixmap& p) {
    picture_ = p;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) runIf(Click);
}

// ---- Line ----

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
}

void Line::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    place(this, l, t, std::abs(x2 - x1) + 15, std::abs(y2 - y1) + 15);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(color_);
    const int l = std::min(x1_, x2_), t = std::min(y1_, y2_);
    p.drawLine(twips::toPx(x1_ - l), twips::toPx(y1_ - t), twips::toPx(x2_ - l), twips::toPx(y2_ - t));
}

}  // namespace ui
