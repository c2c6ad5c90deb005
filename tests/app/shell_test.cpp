// Start-up, exit, the text viewer, the help menu and the main menu's navigation.
#include "app/shell.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/caidan.h"
#include "app/form0.h"
#include "app/form9.h"
#include "app/logo.h"
#include "app/register.h"
#include "fixture.h"
#include "platform/textfile.h"

namespace {
using namespace testing_support;
using app::Form0;
using app::Form9;
using app::logo;

// The windows of the shell, registered before a fixture's windows are made.
class ShellTest : public WindowTest {
  protected:
    // Registration happens in the base constructor, before the derived fixtures' members fetch the
    // splash or the main window.
    ShellTest() { app::registerForms(); }
};

// The tests tick the splash's clock themselves (time is manual under the fixture).
class Splash : public ShellTest {
  protected:
    // Fetching the splash loads it. That load also creates the main window hidden, as the first
    // test checks.
    logo& s = forms::get<logo>();
};

TEST_F(Splash, LoadsTheMainWindowHiddenAndHandsOverAtTheFourthTick) {
    Form0* main = forms::find<Form0>();
    ASSERT_NE(main, nullptr) << "loaded by the splash's load";
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.ver.caption(), "版本：3.00测试版");
    EXPECT_EQ(main->Combo1.text(), "PP-R冷水管PN1.6MPa") << "complete before it is first shown";
    // The progress label grows by five of the same character each tick, and the handover waits for
    // the fourth tick.
    const int squares[] = {10, 15, 20};
    for (int n : squares) {
        s.Timer1.tick();
        EXPECT_EQ(s.Label5.caption(), QString(n, QChar(0x25A0)));
        EXPECT_FALSE(main->isVisible());
    }
    // Before the handover the tooltip offers skipping. After it, the tooltip offers returning.
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键快速跳过");
    s.Timer1.tick();
    EXPECT_EQ(s.Label5.caption(), QString(25, QChar(0x25A0)));
    EXPECT_FALSE(s.Timer1.enabled());
    EXPECT_FALSE(s.Label5.isVisibleTo(&s));
    EXPECT_FALSE(s.Picture1.isVisibleTo(&s));
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键返回");
    // Label12 counts the ticks taken: 4 here, and 0 when the splash is skipped before any tick.
    EXPECT_EQ(s.Label12.caption(), "4");
}

TEST_F(Splash, EscBeforeTheFirstTickSkipsAndLeavesNoTooltip) {
    pressEsc(s);
    EXPECT_TRUE(forms::get<Form0>().isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1.enabled());
    // No tick has run yet, so no tooltip was ever set.
    EXPECT_EQ(s.Frame1.toolTip(), "");
    // Later shown as the about panel: Esc only hides it again.
    forms::get<Form0>().说明->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(forms::get<Form0>().isVisible());
    EXPECT_FALSE(s.Picture1.isVisibleTo(&s));
    pressEsc(s);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.Label12.caption(), "0");
}

// The window system's close (Alt+F4) skips as Esc does, in the start-up phase and on the about panel; the
// splash is never unloaded.
TEST_F(Splash, CloseRequestSkipsAsEscDoes) {
    // Typed keys other than Esc do not skip.
    QTest::keyClicks(&s, "12a");
    // The close is refused. The skip takes effect only once events are processed.
    EXPECT_FALSE(s.close());
    ASSERT_EQ(forms::find<logo>(), &s) << "the splash is never unloaded";
    processEvents();
    EXPECT_TRUE(forms::get<Form0>().isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1.enabled());
    EXPECT_FALSE(s.Picture1.isVisibleTo(&s));
    EXPECT_EQ(s.heightTw(), 3070);
    forms::get<Form0>().说明->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.close());
    ASSERT_EQ(forms::find<logo>(), &s);
    processEvents();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(forms::get<Form0>().isVisible());
    EXPECT_EQ(s.Label12.caption(), "0");
}

