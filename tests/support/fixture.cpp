/*
 * Supports the window tests with a scripted dialog service that records each message box, file
 * dialog and program start and answers them from queues. A fixture installs that service and sets
 * timers to manual time before each test, and helpers focus a widget's window and send real key
 * and mouse events. Scoped helpers change process-wide state and undo it on destruction: a PATH of
 * stub programs, a file-sink factory that fails in a chosen way, a decimal-comma locale for Qt,
 * C++ and the C library, message boxes answered by a polling timer, and a thread freeing a FIFO
 * reader.
 */
#include "fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstring>
#include <locale>
#include <mutex>
#include <thread>

namespace testing_support {
namespace {
// Set by each WindowTest::SetUp; dialogsScript dereferences it unchecked, so it is usable only
// after a test's setup has run.
ScriptedDialogs* g_script = nullptr;

}  // namespace

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    // Every prompt is recorded first, even when a real box will answer it. With an empty queue the
    // style's default answer is returned; otherwise answers are consumed in order, one per box.
    messages.push_back({prompt, style, title});
    if (realMessageBoxes) return realMessageBoxes->msgBox(prompt, style, title);
    if (answers.empty()) return dialogs::defaultAnswer(style);
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::takePath() {
    // Each entry is optional: an empty entry stands for a cancelled dialog and yields nullopt, yet
    // it is still consumed, so the next dialog takes the next entry.
    if (paths.empty()) return std::nullopt;
    const bool chosen = paths.front().has_value();
    const QString path = chosen ? *paths.front() : QString();
    paths.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

std::optional<QString> ScriptedDialogs::saveFileDialog(const dialogs::FileDialogOptions& options) {
    // The flag records a save dialog as true and an open dialog as false, together with the
    // options the code passed.
    fileDialogs.push_back({true, options});
    return takePath();
}

std::optional<QString> ScriptedDialogs::openFileDialog(const dialogs::FileDialogOptions& options) {
    fileDialogs.push_back({false, options});
    return takePath();
}

bool ScriptedDialogs::startProgram(const QString& executable, const QStringList& arguments) {
    // The command is recorded as one string, either the executable alone or followed by a space
    // and the space-joined arguments, for example calc a b.
    startedPrograms << (executable + (arguments.isEmpty() ? QString() : " " + arguments.join(' ')));
    return programsStart;
}

ScriptedDialogs& dialogsScript() {
    return *g_script;
}

void WindowTest::SetUp() {
    // Every test owns time, also after one that let timers run by themselves.
    ui::Timer::setManualTime(true);
    auto s = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the unique_ptr moves into the dialog service, which then
    // owns the script for the test.
    g_script = s.get();
    dialogs::install(std::move(s));
}

void WindowTest::TearDown() {
    // Each test registers the windows it uses.
    forms::unregisterAll();
    // Deferred deletions and posted events that the test left behind are handled before the next
    // test sets up.
    processEvents();
}

// Routes msgBox to real Qt boxes and polls every 20 ms for a modal QMessageBox; the box is
// answered on the second tick that finds it.
ScopedRealMessageBoxes::ScopedRealMessageBoxes() : timer_(std::make_unique<QTimer>()) {
    dialogsScript().realMessageBoxes = dialogs::makeQtService();
    timer_->setInterval(20);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The first tick only notes the box: whatever its opening let in (posted events, zero timers)
        // runs in its loop before the answer.
        if (box != seen_) {
            seen_ = box;
            return;
        }
        seen_ = nullptr;
        if (whileOpen) whileOpen(*box);
        std::deque<int>& answers = dialogsScript().answers;
        // The default button is the fallback. A queued answer replaces it only when the box has
        // the matching standard button, and that answer is consumed either way.
        QAbstractButton* button = box->defaultButton();
        if (!answers.empty()) {
            static const std::pair<int, QMessageBox::StandardButton> kButtons[] = {
                {vb::OK, QMessageBox::Ok},         {vb::Cancel, QMessageBox::Cancel},
                {vb::Abort, QMessageBox::Abort},   {vb::Retry, QMessageBox::Retry},
                {vb::Ignore, QMessageBox::Ignore}, {vb::Yes, QMessageBox::Yes},
                {vb::No, QMessageBox::No}};
            const int answer = answers.front();
            answers.pop_front();
            for (const auto& [a, standard] : kButtons)
                if (a == answer && box->button(standard)) button = box->button(standard);
        }
        ++answered_;
        // When there is neither a default button nor a matching answer, the box is rejected
        // instead.
        if (button)
            button->click();
        else
            box->reject();
    });
    timer_->start();
}

