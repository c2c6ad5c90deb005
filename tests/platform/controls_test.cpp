// The event order and input habits every window relies on.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "platform/form.h"

namespace {
using namespace testing_support;

// Types into an editable list key by key, after the text it holds.
void typeIntoList(ui::ComboBox& list, const QString& text) {
    focus(list);
    list.lineEdit()->selectAll();
    QTest::keyClicks(list.lineEdit(), text);
}

// A small window with one of each control, recording which handlers ran.
class Probe : public ui::Form {
  public:
    static constexpr const char* kName = "Probe";
    Probe() : ui::Form(kName, "Probe", 6000, 3000) {
        Text1.Change = [this] { log << "Text1_Change"; };
        Combo1.Click = [this] { log << "Combo1_Click:" + QString::number(Combo1.listIndex()); };
        Combo2.Change = [this] { log << "Combo2_Change"; };
        Option1.Click = [this] { log << "Option1_Click"; };
        Option2.Click = [this] { log << "Option2_Click"; };
        Check1.Click = [this] { log << "Check1_Click:" + QString::number(Check1.value()); };
        Command1.Click = [this] { log << "Command1_Click"; };
        Command2.Click = [this] { log << "Command2_Click"; };
        Command3.Click = [this] { log << "Command3_Click"; };
        List1.Click = [this] { log << "List1_Click:" + QString::number(List1.listIndex()); };
        for (const char* s : {"a", "b", "c"}) {
            Combo1.addItem(s);
            Combo2.addItem(s);
            List1.addItem(s);
        }
        Text2.selectAllOnFocus();
        Text2.numericOnly();
        setDefaultButton(&Command1);
        setCancelButton(&Command2);
    }
    QStringList log;
    ui::TextBox Text1{client(), "Text1", 100, 100, 1200, 300, "0"};
    ui::TextBox Text2{client(), "Text2", 100, 500, 1200, 300, "0"};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownList, 1500, 100, 1200};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownCombo, 1500, 500, 1200};
    ui::OptionButton Option1{client(), "Option1", 3000, 100, 1000, 300, "one"};
    ui::OptionButton Option2{client(), "Option2", 3000, 500, 1000, 300, "two"};
    ui::CheckBox Check1{client(), "Check1", 3000, 900, 1000, 300, "flag"};
    ui::ListBox List1{client(), "List1", 4200, 100, 1200, 1000};
    ui::CommandButton Command1{client(), "Command1", 100, 2000, 900, 375, "计算"};
    ui::CommandButton Command3{client(), "Command3", 1100, 2000, 900, 375, "other"};
    // Outside the visible client area: reachable only by Esc.
    ui::CommandButton Command2{client(), "Command2", 4500, 4500, 900, 375, "返回"};
};

// A window whose unload can be refused.
class Guarded : public ui::Form {
  public:
    static constexpr const char* kName = "Guarded";
    Guarded() : ui::Form(kName, "Guarded", 3000, 2000) {}
    void Form_Unload(int& cancel) override {
        ++unloadCalls;
        cancel = refuse ? 1 : 0;
    }
    bool refuse = true;
    int unloadCalls = 0;
};

// Tests of this file register the windows they use.
class ProbeTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        forms::registerForm<Probe>();
        forms::registerForm<Guarded>();
    }
};

class EventOrder : public ProbeTest {};

TEST_F(EventOrder, CodeTriggersHandlersAtOnce) {
    struct Step {
        const char* what;
        std::function<void(Probe&)> act;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"text to a different text", [](Probe& p) { p.Text1.setText("5"); }, {"Text1_Change"}},
        {"text to the same text", [](Probe& p) { p.Text1.setText("5"); }, {}},
        {"list position", [](Probe& p) { p.Combo1.setListIndex(2); }, {"Combo1_Click:2"}},
        {"same list position again", [](Probe& p) { p.Combo1.setListIndex(2); }, {"Combo1_Click:2"}},
        {"pick-only list text that is an item", [](Probe& p) { p.Combo1.setText("b"); }, {"Combo1_Click:1"}},
        {"pick-only list text that is no item", [](Probe& p) { EXPECT_FALSE(p.Combo1.setText("zz")); }, {}},
        {"editable list text", [](Probe& p) { p.Combo2.setText("typed"); }, {"Combo2_Change"}},
        {"editable list position", [](Probe& p) { p.Combo2.setListIndex(0); }, {}},
        {"option not selected before", [](Probe& p) { p.Option1.setValue(true); }, {"Option1_Click"}},
        {"option already selected", [](Probe& p) { p.Option1.setValue(true); }, {}},
        {"other option of the group", [](Probe& p) { p.Option2.setValue(true); }, {"Option2_Click"}},
        {"check box to a new value", [](Probe& p) { p.Check1.setValue(1); }, {"Check1_Click:1"}},
        {"check box to the same value", [](Probe& p) { p.Check1.setValue(1); }, {}},
        {"button pressed from code", [](Probe& p) { p.Command3.press(); }, {"Command3_Click"}},
        {"list box position", [](Probe& p) { p.List1.setListIndex(1); }, {"List1_Click:1"}},
    };
    Probe& p = forms::get<Probe>();
    for (const auto& s : steps) {
        p.log.clear();
        s.act(p);
        EXPECT_EQ(p.log, s.expected) << s.what;
    }
    EXPECT_FALSE(p.Option1.value()) << "selecting Option2 clears Option1";
    EXPECT_EQ(p.Combo2.text(), "a");
}