TEST_F(Splash, PressOnTheFrameSkipsButNotOnTheTitleOrProgress) {
    // One tick first, so the timer is running and the skip tooltip is set when the presses arrive.
    s.Timer1.tick();
    QTest::mouseClick(&s.title, Qt::LeftButton);
    QTest::mouseClick(&s.Picture1, Qt::LeftButton);
    EXPECT_TRUE(s.Timer1.enabled());
    // A right-button press on the frame skips as well.
    QTest::mousePress(&s.Frame1, Qt::RightButton, Qt::NoModifier, QPoint(5, 100));
    EXPECT_FALSE(s.Timer1.enabled());
    EXPECT_TRUE(forms::get<Form0>().isVisible());
    // A skip after a tick leaves the tooltip that the tick set.
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键快速跳过");
}

class SplashStart : public ShellTest {};

// The splash appears at once: it is on the screen, painted, before the main window is built behind it,
// and the main window is complete when the splash's load returns.
TEST_F(SplashStart, IsPaintedBeforeTheMainWindowIsBuilt) {
    // Records the first paint of any widget whose top-level window is the splash, and whether the
    // main window existed at that moment.
    struct Watch : QObject {
        bool painted = false;
        bool mainBuilt = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && !painted && o->isWidgetType() &&
                static_cast<QWidget*>(o)->window()->objectName() == QLatin1String(logo::kName)) {
                painted = true;
                mainBuilt = forms::find<Form0>() != nullptr;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    // Loading the splash must paint it and then build the main window before this call returns.
    forms::get<logo>();
    const bool loadedWithTheSplash = forms::find<Form0>() != nullptr;
    // Flushes any paint still queued, so a splash painted only afterwards would show mainBuilt as
    // true.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.painted);
    EXPECT_FALSE(watch.mainBuilt);
    EXPECT_TRUE(loadedWithTheSplash);
}

class MainWindow : public ShellTest {
  protected:
    Form0& f = forms::get<Form0>();
    void SetUp() override {
        WindowTest::SetUp();
        f.show();
    }
};

TEST_F(MainWindow, ExitAsksAndYesEndsTheProgram) {
    // The scripted answer queue supplies No to the exit question raised by Esc.
    dlg().answers = {vb::No};
    pressEsc(f);
    ASSERT_EQ(dlg().messages.size(), 1u);
    const auto& m = dlg().messages[0];
    EXPECT_EQ(m.prompt, "程序即将结束运行，请检查数据是否保存。确认退出？");
    EXPECT_EQ(m.title, "提示");
    EXPECT_EQ(m.style, vb::YesNo | vb::Question | vb::DefaultButton1);
    EXPECT_FALSE(dlg().ended);
    EXPECT_TRUE(f.isVisible());
    dlg().answers = {vb::Yes};
    // With Yes queued, the exit button ends the program.
    f.Command2.press();
    EXPECT_TRUE(dlg().ended);
}

TEST_F(MainWindow, CloseBoxAnsweredNoKeepsTheWindowAndItsInputs) {
    retype(f.Text1, "3");
    dlg().answers = {vb::No};
    // The close box asks the same question. Answered No, the window stays loaded with its typed
    // flow.
    f.close();
    EXPECT_EQ(dlg().messages.size(), 1u);
    EXPECT_FALSE(dlg().ended);
    EXPECT_EQ(forms::find<Form0>(), &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Text1.text(), "3");
    dlg().answers = {vb::Yes};
    f.close();
    EXPECT_TRUE(dlg().ended);
}

TEST_F(MainWindow, MenuItemOfAMissingWindowSaysSoAndKeepsTheMainWindow) {
    // No window named Form8 is registered here, so the item only shows a notice.
    f.排水管件->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].title, "提示");
    EXPECT_TRUE(f.isVisible());
}

