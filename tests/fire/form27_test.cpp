// The orifice plate calculator as a user drives it: sizes, the two modes, the worked examples, the
// refusals and the way back.

#include "fire/form27.h"

#include "app/pipe_materials.h"
#include "shelter_pipes_window_test.h"

namespace fire::shelter_testing {
namespace {

using testing_support::click;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::processEvents;
using testing_support::retype;

class Form27Test : public ShelterPipeWindowTest {
  protected:
    Form27& open() { return openFromMenuAndSettle<Form27>(mainWindow().减压孔板); }
    // Reads ζ, velocity, head reduction and bore, the order of the expected lists in
    // OrificeExample.
    static QStringList results(Form27& f) {
        return {f.Text9.text(), f.Text4.text(), f.Text5.text(), f.Text6.text()};
    }
};

TEST_F(Form27Test, OpensFromTheMainMenuInBoreMode) {
    Form27& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "减压孔板计算") << "no version suffix";
    EXPECT_EQ(f.Combo2.text(), "DN100");
    EXPECT_EQ(f.Combo3.text(), "105.00");
    // Combo3 is a hidden list that follows Combo2 and holds the inner diameter of the picked size,
    // 105.00 mm for DN100.
    EXPECT_FALSE(f.Combo3.isVisible());
    EXPECT_EQ(QStringList({f.Text1.text(), f.Text3.text(), f.Text2.text()}), QStringList({"5", "50", "0"}));
    // ζ shows 140 before any calculation, and the other three results show 0.
    EXPECT_EQ(results(f), QStringList({"140", "0", "0", "0"}));
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Option3.value());
    // Bore mode opens the bore input and the head-reduction output. Head mode's input and bore
    // output stay locked.
    EXPECT_TRUE(f.Text3.isEnabled() && f.Text5.isEnabled());
    EXPECT_FALSE(f.Text2.isEnabled() || f.Text6.isEnabled());
    EXPECT_TRUE(focusedWithTextSelected(f.Text1));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
}

TEST_F(Form27Test, SizeListsHoldTheDnTable) {
    Form27& f = open();
    const auto table = app::dnInnerDiameters();
    ASSERT_EQ(f.Combo2.listCount(), 30);
    ASSERT_EQ(f.Combo3.listCount(), 30);
    for (int i = 0; i < 30; ++i) {
        // Picking a size moves the hidden diameter list to the same index, so each label stays
        // paired with its inner diameter from the shared table.
        pick(f.Combo2, i);
        EXPECT_EQ(f.Combo2.text(), ui::toQString(table[static_cast<std::size_t>(i)].label));
        EXPECT_EQ(f.Combo3.text(), ui::toQString(table[static_cast<std::size_t>(i)].innerDiameter));
    }
    EXPECT_EQ(f.Combo2.list(0), "DN15");
    EXPECT_EQ(f.Combo3.list(0), "14.75");
    EXPECT_EQ(f.Combo2.list(29), "DN2000");
    EXPECT_EQ(f.Combo3.list(29), "2000");
}

TEST_F(Form27Test, ModeOptionsSwitchTheBoxes) {
    Form27& f = open();
    click(f.Option2);
    // The Option3/Option4 pair follows the mode choice without a click of its own.
    EXPECT_TRUE(f.Option4.value());
    EXPECT_FALSE(f.Option3.value());
    EXPECT_TRUE(f.Text2.isEnabled() && f.Text6.isEnabled());
    EXPECT_FALSE(f.Text3.isEnabled() || f.Text5.isEnabled());
    click(f.Option1);
    EXPECT_TRUE(f.Option3.value());
    EXPECT_TRUE(f.Text3.isEnabled() && f.Text5.isEnabled());
    EXPECT_FALSE(f.Text2.isEnabled() || f.Text6.isEnabled());
}

struct OrificeExample {
    const char* what;
    const char* size;
    bool headMode;
    const char* input;     // bore or head reduction
    QStringList expected;  // ζ, v, head reduction, bore
};

