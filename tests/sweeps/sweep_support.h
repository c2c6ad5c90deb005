#pragma once
// What both sweeps share: the registered windows of the program swept, loading one as the main menu
// loads it, and the controls of a window. Each sweep program is built once per program (Kelvora V3 and
// Kelvora V2) with its own registerProgram().

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/form.h"

namespace sweeps {

// Registers the windows of the program swept and installs its edition policy (one definition per
// sweep program).
void registerProgram();

// Whether a window of the program exports and imports a grid (Kelvora V3's segment data window), so
// that a sweep over grids that finds none is a fault.
bool programExportsAGrid();

// The name of every window the program registers.
std::vector<std::string> windowNames();

// Loads the window as the main menu opens a tool (the main window first, then the tool shown in its
// place); the main window itself is shown. Returns the window, or nullptr when it could not be made.
ui::Form* openAsFromMenu(const QString& name);

// The window's controls, frames and their contents included, in the order they were made. Qt's own
// parts of a control (a list's edit field, scroll bars) are not controls.
std::vector<QWidget*> controlsOf(ui::Form& window);

// "form18/Frame2/Text3": where a control sits, for messages.
QString pathOf(const QWidget* control);
// The control at that place in the window, or nullptr.
QWidget* byPath(ui::Form& window, const QString& path);

// The field of a control that a user can type into: an enabled text box or editable list, shown (or
// reachable by Tab below the visible area), not read-only; nullptr for any other control.
QLineEdit* editField(QWidget* control, ui::Form& window);

// Lets queued events run: deferred deletes, zero-time timers, posted checks.
void settle();

// A gtest name for a window name.
std::string testName(const std::string& window);

// The base of the sweeps that drive windows: the program registered, and whatever a window writes to the
// user's data folder landing in a temporary folder.
class SweepTest : public testing_support::WindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The window afresh, as the main menu opens it. Its clocks run on the fixture's manual time: a tick is no
    // user step, so none comes between a step and the look at the window.
    ui::Form* fresh(const QString& name);

  private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

}  // namespace sweeps