// Under manual time a timer counts nothing by itself: a tick is a call, and runs only while enabled.
// In the programs an enabled timer with an interval runs; switching manual time stops and restarts the
// timers that exist. (Whether a running timer fires is Qt's: no test waits for it.)
TEST(Timers, TickOnlyWhenToldUnderManualTime) {
    ASSERT_TRUE(ui::Timer::manualTime()) << "the test program owns time";
    QObject owner;
    int ticks = 0;
    ui::Timer clock(&owner, "Timer1", 10, true);
    clock.OnTimer = [&] { ++ticks; };
    ui::Timer idle(&owner, "Timer2", 0, true);
    EXPECT_FALSE(clock.running());
    clock.tick();
    EXPECT_EQ(ticks, 1);
    clock.setEnabled(false);
    clock.tick();
    EXPECT_EQ(ticks, 1) << "a disabled timer does not tick";
    clock.setEnabled(true);
    {
        ui::Timer::setManualTime(false);
        const auto back = qScopeGuard([] { ui::Timer::setManualTime(true); });
        EXPECT_TRUE(clock.running());
        EXPECT_FALSE(idle.running()) << "no interval, no ticks";
        clock.setEnabled(false);
        EXPECT_FALSE(clock.running());
        clock.setEnabled(true);
        ui::Timer later(&owner, "Timer3", 500, true);
        EXPECT_TRUE(later.running());
    }
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(ticks, 1);
    // Manual time passes only when told, for the stopwatches.
    ui::Stopwatch watch;
    EXPECT_FALSE(watch.isValid());
    watch.start();
    EXPECT_EQ(watch.elapsed(), 0);
    ui::Timer::passManualTime(1500);
    EXPECT_EQ(watch.elapsed(), 1500);
    watch.invalidate();
    EXPECT_FALSE(watch.isValid());
}

// A window variant switches a list between pick-only and editable after construction; from then on the
// list raises the events of the kind it has become.
TEST_F(EventOrder, ListSwitchedAfterConstructionRaisesTheEventsOfItsNewKind) {
    Probe& p = forms::get<Probe>();
    p.show();
    p.Combo1.Change = [&p] { p.log << "Combo1_Change"; };
    p.Combo2.Click = [&p] { p.log << "Combo2_Click:" + QString::number(p.Combo2.listIndex()); };
    p.Combo1.setListIndex(1);
    p.Combo2.setListIndex(2);
    struct Step {
        const char* what;
        std::function<void(Probe&)> act;
        QStringList expected;
        QString text1, text2;
    };
    const std::vector<Step> steps = {
        {"pick-only list made editable keeps its items and its pick",
         [](Probe& p) { p.Combo1.setComboStyle(ui::ComboStyle::DropdownCombo); },
         {},
         "b",
         "c"},
        {"its text set to a text that is no item",
         [](Probe& p) { EXPECT_TRUE(p.Combo1.setText("typed")); },
         {"Combo1_Change"},
         "typed",
         "c"},
        {"typed into", [](Probe& p) { typeIntoList(p.Combo1, "9"); }, {"Combo1_Change"}, "9", "c"},
        {"its position set", [](Probe& p) { p.Combo1.setListIndex(2); }, {"Combo1_Click:2"}, "c", "c"},
        {"editable list made pick-only",
         [](Probe& p) { p.Combo2.setComboStyle(ui::ComboStyle::DropdownList); },
         {},
         "c",
         "c"},
        {"its text set to an item",
         [](Probe& p) { EXPECT_TRUE(p.Combo2.setText("a")); },
         {"Combo2_Click:0"},
         "c",
         "a"},
        {"its text set to no item", [](Probe& p) { EXPECT_FALSE(p.Combo2.setText("typed")); }, {}, "c", "a"},
        {"switched to the kind it already is",
         [](Probe& p) { p.Combo2.setComboStyle(ui::ComboStyle::DropdownList); },
         {},
         "c",
         "a"},
        {"made editable again",
         [](Probe& p) { p.Combo2.setComboStyle(ui::ComboStyle::DropdownCombo); },
         {},
         "c",
         "a"},
        {"and typed into", [](Probe& p) { typeIntoList(p.Combo2, "7"); }, {"Combo2_Change"}, "c", "7"},
    };
    for (const auto& s : steps) {
        p.log.clear();
        s.act(p);
        EXPECT_EQ(p.log, s.expected) << s.what;
        EXPECT_EQ(p.Combo1.text(), s.text1) << s.what;
        EXPECT_EQ(p.Combo2.text(), s.text2) << s.what;
        EXPECT_EQ(p.Combo1.listCount(), 3) << s.what;
        EXPECT_EQ(p.Combo2.listCount(), 3) << s.what;
    }
    EXPECT_EQ(p.Combo1.comboStyle(), ui::ComboStyle::DropdownCombo);
    EXPECT_FALSE(p.Combo1.pickOnly());
}