ScopedRealMessageBoxes::~ScopedRealMessageBoxes() {
    timer_->stop();
    // Without the real service, later msgBox calls return to the scripted answers.
    dialogsScript().realMessageBoxes.reset();
}

QStringList WindowTest::prompts() const {
    QStringList out;
    for (const ShownMessage& m : dialogsScript().messages) out << m.prompt;
    return out;
}

QStringList WindowTest::startedByCalculatorItem(ui::MenuItem* item) {
    // PATH holds only a stub of the first calculator candidate. The returned list holds every
    // program started so far in the test, not just the one this item started.
    ScopedPath path({dialogs::programCandidates(dialogs::Program::Calculator).value(0)});
    item->trigger();
    return dialogsScript().startedPrograms;
}

void focus(QWidget& w) {
    QWidget* win = w.window();
    if (!win->isVisible()) {
        if (auto* f = qobject_cast<ui::Form*>(win))
            f->show();
        else
            win->show();
    }
    win->activateWindow();
    QApplication::setActiveWindow(win);
    // The Tab reason makes a QLineEdit select its whole text on entry, which is what lets typed
    // text replace the old value in the input tests.
    w.setFocus(Qt::TabFocusReason);
    processEvents();
}

void typeInto(ui::TextBox& box, const QString& text) {
    focus(box);
    QTest::keyClicks(&box, text);
}

void retype(ui::TextBox& box, const QString& text) {
    focus(box);
    // Selecting everything first makes the new text replace the old; an empty text is sent as
    // Delete, which clears the selection.
    box.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

void retypeList(ui::ComboBox& list, const QString& text) {
    focus(list);
    // The keys go to the combo box's line edit, where the editable text lives.
    list.lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(list.lineEdit(), text);
}

void paste(QLineEdit& box, const QString& text) {
    focus(box);
    box.selectAll();
    // insert replaces the selection in one step, so the box sees the whole text at once rather
    // than key by key as typeInto sends it.
    box.insert(text);
}

namespace {
QWidget* keyTarget(QWidget& w) {
    QWidget* f = QApplication::focusWidget();
    // Enter and Escape go to whichever control of w's window holds focus, and to w only when focus
    // lies elsewhere.
    if (f && f->window() == w.window()) return f;
    return &w;
}
}  // namespace

bool pressAccessKey(QWidget& w, Qt::Key key) {
    // Alt plus the key presses the button with that access key. The result is true only if the
    // first button found down comes up once its timers are fired, and false when no button went
    // down.
    QTest::keyClick(&w, key, Qt::AltModifier);
    // The button shows itself down until its animation timer clicks it; that timer fires now.
    for (QAbstractButton* button : w.window()->findChildren<QAbstractButton*>()) {
        if (!button->isDown()) continue;
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             QAbstractEventDispatcher::instance()->registeredTimers(button)) {
            QTimerEvent tick(timer.timerId);
            QCoreApplication::sendEvent(button, &tick);
        }
        return !button->isDown();
    }
    return false;
}

void pressEnter(QWidget& w) {
    QTest::keyClick(keyTarget(w), Qt::Key_Return);
}
void pressEsc(QWidget& w) {
    QTest::keyClick(keyTarget(w), Qt::Key_Escape);
}

void click(QWidget& w) {
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}
void doubleClick(QWidget& w) {
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void pick(ui::ComboBox& list, int index) {
    list.userPick(index);
}
void pick(ui::ComboBox& list, const QString& text) {
    const int i = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // ASSERT_GE returns from this helper only, so the calling test continues after the failure is
    // recorded.
    ASSERT_GE(i, 0) << "no item " << text.toStdString() << " in " << list.objectName().toStdString();
    list.userPick(i);
}

QStringList itemsOf(const ui::ComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i) out << list.list(i);
    return out;
}
QStringList itemsOf(const ui::ListBox& list) {
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i) out << list.list(i);
    return out;
}

