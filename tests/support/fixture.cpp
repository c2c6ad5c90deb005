#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
    forms::destroyAll();
    processEvents();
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

void processEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace testing_support
