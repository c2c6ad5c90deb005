// The waterproof casing catalogue as a user drives it.
#include "catalogues/form7.h"

#include <QMenuBar>

#include "catalogue_window_test.h"
#include "platform/twips.h"

namespace catalogues {
namespace {
using namespace testing_support;

// Fixture for form7: each test opens the window through CatalogueWindowTest::open with the main
// window's 防水套管 member, and the helpers read the two value columns as string lists in D1, D2, D3,
// d order.
class WallCasings : public CatalogueWindowTest {
  protected:
    form7& open() { return CatalogueWindowTest::open<form7>(&app::Form0::防水套管); }

    // D1, D2, D3, d of the first column.
    static QStringList first(const form7& f) { return texts({&f.Text1, &f.Text2, &f.Text3, &f.Text4}); }
    // D1, D2, D3, d of the ductile iron column.
    static QStringList ductile(const form7& f) { return texts({&f.Text7, &f.Text6, &f.Text5, &f.Text8}); }
    // Shown and hidden are separate all-true and all-false checks, so a column that is only partly
    // visible fails both.
    static bool ductileColumnShown(const form7& f) {
        return f.Label4.isVisible() && f.Text5.isVisible() && f.Text6.isVisible() && f.Text7.isVisible() &&
               f.Text8.isVisible();
    }
    static bool ductileColumnHidden(const form7& f) {
        return !f.Label4.isVisible() && !f.Text5.isVisible() && !f.Text6.isVisible() &&
               !f.Text7.isVisible() && !f.Text8.isVisible();
    }
    // The unit labels stand together, right of the last shown column and whole inside their frame.
    static void expectUnitLabelsAfter(const form7& f, const ui::TextBox& column) {
        // Label13 to Label15 must share Label12's x, so checking Label12 alone against the column
        // and the frame covers the left edge of the whole group.
        for (const ui::Label* l : {&f.Label13, &f.Label14, &f.Label15}) EXPECT_EQ(l->x(), f.Label12.x());
        EXPECT_GT(f.Label12.x(), column.geometry().right());
        // QRect::right() is left + width - 1, so width() - 1 is the last pixel column inside
        // Frame1.
        EXPECT_LE(f.Label12.geometry().right(), f.Frame1.width() - 1);
        // Label12 may not be narrower than its size hint, so its text is not clipped.
        EXPECT_GE(f.Label12.width(), f.Label12.sizeHint().width());
    }
};

// The window opens on the flexible type A (Option4) with its 18-size list from DN50 to DN1000, the
// steel pipe header, and the ductile iron column hidden.
TEST_F(WallCasings, OpensOnFlexibleTypeADN50) {
    form7& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindowShown());
    EXPECT_EQ(f.caption(), "防水套管  V3.00测试版");
    EXPECT_TRUE(f.Option4.value());
    EXPECT_FALSE(f.Option1.value() || f.Option2.value() || f.Option3.value());
    EXPECT_TRUE(f.Combo1.pickOnly());
    EXPECT_EQ(f.Combo1.listCount(), 18);
    EXPECT_EQ(f.Combo1.list(17), "DN1000");
    EXPECT_EQ(f.Combo1.text(), "DN50");
    EXPECT_EQ(first(f), QStringList({"60", "95", "200", "4"}));
    EXPECT_EQ(f.Label2.caption(), "钢 管");
    EXPECT_TRUE(ductileColumnHidden(f));
    // The expected left is 1105 twips rounded through whole pixels and back, because the label can
    // only sit on a pixel.
    EXPECT_EQ(ui::leftTw(&f.Label12), twips::fromPx(twips::toPx(1105)));
    expectUnitLabelsAfter(f, f.Text1);
    EXPECT_EQ(ui::foreColor(&f.Text2), QColor(0, 0, 255));
    // Text6 belongs to the hidden ductile column, but its colour is already set when the window
    // opens.
    EXPECT_EQ(ui::foreColor(&f.Text6), QColor(0, 0, 255));
    EXPECT_FALSE(f.Text1.locked());
    EXPECT_FALSE(f.Picture1.picture().isNull());
    // Command1 must be the window's cancel button, the button the Esc path in the back-button test
    // reaches.
    EXPECT_EQ(f.cancelButton(), &f.Command1);
    EXPECT_TRUE(f.Command1.isVisible());
    EXPECT_EQ(f.menuBar()->actions().size(), 1);
    // Triggering the 计算器 item must start exactly one calculator, not none and not two.
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
}

TEST_F(WallCasings, PickedSizesShowTheChosenTypesDimensions) {
    form7& f = open();
    struct Case {
        ui::OptionButton form7::*type;
        const char* size;
        QStringList first, ductile;  // ductile iron column only for the B and C types
    };
    // The DN65 and DN50 rows under Option1 and Option4 show that one size text gives different
    // values by type. For example, DN50 is 60/114/225/3.5 under Option1 but 60/95/200/4 under
    // Option4.
    const Case cases[] = {
        {&form7::Option4, "DN100", {"108", "146", "255", "4.5"}, {}},
        {&form7::Option4, "DN1000", {"1020", "1080", "1220", "10"}, {}},
        {&form7::Option1, "DN65", {"75.5", "121", "230", "3.75"}, {}},
        {&form7::Option1, "DN50", {"60", "114", "225", "3.5"}, {}},
        {&form7::Option4, "DN65", {"76", "114", "220", "4"}, {}},
        {&form7::Option2, "DN75", {"93", "140", "250", "4"}, {"", "140", "250", "4"}},
        {&form7::Option2, "DN250", {"271.6", "325", "435", "8"}, {"274", "325", "435", "8"}},
        {&form7::Option3, "DN450", {"476.8", "535", "655", "10"}, {"", "535", "655", "10"}},
        {&form7::Option3, "DN300", {"322.8", "380", "500", "10"}, {"326", "380", "500", "10"}},
        {&form7::Option2, "DN800", {"836", "900", "1040", "10"}, {"842", "900", "1040", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The pointer to member lets one loop click any of the four type buttons; the ASSERT then
        // stops the case if the click did not select that button.
        click(f.*c.type);
        ASSERT_TRUE((f.*c.type).value());
        pick(f.Combo1, QString::fromLatin1(c.size));
        EXPECT_EQ(first(f), c.first);
        // Steel-type rows leave ductile empty and skip the check, because the hidden column keeps
        // whatever the last B or C pick put there.
        if (!c.ductile.isEmpty()) {
            EXPECT_EQ(ductile(f), c.ductile);
        }
    }
    // No size in the table may raise a message box.
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(WallCasings, ATypeChangeRebuildsTheListAndTheColumns) {
    form7& f = open();
    click(f.Option2);
    // The B type list holds 13 sizes, DN75 to DN800, and selects its first item.
    EXPECT_EQ(f.Combo1.listCount(), 13);
    EXPECT_EQ(f.Combo1.list(0), "DN75");
    EXPECT_EQ(f.Combo1.list(12), "DN800");
    EXPECT_EQ(f.Combo1.text(), "DN75");
    EXPECT_EQ(f.Label2.caption(), "铸铁管");
    EXPECT_TRUE(ductileColumnShown(f));
    EXPECT_EQ(first(f), QStringList({"93", "140", "250", "4"}));
    EXPECT_EQ(ductile(f), QStringList({"", "140", "250", "4"}))
        << "no ductile iron pipe at DN75: empty, not 0";
    // With the ductile column shown, the unit labels must move to the right of it; Text5 is the
    // column box passed in.
    expectUnitLabelsAfter(f, f.Text5);

    click(f.Option3);
    // Switching from B to C keeps DN75 but reloads the values, so D2 falls from 140 to 135 and D3
    // from 250 to 245.
    EXPECT_EQ(first(f), QStringList({"93", "135", "245", "4"}));
    EXPECT_EQ(ductile(f), QStringList({"", "135", "245", "4"}));
    pick(f.Combo1, "DN250");

    // Back to a steel type: the hidden ductile iron column keeps the B or C values.
    click(f.Option1);
    EXPECT_EQ(f.Combo1.listCount(), 18);
    // Switching to a steel type rebuilds the 18-item list and falls back to DN50, not to the DN250
    // picked under C.
    EXPECT_EQ(f.Combo1.text(), "DN50");
    EXPECT_EQ(f.Label2.caption(), "钢 管");
    EXPECT_TRUE(ductileColumnHidden(f));
    EXPECT_EQ(ui::leftTw(&f.Label12), twips::fromPx(twips::toPx(1105)));
    expectUnitLabelsAfter(f, f.Text1);
    EXPECT_EQ(first(f), QStringList({"60", "114", "225", "3.5"}));
    pick(f.Combo1, "DN300");
    EXPECT_EQ(first(f), QStringList({"325", "377", "500", "10"}));
    // The ductile column still shows the DN250 values from the C type even after DN300 is picked
    // for the steel type.
    EXPECT_EQ(ductile(f), QStringList({"274", "325", "435", "8"}));

    // The size picked before is not kept.
    click(f.Option4);
    // Going back to Option4 selects DN50 again instead of keeping the DN300 picked under Option1.
    EXPECT_EQ(f.Combo1.text(), "DN50");
    EXPECT_EQ(first(f), QStringList({"60", "95", "200", "4"}));
}

TEST_F(WallCasings, BackButtonEscAndCloseBoxReturnToTheMainWindow) {
    enum Way { Button, Esc, CloseBox };
    for (Way way : {Button, Esc, CloseBox}) {
        // The trace prints the enum's number: 0 for the button, 1 for Esc, 2 for the close box.
        SCOPED_TRACE(way);
        form7& f = open();
        click(f.Option2);
        pick(f.Combo1, "DN300");
        if (way == Button)
            click(f.Command1);
        else if (way == Esc)
            pressEsc(f.Combo1);
        else
            f.close();
        // forms::find returning null means the window was destroyed, not merely hidden.
        EXPECT_EQ(forms::find<form7>(), nullptr);
        EXPECT_TRUE(mainWindowShown());
        processEvents();

        // A reopened window is a new instance with defaults: Option4, DN50, and an empty ductile
        // column. The B type and DN300 from before do not survive.
        form7& again = open();
        EXPECT_TRUE(again.Option4.value());
        EXPECT_EQ(again.Combo1.listCount(), 18);
        EXPECT_EQ(again.Combo1.text(), "DN50");
        EXPECT_EQ(first(again), QStringList({"60", "95", "200", "4"}));
        EXPECT_EQ(ductile(again), QStringList({"", "", "", ""}));
        // Closing this window makes the next loop pass open a new one.
        again.Command1.press();
    }
}

}  // namespace
}  // namespace catalogues
