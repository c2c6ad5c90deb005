#pragma once
// What every window of the program uses of the main window and the text viewer.

#include <QString>

#include "platform/form.h"

namespace app {

// Caption version suffix: appends two blanks, "V" and characters 4 to 23 of the main window's version
// label to the window's caption (the text viewer appends one blank instead of two).
void appendVersionSuffix(ui::Form& window, const QString& separator = QStringLiteral("  V"));
// Characters 4 to 23 of the main window's version label ("3.00测试版"); creates the main window if needed.
QString versionText();

// Shows the main window again (the return point of every tool window).
void showMainWindow();
// Return to main window by the back button: show the main window, then unload the tool window.
void backToMainWindow(ui::Form& tool);

// Text viewer service: shows the viewer and replaces its whole text.
void showInTextViewer(const QString& text);

// The maker's contact panel: the three contact lines in the three labels, 宋体 9 pt.
void showContactLines(ui::Label& first, ui::Label& second, ui::Label& third);

// Calculator menu: starts the desktop's calculator; says so when none can be started.
void startCalculator();
// Usage tip menu: the window's hint in a message box titled "使用提示".
void showUsageTip(const QString& hint, const QString& title = QStringLiteral("使用提示"));

// The main menu's "open" action: hides the main window and shows the tool window of this name,
// creating and loading it on first reference. A window that is not part of the program yet is
// reported as not available, and the main window stays.
ui::Form* openTool(const QString& name);

}  // namespace app
