#pragma once
// Shared fixture of the accessory window tests: the windows are known by name, as in the program,
// and are opened through the main window's menu as a user opens them.

#include <QStringList>
#include <QTest>
#include <QWindow>

#include "accessories/register.h"
#include "app/form0.h"
#include "app/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"

namespace accessories::testing {

using testing_support::itemsOf;
using testing_support::openFromMenu;
using testing_support::viewerText;

class AccessoriesWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }
};

// A double-click as the desktop delivers it to a control: press, release, press, double-click,
// release (the widget form of QTest::mouseDClick sends the double-click event alone).
inline void desktopDoubleClick(QWidget& w) {
    QWidget* top = w.window();
    if (!top->isVisible()) top->show();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w.mapTo(top, w.rect().center()));
}

}  // namespace accessories::testing
