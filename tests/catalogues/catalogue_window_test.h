#pragma once
// Shared fixture of the catalogue window tests: the main window and the catalogues registered, each
// catalogue opened from the main window's 其它 menu as a user does.

#include <QTest>

#include "app/form0.h"
#include "app/register.h"
#include "catalogues/register.h"
#include "fixture.h"

namespace catalogues {

class CatalogueWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerForms();
    }

    // Opens the catalogue through its menu item of the main window.
    template <class T>
    T& open(ui::MenuItem* app::Form0::*item) {
        (forms::get<app::Form0>().*item)->trigger();
        T* f = forms::find<T>();
        if (!f) ADD_FAILURE() << "the menu item did not open " << T::kName;
        return f ? *f : forms::get<T>();
    }

    static bool mainWindowShown() { return forms::get<app::Form0>().isVisible(); }

    // Types into an editable list's text field as the user does, after selecting what it holds.
    static void typeIntoList(ui::ComboBox& list, const QString& text) {
        testing_support::focus(list);
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), text);
    }

    static QStringList texts(std::initializer_list<const ui::TextBox*> boxes) {
        QStringList out;
        for (const ui::TextBox* b : boxes) out << b->text();
        return out;
    }
};

}  // namespace catalogues