// A stand-in tool window to follow the main menu's navigation.
class Tool : public ui::Form {
  public:
    // This is the name the drainage-fittings menu item looks up.
    static constexpr const char* kName = "Form8";
    Tool() : ui::Form(kName, "tool", 3000, 2000) {
        // Making Command4 the cancel button lets Esc press it, which returns to the main window.
        setCancelButton(&Command4);
        Command4.Click = [this] { app::backToMainWindow(*this); };
    }
    // Appending the suffix at load gives a freshly loaded window exactly one suffix.
    void Form_Load() override { app::appendVersionSuffix(*this); }
    // Unloading the window by its close box also shows the main window again.
    void Form_Unload(int&) override { app::showMainWindow(); }
    // The initial "design" text shows whether a reopened tool is a fresh instance.
    ui::TextBox Text1{client(), "Text1", 100, 100, 1000, 300, "design"};
    ui::CommandButton Command4{client(), "Command4", 100, 600, 900, 375, "返  回"};
};

TEST_F(MainWindow, ToolItemsHideTheMainWindowAndBackReturns) {
    forms::registerForm<Tool>();
    f.排水管件->trigger();
    Tool* t = forms::find<Tool>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(t->caption(), "tool  V3.00测试版");
    t->Text1.setText("typed");
    // Esc unloads the tool, so find returns null at once. processEvents then lets its deferred
    // teardown finish before the item is triggered again.
    pressEsc(*t);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(forms::find<Tool>(), nullptr);
    processEvents();
    f.排水管件->trigger();
    t = forms::find<Tool>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Text1.text(), "design");
    EXPECT_EQ(t->caption(), "tool  V3.00测试版") << "exactly one suffix";
    t->close();
    EXPECT_TRUE(f.isVisible());
}

// The shell services follow the program's edition policy; the windows themselves stay as they are.
TEST_F(MainWindow, EditionPolicyDecidesCaptionsAndWhereTheMainWindowGoes) {
    struct RestorePolicy {
        // Restoring in a destructor puts the edition policy back even when an ASSERT ends the test
        // early.
        ~RestorePolicy() { app::setEditionPolicy(app::edition3Policy()); }
    } restore;
    app::EditionPolicy policy;
    // This policy sets no caption suffix, a viewer version of 9.9, a main window that minimises
    // when a tool opens, and no showing of the main window when a tool returns.
    policy.toolCaptionSuffix = [] { return QString(); };
    policy.viewerVersion = [] { return QStringLiteral("9.9"); };
    policy.mainWindowOnTool = app::EditionPolicy::MainWindowOnTool::Minimise;
    policy.toolReturnShowsMainWindow = false;
    app::setEditionPolicy(policy);
    forms::registerForm<Tool>();
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        // Undoes the minimise left by the previous pass.
        f.showNormal();
        f.排水管件->trigger();
        Tool* t = forms::find<Tool>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption(), "tool");
        EXPECT_TRUE(f.isMinimized());
        EXPECT_TRUE(f.isVisible());
        if (byCloseBox)
            t->close();
        else
            pressEsc(*t);
        processEvents();
        EXPECT_EQ(forms::find<Tool>(), nullptr);
        EXPECT_TRUE(f.isMinimized()) << "the main window stays as the user left it";
    }
    // The viewer's caption is built from the policy's viewerVersion.
    EXPECT_EQ(forms::get<Form9>().caption(), "Kelvora V9.9");
}

TEST_F(MainWindow, HelpTextsAndUnavailableHelpItem) {
    EXPECT_FALSE(f.帮助->enabled());
    f.依据->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    // The basis text is one message whose 23 lines are joined by CR LF.
    const QStringList lines = dlg().messages[0].prompt.split("\r\n");
    EXPECT_EQ(lines.size(), 23);
    EXPECT_EQ(lines.first(), "《建筑给排水设计规范》 GB50015-2003");
    EXPECT_EQ(lines.last(), "《钢筋混凝土化粪池》03S702 ");
    EXPECT_EQ(dlg().messages[0].title, "Kelvora");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
}

