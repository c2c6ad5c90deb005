#include "platform/form.h"

#include <cxxabi.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/twips.h"

namespace forms {
namespace {

std::map<QString, ui::Form*>& instances() {
    static std::map<QString, ui::Form*> m;
    return m;
}

// The class a window is registered as: its type, or (registered by class name) the name itself.
struct Registration {
    const std::type_info* madeType = nullptr;
    QString madeClass;
    Factory factory;

    QString className() const { return madeType ? classNameOf(*madeType) : madeClass; }
    bool makes(const ui::Form& made) const {
        return madeType ? typeid(made) == *madeType : classNameOf(typeid(made)) == madeClass;
    }
};

std::map<QString, Registration>& factories() {
    static std::map<QString, Registration> m;
    return m;
}

[[noreturn]] void stop(const QString& message) {
    qFatal("%s", qPrintable(message));
}

QString& mainWindowName() {
    static QString name;
    return name;
}

bool checkPending = false;

// Asks for the check again once a modal dialog has closed.
class ModalWatch final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Destroy) {
            watched->removeEventFilter(this);
            watched_ = nullptr;
            detail::windowHidden();
        }
        return false;
    }
    void watch(QWidget* modal) {
        if (watched_ == modal) return;
        if (watched_) watched_->removeEventFilter(this);
        watched_ = modal;
        modal->installEventFilter(this);
    }

  private:
    QPointer<QWidget> watched_;
};

void showMainWhenNothingIsShown() {
    checkPending = false;
    ui::Form* main = find(mainWindowName());
    if (!main || main->unloading()) return;
    // A window that hid itself to ask a question is still at work while the question is open: the
    // dialog runs its own event loop, and the window shows itself again once it has the answer.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        static ModalWatch* watch = new ModalWatch;
        watch->watch(modal);
        return;
    }
    for (const auto& [name, f] : instances())
        if (f->isVisible() && !f->unloading()) return;
    main->show();
}

}  // namespace

void setMainWindow(const QString& name) {
    mainWindowName() = name;
}

namespace detail {
void windowHidden() {
    if (checkPending || mainWindowName().isEmpty()) return;
    checkPending = true;
    QTimer::singleShot(0, qApp, showMainWhenNothingIsShown);
}
}  // namespace detail

QString classNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : type.name());
}

namespace {
// try_emplace leaves the registration untouched when the name is taken: the message can still name it.
void addRegistration(const QString& name, Registration registration) {
    const auto [it, added] = factories().try_emplace(name, std::move(registration));
    if (!added)
        stop(QStringLiteral("window %1 is registered twice: as %2 and as %3")
                 .arg(name, it->second.className(), registration.className()));
}
}  // namespace

void registerFactory(const QString& name, const QString& madeClass, Factory factory) {
    addRegistration(name, Registration{nullptr, madeClass, std::move(factory)});
}

void registerFactory(const QString& name, const std::type_info& madeType, Factory factory) {
    addRegistration(name, Registration{&madeType, QString(), std::move(factory)});
}

void registerTable(FormTable table) {
    for (const FormEntry& e : table)
        addRegistration(QString::fromLatin1(e.name), Registration{e.type, QString(), e.make});
}

bool hasFactory(const QString& name) {
    return factories().count(name) != 0;
}

QStringList registeredNames() {
    QStringList names;
    for (const auto& [name, registration] : factories()) names << name;
    return names;
}

QString registeredClass(const QString& name) {
    const auto it = factories().find(name);
    return it == factories().end() ? QString() : it->second.className();
}

void unregisterAll() {
    destroyAll();
    factories().clear();
}

ui::Form* find(const QString& name) {
    const auto it = instances().find(name);
    return it == instances().end() ? nullptr : it->second;
}

ui::Form* byName(const QString& name) {
    if (ui::Form* f = find(name)) return f;
    ui::Form* f = detail::make(name, QString());
    detail::add(f);
    f->load();
    return f;
}

namespace detail {

ui::Form* make(const QString& name, const QString& askedClass) {
    const auto it = factories().find(name);
    if (it == factories().end())
        stop(askedClass.isEmpty() ? QStringLiteral("window %1 is not part of this program").arg(name)
                                  : QStringLiteral("window %1 is not part of this program (asked for as %2)")
                                        .arg(name, askedClass));
    ui::Form* made = it->second.factory();
    if (!it->second.makes(*made) || made->formName() != name)
        stop(QStringLiteral("window %1 is registered as %2, but its factory made %3 named %4")
                 .arg(name, it->second.className(), classNameOf(typeid(*made)), made->formName()));
    return made;
}

void wrongClass(const QString& name, const QString& askedClass, const ui::Form& made) {
    stop(QStringLiteral("window %1 is asked for as %2, but this program makes it as %3")
             .arg(name, askedClass, classNameOf(typeid(made))));
}

}  // namespace detail

std::vector<ui::Form*> loaded() {
    std::vector<ui::Form*> v;
    for (const auto& [name, f] : instances()) v.push_back(f);
    return v;
}

void destroyAll() {
    auto all = std::move(instances());
    instances().clear();
    for (auto& [name, f] : all) delete f;
}

namespace detail {
void add(ui::Form* f) {
    instances()[f->formName()] = f;
}
void remove(ui::Form* f) {
    auto& m = instances();
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it->second == f) {
            m.erase(it);
            return;
        }
    }
}
}  // namespace detail

}  // namespace forms

namespace ui {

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
    if (!style.hasCaption) flags = Qt::Window | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setClientSizeTw(clientWidth, clientHeight);
}

// A window deleted any other way must not stay in the registry.
Form::~Form() {
    forms::detail::remove(this);
}

void Form::load() {
    loaded_ = true;
    Form_Load();
}

void Form::show() {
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
    while (!window->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void Form::minimize() {
    showMinimized();
}

bool Form::unload(int mode) {
    if (unloading_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (!cancel) Form_Unload(cancel);
    if (cancel) return false;
    finishUnload();
    return true;
}

void Form::finishUnload() {
    unloading_ = true;
    QMainWindow::hide();
    // Out of the registry at once: the next reference creates a fresh window.
    forms::detail::remove(this);
    deleteLater();
}

void Form::setTopMost(bool on) {
    const bool wasVisible = isVisible();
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
    setClientSizeTw(outer - frameWidthTw(), twips::fromPx(client_->height()));
}
void Form::setHeightTw(int outer) {
    setClientSizeTw(twips::fromPx(client_->width()), outer - frameHeightTw());
}

void Form::setClientSizeTw(int width, int height) {
    const QSize s(twips::toPx(std::max(width, 0)), twips::toPx(std::max(height, 0)));
    if (style_.border == Border::Sizable) {
        client_->setMinimumSize(0, 0);
        const int menuH = menuItems_.empty() ? 0 : menuBar()->sizeHint().height();
        resize(s.width(), s.height() + menuH);
        client_->resize(s);
        return;
    }
    client_->setFixedSize(s);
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
    setClientSizeTw(twips::fromPx(client_->width()), twips::fromPx(client_->height()));
}

MenuItem* Form::menuItem(const QString& name) const {
    for (MenuItem* m : menuItems_)
        if (m->objectName() == name) return m;
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* e) {
    auto usable = [](CommandButton* b) { return b && b->isEnabled() && !b->isHidden(); };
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
    if (unloading_) {
        e->accept();
        return;
    }
    int cancel = 0;
    Form_QueryUnload(cancel, FromControlMenu);
    if (!cancel) Form_Unload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    finishUnload();
}

void Form::resizeEvent(QResizeEvent* e) {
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
