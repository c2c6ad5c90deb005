// The well size selector as a user drives it.
#include "catalogues/form19.h"

#include "catalogue_window_test.h"

namespace catalogues {
namespace {
using namespace testing_support;

class Wells : public CatalogueWindowTest {
  protected:
    // Opens the window through the main window's menu item, as a user would.
    form19& open() { return CatalogueWindowTest::open<form19>(&app::Form0::阀门井); }

    // Inside then outside size of the meter well. On opening, each outside value exceeds the
    // inside by 480 (1000 to 1480, 1250 to 1730).
    static QStringList meterWell(const form19& f) { return texts({&f.Text1, &f.Text2}); }
    static QStringList valveWell(const form19& f) { return texts({&f.Text5, &f.Text6}); }
};

// Checks the defaults when the window opens: which options are set, what each list shows and how
// many items it holds, that the value boxes are locked with their colours, and where the back
// button lies.
TEST_F(Wells, OpensWithBothWellsSized) {
    form19& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindowShown());
    EXPECT_EQ(f.caption(), "给水阀门井  V3.00测试版");
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(f.Option5.value());
    EXPECT_EQ(f.Combo1.text(), "DN50");
    EXPECT_EQ(f.Combo3.text(), "DN80");
    EXPECT_EQ(f.Combo2.text(), "1000×1250");
    EXPECT_EQ(f.Combo4.text(), "Φ1200");
    EXPECT_EQ(meterWell(f), QStringList({"1000×1250", "1480×1730"}));
    EXPECT_EQ(valveWell(f), QStringList({"Φ1200", "Φ1680"}));
    // The hidden boxes hold 240 each, half of the 480 that the opening outside sizes add to the
    // inside.
    EXPECT_EQ(QStringList({f.Text3.text(), f.Text4.text()}), QStringList({"240", "240"}));
    EXPECT_EQ(f.Combo1.listCount(), 8);
    EXPECT_EQ(f.Combo2.listCount(), 25);
    EXPECT_EQ(f.Combo3.listCount(), 7);
    EXPECT_EQ(f.Combo4.listCount(), 8);
    for (ui::ComboBox* list : {&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4}) EXPECT_TRUE(list->pickOnly());
    for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text5, &f.Text6}) EXPECT_TRUE(box->locked());
    EXPECT_EQ(ui::foreColor(&f.Text1), QColor(255, 0, 255));
    EXPECT_EQ(ui::foreColor(&f.Text5), QColor(255, 0, 255));
    EXPECT_EQ(ui::foreColor(&f.Text2), QColor(0, 0, 255));
    EXPECT_EQ(ui::foreColor(&f.Text6), QColor(0, 0, 255));
    EXPECT_FALSE(f.Text3.isVisible());
    EXPECT_FALSE(f.Text4.isVisible());
    EXPECT_EQ(f.cancelButton(), &f.Command1);
    EXPECT_GE(f.Command1.y(), f.client()->height()) << "the back button lies below the client area";
}

