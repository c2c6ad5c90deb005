#pragma once
// The registry that keeps one instance per window: each program registers its windows by name, and every
// reference to a window goes through here. The typed references (forms::get<T>(), forms::find<T>()) are
// in platform/form.h, beside the window class they make.

#include <QString>
#include <QStringList>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/form_table.h"

namespace ui {
class Form;
}

// One instance per window. A window is created hidden and its load handler runs on its first
// reference; unloading destroys it and the next reference makes a fresh one.
//
// Each program registers exactly its own windows, each name once, with the class that makes it. A
// reference to a window the program never registered, a name registered twice, and a factory that makes
// another class than the one asked for are faults of the program, not of its user: they stop the program
// with a message that names the window and the classes, so that a test turns any of them into a failure.
namespace forms {

using Factory = std::function<ui::Form*()>;

// The class name of a type as written in the code ("catalogues::Form6").
QString classNameOf(const std::type_info& type);
template <class T>
QString className() {
    return classNameOf(typeid(T));
}

// Registers how to make the window of this name: the class the factory makes, and the factory.
void registerFactory(const QString& name, const QString& madeClass, Factory factory);
// The same with the type the factory makes: its class name is spelled out only when a message needs it.
void registerFactory(const QString& name, const std::type_info& madeType, Factory factory);
// Registers T as the window of its own name (T::kName), or of another name.
template <class T>
void registerForm(const QString& name = QString::fromLatin1(T::kName)) {
    registerFactory(name, typeid(T), &makeForm<T>);
}
bool hasFactory(const QString& name);
// The names of every registered window, sorted.
QStringList registeredNames();
// The class registered for the name, empty when none is.
QString registeredClass(const QString& name);
// Destroys every window and forgets every registration (the end of a test).
void unregisterAll();

// The loaded window of this name, or nullptr.
ui::Form* find(const QString& name);
// The window of this name, created and loaded on first reference through its registered factory.
ui::Form* byName(const QString& name);
// Every loaded window.
std::vector<ui::Form*> loaded();
// The window that comes back whenever the last visible window goes, so that the program is never left
// running with nothing on screen (whatever the windows' own return rules did). Checked once the event
// that hid a window has been handled, so that a window replacing another in the same step counts.
void setMainWindow(const QString& name);
// Destroys every window without running any handler (end of the program, end of a test).
void destroyAll();

namespace detail {
void add(ui::Form* f);
void remove(ui::Form* f);
void windowHidden();
// Makes the window through its factory, not yet loaded; stops the program when none is registered.
ui::Form* make(const QString& name, const QString& askedClass);
[[noreturn]] void wrongClass(const QString& name, const QString& askedClass, const ui::Form& made);
}  // namespace detail

}  // namespace forms
