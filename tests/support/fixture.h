#pragma once
// The shared test fixture: one offscreen QApplication, a scripted dialog service that records every
// message box and answers from a queue, helpers that drive windows as a user does, and a reset that
// destroys every window between tests.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/text_encoding.h"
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
    // When set (ScopedRealMessageBoxes), message boxes are recorded and then shown by this service.
    std::unique_ptr<dialogs::Service> realMessageBoxes;
    // Paths for the next file dialogs; std::nullopt answers Cancel; empty queue answers Cancel.
    std::deque<std::optional<QString>> paths;
    bool programsStart = true;

    std::vector<ShownMessage> messages;
    std::vector<FileDialogCall> fileDialogs;
    QStringList startedPrograms;
    bool ended = false;

  private:
    // The next queued path, or std::nullopt for a queued Cancel or an empty queue.
    std::optional<QString> takePath();
};

// The scripted service installed for the running test.
ScriptedDialogs& dialogsScript();

// Base fixture for window tests: fresh dialog script before; after, every window destroyed and every
// registration forgotten, so that each test registers the windows it uses. Time is manual for every test
// (the test program switches it on at start, before any fixture makes a window): no ui::Timer fires by
// itself, a test calls its tick(), and ui::Timer::passManualTime() moves the clock of the stopwatches.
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

// For its lifetime, message boxes are the real Qt ones, each running its own event loop as it does for a
// user, and a timer answers each once it is open and the events it let in have run: with the scripted
// service's queued answers in order, or with its default button when the queue is empty. The boxes are
// recorded in the scripted service's messages as scripted ones are; file dialogs and program starts stay
// scripted. This shows faults that happen while a real box runs its event loop.
class ScopedRealMessageBoxes {
  public:
    ScopedRealMessageBoxes();
    ~ScopedRealMessageBoxes();
    ScopedRealMessageBoxes(const ScopedRealMessageBoxes&) = delete;
    ScopedRealMessageBoxes& operator=(const ScopedRealMessageBoxes&) = delete;
    // Runs while each box is open, just before it is answered: what is on screen during the question.
    std::function<void(QMessageBox&)> whileOpen;
    // How many boxes the timer answered.
    int answered() const { return answered_; }

  private:
    std::unique_ptr<QTimer> timer_;
    QPointer<QMessageBox> seen_;
    int answered_ = 0;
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
// Types Alt+key into the control as the user does. Qt shows the button that the access key reaches
// pressed for a tenth of a second before its click; the click comes at once here, so that no test waits
// for that timer. Returns whether a button was reached.
bool pressAccessKey(QWidget& w, Qt::Key key);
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

// For its lifetime numbers are written "1.234,5" wherever the environment has a say: the C library's
// numeric locale (one with a decimal comma, made for the test in a private folder), the C++ global
// locale and Qt's default locale (German). Where the C library locale cannot be made, available() is
// false and why() says why; the other two are set all the same.
class ScopedDecimalCommaLocale {
  public:
    ScopedDecimalCommaLocale();
    ~ScopedDecimalCommaLocale();
    ScopedDecimalCommaLocale(const ScopedDecimalCommaLocale&) = delete;
    ScopedDecimalCommaLocale& operator=(const ScopedDecimalCommaLocale&) = delete;
    bool available() const { return why_.isEmpty(); }
    const QString& why() const { return why_; }

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
    QString why_;
};

// Special files for the tests of what the program refuses to read. makeFifo makes a named pipe;
// makeZeroDevice makes a private character device node that reads as /dev/zero does, and returns its
// path, or nothing with the reason in *why when the test may not make device nodes.
bool makeFifo(const QString& path);
std::optional<QString> makeZeroDevice(const QString& folder, QString* why);

// For its lifetime, a reader stuck in opening the pipe (a program that waits for a writer for ever) is
// let go after a few seconds: a writer opens and closes the pipe, so the reader reads an empty file and
// the test fails on what it then sees instead of hanging.
class PipeUnblocker {
  public:
    explicit PipeUnblocker(const QString& fifo);
    ~PipeUnblocker();
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;
    // Whether a reader had to be let go: the program waited for the pipe instead of refusing it.
    bool letAReaderGo() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
