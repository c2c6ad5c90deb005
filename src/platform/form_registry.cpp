/*
 * Keeps the registry of windows: a table of factories by window name, and a map of the one live
 * instance of each name. byName and forms::get create a missing window through its factory. The
 * window must be exactly the registered class and carry that name; it is then added and loaded. A
 * mismatch, an unknown name or a duplicate registration stops the program through qFatal. When
 * code hides a window, a check is queued that shows the main window again if no loaded window is
 * visible and no modal dialog is open.
 */
#include "platform/form_registry.h"

#include <cxxabi.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/form.h"

namespace forms {
namespace {

// One pointer per window name, kept in name order.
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
        // The check is exact, so a subclass of the registered type does not pass.
        return madeType ? typeid(made) == *madeType : classNameOf(typeid(made)) == madeClass;
    }
};

std::map<QString, Registration>& factories() {
    static std::map<QString, Registration> m;
    return m;
}

[[noreturn]] void stop(const QString& message) {
    // qFatal ends the program, so no caller continues past stop.
    qFatal("%s", qPrintable(message));
}

QString& mainWindowName() {
    static QString name;
    return name;
}

// Every windowHidden call made before the queued check runs is merged into that one check.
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
    // Only one dialog is watched at a time. QPointer clears itself if the dialog is destroyed
    // first.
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
    // The flag is cleared first, so that hides during or after this check can queue another one.
    checkPending = false;
    ui::Form* main = find(mainWindowName());
    // A main window that is not loaded is not created here.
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
    // A zero-delay timer runs the check after the current event finishes. A window that hides
    // itself and shows another in the same handler therefore does not bring the main window back.
    QTimer::singleShot(0, qApp, showMainWhenNothingIsShown);
}
}  // namespace detail

QString classNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name is used.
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
    // Windows are deleted before the factories that made them are cleared.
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
    // The window is added before Form_Load runs, so a reference to the window from its own
    // Form_Load finds it instead of making a second one.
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
    // Example: if a name registered as type A has a factory that returns a B, or an A under
    // another name, the program stops.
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
    // The windows come in name order, the map's order.
    for (const auto& [name, f] : instances()) v.push_back(f);
    return v;
}

void destroyAll() {
    // The map is moved out and emptied first. Each destructor's remove then finds nothing, and the
    // registry is empty while the windows are deleted.
    auto all = std::move(instances());
    instances().clear();
    for (auto& [name, f] : all) delete f;
}

namespace detail {
void add(ui::Form* f) {
    // Replaces any entry already under the same name.
    instances()[f->formName()] = f;
}
void remove(ui::Form* f) {
    auto& m = instances();
    // Entries are matched by pointer, so a window not in the map leaves the map unchanged.
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (it->second == f) {
            m.erase(it);
            return;
        }
    }
}
}  // namespace detail

}  // namespace forms
