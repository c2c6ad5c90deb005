// The elevation calculator driven as a user drives it: chains, reopened elevations, the history and
// its view, the reset, the top-most switch, the placement and the refusals.

#include "accessories/form26.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "accessories_window_test.h"

namespace accessories::testing {
namespace {

using testing_support::click;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;
using testing_support::retype;

// Each test opens the calculator through the main window's menu entry and works it with clicks and
// keys. open() returns the live form. The close-box test shows that a closed form is destroyed, so
// a test that closes it must call open() again to get a fresh one in its load state.
class Form26Test : public AccessoriesWindowTest {
  protected:
    Form26& open() { return openFromMenu<Form26>(mainWindow().排水标高); }

    // Retyping replaces the whole length text before Enter commits it, so no earlier length leaks
    // into the step. The chain test instead types over the selection that a step leaves behind.
    static void step(Form26& f, const QString& length) {
        retype(f.Text2, length);
        pressEnter(f.Text2);
    }
    // Entries come in list order, top first. An empty string is the separator that a reopen, a
    // reset or a change of direction appends.
    static QStringList history(Form26& f) { return itemsOf(f.List1); }
};

// Pins the load state: start, end and length at 0 and slope at 2, only the start box editable,
// both reopen buttons hidden, the falling direction chosen, Command1 answering Enter and nothing
// answering Esc.
TEST_F(Form26Test, OpensAtTheScreenCornerWithItsDesignValues) {
    Form26& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("高程计算器"));
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text4.text(), f.Text3.text(), f.Text2.text()}),
              QStringList({"0", "0", "2", "0"}));
    EXPECT_TRUE(f.Text1.isEnabled());
    EXPECT_FALSE(f.Text4.isEnabled());
    EXPECT_FALSE(f.Command4.isVisible());
    EXPECT_FALSE(f.Command5.isVisible());
    EXPECT_EQ(f.Command4.toolTip(), QStringLiteral("修改数据"));
    EXPECT_EQ(f.Check2.value(), 0);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), nullptr);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // The frame's right and bottom edges meet those of the available geometry, which places the
    // window in the bottom-right corner of the screen area that task bars leave free.
    const QRect area = f.screen()->availableGeometry();
    EXPECT_EQ(f.frameGeometry().right(), area.right());
    EXPECT_EQ(f.frameGeometry().bottom(), area.bottom());

    // With no cancel button set, Esc reaches no button, so the window must still be shown after
    // the event pass.
    pressEsc(f);
    processEvents();
    EXPECT_TRUE(f.visible()) << "no button answers Esc";
}

// The end is the start minus length × slope / 1000, or plus it with Option2. For 10 with slope 2
// over 50 that is 50 × 2 / 1000 = 0.1, giving 9.9 falling or 10.1 rising. 0.3 rising at slope 1
// over 0.1 gives 0.3001, so the end is shown unrounded.
TEST_F(Form26Test, FirstStepOfAChain) {
    struct Case {
        QString start, slope, length;
        bool rising;
        QString end;
    };
    const Case cases[] = {
        {"0", "2", "0", false, "0"},        {"10", "2", "50", false, "9.9"},
        {"10", "2", "50", true, "10.1"},    {"-1.5", "2", "100", false, "-1.7"},
        {"3.25", "0", "80", false, "3.25"}, {"0.3", "1", "0.1", true, "0.3001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end.toStdString());
        Form26& f = open();
        // The list is cleared after the direction click because a change of direction appends a
        // separator, which would otherwise lead the expected history.
        if (c.rising) click(f.Option2);
        f.List1.clear();
        retype(f.Text1, c.start);
        retype(f.Text3, c.slope);
        step(f, c.length);
        EXPECT_EQ(f.Text4.text(), c.end);
        EXPECT_EQ(history(f), QStringList({c.start, c.end}));
        EXPECT_TRUE(dlg().messages.empty());
        // Closing and running the queued events destroys the form, so the next case's open()
        // starts from the load state.
        f.close();
        processEvents();
    }
}

// After a step, both elevation boxes are locked, the reopen buttons appear and Check1 marks a
// chain in progress. The focus returns to the length with its text selected. The next step starts
// from the previous end and records only its new end: 9.9 − 30 × 2 / 1000 = 9.84, with the list
// index following the newest entry.
TEST_F(Form26Test, ChainsFromEachEndToTheNextPipe) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    EXPECT_EQ(f.Text4.text(), "9.9");
    EXPECT_FALSE(f.Text1.isEnabled());
    EXPECT_FALSE(f.Text4.isEnabled());
    EXPECT_TRUE(f.Command4.isVisible());
    EXPECT_TRUE(f.Command5.isVisible());
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &f.Text2);
    EXPECT_EQ(f.Text2.selectedText(), "50");
    EXPECT_EQ(f.List1.listIndex(), 1);

    // There is no retype here: the typed 30 replaces the length that the previous step left
    // selected.
    QTest::keyClicks(&f.Text2, "30");
    pressEnter(f.Text2);
    EXPECT_EQ(f.Text1.text(), "9.9");
    EXPECT_EQ(f.Text4.text(), "9.84");
    EXPECT_EQ(history(f), QStringList({"10", "9.9", "9.84"}));
    EXPECT_EQ(f.List1.listIndex(), 2);
}