TEST_F(EventOrder, AddingItemsSelectsNothing) {
    Probe& p = forms::get<Probe>();
    EXPECT_EQ(p.Combo1.listIndex(), -1);
    EXPECT_EQ(p.Combo1.text(), "");
    EXPECT_EQ(p.List1.listIndex(), -1);
    p.Combo1.clear();
    p.Combo1.addItem("x");
    EXPECT_EQ(p.Combo1.listIndex(), -1);
}

TEST_F(EventOrder, UserActionsRunTheSameHandlers) {
    Probe& p = forms::get<Probe>();
    p.show();
    click(p.Command3);
    click(p.Option2);
    click(p.Check1);
    pick(p.Combo1, 1);
    EXPECT_EQ(p.log, (QStringList{"Command3_Click", "Option2_Click", "Check1_Click:1", "Combo1_Click:1"}));
}

// A list runs Click only for a real pick: an item chosen from the open list, an arrow key on the closed
// list. Typing an item's text and then leaving the list or pressing Enter is typing, not a pick.
TEST_F(EventOrder, ListClickOnlyForARealPick) {
    struct Case {
        const char* what;
        bool editable;
        std::function<void(Probe&, ui::ComboBox&)> act;
        QStringList expected;
    };
    const auto tab = [](Probe&, ui::ComboBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const auto typed = [](const char* text, std::function<void(Probe&, ui::ComboBox&)> then) {
        return [text, then](Probe& p, ui::ComboBox& list) {
            retypeList(list, QString::fromLatin1(text));
            then(p, list);
        };
    };
    const auto fromOpenList = [](Probe&, ui::ComboBox& list) {
        focus(list);
        list.showPopup();
        processEvents();
        QTest::keyClick(list.view(), Qt::Key_Down);
        QTest::keyClick(list.view(), Qt::Key_Return);
        processEvents();
    };
    const auto arrowDown = [](Probe&, ui::ComboBox& list) {
        focus(list);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    };
    const std::vector<Case> cases = {
        {"typed item, then Tab", true, typed("c", tab), {}},
        {"typed item, then Enter",
         true,
         typed("c", [](Probe& p, ui::ComboBox&) { pressEnter(p); }),
         {"Command1_Click"}},
        {"typed item, then a click elsewhere",
         true,
         typed("c", [](Probe& p, ui::ComboBox&) { focus(p.Text1); }),
         {}},
        {"typed item, then the window hides",
         true,
         typed("c", [](Probe& p, ui::ComboBox&) { p.hide(); }),
         {}},
        {"typed text that is no item, then Tab", true, typed("zz", tab), {}},
        {"editable list: from the open list", true, fromOpenList, {"Click:1"}},
        {"editable list: arrow on the closed list", true, arrowDown, {"Click:1"}},
        {"pick-only list: Tab through",
         false,
         [tab](Probe& p, ui::ComboBox& l) {
             focus(l);
             tab(p, l);
         },
         {}},
        {"pick-only list: from the open list", false, fromOpenList, {"Click:1"}},
        {"pick-only list: arrow on the closed list", false, arrowDown, {"Click:1"}},
    };
    for (const Case& c : cases) {
        forms::destroyAll();
        processEvents();
        Probe& p = forms::get<Probe>();
        ui::ComboBox& list = c.editable ? p.Combo2 : p.Combo1;
        list.Click = [&p, &list] { p.log << "Click:" + QString::number(list.listIndex()); };
        list.Change = nullptr;  // typing runs Change; only Click is asked about here
        list.setListIndex(0);
        p.log.clear();
        c.act(p, list);
        processEvents();
        EXPECT_EQ(p.log, c.expected) << c.what;
    }
}

class InputHabits : public ProbeTest {};

// Code writing the text a box shows leaves it as it is; after the user edited or selected in the box,
// the same text is written anew: the caret back at its beginning, nothing selected, nothing to undo.
TEST_F(InputHabits, WritingTheShownTextResetsOnlyWhatTheUserChanged) {
    Probe& p = forms::get<Probe>();
    p.show();
    p.Text1.setText("12.5");
    QSignalSpy layouts(&p.Text1, &QLineEdit::cursorPositionChanged);
    p.Text1.setText("12.5");
    EXPECT_EQ(layouts.count(), 0);
    typeInto(p.Text1, "12.5");
    ASSERT_TRUE(p.Text1.isModified());
    p.Text1.setText("12.5");
    EXPECT_EQ(p.Text1.cursorPosition(), 0);
    EXPECT_FALSE(p.Text1.isModified());
    EXPECT_FALSE(p.Text1.isUndoAvailable());
    p.Text1.setSelection(1, 2);
    p.Text1.setText("12.5");
    EXPECT_FALSE(p.Text1.hasSelectedText());
    EXPECT_EQ(p.Text1.cursorPosition(), 0);
}

TEST_F(InputHabits, NumericFilterPassesDigitsPointAndBackspaceOnly) {
    Probe& p = forms::get<Probe>();
    struct Case {
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"12.5", "12.5"},   {"-3", "3"}, {"1e5", "15"}, {"1,5", "15"},
        {"1.2.3", "1.2.3"}, {"a b", ""}, {".", "."},
    };
    for (const auto& c : cases) {
        retype(p.Text2, "");
        QTest::keyClicks(&p.Text2, c.typed);
        EXPECT_EQ(p.Text2.text(), c.result) << c.typed;
    }
    retype(p.Text2, "123");
    QTest::keyClick(&p.Text2, Qt::Key_Backspace);
    EXPECT_EQ(p.Text2.text(), "12");
}

