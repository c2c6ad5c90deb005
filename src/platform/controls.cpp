#include "platform/controls.h"

#include <QAbstractItemView>
#include <QBackingStore>
#include <QFocusEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <cmath>

#include "platform/form.h"
#include "platform/look.h"
#include "platform/twips.h"

namespace ui {
namespace {

int vbButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The character code a key press delivers to a KeyPress handler, 0 when it delivers none
// (arrows, Delete, function keys).
int keyAsciiOf(const QKeyEvent* e) {
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    switch (e->key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

// Enter and Esc belong to the window's Default and Cancel buttons when it has them.
bool windowTakesKey(const QWidget* w, const QKeyEvent* e) {
    const auto* form = qobject_cast<const Form*>(w->window());
    if (!form) return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return form->defaultButton() != nullptr;
    if (e->key() == Qt::Key_Escape) return form->cancelButton() != nullptr;
    return false;
}

void runIf(const Handler& h) {
    if (h) h();
}

}  // namespace

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips::toPx(left), twips::toPx(top), twips::toPx(width), twips::toPx(height));
}
int leftTw(const QWidget* w) {
    return twips::fromPx(w->x());
}
int topTw(const QWidget* w) {
    return twips::fromPx(w->y());
}
int widthTw(const QWidget* w) {
    return twips::fromPx(w->width());
}
int heightTw(const QWidget* w) {
    return twips::fromPx(w->height());
}
void setLeftTw(QWidget* w, int left) {
    w->move(twips::toPx(left), w->y());
}
void setTopTw(QWidget* w, int top) {
    w->move(w->x(), twips::toPx(top));
}
void setWidthTw(QWidget* w, int width) {
    w->resize(twips::toPx(width), w->height());
}
void setHeightTw(QWidget* w, int height) {
    w->resize(w->width(), twips::toPx(height));
}

namespace {
// Whether the widget's own palette already sets these roles to this colour in every colour group: setting
// them again would change nothing, yet Qt would work out the whole inherited palette anew.
bool ownsColour(const QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    const QPalette& p = w->palette();
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!p.isBrushSet(group, role)) return false;
            const QBrush& b = p.brush(group, role);
            if (b.style() != Qt::SolidPattern || b.color() != c || b != QBrush(c)) return false;
        }
    return true;
}
}  // namespace

void setForeColor(QWidget* w, const QColor& c) {
    if (ownsColour(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c)) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}
