// The catalogues can be varied by overriding their load and back button alone: a variant that opens
// without the version suffix and whose back button only hides the window keeps the lists, look-ups
// and tables of the window it derives from.
#include "catalogue_window_test.h"
#include "catalogues/form19.h"
#include "catalogues/form4.h"
#include "catalogues/form6.h"
#include "catalogues/form7.h"

namespace catalogues {
namespace {
using namespace testing_support;

// Its load only fills the size lists, and the test expects the caption without the version suffix.
class HidingForm6 : public Form6 {
  public:
    void Form_Load() override { fillSizeLists(); }
    // Hiding instead of unloading keeps this instance and its picks alive, so the menu item hands
    // back the same object when reopened.
    void Command1_Click() override { hide(); }
};

class HidingForm4 : public form4 {
  public:
    void Form_Load() override {
        // Fills the list of every valve kind, from index 0 up to kValveKindCount - 1, cast to the
        // kind enum.
        for (int k = 0; k < kValveKindCount; ++k) fillSizeList(static_cast<ValveKindIndex>(k), 0);
    }
    void Command1_Click() override { hide(); }
};

class HidingForm19 : public form19 {
  public:
    void Form_Load() override { fillLists(); }
    void Command1_Click() override { hide(); }
};

// Unlike the three hiding variants, this one's back button unloads. Its empty Form_Unload runs
// none of the base class's unload handling.
class UnloadingForm7 : public form7 {
  public:
    void Form_Load() override {
        fillSizeList(false);
        showColumns(false);
    }
    void Form_Unload(int&) override {}
    void Command1_Click() override { unload(); }
};

class CatalogueVariants : public CatalogueWindowTest {
  protected:
    // The variants take the catalogues' places: the catalogues themselves are not registered.
    void SetUp() override {
        // This calls WindowTest::SetUp directly, skipping CatalogueWindowTest::SetUp, so
        // catalogues::registerForms never runs and the menu items can only find the variants.
        WindowTest::SetUp();
        app::registerForms();
        forms::registerForm<HidingForm6>();
        forms::registerForm<HidingForm4>();
        forms::registerForm<HidingForm19>();
        forms::registerForm<UnloadingForm7>();
    }
};

TEST_F(CatalogueVariants, HiddenWindowsKeepTheirStateAndAreNotLoadedTwice) {
    Form6& fittings = open<Form6>(&app::Form0::钢制管件);
    // The cast shows that the menu created the registered variant rather than the base window.
    EXPECT_NE(dynamic_cast<HidingForm6*>(&fittings), nullptr);
    EXPECT_EQ(fittings.caption(), "钢制管件");
    pick(fittings.Combo2, "DN150X100");
    // Esc reaches the cancel button, whose override only hides the window.
    pressEsc(fittings.Combo2);
    EXPECT_FALSE(fittings.isVisible());
    // The same address after reopening means no second instance was made. The list count still
    // being 54 shows the lists were filled only once.
    EXPECT_EQ(&open<Form6>(&app::Form0::钢制管件), &fittings);
    EXPECT_EQ(fittings.Combo2.listCount(), 54);
    EXPECT_EQ(fittings.Combo2.text(), "DN150X100");
    // The tee value looked up for DN150X100 survives the hide.
    EXPECT_EQ(fittings.Text5[0].text(), "300");

    form4& valves = open<form4>(&app::Form0::阀门规格);
    EXPECT_EQ(valves.caption(), "阀门选型工具");
    EXPECT_EQ(valves.Combo1.text(), "DN15");
    // Kinds whose first size has no look-up values start with both boxes empty.
    EXPECT_EQ(QStringList({valves.Text1.text(), valves.Text2.text()}), QStringList({"", ""}));
    EXPECT_EQ(QStringList({valves.Text11.text(), valves.Text12.text(), valves.Label24.caption()}),
              QStringList({"169", "HS21X -16", "倒流防止器-高桥"}));
    pick(valves.Combo9, "DN50");
    pressEsc(valves.Combo9);
    EXPECT_EQ(&open<form4>(&app::Form0::阀门规格), &valves);
    EXPECT_EQ(valves.Combo9.listCount(), 23);
    EXPECT_EQ(valves.Text17.text(), "LXLC-50");

    form19& wells = open<form19>(&app::Form0::阀门井);
    EXPECT_EQ(wells.caption(), "给水阀门井");
    // Switching the valve well type refills Combo3, and the test expects that refill to survive
    // the hide.
    click(wells.Option6);
    pressEsc(wells.Combo3);
    EXPECT_EQ(&open<form19>(&app::Form0::阀门井), &wells);
    EXPECT_EQ(wells.Combo3.text(), "DN 80×80");
    EXPECT_EQ(wells.Text6.text(), "Φ1880");

    form7& casings = open<form7>(&app::Form0::防水套管);
    EXPECT_EQ(casings.caption(), "防水套管");
    EXPECT_EQ(casings.Text1.text(), "60");
    // This variant's back button unloads, so no form7 remains registered as open afterwards.
    click(casings.Command1);
    EXPECT_EQ(forms::find<form7>(), nullptr);
}

}  // namespace
}  // namespace catalogues