TEST_F(Form27Test, ReproducesTheWorkedExamples) {
    // Doubling the head from 5 to 10 m doubles ζ and narrows the bore from 31 to 26 mm. Velocity
    // depends only on flow and size, so it stays the same for DN100. Head-mode bores are whole
    // millimetres, and DN15's 14.75 mm caps the tiny-head bore at 14.
    const OrificeExample examples[] = {
        {"bore 50", "DN100", false, "50", {"37.2966034498973", "0.577432900766463", "0.634", "0"}},
        {"head 5", "DN100", true, "5", {"293.915862274819", "0.577432900766463", "0", "31"}},
        {"head 10", "DN100", true, "10", {"587.831724549638", "0.577432900766463", "0", "26"}},
        {"a tiny head in DN15: the largest whole bore",
         "DN15",
         true,
         "0.001",
         {"0.0000228909546871563", "29.2614661577719", "0", "14"}},
        {"a bore larger than the pipe is evaluated",
         "DN100",
         false,
         "120",
         {"1.22370835492991", "0.577432900766463", "0.021", "0"}},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        Form27& f = open();
        pick(f.Combo2, QString::fromLatin1(e.size));
        if (e.headMode) {
            click(f.Option2);
            retype(f.Text2, QString::fromLatin1(e.input));
        } else {
            retype(f.Text3, QString::fromLatin1(e.input));
        }
        // Enter in the flow box fires Calculate.
        pressEnter(f.Text1);
        EXPECT_EQ(results(f), e.expected);
        EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form27Test, EachModeLeavesTheOtherModesResult) {
    Form27& f = open();
    // The default bore of 50 gives a head reduction of 0.634.
    click(f.Command1);
    ASSERT_EQ(f.Text5.text(), "0.634");
    click(f.Option2);
    retype(f.Text2, "5");
    click(f.Command1);
    // A head-mode calculation writes ζ, v and the bore, and keeps the earlier 0.634.
    EXPECT_EQ(results(f), QStringList({"293.915862274819", "0.577432900766463", "0.634", "31"}));
    click(f.Option1);
    retype(f.Text3, "40");
    click(f.Command1);
    EXPECT_EQ(f.Text6.text(), "31");
    // Bore 40 changes the head reduction but leaves the head-mode bore of 31.
    EXPECT_NE(f.Text5.text(), "0.634");
}

struct Refusal {
    const char* what;
    bool headMode;
    ui::TextBox Form27::*box;
    const char* text;
    const char* prompt;
    // Most cases refocus the box they spoiled. The zero-flow case shows that the flow box takes
    // the focus even in head mode.
    ui::TextBox Form27::*focused;  // the box the focus returns to
};

TEST_F(Form27Test, RefusesWhatItCannotCalculateWith) {
    // Parse checks catch empty, zero, negative and malformed input. Range checks catch values that
    // parse but exceed a limit: 1e300 L/s for flow, and 1e308 or 1e4 m against the 1000 m head
    // limit.
    const Refusal cases[] = {
        {"bore 0", false, &Form27::Text3, "0", "请输入孔板口径", &Form27::Text3},
        {"bore 0.0", false, &Form27::Text3, "0.0", "请输入孔板口径", &Form27::Text3},
        {"empty bore", false, &Form27::Text3, "", "请输入孔板口径", &Form27::Text3},
        {"negative bore", false, &Form27::Text3, "-5", "请输入孔板口径", &Form27::Text3},
        {"a bore too small to compute", false, &Form27::Text3, "1e-200", "孔板口径超出计算范围，无法计算！",
         &Form27::Text3},
        {"letters for the flow", false, &Form27::Text1, "abc", "请输入流量", &Form27::Text1},
        {"empty flow", true, &Form27::Text1, "", "请输入流量", &Form27::Text1},
        {"a flow beyond its range", false, &Form27::Text1, "1e300", "流量应在0～100000L/s之间！",
         &Form27::Text1},
        {"head 0", true, &Form27::Text2, "0", "请输入减压值", &Form27::Text2},
        {"head 1.2.3", true, &Form27::Text2, "1.2.3", "请输入减压值", &Form27::Text2},
        {"a head beyond its range", true, &Form27::Text2, "1e308", "减压值应大于0且不超过1000m！",
         &Form27::Text2},
        {"no flow in head mode", true, &Form27::Text1, "0", "流量为0，无法按减压值求孔板孔径",
         &Form27::Text1},
        {"a head of 10000 m", true, &Form27::Text2, "1e4", "减压值应大于0且不超过1000m！", &Form27::Text2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form27& f = open();
        if (c.headMode) {
            click(f.Option2);
            // A valid head of 5 is entered first so the baseline succeeds with bore 31.
            retype(f.Text2, "5");
        }
        click(f.Command1);
        const QStringList before = results(f);
        ASSERT_TRUE(dlg().messages.empty());
        retype(f.*c.box, QString::fromLatin1(c.text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_TRUE(focusedWithTextSelected(f.*c.focused));
        EXPECT_EQ(results(f), before) << "nothing written from a refused input";
        if (c.headMode) {
            // A refused head-mode input leaves the earlier bore of 31 in place.
            EXPECT_EQ(f.Text6.text(), "31") << "never a bore of 0";
        }
        dlg().messages.clear();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form27Test, TheOtherModesInputIsNotExamined) {
    Form27& f = open();
    // setText puts bad text in the head box, which is locked in bore mode, so a bore calculation
    // must not read it.
    f.Text2.setText("abc");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(f.Text5.text(), "0.634");
    click(f.Option2);
    // The empty bore box is ignored in head mode, and head 10 gives bore 26, as in the worked
    // examples.
    f.Text3.setText("");
    f.Text2.setText("10");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(f.Text6.text(), "26");
}

TEST_F(Form27Test, BackButtonEscAndCloseBoxReturnToTheMainWindow) {
    expectEveryWayBackReturns<Form27>(
        [this]() -> Form27& {
            Form27& f = open();
            // The flow is changed to 7 so that the reopening check can see the default of 5 come
            // back.
            retype(f.Text1, "7");
            return f;
        },
        &Form27::Command2, &Form27::Text1);
    EXPECT_EQ(open().Text1.text(), "5") << "the next opening starts from the load defaults";
}

TEST_F(Form27Test, CalculatorItemStartsTheCalculator) {
    Form27& f = open();
    // Triggering the calculator menu item records exactly one start.
    EXPECT_EQ(startedByCalculatorItem(f.CAL).size(), 1);
}

}  // namespace
}  // namespace fire::shelter_testing