QColor foreColor(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(w)) return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}
void setBackColor(QWidget* w, const QColor& c) {
    if (w->autoFillBackground() && ownsColour(w, {QPalette::Base, QPalette::Window, QPalette::Button}, c))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
QColor backColor(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return w->palette().color(QPalette::Base);
    return w->palette().color(QPalette::Window);
}
void setFont(QWidget* w, const QString& family, double pointSize, bool bold) {
    QFont f;
    f.setFamilies(installedFaces(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    w->setFont(f);
}

void numericKeyFilter(int& keyAscii) {
    if (keyAscii == 8) return;
    if (keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57)) return;
    keyAscii = 0;
}

QString arrayName(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& text)
    : QLineEdit(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    QLineEdit::setText(text);
    connect(this, &QLineEdit::textChanged, this, [this] { runIf(Change); });
}

void TextBox::setText(const QString& t) {
    // Qt lays the text out anew even when it is the same; a box that already shows it this way, as
    // written by code and not edited since, is left alone.
    if (t == text() && !isModified() && !hasSelectedText() && cursorPosition() == 0) return;
    QLineEdit::setText(t);
    setCursorPosition(0);
}

void TextBox::selectAllOnFocus() {
    GotFocus = [this] { selectAllText(); };
}

void TextBox::numericOnly() {
    KeyPress = numericKeyFilter;
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (KeyPress && !windowTakesKey(this, e)) {
        const int original = keyAsciiOf(e);
        if (original != 0) {
            int k = original;
            KeyPress(k);
            if (k == 0) {
                e->accept();
                return;
            }
            if (k != original && k >= 32) {
                insert(QString(QChar(k)));
                e->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (KeyPress && !e->commitString().isEmpty()) {
        QString kept;
        for (QChar c : e->commitString()) {
            int k = c.unicode();
            KeyPress(k);
            if (k != 0) kept += QChar(k);
        }
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    runIf(GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    runIf(LostFocus);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) runIf(Click);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    runIf(DblClick);
}

// ---- TextArea ----

TextArea::TextArea(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& text)
    : QPlainTextEdit(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setPlainText(text);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { runIf(Change); });
}

void TextArea::setText(const QString& t) {
    // The box holds line feeds; CR LF pairs from the designed texts become one line break.
    QString plain = t;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain == toPlainText()) return;
    setPlainText(plain);
}

void TextArea::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    runIf(GotFocus);
}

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

// ---- CommandButton ----

CommandButton::CommandButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                             const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    setAutoDefault(false);
    // The press or release has been painted; whatever the handlers change is painted the usual way.
    connect(this, &QAbstractButton::pressed, this, &CommandButton::endOwnBackdrop);
    connect(this, &QAbstractButton::released, this, &CommandButton::endOwnBackdrop);
    connect(this, &QPushButton::clicked, this, [this] { runIf(Click); });
}

void CommandButton::press() {
    runIf(Click);
}

std::optional<QColor> CommandButton::flatBackdrop() const {
    if (autoFillBackground() || testAttribute(Qt::WA_OpaquePaintEvent) || graphicsEffect() ||
        !styleSheet().isEmpty() || !isVisible())
        return std::nullopt;
    QRect r = rect();
    const QWidget* child = this;
    for (const QWidget* w = parentWidget(); w; child = w, w = w->parentWidget()) {
        r.translate(child->pos());
        // No other control of this parent draws there, above the button or below it.
        for (const QObject* o : w->children()) {
            if (o == child || !o->isWidgetType()) continue;
            const auto* other = static_cast<const QWidget*>(o);
            if (!other->isWindow() && other->isVisible() && other->geometry().intersects(r))
                return std::nullopt;
        }
        if (w->graphicsEffect() || !w->styleSheet().isEmpty() || w->testAttribute(Qt::WA_StyledBackground) ||
            w->testAttribute(Qt::WA_TranslucentBackground))
            return std::nullopt;
        // The parent itself draws nothing there but its background.
        if (const auto* frame = qobject_cast<const Frame*>(w)) {
            if (!frame->drawsNothingIn(r)) return std::nullopt;
        } else if (w->isWindow()) {
            if (!qobject_cast<const Form*>(w) || w->testAttribute(Qt::WA_NoSystemBackground))
                return std::nullopt;
        } else if (w->metaObject() != &QWidget::staticMetaObject) {
            return std::nullopt;
        }
        if (w->autoFillBackground() || w->isWindow()) {
            const QBrush& b =
                w->palette().brush(w->autoFillBackground() ? w->backgroundRole() : QPalette::Window);
            if (b.style() != Qt::SolidPattern || !b.isOpaque()) return std::nullopt;
            return b.color();
        }
    }
    return std::nullopt;
}

// For the length of one press or release: the button paints its backdrop itself, as an opaque widget.
void CommandButton::beginOwnBackdrop() {
    backdrop_ = flatBackdrop();
    if (backdrop_) setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::endOwnBackdrop() {
    if (!backdrop_) return;
    backdrop_.reset();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CommandButton::mousePressEvent(QMouseEvent* e) {
    beginOwnBackdrop();
    const auto end = qScopeGuard([this] { endOwnBackdrop(); });
    QPushButton::mousePressEvent(e);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
    beginOwnBackdrop();
    const auto end = qScopeGuard([this] { endOwnBackdrop(); });
    QPushButton::mouseReleaseEvent(e);
}

const QImage* CommandButton::picture(const QColor& backdrop) {
    // Drawn into an image of the window's own kind, so that it is drawn exactly as on the window.
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    const qreal ratio = devicePixelRatioF();
    // At a fractional scale the button may start part way into a pixel, where it would not be drawn as at
    // the image's origin.
    if (ratio != std::floor(ratio)) return nullptr;
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const auto same = [&](const Picture& c) {
        return c.state == opt.state && c.rect == opt.rect && c.text == opt.text &&
               c.features == int(opt.features) && c.palette == opt.palette.cacheKey() && c.font == font() &&
               c.icon == opt.icon.cacheKey() && c.iconSize == opt.iconSize && c.direction == opt.direction &&
               c.style == style() && c.backdrop == backdrop.rgba() && c.ratio == ratio && c.format == format;
    };
    for (const Picture& c : pictures_)
        if (same(c)) return &c.image;
    QImage image((QSizeF(size()) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    image.fill(backdrop);
    {
        // As QPushButton draws itself.
        QPainter p(&image);
        initPainter(&p);
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
    }
    // Up and down: a third look (focus, hover, another caption) replaces the older.
    if (pictures_.size() >= 2) pictures_.erase(pictures_.begin());
    pictures_.push_back({opt.state, opt.rect, opt.text, int(opt.features), opt.palette.cacheKey(), font(),
                         opt.icon.cacheKey(), opt.iconSize, opt.direction, style(), backdrop.rgba(), ratio,
                         format, std::move(image)});
    return &pictures_.back().image;
}

void CommandButton::paintEvent(QPaintEvent* e) {
    if (!backdrop_) return QPushButton::paintEvent(e);
    QPainter p(this);
    if (const QImage* image = picture(*backdrop_)) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), *image);
        return;
    }
    p.fillRect(rect(), *backdrop_);
    p.end();
    QPushButton::paintEvent(e);
}

void CommandButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    // The pictures also know these by what they were drawn from; dropping them keeps no stale image.
    switch (e->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::LanguageChange:
            pictures_.clear();
            break;
        default:
            break;
    }
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& caption)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    connect(this, &QCheckBox::stateChanged, this, [this] { runIf(Click); });
}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// ---- OptionButton ----

OptionButton::OptionButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QString& caption)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runIf(Click);
    });
}