// Command5 opens only the end box and appends a separator. The end typed there is recorded and
// becomes the start of the next step: 9.5 − 20 × 2 / 1000 = 9.46. After that step the end box is
// locked again.
TEST_F(Form26Test, ReopenedEndIsRecordedAndChainedFrom) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Command5);
    EXPECT_TRUE(f.Text4.isEnabled());
    EXPECT_FALSE(f.Text1.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &f.Text4);
    retype(f.Text4, "9.5");
    step(f, "20");
    EXPECT_EQ(history(f), QStringList({"10", "9.9", "", "9.5", "9.46"}));
    EXPECT_EQ(f.Text1.text(), "9.5");
    EXPECT_FALSE(f.Text4.isEnabled());
}

// Command4 reopens the start and clears Check1. The next step therefore records a separator, the
// new start and its end, as a first step does.
TEST_F(Form26Test, ReopenedStartStartsANewChain) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Command4);
    EXPECT_TRUE(f.Text1.isEnabled());
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    retype(f.Text1, "20");
    step(f, "50");
    EXPECT_EQ(history(f), QStringList({"10", "9.9", "", "20", "19.9"}));

    // Start and then end reopened before a step: the typed end only goes into the history.
    click(f.Command4);
    // Each reopen appends its own separator, hence two empty entries. The typed end 15 is
    // recorded, but the step still reads the start box, so the end shown is 30 − 0.1 = 29.9.
    // mid(5) skips the first chain's five entries.
    retype(f.Text1, "30");
    click(f.Command5);
    retype(f.Text4, "15");
    step(f, "50");
    EXPECT_EQ(history(f).mid(5), QStringList({"", "", "15", "30", "29.9"}));
    EXPECT_EQ(f.Text4.text(), "29.9");
}

// Only a change of direction appends a separator. The second click on the already chosen Option2
// adds nothing, so three clicks leave two entries, with the selection on the last.
TEST_F(Form26Test, DirectionSwitchSeparatesTheHistory) {
    Form26& f = open();
    click(f.Option2);
    click(f.Option2);
    click(f.Option1);
    EXPECT_EQ(history(f), QStringList({"", ""}));
    EXPECT_EQ(f.List1.listIndex(), 1);
}

// Command6 shows the history in the app::Form9 viewer with a line break before each entry. The
// separator from the direction change therefore shows as a trailing line break.
TEST_F(Form26Test, HistoryGoesToTheTextViewer) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Command6);
    EXPECT_TRUE(forms::get<app::Form9>().visible());
    EXPECT_EQ(viewerText(), "\n10\n9.9") << "each line follows a line break";
    click(f.Option2);
    click(f.Command6);
    EXPECT_EQ(viewerText(), "\n10\n9.9\n");
}

// Command2 asks before resetting. No leaves both the step's result, 10 − 50 × 3 / 1000 = 9.85, and
// the history untouched.
TEST_F(Form26Test, ResetAsksAndKeepsSlopeAndHistory) {
    Form26& f = open();
    retype(f.Text1, "10");
    retype(f.Text3, "3");
    step(f, "50");
    dlg().answers = {vb::No};
    click(f.Command2);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("清除起、终点标高及管长？"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dlg().messages[0].style, vb::YesNo | vb::Question);
    EXPECT_EQ(f.Text4.text(), "9.85");
    EXPECT_EQ(f.List1.listCount(), 2);

    // Yes zeroes the elevations and the length but keeps slope 3. It appends a separator, ends the
    // chain and reopens the start, so the next step is a first step: 5 − 100 × 3 / 1000 = 4.7.
    dlg().answers = {vb::Yes};
    click(f.Command2);
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text4.text(), f.Text3.text(), f.Text2.text()}),
              QStringList({"0", "0", "3", "0"}));
    EXPECT_EQ(history(f), QStringList({"10", "9.85", ""}));
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_FALSE(f.Command4.isVisible());
    EXPECT_TRUE(f.Text1.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    retype(f.Text1, "5");
    step(f, "100");
    EXPECT_EQ(history(f), QStringList({"10", "9.85", "", "5", "4.7"}));
}

TEST_F(Form26Test, EmptyingTheHistoryKeepsTheChain) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    dlg().answers = {vb::No};
    click(f.Command3);
    EXPECT_EQ(f.List1.listCount(), 2);
    EXPECT_EQ(dlg().messages.back().prompt, QStringLiteral("清除列表记录？"));
    EXPECT_EQ(dlg().messages.back().style, vb::YesNo | vb::Question);
    dlg().answers = {vb::Yes};
    click(f.Command3);
    EXPECT_EQ(f.List1.listCount(), 0);
    step(f, "30");
    EXPECT_EQ(history(f), QStringList{"9.84"});
}

