#pragma once
// Shared fixture of the drainage window tests: the windows are known by name, as in the program,
// and are opened through the main window's menu as a user opens them.

#include <QStringList>

#include "app/form0.h"
#include "drainage/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"

namespace drainage::testing {

using testing_support::openFromMenu;

class DrainageWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }
};

inline QStringList itemsOf(const ui::ComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i) out << list.list(i);
    return out;
}

}  // namespace drainage::testing