void OptionButton::setValue(bool on) {
    if (on) {
        setChecked(true);  // toggled(true) runs Click only when it was not selected
        return;
    }
    // An auto-exclusive button refuses to clear itself; clearing from code is allowed here.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::mouseDoubleClickEvent(QMouseEvent* e) {
    QRadioButton::mouseDoubleClickEvent(e);
    runIf(DblClick);
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent, const QString& name, ComboStyle style, int left, int top, int width,
                   int height)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(style == ComboStyle::DropdownCombo);
    setMaxVisibleItems(kMaxVisibleRows);
    place(this, left, top, width, height);
    // A pick is an item chosen from the open list, or an arrow key or the wheel on the closed list. Typing
    // an item's text is no pick, whether the focus then leaves or Enter is pressed.
    connect(this, &QComboBox::activated, this, [this] {
        if (!editFinishing_) runIf(Click);
    });
    // The closed list keeps its designed width; its whole current text is always at hand.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) { setToolTip(t); });
    if (isEditable()) setUpEditField();
}

void ComboBox::setUpEditField() {
    // What the user types stays as typed: no completion from the items, no item added on Enter.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { runIf(Change); });
}

void ComboBox::setComboStyle(ComboStyle style) {
    const bool editable = style == ComboStyle::DropdownCombo;
    if (editable == isEditable()) return;
    // The text field is made afresh for an editable list (it shows the chosen item) and dropped for a
    // pick-only one; switching runs no handler.
    setEditable(editable);
    if (editable) {
        setUpEditField();
        lineEdit()->setCursorPosition(0);
        if (displayOnly_) lineEdit()->setVisible(false);
    }
}

void ComboBox::addItem(const QString& item) {
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    QComboBox::addItem(item);
    // Adding never selects: a new list has no position until one is chosen.
    if (before < 0 && currentIndex() >= 0) {
        QComboBox::setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
}

void ComboBox::removeItem(int index) {
    QComboBox::removeItem(index);
}

void ComboBox::clear() {
    QComboBox::clear();
    if (isEditable()) setEditText(QString());
}

void ComboBox::setListIndex(int index) {
    QComboBox::setCurrentIndex(index);
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
    runIf(Click);
}

void ComboBox::setDisplayOnly(bool on) {
    displayOnly_ = on;
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    if (QLineEdit* edit = lineEdit()) edit->setVisible(!on);
    update();
}

namespace {
QStyleOptionFrame displayPanel(const ComboBox& list) {
    QStyleOptionFrame panel;
    panel.initFrom(&list);
    panel.rect = list.rect();
    panel.lineWidth = list.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &list);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    return panel;
}
// The gap a text box leaves between its frame and its text.
constexpr int kTextMargin = 2;
}  // namespace