TEST_F(InputHabits, CtrlVIsSwallowedInANumericBox) {
    Probe& p = forms::get<Probe>();
    QApplication::clipboard()->setText("abc");
    retype(p.Text2, "7");
    QTest::keyClick(&p.Text2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.Text2.text(), "7");
    // The unfiltered box pastes as usual.
    retype(p.Text1, "7");
    QTest::keyClick(&p.Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.Text1.text(), "7abc");
}

TEST_F(InputHabits, FocusSelectsAllSoTypingReplaces) {
    Probe& p = forms::get<Probe>();
    focus(p.Text1);
    focus(p.Text2);  // holds "0"
    EXPECT_EQ(p.Text2.selectedText(), "0");
    QTest::keyClicks(&p.Text2, "5");
    EXPECT_EQ(p.Text2.text(), "5");
}

TEST_F(InputHabits, EnterPressesDefaultEscPressesOffscreenCancel) {
    Probe& p = forms::get<Probe>();
    focus(p.Text1);
    pressEnter(p);
    pressEsc(p);
    focus(p.Text2);  // Enter and Esc reach the buttons past the numeric filter too
    pressEnter(p);
    pressEsc(p);
    EXPECT_EQ(p.log, (QStringList{"Command1_Click", "Command2_Click", "Command1_Click", "Command2_Click"}));
    // A focused button takes Enter itself.
    p.log.clear();
    focus(p.Command3);
    pressEnter(p);
    EXPECT_EQ(p.log, QStringList{"Command3_Click"});
    // A disabled Default button is not pressed.
    p.log.clear();
    p.Command1.setEnabled(false);
    focus(p.Text1);
    pressEnter(p);
    EXPECT_TRUE(p.log.isEmpty());
}

class Registry : public ProbeTest {};

TEST_F(Registry, OneInstanceLoadedOnFirstReferenceAndFreshAfterUnload) {
    Probe& a = forms::get<Probe>();
    EXPECT_EQ(&a, &forms::get<Probe>());
    EXPECT_TRUE(a.loaded());
    EXPECT_FALSE(a.isVisible()) << "created hidden";
    a.Text1.setText("changed");
    EXPECT_TRUE(a.unload());
    EXPECT_EQ(forms::find<Probe>(), nullptr);
    processEvents();
    EXPECT_EQ(forms::get<Probe>().Text1.text(), "0");
}

