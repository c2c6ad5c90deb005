#pragma once
// Shared fixture of the hydrant, extinguisher, sprinkler water and gas suppression window tests: the
// windows are known by name, as in the program, and are opened through the main window's 消防 menu.

#include <QApplication>
#include <QStringList>

#include "app/form0.h"
#include "app/form9.h"
#include "app/register.h"
#include "fire/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"

namespace fire::testing {

using testing_support::itemsOf;
using testing_support::openFromMenu;
using testing_support::viewerText;

class ExtinguishingWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerExtinguishingForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }

    bool viewerOpen() const { return forms::find<app::Form9>() != nullptr; }

    // The box has the focus and its whole text selected, as after a refused input.
    static void expectRefocused(ui::TextBox& box) {
        testing_support::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &box) << box.objectName().toStdString();
        EXPECT_EQ(box.selectedText(), box.text()) << box.objectName().toStdString();
    }
};

}  // namespace fire::testing
