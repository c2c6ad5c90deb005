#pragma once
// Helpers of the window tests that open the tool windows through the main window's menu, as a user
// opens them, and read what the text viewer shows. Header only: the tests that include it link the
// main window; the support library itself does not.

#include <gtest/gtest.h>

#include <QString>

#include "app/form9.h"
#include "app/main_window.h"
#include "fixture.h"
#include "platform/form.h"

namespace testing_support {

// The tool window a menu item has just opened; where it opened none, a test failure and the window
// loaded afresh, so that the test goes on without a crash.
template <class T>
T& openedByMenu() {
    T* tool = forms::find<T>();
    if (!tool) {
        ADD_FAILURE() << "the menu item did not open " << T::kName;
        return forms::get<T>();
    }
    return *tool;
}

// Shows the main window, chooses the menu item and returns the tool window it opened.
template <class T>
T& openFromMenu(ui::MenuItem* item) {
    forms::get<app::MainWindow>().show();
    item->trigger();
    return openedByMenu<T>();
}

// The same for a menu item named as a member of the program's main window (app::Form0 of Kelvora V3,
// edition2::Form0 of Kelvora V2).
template <class T, class Main>
T& openFromMenu(ui::MenuItem* Main::*item) {
    return openFromMenu<T>(forms::get<Main>().*item);
}

// As openFromMenu, but the events the menu item queued run before the tool window is looked for.
template <class T>
T& openFromMenuAndSettle(ui::MenuItem* item) {
    forms::get<app::MainWindow>().show();
    item->trigger();
    processEvents();
    return openedByMenu<T>();
}

// The text the text viewer shows (the viewer is loaded if it is not).
inline QString viewerText() {
    return forms::get<app::Form9>().Text1.text();
}

}  // namespace testing_support
