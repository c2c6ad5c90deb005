// Kelvora V2's drainage fittings and septic tank windows opened from the main menu: their captions, a
// calculation each, and their ways back, which unload them and leave the main window minimised.
#include "edition2/form12.h"
#include "edition2/form8.h"
#include "edition2_test.h"
#include "menu_windows.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

// The text each of the fittings window's size lists shows on a fresh load, before any size is
// chosen; after a reopening, the three lists are checked against it.
const QString kSizePrompt = QStringLiteral("请选择管件规格");

// Fixture for both accessory windows. Each test starts with the main window that the splash
// leaves, and each helper returns the window that its main-menu entry opens.
class AccessoryWindows : public Edition2Test {
  protected:
    // Initialised before each test body runs, so the splash has already been skipped when a test
    // starts; the tests then check that opening a window leaves this main window minimised.
    Form0& main = started();

    Form8& fittings() { return openFromMenu<Form8>(&Form0::排水管件); }
    form12& septicTank() { return openFromMenu<form12>(&Form0::化粪池); }

    // Gathers the three septic tank result boxes in a fixed order, so that one list comparison
    // checks them all.
    static QStringList tankResults(form12& f) { return {f.Text9.text(), f.Text14.text(), f.Text7.text()}; }
};

TEST_F(AccessoryWindows, CaptionsAndACalculationEach) {
    Form8& f8 = fittings();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(f8.caption(), "排水管件连接计算");
    EXPECT_EQ(QStringList({f8.Command1.caption(), f8.Command2.caption(), f8.Command3.caption(),
                           f8.Command4.caption()}),
              QStringList({"清除列表", "清除全部", "计 算", "返 回"}));
    EXPECT_EQ(f8.defaultButton(), &f8.Command3);
    EXPECT_EQ(f8.cancelButton(), &f8.Command4);
    // Each pass picks the same size and double-clicks the picture, so the count of 2 checked after
    // the calculation is one entry per pass.
    for (int i = 0; i < 2; ++i) {
        pick(f8.Combo1, "110X110");
        doubleClick(f8.Picture1);
    }
    // Enter runs the default button, which is Command3.
    pressEnter(f8);
    EXPECT_EQ(f8.Text11.text(), "219.000");
    EXPECT_EQ(f8.Text15.text(), "2");

    form12& f12 = septicTank();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(f12.caption(), "化粪池选型");
    EXPECT_EQ(QStringList({f12.Command1.caption(), f12.Command2.caption(), f12.Command3.caption()}),
              QStringList({"计 算", "返  回", "查 看"}));
    // Text1 gets 100 and Combo4 gets 360; Enter in Text1 then calculates, giving the three results
    // checked next.
    retype(f12.Text1, "100");
    pick(f12.Combo4, "360");
    pressEnter(f12.Text1);
    EXPECT_EQ(tankResults(f12), QStringList({"Z2-4S", "5380×1890", "69"}));
    // If a message does appear, its prompts are printed with the failure.
    EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
}

// The back button, Esc and the close box unload either window; the next opening shows the load state.
TEST_F(AccessoryWindows, WaysBackUnloadAndLeaveTheMainWindowMinimised) {
    enum class Way { Button, Esc, CloseBox };
    for (Way way : {Way::Button, Way::Esc, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Only one branch applies for each way. processEvents delivers the close or unload before
        // anything checks whether the window is still loaded.
        auto leave = [way](ui::Form& f, ui::CommandButton& back, QWidget& focused) {
            if (way == Way::Button) click(back);
            if (way == Way::Esc) pressEsc(focused);
            if (way == Way::CloseBox) f.close();
            processEvents();
        };

        Form8& f8 = fittings();
        click(f8.Option2);
        pick(f8.Combo2, "75X75");
        doubleClick(f8.Picture2);
        ASSERT_EQ(f8.List1.listCount(), 1);
        leave(f8, f8.Command4, f8.Combo2);
        // find returns null only once the window has been unloaded, not merely hidden.
        EXPECT_EQ(forms::find<Form8>(), nullptr);
        EXPECT_TRUE(main.isMinimized());
        Form8& again8 = fittings();
        // An empty list and Option1 set show that the reopened window is a new load and not the
        // old instance.
        EXPECT_EQ(again8.List1.listCount(), 0);
        EXPECT_TRUE(again8.Option1.value());
        for (ui::ComboBox* list : {&again8.Combo1, &again8.Combo2, &again8.Combo6})
            EXPECT_EQ(list->text(), kSizePrompt);
        // The window is closed and events are processed before the septic tank window opens, so
        // each loop pass starts from the same set of loaded windows.
        again8.close();
        processEvents();

        form12& f12 = septicTank();
        // The combo is picked by index 2, so it differs from the index 0 that the fresh load must
        // show.
        pick(f12.Combo1, 2);
        retype(f12.Text1, "300");
        leave(f12, f12.Command2, f12.Text1);
        EXPECT_EQ(forms::find<form12>(), nullptr);
        EXPECT_TRUE(main.isMinimized());
        form12& again12 = septicTank();
        EXPECT_EQ(again12.Combo1.listIndex(), 0);
        EXPECT_EQ(QStringList({again12.Combo8.text(), again12.Combo9.text(), again12.Combo3.text()}),
                  QStringList({"不过汽车", "无覆土", "50"}));
        EXPECT_EQ(again12.Text1.text(), "1");
        EXPECT_EQ(tankResults(again12), QStringList({"Z1-2S", "3530×1890", "58"}));
        again12.close();
        processEvents();
    }
    // After all three ways, no calculator window is left loaded from any pass.
    EXPECT_EQ(forms::loaded().size(), 2u) << "only the splash and the main window";
}

}  // namespace
}  // namespace edition2::testing
