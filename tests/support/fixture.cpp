#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>

namespace testing_support {
namespace {
ScriptedDialogs* g_script = nullptr;

}  // namespace

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    messages.push_back({prompt, style, title});
    if (answers.empty()) return dialogs::defaultAnswer(style);
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::saveFileDialog(const dialogs::FileDialogOptions& options) {
    fileDialogs.push_back({true, options});
    if (paths.empty()) return std::nullopt;
    auto p = paths.front();
    paths.pop_front();
    return p;
}

std::optional<QString> ScriptedDialogs::openFileDialog(const dialogs::FileDialogOptions& options) {
    fileDialogs.push_back({false, options});
    if (paths.empty()) return std::nullopt;
    auto p = paths.front();
    paths.pop_front();
    return p;
}

bool ScriptedDialogs::startProgram(const QString& executable, const QStringList& arguments) {
    startedPrograms << (executable + (arguments.isEmpty() ? QString() : " " + arguments.join(' ')));
    return programsStart;
}

ScriptedDialogs& dialogsScript() {
    return *g_script;
}

void WindowTest::SetUp() {
    auto s = std::make_unique<ScriptedDialogs>();
    g_script = s.get();
    dialogs::install(std::move(s));
}

void WindowTest::TearDown() {
    // Each test registers the windows it uses.
    forms::unregisterAll();
    processEvents();
}

QStringList WindowTest::prompts() const {
    QStringList out;
    for (const ShownMessage& m : dialogsScript().messages) out << m.prompt;
    return out;
}

QStringList WindowTest::startedByCalculatorItem(ui::MenuItem* item) {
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
    w.setFocus(Qt::TabFocusReason);
    processEvents();
}

void typeInto(ui::TextBox& box, const QString& text) {
    focus(box);
    QTest::keyClicks(&box, text);
}

void retype(ui::TextBox& box, const QString& text) {
    focus(box);
    box.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

void retypeList(ui::ComboBox& list, const QString& text) {
    focus(list);
    list.lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(list.lineEdit(), text);
}

void paste(QLineEdit& box, const QString& text) {
    focus(box);
    box.selectAll();
    box.insert(text);
}

namespace {
QWidget* keyTarget(QWidget& w) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == w.window()) return f;
    return &w;
}
}  // namespace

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
    folder_ = QDir::tempPath() + QStringLiteral("/kelvora-path-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(reinterpret_cast<quintptr>(this));
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    for (const QString& name : programs) {
        QFile f(program(name));
        if (f.open(QIODevice::WriteOnly)) f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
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
                return file_.write(data, size / 2);
            default:
                return file_.write(data, size);
        }
    }
    bool flush() override { return fault_ != ScopedFailingDisk::Fault::FlushFails && file_.flush(); }
    bool commit() override {
        if (fault_ == ScopedFailingDisk::Fault::CommitFails) {
            file_.cancelWriting();
            file_.commit();
            return false;
        }
        return file_.commit();
    }
    void cancel() override { file_.cancelWriting(); }
    QString errorString() const override { return QStringLiteral("No space left on device"); }

  private:
    QSaveFile file_;
    ScopedFailingDisk::Fault fault_;
    bool shortDone_ = false;
};
}  // namespace

ScopedFailingDisk::ScopedFailingDisk(Fault fault) : attempts_(std::make_shared<int>(0)) {
    previous_ = textfile::setFileSinkFactory([fault, attempts = attempts_](const QString& path) {
        ++*attempts;
        return std::make_unique<FailingSink>(path, fault);
    });
}

ScopedFailingDisk::~ScopedFailingDisk() {
    textfile::setFileSinkFactory(previous_);
}

void processEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace testing_support
