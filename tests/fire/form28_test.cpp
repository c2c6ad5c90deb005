// The sprinkler pipe calculator as a user drives it.

#include "fire/form28.h"

#include "app/pipe_materials.h"
#include "shelter_pipes_window_test.h"

namespace fire::shelter_testing {
namespace {

using testing_support::click;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::processEvents;
using testing_support::retype;

class Form28Test : public ShelterPipeWindowTest {
  protected:
    Form28& open() { return openFromMenuAndSettle<Form28>(mainWindow().喷淋管道); }
    // Reads the loss first, then the velocity.
    static QStringList results(Form28& f) { return {f.Text5.text(), f.Text4.text()}; }
};

TEST_F(Form28Test, OpensFromTheMainMenuWithDn100) {
    Form28& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "喷淋管道水力计算") << "no version suffix";
    EXPECT_EQ(f.Combo2.text(), "DN100");
    EXPECT_EQ(f.Combo3.text(), "105.00");
    // The hidden Combo3 carries the inner diameter of the picked size, 105.00 mm for DN100.
    EXPECT_FALSE(f.Combo3.isVisible());
    EXPECT_EQ(f.Text1.text(), "5");
    EXPECT_EQ(results(f), QStringList({"0", "0"}));
    EXPECT_TRUE(focusedWithTextSelected(f.Text1));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
}

TEST_F(Form28Test, SizeListsHoldTheDnTable) {
    Form28& f = open();
    const auto table = app::dnInnerDiameters();
    // The list length follows the shared table instead of a fixed count.
    ASSERT_EQ(f.Combo2.listCount(), static_cast<int>(table.size()));
    for (int i = 0; i < f.Combo2.listCount(); ++i) {
        pick(f.Combo2, i);
        EXPECT_EQ(f.Combo2.text(), ui::toQString(table[static_cast<std::size_t>(i)].label));
        EXPECT_EQ(f.Combo3.text(), ui::toQString(table[static_cast<std::size_t>(i)].innerDiameter));
    }
}

TEST_F(Form28Test, LossAndVelocityUseTheCalculationInnerDiameter) {
    struct Case {
        const char* size;
        const char* flow;
        QStringList expected;  // loss, velocity
    };
    // The loss is shown to three decimals, so DN2000 at 5 L/s rounds to 0.000 while the velocity
    // keeps full precision. Zero flow gives 0.000 and 0.
    const Case cases[] = {
        // DN100: dj = 105.00 − 1 = 104 mm in both formulas.
        {"DN100", "5", {"0.007", "0.588590766544957"}},
        {"DN100", "0", {"0.000", "0"}},
        {"DN2000", "5", {"0.000", "0.00159314217662865"}},
        {"DN25", "1", {"0.537", "2.03718327390408"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Form28& f = open();
        pick(f.Combo2, QString::fromLatin1(c.size));
        retype(f.Text1, QString::fromLatin1(c.flow));
        pressEnter(f.Text1);
        EXPECT_EQ(results(f), c.expected);
        EXPECT_TRUE(dlg().messages.empty());
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form28Test, ResultsChangeOnlyOnCalculate) {
    Form28& f = open();
    click(f.Command1);
    const QStringList dn100 = results(f);
    pick(f.Combo2, "DN50");
    retype(f.Text1, "2");
    // Changing the size and the flow alone leaves the DN100 results on screen.
    EXPECT_EQ(results(f), dn100);
    click(f.Command1);
    EXPECT_NE(results(f), dn100);
}

TEST_F(Form28Test, RefusesAFlowItCannotCalculateWith) {
    // "." and "-1" are refused as unusable flows. 1e300 parses but exceeds the 100000 L/s limit.
    const std::pair<const char*, const char*> cases[] = {
        {"", "请输入流量"},
        {"abc", "请输入流量"},
        {".", "请输入流量"},
        {"-1", "请输入流量"},
        {"1e300", "流量应在0～100000L/s之间！"},
    };
    for (const auto& [text, prompt] : cases) {
        SCOPED_TRACE(text);
        Form28& f = open();
        // A first calculation sets the baseline that the refusal must leave unchanged.
        click(f.Command1);
        const QStringList before = results(f);
        retype(f.Text1, QString::fromLatin1(text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_TRUE(focusedWithTextSelected(f.Text1));
        EXPECT_EQ(results(f), before);
        dlg().messages.clear();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form28Test, BackButtonEscAndCloseBoxReturnToTheMainWindow) {
    expectEveryWayBackReturns<Form28>(
        [this]() -> Form28& {
            Form28& f = open();
            // DN50 is picked so that reopening can show DN100 again.
            pick(f.Combo2, "DN50");
            return f;
        },
        &Form28::Command2, &Form28::Text1);
    EXPECT_EQ(open().Combo2.text(), "DN100");
}

TEST_F(Form28Test, CalculatorItemStartsTheCalculator) {
    Form28& f = open();
    // Triggering the calculator menu item records exactly one start.
    EXPECT_EQ(startedByCalculatorItem(f.CAL).size(), 1);
}

}  // namespace
}  // namespace fire::shelter_testing