TEST_F(Wells, MeterWellFollowsArrangementAndPipeSize) {
    form19& f = open();
    struct Step {
        // Clicking an arrangement can reset the pipe size. The third step shows Option3 returning
        // the list to DN50 with no pick.
        ui::OptionButton form19::*arrangement;  // chosen first, or nullptr
        const char* pipe;                       // picked next, or nullptr
        const char* pipeShown;
        QStringList well;  // inside, outside
    };
    const Step steps[] = {
        {&form19::Option4, "DN400", "DN400", {"2250×5000", "3230×5740"}},
        {&form19::Option2, "DN150", "DN150", {"1250×2250", "1990×2730"}},
        {&form19::Option3, nullptr, "DN50", {"1250×2000", "1990×2480"}},  // back to DN50
        {nullptr, "DN150", "DN150", {"1750×2750", "2490×3230"}},
        {&form19::Option1, "DN300", "DN300", {"1250×2250", "1990×2730"}},
        {nullptr, "DN80", "DN80", {"1000×1500", "1480×1980"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pipeShown);
        // A null arrangement keeps the one that the previous step left set.
        if (s.arrangement) click(f.*s.arrangement);
        if (s.pipe) pick(f.Combo1, QString::fromLatin1(s.pipe));
        EXPECT_EQ(f.Combo1.text(), s.pipeShown);
        // The well size list follows the look-up and shows the inside size.
        EXPECT_EQ(f.Combo2.text(), s.well[0]);
        EXPECT_EQ(meterWell(f), s.well);
    }
    EXPECT_EQ(valveWell(f), QStringList({"Φ1200", "Φ1680"})) << "the valve well is untouched";
}

// The outside grows by wall pairs set by the other side. For 2250×5000 the result is 3230×5740:
// the width gains 980 because of the 5000 side, and the length gains 740 because of the 2250 side.
TEST_F(Wells, APickedMeterWellSizeTakesEachWallFromTheOtherSide) {
    form19& f = open();
    const std::pair<const char*, const char*> picks[] = {
        {"2000×3250", "2740×3990"}, {"1750×2750", "2490×3230"}, {"1500×3000", "2240×3480"},
        {"2250×5000", "3230×5740"}, {"1000×1250", "1480×1730"},
    };
    for (const auto& [inside, outside] : picks) {
        pick(f.Combo2, QString::fromUtf8(inside));
        EXPECT_EQ(meterWell(f), QStringList({QString::fromUtf8(inside), QString::fromUtf8(outside)}));
    }
    // Picking a well size leaves the pipe size and the arrangement as they were.
    EXPECT_EQ(f.Combo1.text(), "DN50") << "a well size pick leaves the pipe size";
    EXPECT_TRUE(f.Option1.value());
}

// Under the default type the outside diameter is the inside plus 480, for example Φ1800 to Φ2280.
TEST_F(Wells, ValveWellDiameterByTypeAndPipeSize) {
    form19& f = open();
    pick(f.Combo3, "DN400");
    EXPECT_EQ(valveWell(f), QStringList({"Φ1800", "Φ2280"}));
    pick(f.Combo3, "DN250");
    EXPECT_EQ(valveWell(f), QStringList({"Φ1400", "Φ1880"}));

    // Option6 swaps in an 18-item list of tee sizes and selects its first item.
    click(f.Option6);
    EXPECT_EQ(f.Combo3.listCount(), 18);
    EXPECT_EQ(f.Combo3.text(), "DN 80×80");
    EXPECT_EQ(valveWell(f), QStringList({"Φ1400", "Φ1880"}));

    // Every tee and cross item against the well each type gives it.
    struct Row {
        const char* item;
        const char* tee;
        const char* cross;
    };
    const Row rows[] = {
        {"DN 80×80", "Φ1400", "Φ1400"},  {"DN100×80", "Φ1400", "Φ1400"},  {"DN100×100", "Φ1400", "Φ1400"},
        {"DN150×80", "Φ1600", "Φ1400"},  {"DN150×100", "Φ1600", "Φ1400"}, {"DN150×150", "Φ1600", "Φ1400"},
        {"DN200×100", "Φ1600", "Φ1600"}, {"DN200×150", "Φ1600", "Φ1600"}, {"DN200×200", "Φ1600", "Φ1600"},
        {"DN250×100", "Φ1800", "Φ2000"}, {"DN250×150", "Φ1800", "Φ2000"}, {"DN250×200", "Φ1800", "Φ2000"},
        {"DN250×250", "Φ1800", "Φ2000"}, {"DN300×100", "Φ1800", "Φ2200"}, {"DN300×150", "Φ1800", "Φ2200"},
        {"DN300×200", "Φ2000", "Φ2200"}, {"DN300×250", "Φ2000", "Φ2200"}, {"DN300×300", "Φ2000", "Φ2200"},
    };
    // Both types are run over all 18 items. The diameter list and the inside box must agree, and
    // the two types differ from DN150×80 on: DN250×100 gives Φ1800 as a tee but Φ2000 as a cross.
    for (bool cross : {false, true}) {
        click(cross ? f.Option7 : f.Option6);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.item) + (cross ? " cross" : " tee"));
            pick(f.Combo3, QString::fromUtf8(r.item));
            const QString inside = QString::fromUtf8(cross ? r.cross : r.tee);
            EXPECT_EQ(f.Combo4.text(), inside);
            EXPECT_EQ(f.Text5.text(), inside);
        }
    }
    // Returning to Option5 restores the 7-item list with DN80 selected, and leaves the meter well
    // alone.
    click(f.Option5);
    EXPECT_EQ(f.Combo3.listCount(), 7);
    EXPECT_EQ(f.Combo3.text(), "DN80");
    EXPECT_EQ(valveWell(f), QStringList({"Φ1200", "Φ1680"}));
    EXPECT_EQ(meterWell(f), QStringList({"1000×1250", "1480×1730"})) << "the meter well is untouched";
}

// None of the pipe sizes exercised here maps to Φ2400 or Φ2800. These diameters are reached by
// picking them, and the pipe list stays at DN80.
TEST_F(Wells, WellDiametersOnlyAPickReaches) {
    form19& f = open();
    pick(f.Combo4, QStringLiteral("Φ2800"));
    EXPECT_EQ(valveWell(f), QStringList({"Φ2800", "Φ3280"}));
    pick(f.Combo4, QStringLiteral("Φ2400"));
    EXPECT_EQ(valveWell(f), QStringList({"Φ2400", "Φ2880"}));
    EXPECT_EQ(f.Combo3.text(), "DN80");
}

// The locked boxes ignore typing, so both wells keep their opening values.
TEST_F(Wells, ValueBoxesTakeNoTyping) {
    form19& f = open();
    typeInto(f.Text1, "9");
    typeInto(f.Text6, "9");
    EXPECT_EQ(meterWell(f), QStringList({"1000×1250", "1480×1730"}));
    EXPECT_EQ(valveWell(f), QStringList({"Φ1200", "Φ1680"}));
}

// The same check runs once for Esc and once for the close box. Both must unload the window, show
// the main window again, and reopen it at its defaults.
TEST_F(Wells, EscAndTheCloseBoxReturnToTheMainWindowAndReopeningStartsAfresh) {
    for (bool viaEsc : {true, false}) {
        SCOPED_TRACE(viaEsc ? "Esc" : "close box");
        // Clearing the started programs makes the count of one below hold for each round.
        dlg().startedPrograms.clear();
        form19& f = open();
        click(f.Option4);
        click(f.Option7);
        pick(f.Combo3, QStringLiteral("DN300×300"));
        if (viaEsc)
            pressEsc(f.Combo3);
        else
            f.close();
        EXPECT_EQ(forms::find<form19>(), nullptr);
        EXPECT_TRUE(mainWindowShown());
        // Pending events are processed before the menu item is used again.
        processEvents();
        form19& again = open();
        EXPECT_TRUE(again.Option1.value());
        EXPECT_TRUE(again.Option5.value());
        EXPECT_EQ(meterWell(again), QStringList({"1000×1250", "1480×1730"}));
        EXPECT_EQ(valveWell(again), QStringList({"Φ1200", "Φ1680"}));
        EXPECT_EQ(startedByCalculatorItem(again.计算器).size(), 1);
        // Pressing the back button ends the round with the main window shown, ready for the next
        // open.
        again.Command1.press();
    }
}

}  // namespace
}  // namespace catalogues