TEST_F(Registry, ByNameUsesTheRegisteredFactory) {
    ui::Form* f = forms::byName("Probe");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, &forms::get<Probe>());
    EXPECT_EQ(forms::registeredClass("Probe"), "(anonymous namespace)::Probe");
    EXPECT_EQ(forms::registeredNames(), QStringList({"Guarded", "Probe"}));
}

// A window that counts how often it is made.
class Counted : public ui::Form {
  public:
    static constexpr const char* kName = "Counted";
    Counted() : ui::Form(kName, "Counted", 3000, 2000) { ++made; }
    static inline int made = 0;
};

// The programs register their windows from constant tables: registering reads the table alone, and each
// window is made on its first reference, as one registered by registerForm().
TEST_F(Registry, TableWindowsAreMadeOnFirstReferenceOnly) {
    static constexpr forms::FormEntry table[] = {forms::entry<Counted>()};
    Counted::made = 0;
    forms::registerTable(table);
    EXPECT_EQ(Counted::made, 0);
    EXPECT_EQ(forms::registeredClass("Counted"), "(anonymous namespace)::Counted");
    EXPECT_EQ(forms::registeredNames(), QStringList({"Counted", "Guarded", "Probe"}));
    ui::Form* f = forms::byName("Counted");
    EXPECT_EQ(Counted::made, 1);
    EXPECT_EQ(f, &forms::get<Counted>());
    EXPECT_EQ(Counted::made, 1);
}

// Another class under the name of Probe, as another edition's window would be.
class ProbeTwin : public ui::Form {
  public:
    static constexpr const char* kName = "Probe";
    ProbeTwin() : ui::Form(kName, "Twin", 3000, 2000) {}
};

// A registry that is fooled would hand a program a window it does not own, or a second one: each way is
// a fault of the program, which stops with a message naming the window and the classes.
TEST(RegistryRefusal, StopsTheProgramNamingTheWindowAndTheClasses) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a reference to a window the program never registered", [] { forms::get<Probe>(); },
         "window Probe is not part of this program \\(asked for as \\(anonymous namespace\\)::Probe\\)"},
        {"the same, by name", [] { forms::byName("Form29"); }, "window Form29 is not part of this program"},
        {"a name registered twice",
         [] {
             forms::registerForm<Probe>();
             forms::registerForm<ProbeTwin>();
         },
         "window Probe is registered twice: as \\(anonymous namespace\\)::Probe and as "
         "\\(anonymous namespace\\)::ProbeTwin"},
        {"a window asked for as another class than the program makes",
         [] {
             forms::registerForm<ProbeTwin>();
             forms::get<Probe>();
         },
         "window Probe is asked for as \\(anonymous namespace\\)::Probe, but this program makes it as "
         "\\(anonymous namespace\\)::ProbeTwin"},
        {"the same, when the window is already loaded",
         [] {
             forms::registerForm<ProbeTwin>();
             forms::byName("Probe");
             forms::find<Probe>();
         },
         "window Probe is asked for as \\(anonymous namespace\\)::Probe, but this program makes it as "
         "\\(anonymous namespace\\)::ProbeTwin"},
        {"a name in a table that is registered already",
         [] {
             static constexpr forms::FormEntry table[] = {forms::entry<ProbeTwin>()};
             forms::registerForm<Probe>();
             forms::registerTable(table);
         },
         "window Probe is registered twice: as \\(anonymous namespace\\)::Probe and as "
         "\\(anonymous namespace\\)::ProbeTwin"},
        {"a table entry whose factory makes another class than the entry names",
         [] {
             static constexpr forms::FormEntry table[] = {
                 {"Probe", &typeid(Probe), &forms::makeForm<ProbeTwin>}};
             forms::registerTable(table);
             forms::byName("Probe");
         },
         "window Probe is registered as \\(anonymous namespace\\)::Probe, but its factory made "
         "\\(anonymous namespace\\)::ProbeTwin named Probe"},
        {"a factory that makes another class than it was registered with",
         [] {
             forms::registerFactory("Probe", forms::className<Probe>(), [] { return new ProbeTwin; });
             forms::byName("Probe");
         },
         "window Probe is registered as \\(anonymous namespace\\)::Probe, but its factory made "
         "\\(anonymous namespace\\)::ProbeTwin named Probe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.act(), c.message);
    }
}