TEST_F(MainWindow, UpdateLogReplacesTheViewerText) {
    // Text already in the viewer must be replaced, not kept.
    app::showInTextViewer("old text");
    f.更新->trigger();
    Form9& v = forms::get<Form9>();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.caption(), "Kelvora V3.00测试版(更新日志)");
    EXPECT_EQ(v.Text1.text().split('\n').first(), "版本号：3.0测试版 更新日期：2009-1-6");
    EXPECT_FALSE(v.Text1.text().contains("old text"));
    EXPECT_TRUE(v.Text1.text().endsWith("修正了PVC-U管材计算内径。"));
    f.更新->trigger();
    // A second trigger keeps a single caption ending.
    EXPECT_EQ(v.caption(), "Kelvora V3.00测试版(更新日志)") << "the ending is not appended twice";
    app::showInTextViewer("result");
    EXPECT_EQ(v.caption(), "Kelvora V3.00测试版") << "a result sentence is no update log";
}

TEST_F(MainWindow, EasterEggAfterEveryTwelfthAuthorMessage) {
    // Text8 counts author messages modulo 12. At 12 and 24 the picture window opens and the
    // counter reads 0.
    for (int i = 1; i <= 24; ++i) {
        f.作者->trigger();
        auto* egg = forms::find<app::CAIDAN>();
        if (i % 12 == 0) {
            ASSERT_NE(egg, nullptr) << i;
            EXPECT_TRUE(egg->isVisible());
            EXPECT_EQ(f.Text8.text(), "0");
            egg->close();
            processEvents();
            EXPECT_EQ(f.Text8.text(), "0") << "closing the picture leaves the counter";
        } else {
            EXPECT_EQ(egg, nullptr) << i;
            EXPECT_EQ(f.Text8.text(), QString::number(i % 12));
        }
    }
    // One message per trigger, including the triggers that also open the picture.
    EXPECT_EQ(dlg().messages.size(), 24u);
    EXPECT_EQ(f.Text8.text(), "0");
}

// The author message names the team and where the program shows its help, by the help menu's own
// captions and keys; it makes up no contact data.
TEST_F(MainWindow, AuthorMessageNamesTheTeamAndTheHelpItems) {
    f.作者->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    const QString prompt = dlg().messages[0].prompt;
    EXPECT_EQ(dlg().messages[0].title, "Kelvora");
    // Paragraphs are separated by blank lines, and none may be empty.
    const QStringList lines = prompt.split("\r\n\r\n");
    EXPECT_EQ(lines.value(0), "作者：Kelvora 开发组");
    for (const QString& line : lines) EXPECT_FALSE(line.trimmed().isEmpty()) << prompt.toStdString();
    // Each help item is cited by its own caption and shortcut, so renaming either keeps the
    // message in step.
    for (ui::MenuItem* item : {f.依据, f.更新})
        EXPECT_TRUE(prompt.contains("“帮助—" + item->caption() + "”（" +
                                    item->action()->shortcut().toString() + "）"))
            << item->caption().toStdString();
}

TEST_F(MainWindow, CalculatorAndEditorComeFromThePath) {
    {
        // While ScopedPath is alive, neither program can be found, so each item shows one message
        // naming what is missing.
        ScopedPath none;
        f.计算器->trigger();
        f.记事本->trigger();
    }
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_TRUE(dlg().messages[0].prompt.contains("计算器"));
    EXPECT_TRUE(dlg().messages[1].prompt.contains("文本编辑器"));
    EXPECT_TRUE(f.isVisible());
}

