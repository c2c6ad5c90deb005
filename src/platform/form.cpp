/*
 * Implements the window base class: each Form owns a client widget sized in twips, a menu bar of
 * named items, and Default and Cancel buttons for Enter and Esc. The registry creates a window and
 * then loads it. The window is centred on its first show. It unloads through unload() or its close
 * box. Both paths run Form_QueryUnload and then Form_Unload, and either one can cancel. A
 * completed unload hides the window, drops it from the registry and deletes it later. Every hide
 * that is not spontaneous tells the registry, so that it can show the main window again.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/twips.h"

namespace ui {

// The item is a child of its action and goes with it. Triggering the action, by the user or by
// trigger(), runs Click only if a handler is set.
MenuItem::MenuItem(QAction* action, const QString& name) : QObject(action), action_(action) {
    setObjectName(name);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this] {
        if (Click) Click();
    });
}

Form::Form(const QString& name, const QString& caption, int clientWidth, int clientHeight, FormStyle style)
    : name_(name), client_(new QWidget(this)), style_(style) {
    setObjectName(name);
    setWindowTitle(caption);
    setCentralWidget(client_);
    client_->setObjectName(name + ".client");
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style.hasCaption) flags |= Qt::WindowTitleHint;
    if (style.controlBox && style.hasCaption) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (style.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    // Without a caption every flag built above is dropped, so the window has no title bar and no
    // buttons at all.
    if (!style.hasCaption) flags = Qt::Window | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setClientSizeTw(clientWidth, clientHeight);
}

// A window deleted any other way must not stay in the registry.
Form::~Form() {
    // Removal is by pointer, so this does nothing for a window that finishUnload already removed.
    forms::detail::remove(this);
}

void Form::load() {
    loaded_ = true;
    Form_Load();
}

void Form::show() {
    // Placement happens only on the first show, so later shows keep the window wherever it was
    // moved. A fixed-border window is fixed at its laid-out size, and never smaller than its
    // current size.
    if (!placed_) {
        placed_ = true;
        if (style_.border != Border::Sizable) {
            adjustSize();
            setFixedSize(sizeHint().expandedTo(size()));
        }
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
    }
    if (isMinimized()) showNormal();
    QMainWindow::show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void Form::hide() {
    QMainWindow::hide();
}

void Form::paintNow() {
    QWindow* window = windowHandle();
    if (!isVisible() || !window) return;
    if (window->isExposed()) {
        repaint();
        return;
    }
    // The window is painted as the window system reports it exposed; a timer bounds the wait.
    QTimer bound;
    bound.start(200);
    QElapsedTimer waited;
    waited.start();
    // Each pass handles pending events except user input and blocks until one arrives. The
    // repeating timer ensures an event arrives. The loop ends once the window is exposed or 200 ms
    // have passed.
    while (!window->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void Form::minimize() {
    showMinimized();
}

bool Form::unload(int mode) {
    // A call made while an unload is already in progress reports success without running the
    // handlers again. A nonzero cancel from Form_QueryUnload skips Form_Unload and keeps the
    // window.
    if (unloading_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (!cancel) Form_Unload(cancel);
    if (cancel) return false;
    finishUnload();
    return true;
}

void Form::finishUnload() {
    // The flag is set first, so that a close or unload arriving during the teardown is accepted
    // without handlers. deleteLater lets the caller, possibly a handler of this very window,
    // finish before the object goes.
    unloading_ = true;
    QMainWindow::hide();
    // Out of the registry at once: the next reference creates a fresh window.
    forms::detail::remove(this);
    deleteLater();
}

void Form::setTopMost(bool on) {
    const bool wasVisible = isVisible();
    // Changing window flags hides a shown widget in Qt, so a window that was visible is shown
    // again.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) QMainWindow::show();
}

bool Form::topMost() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

int Form::frameWidthTw() const {
    if (!style_.hasCaption) return 100;
    return style_.border == Border::Sizable ? 120 : 90;
}

int Form::frameHeightTw() const {
    int h = !style_.hasCaption ? 70 : (style_.border == Border::Sizable ? 480 : 405);
    // The menu bar counts only while items exist. Calling menuBar() with no bar would create an
    // empty one.
    if (!menuItems_.empty()) h += twips::fromPx(menuBar()->sizeHint().height());
    return h;
}

int Form::widthTw() const {
    return twips::fromPx(client_->width()) + frameWidthTw();
}
int Form::heightTw() const {
    return twips::fromPx(client_->height()) + frameHeightTw();
}

void Form::setWidthTw(int outer) {
    // Example: a Sizable window set 4920 twips wide gets a client area 4920 − 120 = 4800 twips
    // wide, and its client height is kept.
    setClientSizeTw(outer - frameWidthTw(), twips::fromPx(client_->height()));
}
void Form::setHeightTw(int outer) {
    setClientSizeTw(twips::fromPx(client_->width()), outer - frameHeightTw());
}

void Form::setClientSizeTw(int width, int height) {
    // Negative sizes clamp to zero.
    const QSize s(twips::toPx(std::max(width, 0)), twips::toPx(std::max(height, 0)));
    if (style_.border == Border::Sizable) {
        client_->setMinimumSize(0, 0);
        const int menuH = menuItems_.empty() ? 0 : menuBar()->sizeHint().height();
        resize(s.width(), s.height() + menuH);
        client_->resize(s);
        return;
    }
    client_->setFixedSize(s);
    // Once the window is placed, its own fixed size is lifted so that adjustSize can grow or
    // shrink it, and then it is fixed again. Before the first show, show() fixes it.
    if (placed_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        adjustSize();
        setFixedSize(sizeHint());
    } else {
        adjustSize();
    }
}

QMenu* Form::addMenu(const QString& name, const QString& caption) {
    QMenu* m = menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

MenuItem* Form::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                            const QKeySequence& shortcut) {
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    // The shortcut works only while this window is active, even when its menu is closed.
    a->setShortcutContext(Qt::WindowShortcut);
    auto* item = new MenuItem(a, name);
    menuItems_.push_back(item);
    return item;
}

MenuItem* Form::addTopMenuItem(const QString& name, const QString& caption) {
    QAction* a = menuBar()->addAction(caption);
    auto* item = new MenuItem(a, name);
    menuItems_.push_back(item);
    return item;
}

void Form::clearMenus() {
    if (menuItems_.empty() && !menuWidget()) return;
    menuItems_.clear();
    // The old bar leaves the window at once (its shortcuts with it) and is deleted later, so that a menu
    // command may rebuild the menus of its own window.
    setMenuBar(nullptr);
    // The client size is applied again. With the item list empty, the menu height no longer counts
    // and menuBar() is not called, so no new bar appears.
    setClientSizeTw(twips::fromPx(client_->width()), twips::fromPx(client_->height()));
}

MenuItem* Form::menuItem(const QString& name) const {
    // When two items share a name, the first one added is returned.
    for (MenuItem* m : menuItems_)
        if (m->objectName() == name) return m;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* e) {
    auto usable = [](CommandButton* b) { return b && b->isEnabled() && !b->isHidden(); };
    // Only unmodified keys, or keypad keys, are handled here. Other keys, and keys with no usable
    // button, go to QMainWindow. isHidden sees only explicit hiding, so buttons outside the
    // visible area still count.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // A button with the focus takes Enter itself; otherwise the Default button does.
            if (auto* focused = qobject_cast<CommandButton*>(focusWidget()); usable(focused)) {
                focused->press();
                return;
            }
            if (usable(default_)) {
                default_->press();
                return;
            }
        } else if (e->key() == Qt::Key_Escape && usable(cancel_)) {
            cancel_->press();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // A close caused by finishUnload's own teardown is accepted without running the handlers.
    if (unloading_) {
        e->accept();
        return;
    }
    int cancel = 0;
    Form_QueryUnload(cancel, FromControlMenu);
    if (!cancel) Form_Unload(cancel);
    if (cancel) {
        // Ignoring the event keeps the window open and loaded.
        e->ignore();
        return;
    }
    e->accept();
    finishUnload();
}

void Form::resizeEvent(QResizeEvent* e) {
    // The base class runs first, so Form_Resize sees the new size.
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void Form::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
}

void Form::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    // A window minimised by the user stays on the task bar; only a real hide can leave nothing shown.
    if (!e->spontaneous()) forms::detail::windowHidden();
}

}  // namespace ui
