#pragma once
// What every window of the program uses of the main window and the text viewer.

#include <QString>
#include <functional>

#include "platform/form.h"

namespace app {

// What the shell services do differently in the two programs. Each program installs its own at start;
// windows never ask which program they run in, they call the services below.
struct EditionPolicy {
    // Appended to a tool window's caption by its load ("  V" and the version), or nothing.
    std::function<QString()> toolCaptionSuffix;
    // The version the text viewer shows after "Kelvora V".
    std::function<QString()> viewerVersion;
    // What opening a tool from the main menu does to the main window.
    enum class MainWindowOnTool { Hide, Minimise };
    MainWindowOnTool mainWindowOnTool = MainWindowOnTool::Hide;
    // Whether a tool's back button and close box show the main window again (otherwise they only close
    // the tool, and the main window stays as the user left it).
    bool toolReturnShowsMainWindow = true;
};

// Kelvora V3's policy: the version of the main window's version label in every caption, the main window
// hidden while a tool is open and shown again when it closes.
EditionPolicy edition3Policy();
// The policy in use: Kelvora V3's until a program installs another.
const EditionPolicy& editionPolicy();
void setEditionPolicy(EditionPolicy policy);

// Characters 4 to 23 of Kelvora V3's version label ("3.00测试版"); creates that main window if needed.
QString versionText();
// The caption version suffix of the program, appended to the window's caption at its load.
void appendVersionSuffix(ui::Form& window);

// The way back from a tool window: shows the main window again where the program does so.
void showMainWindow();
// Return to main window by the back button: the way back above, then the tool window unloads.
void backToMainWindow(ui::Form& tool);

// Text viewer service: shows the viewer and replaces its whole text.
void showInTextViewer(const QString& text);

// The maker's contact panel: the three contact lines in the three labels, 宋体 9 pt.
void showContactLines(ui::Label& first, ui::Label& second, ui::Label& third);

// The design references in a message box with OK only and no title of its own.
void showDesignReferences();

// Calculator menu: starts the desktop's calculator; says so when none can be started.
void startCalculator();
// Usage tip menu: the window's hint in a message box titled "使用提示".
void showUsageTip(const QString& hint, const QString& title = QStringLiteral("使用提示"));

// A close request from the window system (Alt+F4) on a splash window: the splash stays loaded, since before
// the main window is shown it is all the program has on the screen, and the request skips it as the skip
// button does. Other unloads go ahead.
void closeRequestSkipsSplash(int& cancel, int unloadMode, ui::CommandButton& skip);

// Whether the program has the window of this name (loaded or registered).
bool windowAvailable(const QString& name);
// The shell's message for a window that is not part of the program yet.
void reportNotAvailable();

// The main menu's "open" action: the main window makes way as the program does it (hidden or
// minimised), then the tool window of this name is shown, created and loaded on first reference. A
// window that is not part of the program is reported as not available, and the main window stays.
ui::Form* openTool(const QString& name);

}  // namespace app