class TextViewer : public ShellTest {
  protected:
    // A fresh directory per test, removed with the fixture.
    QTemporaryDir dir;
    Form9& v = forms::get<Form9>();
    void SetUp() override {
        WindowTest::SetUp();
        v.show();
    }
    QByteArray fileBytes(const QString& path) {
        QFile file(path);
        // A marker instead of an empty array, so a missing file never equals an expected empty
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(TextViewer, SavesTheWholeTextAsGb18030WithCrLf) {
    v.Text1.setText("水\n2");
    const QString path = dir.filePath("out");  // no extension is added
    dlg().paths = {path};
    focus(v.Text1);
    // Ctrl+S in the text box opens the save dialog and takes the queued path.
    QTest::keyClick(&v.Text1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dlg().fileDialogs.size(), 1u);
    const auto& o = dlg().fileDialogs[0].options;
    EXPECT_TRUE(o.overwritePrompt);
    // The filter uses the program's pipe-separated form of description and pattern pairs.
    EXPECT_EQ(o.filter, "(*.txt)|*.txt|(*.dat)|*.dat");
    EXPECT_EQ(o.fileName, "");
    // titled as every save dialog of the program is
    EXPECT_EQ(dialogs::makeFileDialog(o, true, nullptr)->windowTitle(), dialogs::kSaveTitle);
    EXPECT_EQ(fileBytes(path), QByteArray::fromHex("cbae0d0a320d0a"));
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(TextViewer, ChosenReadOnlyFileIsMadeWritableAndReplaced) {
    const QString path = dir.filePath("ro.txt");
    // The file starts read-only. Saving makes it owner-writable, keeps its group read bit and
    // replaces the content.
    ASSERT_TRUE(textfile::writeWindowsText(path, "old").ok);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    v.Text1.setText("2");
    dlg().paths = {path};
    v.保存->trigger();
    EXPECT_EQ(fileBytes(path), QByteArray("2\r\n"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadGroup);
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(TextViewer, EmptyTextSavesOnlyTheLineEnd) {
    const QString path = dir.filePath("empty.txt");
    dlg().paths = {path};
    v.保存->trigger();
    // Even empty text gets a line end, as "2" becomes "2\r\n" in the read-only test.
    EXPECT_EQ(fileBytes(path), QByteArray("\r\n"));
}

TEST_F(TextViewer, CancelWritesNothingAndFailureIsReported) {
    v.Text1.setText("x");
    // A null path stands for a cancelled dialog: nothing is written and nothing is said.
    dlg().paths = {std::nullopt};
    v.保存->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(dlg().messages.empty());
    // A path in a missing folder fails. The user is told, and no file is created.
    const QString bad = dir.filePath("no-such-folder/x.txt");
    dlg().paths = {bad};
    v.保存->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败"));
    EXPECT_FALSE(QFile::exists(bad));
}

// The update log saved over an existing file on a full disk: the user is told, with the path and the
// reason, and the file keeps what it held.
TEST_F(TextViewer, SaveOnAFullDiskKeepsTheFileAndSaysSo) {
    Form0& main = forms::get<Form0>();
    main.show();
    const QString path = dir.filePath("log.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier log");
    }
    main.更新->trigger();
    Form9& viewer = forms::get<Form9>();
    dlg().paths = {path};
    // The simulated disk fails at flush, during the single write attempt.
    ScopedFailingDisk disk(ScopedFailingDisk::Fault::FlushFails);
    viewer.保存->trigger();
    EXPECT_EQ(disk.attempts(), 1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败：" + path))
        << dlg().messages[0].prompt.toStdString();
    // The failed save leaves the earlier content in place.
    EXPECT_EQ(fileBytes(path), QByteArray("earlier log"));
}

// A save onto a device or a pipe refuses instead of replacing it by a plain file.
TEST_F(TextViewer, SaveOntoSomethingThatIsNoFileIsRefused) {
    const QString fifo = dir.filePath("pipe");
    // A named pipe is created at the chosen path. The save must refuse it and leave it a pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    v.Text1.setText("x");
    dlg().paths = {fifo};
    v.保存->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败"));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST_F(TextViewer, ReturnUnloadsAndDiscardsTheText) {
    v.Text1.setText("gone");
    EXPECT_EQ(v.caption(), "Kelvora V3.00测试版");
    // Return unloads the viewer. A later get builds a new one with empty text.
    v.返回->trigger();
    EXPECT_EQ(forms::find<Form9>(), nullptr);
    processEvents();
    EXPECT_EQ(forms::get<Form9>().Text1.text(), "");
}

TEST_F(TextViewer, KeepsAMinimumSizeAndTheBoxFillsTheWindow) {
    // A resize below the minimum is held at 266 × 133.
    v.resize(50, 50);
    processEvents();
    EXPECT_GE(v.width(), 266);
    EXPECT_GE(v.height(), 133);
    v.resize(700, 500);
    processEvents();
    // After growing, the text box still covers the whole client area.
    EXPECT_EQ(v.Text1.size(), v.client()->size());
}

}  // namespace
