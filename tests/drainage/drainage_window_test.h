#pragma once
// Shared fixture of the drainage window tests: the windows are known by name, as in the program,
// and are opened through the main window's menu as a user opens them.

#include <QStringList>

#include "app/form0.h"
#include "app/register.h"
#include "drainage/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"
#include "supply/register.h"

namespace drainage::testing {

using testing_support::itemsOf;
using testing_support::openFromMenu;

class DrainageWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        supply::registerForms();
        registerForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }
};

}  // namespace drainage::testing