// Check2 switches the top-most state both ways while the window stays shown at the same position.
TEST_F(Form26Test, TopMostSwitch) {
    Form26& f = open();
    click(f.Check2);
    EXPECT_TRUE(f.topMost());
    EXPECT_TRUE(f.visible());
    const QPoint placed = f.pos();
    click(f.Check2);
    EXPECT_FALSE(f.topMost());
    EXPECT_EQ(f.pos(), placed) << "the switch neither moves nor resizes the window";
}

// Each case starts from a valid slope and length, then puts bad text in one box, so exactly one
// prompt is expected and it names that box. 1e307 and -1e5 parse as numbers but lie outside the
// ranges their prompts give. A refusal returns the focus to the box with its text selected and
// records nothing.
TEST_F(Form26Test, RefusesWhatIsNoElevationSlopeOrLength) {
    struct Case {
        const char* what;
        // Pointer to member naming the box the case spoils; it is used to fill that box and to
        // check its focus and selection.
        ui::TextBox Form26::*box;
        QString text;
        QString prompt;
        // Default slope. The slope cases override it through box, since that box is retyped last.
        QString slope = "2";
    };
    const Case cases[] = {
        {"start letters", &Form26::Text1, "abc", QStringLiteral("请输入正确的起点标高！")},
        {"empty start", &Form26::Text1, "", QStringLiteral("请输入正确的起点标高！")},
        {"empty slope", &Form26::Text3, "", QStringLiteral("请输入正确的管道坡度！")},
        {"negative slope", &Form26::Text3, "-2", QStringLiteral("请输入正确的管道坡度！")},
        {"two points", &Form26::Text2, "1.2.3", QStringLiteral("请输入正确的管道长度！")},
        {"negative length", &Form26::Text2, "-5", QStringLiteral("请输入正确的管道长度！")},
        {"length beyond its range", &Form26::Text2, "1e307", QStringLiteral("管道长度应在0～10000m之间！")},
        {"start beyond its range", &Form26::Text1, "-1e5",
         QStringLiteral("起点标高应在-10000～10000m之间！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form26& f = open();
        retype(f.Text3, c.slope);
        retype(f.Text2, "10");
        // Retyped after the valid values so that, in the slope and length cases, the bad text
        // replaces them.
        retype(f.*c.box, c.text);
        // Command1 is the default button, so this is the same command that Enter runs.
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
        EXPECT_EQ(QApplication::focusWidget(), &(f.*c.box));
        EXPECT_EQ((f.*c.box).selectedText(), c.text);
        EXPECT_EQ(f.List1.listCount(), 0);
        EXPECT_EQ(f.Text4.text(), "0");
        EXPECT_EQ(f.Check1.value(), 0);
        EXPECT_TRUE(f.Text1.isEnabled());
        f.close();
        processEvents();
        // Cleared so that each case's size check counts only its own prompt.
        dlg().messages.clear();
    }

    // A reopened end that is no number is refused before anything is recorded.
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Command5);
    retype(f.Text4, "x");
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入正确的终点标高！")});
    EXPECT_EQ(QApplication::focusWidget(), &f.Text4);
    EXPECT_EQ(history(f), QStringList({"10", "9.9", ""}));
}

// A start typed after the start was reopened, then left disabled when the end took over, is still
// what the next step reads: its refusal opens it again, with the focus in it and its text selected.
TEST_F(Form26Test, RefusedStartThatTheEndTookOverIsOpenedAgain) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Command4);
    f.Text1.setText("abc");  // pasted past the key filter
    click(f.Command5);
    ASSERT_FALSE(f.Text1.isEnabled());
    // The step reads the start box even though it is disabled, so the text set in it is refused
    // here. The refusal must enable the box again before the box can take the focus.
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入正确的起点标高！")});
    processEvents();
    EXPECT_TRUE(f.Text1.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    EXPECT_EQ(f.Text1.selectedText(), "abc");
    // Corrected, the step goes through from it.
    retype(f.Text1, "20");
    // 20 − 50 × 2 / 1000 = 19.9 shows that the step started from the corrected start.
    step(f, "50");
    EXPECT_EQ(f.Text4.text(), "19.9");
}

// Closing destroys the form and shows the main window again. The next opening starts with an empty
// history, start 0 and top-most off, even though top-most was on when the form closed.
TEST_F(Form26Test, CloseBoxReturnsToTheMainWindowAndStartsAfresh) {
    Form26& f = open();
    retype(f.Text1, "10");
    step(f, "50");
    click(f.Check2);
    f.close();
    processEvents();
    EXPECT_EQ(forms::find<Form26>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
    Form26& again = open();
    EXPECT_EQ(again.List1.listCount(), 0);
    EXPECT_EQ(again.Text1.text(), "0");
    EXPECT_FALSE(again.topMost());
}

}  // namespace
}  // namespace accessories::testing
