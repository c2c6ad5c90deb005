/*
 * Gives both sweeps their shared helpers: listing the registered windows, opening one as the main
 * menu would, walking a window's named controls and naming each by its path, and a fixture that
 * points HOME at a temporary folder. registerProgram comes from whichever program file is linked
 * in. Controls are found by walking the window's client area.
 */
#include "sweep_support.h"

#include <QCoreApplication>

#include "app/main_window.h"
#include "app/shell.h"
#include "platform/controls.h"

namespace sweeps {

std::vector<std::string> windowNames() {
    // Each test registers the program itself; outside a test it is registered only to be listed.
    const bool registered = !forms::registeredNames().isEmpty();
    // When nothing is registered yet, the names are listed from a temporary registration that is
    // undone below, so each test's SetUp starts from an empty registry.
    if (!registered) registerProgram();
    std::vector<std::string> names;
    for (const QString& name : forms::registeredNames()) names.push_back(name.toStdString());
    if (!registered) forms::unregisterAll();
    return names;
}

ui::Form* openAsFromMenu(const QString& name) {
    app::MainWindow& main = forms::get<app::MainWindow>();
    if (name == QLatin1String(app::MainWindow::kName)) {
        main.show();
        return &main;
    }
    return app::openTool(name);
}

namespace {
bool isContainer(const QWidget* w) {
    return qobject_cast<const ui::Frame*>(w) || qobject_cast<const ui::PictureBox*>(w);
}

void collect(QWidget* parent, std::vector<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Unnamed children (Qt's own parts) and separate top-level windows are skipped, and only
        // frames and picture boxes are descended into.
        if (!w || w->objectName().isEmpty() || w->isWindow()) continue;
        out.push_back(w);
        if (isContainer(w)) collect(w, out);
    }
}
}  // namespace

std::vector<QWidget*> controlsOf(ui::Form& window) {
    std::vector<QWidget*> out;
    collect(window.client(), out);
    return out;
}

QString pathOf(const QWidget* control) {
    QStringList parts;
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<const ui::Form*>(w)) {
            parts.prepend(form->formName());
            break;
        }
        // The client area's own widget adds no part, so a path reads "form18/Frame2/Text3".
        if (!w->objectName().endsWith(QLatin1String(".client"))) parts.prepend(w->objectName());
    }
    return parts.join('/');
}

QWidget* byPath(ui::Form& window, const QString& path) {
    // Linear scan in creation order; when two controls share a path, the first is returned.
    for (QWidget* c : controlsOf(window))
        if (pathOf(c) == path) return c;
    return nullptr;
}

QLineEdit* editField(QWidget* c, ui::Form& window) {
    if (!c->isEnabled() || !c->isVisibleTo(&window) || !(c->focusPolicy() & Qt::TabFocus)) return nullptr;
    if (auto* box = qobject_cast<ui::TextBox*>(c)) return box->isReadOnly() ? nullptr : box;
    if (auto* list = qobject_cast<ui::ComboBox*>(c))
        if (list->isEditable() && !list->displayOnly() && !list->lineEdit()->isReadOnly())
            return list->lineEdit();
    return nullptr;
}

void settle() {
    for (int i = 0; i < 3; ++i) testing_support::processEvents();
}

std::string testName(const std::string& window) {
    std::string out;
    // A char is cast to unsigned char first because std::isalnum is undefined for negative values;
    // "Form 1" becomes "Form_1".
    for (char c : window) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

void SweepTest::SetUp() {
    WindowTest::SetUp();
    registerProgram();
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toUtf8());
}

void SweepTest::TearDown() {
    WindowTest::TearDown();
    qputenv("HOME", oldHome_);
}

ui::Form* SweepTest::fresh(const QString& name) {
    // Deferred deletes of the old windows run before the new one opens.
    forms::destroyAll();
    settle();
    ui::Form* window = openAsFromMenu(name);
    settle();
    return window;
}

}  // namespace sweeps
