#include "platform/buttons.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/static_controls.h"

namespace ui {
using namespace detail;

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

}  // namespace ui
