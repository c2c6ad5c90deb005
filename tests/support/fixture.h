#pragma once
// The shared test fixture: one offscreen QApplication, a scripted dialog service that records every
// message box and answers from a queue, helpers that drive windows as a user does, and a reset that
// destroys every window between tests.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/textfile.h"

// Readable QString values in assertion failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join("|").toStdString() << ']';
}

namespace testing_support {

struct ShownMessage {
    QString prompt;
    int style = 0;
    QString title;
};

struct FileDialogCall {
    bool save = true;
    dialogs::FileDialogOptions options;
};

// Records what the windows ask of the desktop and answers from queues.
class ScriptedDialogs final : public dialogs::Service {
  public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> saveFileDialog(const dialogs::FileDialogOptions& options) override;
    std::optional<QString> openFileDialog(const dialogs::FileDialogOptions& options) override;
    bool startProgram(const QString& executable, const QStringList& arguments) override;
    void endProgram() override { ended = true; }

    // Answers for the next message boxes; when the queue is empty a box answers its default button.
    std::deque<int> answers;
    // Paths for the next file dialogs; std::nullopt answers Cancel; empty queue answers Cancel.
    std::deque<std::optional<QString>> paths;
    bool programsStart = true;

    std::vector<ShownMessage> messages;
    std::vector<FileDialogCall> fileDialogs;
    QStringList startedPrograms;
    bool ended = false;
};

// The scripted service installed for the running test.
ScriptedDialogs& dialogsScript();

// Base fixture for window tests: fresh dialog script before; after, every window destroyed and every
// registration forgotten, so that each test registers the windows it uses.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedDialogs& dlg() { return dialogsScript(); }
    // The prompts of the message boxes shown so far, in order.
    QStringList prompts() const;
    // Chooses a calculator menu item with a calculator program on the PATH; returns what was started.
    QStringList startedByCalculatorItem(ui::MenuItem* item);
};

// Gives the box the keyboard focus as Tab would (its window is shown and activated first).
void focus(QWidget& w);
// Focuses the box (select-all runs) and types the text key by key, so key filters run.
void typeInto(ui::TextBox& box, const QString& text);
// Replaces the box's text as a user does: focus, select all, type.
void retype(ui::TextBox& box, const QString& text);
// Replaces the text of an editable list as a user does: focus, select all, type key by key (Delete
// where the new text is empty).
void retypeList(ui::ComboBox& list, const QString& text);
// Replaces the box's text as a paste through its context menu does: past the key filter.
void paste(QLineEdit& box, const QString& text);
// Presses Enter or Esc in the window's focused control (or the window itself).
void pressEnter(QWidget& w);
void pressEsc(QWidget& w);
// A mouse click on a button/control, as the user does.
void click(QWidget& w);
void doubleClick(QWidget& w);
// Chooses an item of a pick list as the user does.
void pick(ui::ComboBox& list, int index);
void pick(ui::ComboBox& list, const QString& text);
// The items of a list, in order.
QStringList itemsOf(const ui::ComboBox& list);
QStringList itemsOf(const ui::ListBox& list);
// Replaces PATH for the lifetime of the object with one empty folder, in which fake programs of the
// given names are made (scripts that do nothing), so that program starts are found or not at will.
class ScopedPath {
  public:
    explicit ScopedPath(const QStringList& programs = {});
    ~ScopedPath();
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;
    // The full path of a fake program made in the folder.
    QString program(const QString& name) const;

  private:
    QByteArray oldPath_;
    QString folder_;
};

// For its lifetime every file the program writes goes to a device that fails in the given way, as a full
// disk or a broken device does: the write is refused, it takes only half the bytes and then nothing, the
// flush fails, or replacing the target fails. What reaches the file system is the real temporary file,
// so an existing target shows whether it was kept.
class ScopedFailingDisk {
  public:
    enum class Fault { WriteFails, ShortWrite, FlushFails, CommitFails };
    explicit ScopedFailingDisk(Fault fault);
    ~ScopedFailingDisk();
    ScopedFailingDisk(const ScopedFailingDisk&) = delete;
    ScopedFailingDisk& operator=(const ScopedFailingDisk&) = delete;
    // How many files were begun while it was in place.
    int attempts() const { return *attempts_; }

  private:
    textfile::FileSinkFactory previous_;
    std::shared_ptr<int> attempts_;
};

// Lets queued events (deferred deletes, timers due now) run.
void processEvents();

}  // namespace testing_support