// A window with a menu, whose variant builds its menus anew.
class MenuProbe : public ui::Form {
  public:
    static constexpr const char* kName = "MenuProbe";
    MenuProbe() : ui::Form(kName, "MenuProbe", 4000, 2000) {
        QMenu* file = addMenu("文件", "文件(&F)");
        addMenuItem(file, "旧项", "旧项", QKeySequence(Qt::Key_F5))->Click = [this] { log << "旧项"; };
        addTopMenuItem("返回", "返回(&X)")->Click = [this] { log << "返回"; };
    }
    QStringList log;
    ui::TextBox Text1{client(), "Text1", 100, 100, 1200, 300};
};

QStringList menuBarCaptions(ui::Form& w) {
    QStringList out;
    for (QAction* a : w.menuBar()->actions()) out << a->text();
    return out;
}

TEST_F(Registry, MenusClearedAndBuiltAnew) {
    forms::registerForm<MenuProbe>();
    MenuProbe& w = forms::get<MenuProbe>();
    w.show();
    processEvents();
    const QSize client = w.client()->size();
    const int withMenus = w.heightTw();
    w.clearMenus();
    processEvents();
    EXPECT_EQ(w.menuItem("旧项"), nullptr);
    EXPECT_EQ(w.menuItem("返回"), nullptr);
    EXPECT_EQ(w.client()->size(), client);
    EXPECT_LT(w.heightTw(), withMenus) << "no menu bar is left";
    QMenu* tools = w.addMenu("工具", "工具(&T)");
    w.addMenuItem(tools, "新项", "新项", QKeySequence(Qt::Key_F6))->Click = [&w] { w.log << "新项"; };
    EXPECT_EQ(menuBarCaptions(w), QStringList({"工具(&T)"}));
    focus(w.Text1);
    QTest::keyClick(&w.Text1, Qt::Key_F5);
    QTest::keyClick(&w.Text1, Qt::Key_F6);
    EXPECT_EQ(w.log, QStringList({"新项"})) << "the old item's key does nothing";
    ASSERT_NE(w.menuItem("新项"), nullptr);
    w.menuItem("新项")->trigger();
    EXPECT_EQ(w.log.size(), 2);
    EXPECT_EQ(w.client()->size(), client);
}

// Whatever the windows' own return rules, the program never runs on with no window shown: when the last
// visible window goes, the main window comes back; a window replacing another in one step does not.
TEST_F(Registry, LastWindowGoneBringsTheMainWindowBack) {
    for (const char* name : {"MainProbe", "ToolProbe", "OtherProbe"})
        forms::registerFactory(name, forms::className<ui::Form>(),
                               [name] { return new ui::Form(name, name, 3000, 2000); });
    forms::setMainWindow("MainProbe");
    ui::Form* main = forms::byName("MainProbe");
    ui::Form* tool = forms::byName("ToolProbe");
    main->show();
    // the main menu hides the main window and shows a tool in its place
    main->hide();
    tool->show();
    processEvents();
    EXPECT_FALSE(main->isVisible());
    // the tool hides itself, or is closed, with no return of its own
    tool->hide();
    processEvents();
    EXPECT_TRUE(main->isVisible());
    main->hide();
    tool->show();
    processEvents();
    tool->close();
    processEvents();
    EXPECT_TRUE(main->isVisible());
    // another window still shown keeps the main window hidden
    ui::Form* other = forms::byName("OtherProbe");
    main->hide();
    other->show();
    forms::byName("ToolProbe")->show();
    forms::find("ToolProbe")->unload();
    processEvents();
    EXPECT_FALSE(main->isVisible());
    other->unload();
    processEvents();
    EXPECT_TRUE(main->isVisible());
    forms::setMainWindow({});
}

// Runs the answer inside the dialog's event loop once it shows: posted then, it runs after every event
// posted before the dialog opened.
class AnswerWhenShown : public QObject {
  public:
    AnswerWhenShown(QDialog& dialog, std::function<void()> answer) : answer_(std::move(answer)) {
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, answer_, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> answer_;
};

// A window that hides itself to ask a question is still at work while the dialog runs its own event
// loop: the guard waits for the dialog, and checks again once it has closed.
TEST_F(Registry, NoMainWindowWhileAModalDialogIsOpen) {
    for (const char* name : {"MainProbe", "ToolProbe"})
        forms::registerFactory(name, forms::className<ui::Form>(),
                               [name] { return new ui::Form(name, name, 3000, 2000); });
    forms::setMainWindow("MainProbe");
    ui::Form* main = forms::byName("MainProbe");
    ui::Form* tool = forms::byName("ToolProbe");
    for (bool toolBack : {true, false}) {
        SCOPED_TRACE(toolBack);
        main->hide();
        tool->show();
        processEvents();
        bool mainDuring = true;
        QDialog question;
        // Answered from inside the dialog's own event loop, after what the hiding posted has run.
        AnswerWhenShown answer(question, [&] {
            mainDuring = main->isVisible();
            question.accept();
        });
        tool->hide();
        question.exec();
        if (toolBack) tool->show();
        processEvents();
        EXPECT_FALSE(mainDuring);
        EXPECT_EQ(main->isVisible(), !toolBack);
        EXPECT_EQ(tool->isVisible(), toolBack);
    }
    forms::setMainWindow({});
}

TEST_F(Registry, CloseBoxRunsUnloadWhichMayCancel) {
    Guarded& g = forms::get<Guarded>();
    g.show();
    g.close();
    EXPECT_EQ(g.unloadCalls, 1);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(forms::find<Guarded>(), &g);
    g.refuse = false;
    g.close();
    EXPECT_EQ(forms::find<Guarded>(), nullptr);
}

}  // namespace