QRect ComboBox::textRect() const {
    if (displayOnly_) {
        const QStyleOptionFrame panel = displayPanel(*this);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .adjusted(kTextMargin, 0, -kTextMargin, 0);
    }
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
}

int ComboBox::itemWidthNeeded(int index) const {
    // An item of the open list is drawn by the list's delegate: its text plus the delegate's margins.
    QAbstractItemView* v = view();
    QStyleOptionViewItem item;
    item.initFrom(v);
    item.font = v->font();
    item.fontMetrics = QFontMetrics(v->font());
    item.decorationSize = v->iconSize();
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QModelIndex i = model()->index(index, modelColumn(), rootModelIndex());
    return v->itemDelegate()->sizeHint(item, i).width();
}

int ComboBox::popupWidthNeeded() const {
    QAbstractItemView* v = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, itemWidthNeeded(i));
    int width = widest + 2 * v->frameWidth();
    if (count() > maxVisibleItems()) width += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    return width;
}

void ComboBox::showPopup() {
    if (displayOnly_) return;
    view()->setMinimumWidth(popupWidthNeeded());
    QComboBox::showPopup();
}

void ComboBox::paintEvent(QPaintEvent* e) {
    if (!displayOnly_) return QComboBox::paintEvent(e);
    QPainter p(this);
    const QStyleOptionFrame panel = displayPanel(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void ComboBox::mousePressEvent(QMouseEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::mousePressEvent(e);
}

void ComboBox::mouseReleaseEvent(QMouseEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::mouseReleaseEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::wheelEvent(e);
}

QString ComboBox::text() const {
    return isEditable() ? currentText() : (currentIndex() < 0 ? QString() : currentText());
}

bool ComboBox::setText(const QString& t) {
    if (isEditable()) {
        if (currentText() == t) return true;
        setEditText(t);
        lineEdit()->setCursorPosition(0);
        runIf(Change);
        return true;
    }
    const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    setListIndex(i);
    return true;
}

void ComboBox::userPick(int index) {
    QComboBox::setCurrentIndex(index);
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
    runIf(Click);
}

void ComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    runIf(GotFocus);
}

void ComboBox::focusOutEvent(QFocusEvent* e) {
    const QScopedValueRollback finishing(editFinishing_, true);
    QComboBox::focusOutEvent(e);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (displayOnly_) return e->ignore();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QScopedValueRollback finishing(editFinishing_, editFinishing_ || enter);
    if (KeyPress && !windowTakesKey(this, e)) {
        int k = keyAsciiOf(e);
        if (k != 0) {
            KeyPress(k);
            if (k == 0) {
                e->accept();
                return;
            }
        }
    }
    // Arrow keys on a closed list pick as a mouse pick does (Qt reports it as activated).
    QComboBox::keyPressEvent(e);
}

// ---- ListBox ----

ListBox::ListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QListWidget(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!programmatic_) runIf(Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { runIf(DblClick); });
}

void ListBox::addItem(const QString& item) {
    programmatic_ = true;
    const int before = currentRow();
    QListWidget::addItem(item);
    rememberSize(*QListWidget::item(count() - 1));
    if (before < 0) setCurrentRow(-1);
    programmatic_ = false;
}

void ListBox::rememberSize(QListWidgetItem& line) {
    ensurePolished();  // the style sheet sets the font lines are measured in
    line.setData(Qt::SizeHintRole, QVariant());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    line.setData(Qt::SizeHintRole, itemDelegate()->sizeHint(option, indexFromItem(&line)));
}

void ListBox::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    // A new font or style measures lines differently.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        for (int i = 0; i < count(); ++i) rememberSize(*QListWidget::item(i));
}

void ListBox::removeItem(int index) {
    programmatic_ = true;
    delete takeItem(index);
    programmatic_ = false;
}

void ListBox::clear() {
    programmatic_ = true;
    QListWidget::clear();
    programmatic_ = false;
}

QString ListBox::list(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int index) {
    programmatic_ = true;
    setCurrentRow(index);
    programmatic_ = false;
    runIf(Click);
}

QString ListBox::text() const {
    return list(currentRow());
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

// ---- Timer ----

Timer::Timer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(false) {
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    setEnabled(enabled);
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (on && interval_ > 0)
        timer_.start();
    else
        timer_.stop();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
    setEnabled(enabled_);
}

void Timer::tick() {
    if (enabled_) runIf(OnTimer);
}

}  // namespace ui
