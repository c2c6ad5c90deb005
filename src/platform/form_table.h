#pragma once
// A program's windows as constant tables: the name, the class and how to make each window. Registering a
// table at start reads the table alone: no code of any window runs, or is even read from the program
// file, before that window is first referenced.

#include <span>
#include <type_traits>
#include <typeinfo>

namespace ui {
class Form;
}

namespace forms {

struct FormEntry {
    const char* name;
    const std::type_info* type;
    ui::Form* (*make)();
};
using FormTable = std::span<const FormEntry>;

template <class T>
ui::Form* makeForm() {
    static_assert(std::is_base_of_v<ui::Form, T>);
    return new T;
}

// The entry of T as the window of its own name (T::kName).
template <class T>
constexpr FormEntry entry() {
    return {T::kName, &typeid(T), &makeForm<T>};
}

// Registers every window of the table, each as registerForm() would.
void registerTable(FormTable table);

}  // namespace forms