namespace {

// A list box lays its lines out exactly as a plain list does, and again after its font or style changes.
TEST(ListBoxLines, LieWhereAPlainListPutsThem) {
    QWidget window;
    ui::ListBox box(&window, QStringLiteral("List1"), 0, 0, 1300, 2400);
    QListWidget plain(&window);
    plain.setGeometry(box.geometry());
    const QStringList lines{QStringLiteral("12+3="),
                            QString(),
                            QStringLiteral("= 15"),
                            QString(),
                            QStringLiteral("求和 1.5"),
                            QString(),
                            QString(),
                            QStringLiteral("x")};
    const auto expectSameRects = [&](const char* when) {
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(box.visualItemRect(box.item(i)), plain.visualItemRect(plain.item(i)))
                << when << " line " << i;
    };
    for (const QString& line : lines) {
        box.addItem(line);
        plain.addItem(line);
        box.setListIndex(box.listCount() - 1);
        plain.setCurrentRow(plain.count() - 1);
    }
    window.show();
    QCoreApplication::processEvents();
    ASSERT_GT(plain.visualItemRect(plain.item(0)).height(), 0);
    expectSameRects("shown");

    QFont larger = window.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window.setFont(larger);
    QCoreApplication::processEvents();
    ASSERT_GT(plain.visualItemRect(plain.item(0)).height(), 0);
    expectSameRects("larger font");

    box.setStyleSheet(QStringLiteral("QListView::item { padding: 4px; }"));
    plain.setStyleSheet(box.styleSheet());
    QCoreApplication::processEvents();
    expectSameRects("style sheet");
}

}  // namespace

// Buttons where only the window's colour lies under them, and buttons over a frame's caption, on its line
// and over another control.
class Backdrops : public ui::Form {
  public:
    static constexpr const char* kName = "Backdrops";
    Backdrops() : ui::Form(kName, "Backdrops", 7000, 3600) {}
    ui::Frame Frame1{client(), "Frame1", 150, 150, 3600, 3000, "框架标题"};
    ui::Label Label1{client(), "Label1", 4000, 1800, 1500, 300, "标签"};
    ui::CommandButton OnClient{client(), "OnClient", 4000, 300, 825, 825, "计 算"};
    ui::CommandButton InFrame{&Frame1, "InFrame", 600, 900, 825, 825, "计算"};
    ui::CommandButton OnCaption{&Frame1, "OnCaption", 150, 0, 1200, 375, "题"};
    ui::CommandButton OnLine{&Frame1, "OnLine", 3300, 1500, 600, 375, "线"};
    ui::CommandButton OverLabel{client(), "OverLabel", 5000, 1700, 900, 500, "标"};
};