ScopedPath::ScopedPath(const QStringList& programs) : oldPath_(qgetenv("PATH")) {
    // The process id and this object's address keep folders apart between concurrent runs and
    // nested scopes; any leftover folder of the same name is removed first.
    folder_ = QDir::tempPath() + QStringLiteral("/kelvora-path-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(reinterpret_cast<quintptr>(this));
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    for (const QString& name : programs) {
        QFile f(program(name));
        // Each stub is a shell script that exits 0 and is executable by its owner only.
        if (f.open(QIODevice::WriteOnly)) f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // PATH becomes this folder alone, so only the stubs can be found while the scope lives.
    qputenv("PATH", folder_.toUtf8());
}

ScopedPath::~ScopedPath() {
    qputenv("PATH", oldPath_);
    QDir(folder_).removeRecursively();
}

QString ScopedPath::program(const QString& name) const {
    return folder_ + '/' + name;
}

namespace {
// Fails in the one chosen way: every write returns -1, or the first write stores half the data and
// later writes store nothing, or flush reports failure, or commit discards the file and reports
// failure. error() reports ENOSPC in every case.
class FailingSink final : public textfile::FileSink {
  public:
    FailingSink(const QString& path, ScopedFailingDisk::Fault fault) : file_(path), fault_(fault) {}
    bool open() override { return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    qint64 write(const char* data, qint64 size) override {
        switch (fault_) {
            case ScopedFailingDisk::Fault::WriteFails:
                return -1;
            case ScopedFailingDisk::Fault::ShortWrite:
                if (shortDone_) return 0;
                shortDone_ = true;
                // For a one-byte write, size / 2 stores nothing, yet it still counts as the one
                // short write.
                return file_.write(data, size / 2);
            default:
                return file_.write(data, size);
        }
    }
    bool flush() override { return fault_ != ScopedFailingDisk::Fault::FlushFails && file_.flush(); }
    bool commit() override {
        if (fault_ == ScopedFailingDisk::Fault::CommitFails) {
            // cancelWriting makes the following commit discard the temporary file, so the target
            // is left untouched.
            file_.cancelWriting();
            file_.commit();
            return false;
        }
        return file_.commit();
    }
    void cancel() override { file_.cancelWriting(); }
    int error() const override { return ENOSPC; }

  private:
    QSaveFile file_;
    ScopedFailingDisk::Fault fault_;
    bool shortDone_ = false;
};
}  // namespace

ScopedFailingDisk::ScopedFailingDisk(Fault fault) : attempts_(std::make_shared<int>(0)) {
    // attempts is shared with the factory, so the count of sinks created stays readable however
    // long the factory lives; the previous factory is kept so the destructor can restore it.
    previous_ = textfile::setFileSinkFactory([fault, attempts = attempts_](const QString& path) {
        ++*attempts;
        return std::make_unique<FailingSink>(path, fault);
    });
}

ScopedFailingDisk::~ScopedFailingDisk() {
    textfile::setFileSinkFactory(previous_);
}

void processEvents() {
    // processEvents does not deliver deferred deletions by itself, so they are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {
// Only the numeric category: a decimal comma and a point between thousands.
const char* const kCommaLocaleSource =
    "LC_NUMERIC\n"
    "decimal_point \"<U002C>\"\n"
    "thousands_sep \"<U002E>\"\n"
    "grouping 3;3\n"
    "END LC_NUMERIC\n";

// Gives the C++ global locale the same decimal comma, point separator and groups of three as the
// localedef source, so streams format numbers the way the Qt and C sides do.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

struct ScopedDecimalCommaLocale::Saved {
    QTemporaryDir folder;
    std::string numeric;
    QByteArray locpath;
    bool hadLocpath = false;
    QLocale qt;
    std::locale cpp;
};

// Qt and C++ are switched unconditionally. If the C side fails, why_ holds the reason and the
// other two stay switched until destruction, which restores all three.
ScopedDecimalCommaLocale::ScopedDecimalCommaLocale() : saved_(std::make_unique<Saved>()) {
    saved_->numeric = std::setlocale(LC_NUMERIC, nullptr);
    saved_->hadLocpath = qEnvironmentVariableIsSet("LOCPATH");
    saved_->locpath = qgetenv("LOCPATH");
    saved_->qt = QLocale();
    saved_->cpp = std::locale();

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::locale::global(std::locale(std::locale::classic(), new CommaPunct));

    const QString folder = saved_->folder.path();
    QFile source(folder + QStringLiteral("/comma.src"));
    if (!source.open(QIODevice::WriteOnly) || source.write(kCommaLocaleSource) < 0) {
        why_ = QStringLiteral("cannot write the locale source");
        return;
    }
    source.close();
    // localedef warns about the categories left out; -c writes the locale all the same.
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-c"), QStringLiteral("-i"),
                                                  source.fileName(), folder + "/kelvora_comma"});
    // Success is judged by the LC_NUMERIC file appearing rather than by the exit status, which the
    // warnings may spoil.
    if (!localedef.waitForFinished(30000) || !QFile::exists(folder + "/kelvora_comma/LC_NUMERIC")) {
        why_ =
            QStringLiteral("localedef could not make a decimal-comma locale: %1")
                .arg(localedef.errorString() + ' ' + QString::fromLocal8Bit(localedef.readAll().left(200)));
        return;
    }
    qputenv("LOCPATH", QFile::encodeName(folder));
    // LOCPATH makes setlocale look in the temporary folder. The decimal point is then read back
    // through localeconv, and on a mismatch the saved C locale is put back at once.
    if (!std::setlocale(LC_NUMERIC, "kelvora_comma") ||
        std::localeconv()->decimal_point != std::string(",")) {
        why_ = QStringLiteral("the C library did not take the decimal-comma locale");
        std::setlocale(LC_NUMERIC, saved_->numeric.c_str());
    }
}

ScopedDecimalCommaLocale::~ScopedDecimalCommaLocale() {
    // The temporary folder is removed with saved_ after this body, once the C library has been
    // switched away from the locale inside it.
    std::setlocale(LC_NUMERIC, saved_->numeric.c_str());
    if (saved_->hadLocpath)
        qputenv("LOCPATH", saved_->locpath);
    else
        qunsetenv("LOCPATH");
    std::locale::global(saved_->cpp);
    QLocale::setDefault(saved_->qt);
}

bool makeFifo(const QString& path) {
    // Mode 0600 lets only the owner open the FIFO; the result is false when mkfifo fails, for
    // example when the path already exists.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

std::optional<QString> makeZeroDevice(const QString& folder, QString* why) {
    const QString path = folder + QStringLiteral("/zero-device");
    // The numbers of /dev/zero: a node of our own, so that nothing of the system is touched.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0) return path;
    if (why)
        *why = QStringLiteral("cannot make a device node here: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Creating a device node usually needs privilege, so the reason is handed back for the caller
    // to report or to skip on.
    return std::nullopt;
}

// Shared by the object and its thread: finished ends the thread's wait early, and letGo records
// that a writer got in.
struct PipeUnblocker::State {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool letGo = false;
    std::thread thread;
};

PipeUnblocker::PipeUnblocker(const QString& fifo) : state_(std::make_shared<State>()) {
    const QByteArray name = QFile::encodeName(fifo);
    state_->thread = std::thread([state = state_, name] {
        std::unique_lock lock(state->mutex);
        // Waits up to five seconds for the destructor. Only if it has not come by then does the
        // thread open the FIFO for writing, which releases a reader blocked opening it; closing at
        // once gives that reader end of file.
        if (state->done.wait_for(lock, std::chrono::seconds(5), [&] { return state->finished; })) return;
        // Only a reader that is waiting lets a non-blocking writer in.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            state->letGo = true;
            ::close(fd);
        }
    });
}

bool PipeUnblocker::letAReaderGo() const {
    std::lock_guard lock(state_->mutex);
    return state_->letGo;
}

PipeUnblocker::~PipeUnblocker() {
    {
        std::lock_guard lock(state_->mutex);
        // Setting finished under the lock before notifying means the thread either sees it in its
        // predicate or is woken by the notification, so join returns promptly unless the FIFO is
        // already being opened.
        state_->finished = true;
    }
    state_->done.notify_all();
    state_->thread.join();
}

}  // namespace testing_support