// What the screen shows of a window: its backing store, as the last repaints left it.
QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
// The window drawn whole, from scratch.
QImage drawnWhole(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Presses and releases the button, checking after each that the screen shows what the whole window drawn
// afresh shows.
void expectPressShowsWhatTheWindowDraws(ui::CommandButton& b, const char* when) {
    QWidget& w = *b.window();
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_EQ(onScreen(w), drawnWhole(w)) << b.objectName().toStdString() << " pressed, " << when;
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(onScreen(w), drawnWhole(w)) << b.objectName().toStdString() << " released, " << when;
    processEvents();
}

TEST(ButtonBackdrop, PressedButtonsShowWhatTheWholeWindowDraws) {
    Backdrops w;
    w.show();
    processEvents();
    ASSERT_EQ(onScreen(w).size(), drawnWhole(w).size());
    ASSERT_EQ(onScreen(w), drawnWhole(w));
    // Only the window's colour under these two: they repaint alone.
    const QColor windowColour = w.palette().color(QPalette::Window);
    EXPECT_EQ(w.OnClient.flatBackdrop(), windowColour);
    EXPECT_EQ(w.InFrame.flatBackdrop(), windowColour);
    // The caption, the frame's line, another control: drawn the usual way.
    EXPECT_EQ(w.OnCaption.flatBackdrop(), std::nullopt);
    EXPECT_EQ(w.OnLine.flatBackdrop(), std::nullopt);
    EXPECT_EQ(w.OverLabel.flatBackdrop(), std::nullopt);

    ui::CommandButton* buttons[] = {&w.OnClient, &w.InFrame, &w.OnCaption, &w.OnLine, &w.OverLabel};
    const auto pressAll = [&](const char* when) {
        for (ui::CommandButton* b : buttons) expectPressShowsWhatTheWindowDraws(*b, when);
    };
    pressAll("as made");
    // Each change below alters what lies under a button; the next press must show it at once.
    ui::setBackColor(&w.Frame1, QColor(0xff, 0xe0, 0xc0));
    EXPECT_EQ(w.InFrame.flatBackdrop(), QColor(0xff, 0xe0, 0xc0));
    pressAll("frame coloured");
    ui::setBackColor(w.client(), QColor(0xc0, 0xe0, 0xff));
    EXPECT_EQ(w.OnClient.flatBackdrop(), QColor(0xc0, 0xe0, 0xff));
    pressAll("client coloured");
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(0x30, 0x60, 0x30));
    w.setPalette(p);
    pressAll("window palette changed");
    // A control moved under the button, a caption grown down to it, a larger font.
    w.Label1.move(w.OnClient.geometry().center());
    EXPECT_EQ(w.OnClient.flatBackdrop(), std::nullopt);
    pressAll("label moved under a button");
    w.Frame1.setCaption(QStringLiteral("一个很长很长很长的框架标题"));
    w.InFrame.move(w.InFrame.x(), w.Frame1.contentsRect().top() + 1);
    EXPECT_EQ(w.InFrame.flatBackdrop(), std::nullopt);
    pressAll("caption reaching the button");
    // Just clear of the caption; then the frame's font grows the caption down over it.
    for (int y = w.Frame1.contentsRect().top(); y < w.Frame1.contentsRect().top() + 40; ++y) {
        w.InFrame.move(w.InFrame.x(), y);
        if (w.InFrame.flatBackdrop()) break;
    }
    ASSERT_TRUE(w.InFrame.flatBackdrop());
    pressAll("button below the caption");
    QFont frameFont = w.Frame1.font();
    frameFont.setPointSizeF(frameFont.pointSizeF() * 2);
    w.Frame1.setFont(frameFont);
    EXPECT_EQ(w.InFrame.flatBackdrop(), std::nullopt);
    pressAll("frame font doubled");
    QFont big = w.font();
    big.setPointSizeF(big.pointSizeF() * 3);
    w.setFont(big);
    pressAll("font tripled");
}

TEST(ButtonBackdrop, APressedButtonShowsEachChangeToItAtOnce) {
    Backdrops w;
    w.show();
    processEvents();
    ui::CommandButton& b = w.InFrame;
    ASSERT_TRUE(b.flatBackdrop());
    // Each step changes how the button itself looks; it has been pressed in its former look just before.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"caption", [&] { b.setCaption(QStringLiteral("清除")); }},
        {"button font", [&] { ui::setFont(&b, QStringLiteral("宋体"), 15, true); }},
        {"text colour", [&] { ui::setForeColor(&b, QColor(0xc0, 0, 0)); }},
        {"button colour", [&] { ui::setBackColor(&b, QColor(0xe0, 0xe0, 0xff)); }},
        {"disabled and enabled again",
         [&] {
             b.setEnabled(false);
             processEvents();
             b.setEnabled(true);
         }},
        {"default button", [&] { b.setDefault(true); }},
        {"style sheet of the program",
         [&] {
             qApp->setStyleSheet(qApp->styleSheet() + QStringLiteral("QPushButton { color: #008000; }"));
         }},
        {"resized", [&] { b.resize(b.width() + 20, b.height() - 10); }},
        {"caption again", [&] { b.setCaption(QStringLiteral("计算")); }},
    };
    const QString sheet = qApp->styleSheet();
    for (const auto& [what, change] : steps) {
        expectPressShowsWhatTheWindowDraws(b, what);
        change();
        processEvents();
        expectPressShowsWhatTheWindowDraws(b, what);
    }
    qApp->setStyleSheet(sheet);
}
