// The indoor water-supply pipe calculator as the engineer drives it: building types, the three
// design-flow methods, its material table, the view report and the way back to the main window.
#include <QApplication>

#include "app/form9.h"
#include "app/help_texts.h"
#include "supply_window_fixture.h"

namespace {
using namespace testing_support;
using supply::Form17;
using supply::form18;
using supply_testing::SupplyWindowTest;

// Fixture for the indoor supply calculator. The calculate helper reuses an open window, so the
// cases in a loop all drive one form18.
class IndoorSupply : public SupplyWindowTest {
  protected:
    // Manual input of Ng, qmax and length for the building type at position p, then 计 算.
    form18& calculate(int p, const char* ng, const char* qmax, const char* length = nullptr) {
        form18& f = forms::find<form18>() ? forms::get<form18>() : openIndoorSupply();
        pick(f.Combo1, p);
        retype(f.Text1, ng);
        retype(f.Text2, qmax);
        if (length) retype(f.Text7, length);
        click(f.Command1);
        return f;
    }
    // The colour Text5 takes when the velocity is above 2.
    static QColor red() { return QColor(255, 0, 0); }
};

TEST_F(IndoorSupply, OpensFromMainMenuInItsDesignState) {
    form18& f = openIndoorSupply();
    EXPECT_TRUE(f.visible());
    // Opening the calculator hides the main window.
    EXPECT_FALSE(forms::get<app::Form0>().visible());
    EXPECT_EQ(f.caption(), "室内给水管道水力计算  V3.00测试版");
    EXPECT_EQ(f.Combo1.listCount(), 13);
    EXPECT_EQ(f.Combo1.text(), "办公楼、商场");
    EXPECT_EQ(f.Combo8.text(), "1.5");
    EXPECT_EQ(f.Combo8.listCount(), 25);
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Command5.isVisible());
    EXPECT_EQ(f.Text1.text(), "0.00");
    EXPECT_EQ(f.Text2.text(), "0.00");
    EXPECT_EQ(f.Text7.text(), "0");
    EXPECT_EQ(f.Combo3.text(), "PP-R冷水管PN1.6MPa");
    EXPECT_EQ(f.Combo2.text(), "De25");
    EXPECT_EQ(f.Combo7.text(), "19.4");
    EXPECT_EQ(f.Combo6.text(), "20");
    EXPECT_TRUE(f.Combo6.isEnabled());
    EXPECT_EQ(f.Combo5.text(), "1.0");
    EXPECT_EQ(f.Text9.text(), "140");
    EXPECT_FALSE(forms::find("Form17")) << "the fixture table is not touched by the load";
    // the maker's contact panel at the lower left, below the results, with the three contact lines
    EXPECT_TRUE(f.Frame3.isVisible());
    EXPECT_EQ(f.Frame3.x(), f.Frame2.x());
    EXPECT_GT(f.Frame3.y(), f.Frame2.geometry().bottom());
    EXPECT_LT(f.Frame3.geometry().right(), f.Command2.x() + f.Command2.width());
    EXPECT_EQ(QStringList({f.Label21.caption(), f.Label22.caption(), f.Label23.caption()}),
              app::contactPanelLines());
    // the factor and α are displays, not lists to pick from
    EXPECT_TRUE(f.Combo5.displayOnly());
    EXPECT_TRUE(f.Combo8.displayOnly());

    // Enter with all inputs at zero computes zeros, leaves the velocity black and raises no
    // message. Zero inputs here are not refused, unlike a C of 0 later on.
    pressEnter(f);
    for (ui::TextBox* b : {&f.Text3, &f.Text12, &f.Text10, &f.Text5, &f.Text11}) EXPECT_EQ(b->text(), "0.00");
    EXPECT_EQ(ui::foreColor(&f.Text5), QColor(0, 0, 0));
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(IndoorSupply, OfficeWorkedExampleAndViewReport) {
    // For an office, α is 1.5, so q = 0.2 × 1.5 × √16 = 1.20 and 4.32 = 1.20 × 3.6. The head loss
    // is 0.9677 × 10 m = 9.677, and the velocity of 4.06 is above 2, so it is shown in red.
    form18& f = calculate(2, "16", "0.2", "10");
    EXPECT_EQ(f.Text3.text(), "1.20");
    EXPECT_EQ(f.Text12.text(), "4.32");
    EXPECT_EQ(f.Text10.text(), "0.9677");
    EXPECT_EQ(f.Text5.text(), "4.06");
    EXPECT_EQ(f.Text11.text(), "9.677");
    EXPECT_EQ(f.Text4.text(), "16");
    EXPECT_EQ(ui::foreColor(&f.Text5), red());
    // Command3 fills the report viewer Form9 and leaves the calculator visible.
    click(f.Command3);
    app::Form9& viewer = forms::get<app::Form9>();
    EXPECT_TRUE(viewer.visible());
    EXPECT_EQ(
        viewer.Text1.text(),
        "建筑物类型为：办公楼、商场，建筑物系数α=1.5，给水当量16，流  量Q=1.20L/s，采用PP-R冷水管PN1.6MPa，"
        "管径De25，管段长度m=10m，海澄-威廉系数C=140，流  速v=4.06m/s，单位水头损失i=0.9677mH2O/m，"
        "沿程水头损失iL=9.677mH2O。");
    EXPECT_TRUE(f.visible());
}

TEST_F(IndoorSupply, SquareRootMethodLimits) {
    struct Case {
        int type;
        const char* ng;
        const char* qmax;
        const char* q;
        const char* qh;
    };
    const Case cases[] = {
        {6, "1", "0.3", "0.20", "0.72"},     // 0.6 exceeds the limit 0.2 · Ng; qmax is not compared
        {4, "10", "1.2", "1.265", "4.554"},  // manual input: no flush-valve addition, qmax smaller
        {2, "1", "0.5", "0.20", "0.72"},     // limit 0.2 wins over qmax
        {0, "4", "0.7", "0.70", "2.52"},     // 0.48 below the limit 0.8: qmax as typed
    };
    // The cases run on one window through calculate, each picking its own type, so no result
    // carries over.
    for (const auto& c : cases) {
        form18& f = calculate(c.type, c.ng, c.qmax);
        EXPECT_EQ(f.Text3.text(), c.q) << c.type << " " << c.ng;
        EXPECT_EQ(f.Text12.text(), c.qh) << c.type << " " << c.ng;
    }
}

TEST_F(IndoorSupply, HospitalWithOneFlushValveFromTheTable) {
    form18& f = openIndoorSupply();
    // The table sums 9.5 × 1.00 + 1 × 0.50 = 10 and forces the largest flow of 1.20. Manual input
    // with the same type and Ng 10 gives 1.265, but the flush valve carried back from the table
    // raises q to 2.365 and the shown Ng to 15.5.
    pick(f.Combo1, 4);
    click(f.Option2);
    Form17& t = table();
    typeQuantities({{0, "9.5"}, {11, "1"}});
    click(t.Command4);
    EXPECT_EQ(t.Text9.text(), "10");
    EXPECT_EQ(t.Text12.text(), "1.20");
    click(t.Command5);
    EXPECT_EQ(f.Text1.text(), "10");
    EXPECT_EQ(f.Text2.text(), "1.20");
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "2.365");
    EXPECT_EQ(f.Text12.text(), "8.514");
    EXPECT_EQ(f.Text4.text(), "15.5");
}

TEST_F(IndoorSupply, PercentageMethodReplacesFlushValveShare) {
    struct Case {
        const char* flushCoefficient;
        const char* washerQuantity;
        const char* expectedSum;
        const char* qmax;  // typed over the returned largest flow, or nullptr
        const char* q;
    };
    const Case cases[] = {
        {"0.5", "8.5", "20", nullptr, "4.60"},  // b · n = 0.5: 4.0 − 0.5 · 1.2 + 1.2
        {"1", "7", "20", nullptr, "4.00"},      // b · n = 1: no replacement
        {"0.5", "8.5", "20", "0", "4.00"},      // qmax 0: no replacement
    };
    // Type 7 switches to table input by itself and disables Option1. In the third case, typing
    // qmax 0 over the returned largest flow turns the replacement off.
    for (const auto& c : cases) {
        form18& f = forms::find<form18>() ? forms::get<form18>() : openIndoorSupply();
        pick(f.Combo1, 7);
        ASSERT_TRUE(f.Option2.value()) << "concentrated-use buildings use the table";
        EXPECT_FALSE(f.Option1.isEnabled());
        Form17& t = table();
        ASSERT_TRUE(t.visible());
        retype(t.Text6[11], c.flushCoefficient);
        typeQuantities({{11, "1"}, {21, c.washerQuantity}});
        click(t.Command4);
        EXPECT_EQ(t.Text9.text(), c.expectedSum);
        click(t.Command5);
        if (c.qmax) retype(f.Text2, c.qmax);
        click(f.Command1);
        EXPECT_EQ(f.Text3.text(), c.q) << c.flushCoefficient << " " << (c.qmax ? c.qmax : "");
    }
}

TEST_F(IndoorSupply, PercentageMethodTakesLargestFixtureWhenLarger) {
    form18& f = openIndoorSupply();
    pick(f.Combo1, 7);
    // Row 0 alone sums to 0.33. The percentage result is below that row's largest flow of 0.20, so
    // 0.20 becomes q. This type has no α, so the report shows "α=" with nothing after it.
    typeQuantities({{0, "1"}});
    click(table().Command4);
    EXPECT_EQ(table().Text9.text(), "0.33");
    click(table().Command5);
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "0.20");
    click(f.Command3);
    EXPECT_TRUE(forms::get<app::Form9>().Text1.text().startsWith(
        "建筑物类型为：工业企业生活间，建筑物系数α=，给水当量0.33，流  量Q=0.20L/s，"));
}

TEST_F(IndoorSupply, BuildingTypePickResetsAndShowsResidentialCalculator) {
    form18& f = calculate(2, "16", "0.2", "10");
    // Picking housing widens Combo1, shows Command5 and disables both input options. It also opens
    // Form3, empties α and resets every result, but keeps the length. Command5 opens Form3 again,
    // and picking type 1 restores the normal layout.
    pick(f.Combo1, 12);
    EXPECT_NEAR(ui::widthTw(&f.Combo1), 4000, 14);
    EXPECT_TRUE(f.Command5.isVisible());
    EXPECT_FALSE(f.Option1.isEnabled());
    EXPECT_FALSE(f.Option2.isEnabled());
    EXPECT_TRUE(forms::get<supply::Form3>().visible());
    EXPECT_EQ(f.Combo8.text(), "");
    for (ui::TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text5, &f.Text10, &f.Text11, &f.Text12})
        EXPECT_EQ(b->text(), "0.00");
    EXPECT_EQ(f.Text7.text(), "10") << "the length stays";
    forms::get<supply::Form3>().hide();
    click(f.Command5);
    EXPECT_TRUE(forms::get<supply::Form3>().visible());
    pick(f.Combo1, 1);
    EXPECT_NEAR(ui::widthTw(&f.Combo1), 4380, 14);
    EXPECT_FALSE(f.Command5.isVisible());
    EXPECT_TRUE(f.Option1.isEnabled());
    EXPECT_TRUE(f.Option2.isEnabled());
}

TEST_F(IndoorSupply, ResidentialFlowStaysUnlessLargestFixtureIsLarger) {
    form18& f = openIndoorSupply();
    pick(f.Combo1, 12);
    // The typed q of 0.5 stays because qmax 0.2 is smaller, and 1.80 = 0.5 × 3.6. Once qmax 0.75
    // is larger, it replaces q.
    retype(f.Text3, "0.5");
    retype(f.Text2, "0.2");
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "0.50");
    EXPECT_EQ(f.Text12.text(), "1.80");
    retype(f.Text2, "0.75");
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "0.75");
}

TEST_F(IndoorSupply, VelocityMarkedRedOnlyAboveTwo) {
    form18& f = openIndoorSupply();
    pick(f.Combo1, 12);
    struct Case {
        const char* q;
        const char* v;
        bool red;
    };
    // The cases bracket the limit: a velocity of exactly 2.00 stays black, and 2.001 turns red.
    const Case cases[] = {{"0.5911", "2.00", false}, {"0.5914", "2.001", true}, {"0.1", "0.338", false}};
    for (const auto& c : cases) {
        retype(f.Text3, c.q);
        click(f.Command1);
        EXPECT_EQ(f.Text5.text(), c.v);
        EXPECT_EQ(ui::foreColor(&f.Text5), c.red ? red() : QColor(0, 0, 0)) << c.v;
    }
}

TEST_F(IndoorSupply, EmptyLengthGivesZeroHeadLoss) {
    // An empty length is taken as 0, giving a head loss of "0" with no decimals. q is still
    // computed.
    form18& f = calculate(2, "16", "0.2", "");
    EXPECT_EQ(f.Text11.text(), "0");
    EXPECT_EQ(f.Text3.text(), "1.20");
}

TEST_F(IndoorSupply, EmptiedLargestFlowBecomesZeroOnLeaving) {
    form18& f = openIndoorSupply();
    // Leaving the emptied qmax box writes "0" into it.
    retype(f.Text2, "");
    focus(f.Text7);
    EXPECT_EQ(f.Text2.text(), "0");
}

TEST_F(IndoorSupply, InputThatIsNoNumberIsRefused) {
    form18& f = calculate(2, "16", "0.2", "10");
    struct Case {
        ui::TextBox* box;
        const char* text;
        bool pasted;  // set past the key filter, as the box's context menu pastes
        const char* prompt;
        ui::TextBox* focused;  // nullptr: the box itself
    };
    const Case cases[] = {
        {&f.Text1, ".", false, "请输入给水当量！", nullptr},
        {&f.Text1, "", false, "请输入给水当量！", nullptr},
        {&f.Text1, "-16", true, "请输入给水当量！", nullptr},
        {&f.Text2, "", false, "请输入最大器具流量！", nullptr},  // Enter does not leave the box
        {&f.Text2, "1.2.3", false, "请输入最大器具流量！", nullptr},
        {&f.Text2, "-1", true, "请输入最大器具流量！", nullptr},
        {&f.Text7, "..", false, "请输入管段长度！", nullptr},
        {&f.Text7, "-10", true, "请输入管段长度！", nullptr},
        {&f.Text7, "ten", true, "请输入管段长度！", nullptr},
        {&f.Text9, "", false, "请输入海澄-威廉系数C！", nullptr},
        {&f.Text9, "0", false, "请输入海澄-威廉系数C！", nullptr},
        {&f.Text9, "1e-300", false, "输入数值过大，无法计算！", &f.Text1},
        {&f.Text2, "1e308", true, "输入数值过大，无法计算！", &f.Text1},
    };
    // Every refusal leaves the results of the first calculation in place. The pasted cases set
    // text past the key filter to reach negative and non-numeric values. The overflow cases put
    // focus on Text1 rather than on the box that was typed into.
    for (const auto& c : cases) {
        dlg().messages.clear();
        const QString before = c.box->text();
        if (c.pasted)
            c.box->setText(c.text);
        else
            retype(*c.box, c.text);
        pressEnter(f);
        ASSERT_EQ(dlg().messages.size(), 1u) << c.prompt;
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt) << c.text;
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
        EXPECT_EQ(f.focusWidget(), c.focused ? c.focused : c.box) << c.text;
        for (const auto& [box, text] : {std::pair{&f.Text3, "1.20"},
                                        {&f.Text12, "4.32"},
                                        {&f.Text10, "0.9677"},
                                        {&f.Text5, "4.06"},
                                        {&f.Text11, "9.677"},
                                        {&f.Text4, "16"}})
            EXPECT_EQ(box->text(), text) << c.text << ": results stay";
        retype(*c.box, before);
    }
}

TEST_F(IndoorSupply, MaterialPicksRebuildTheLists) {
    form18& f = openIndoorSupply();
    struct Case {
        const char* material;
        const char* c;
        int sizes;
        const char* size;
        const char* diameter;
        const char* temperature;
        const char* factor;
        bool temperatureEnabled;
    };
    const Case cases[] = {
        {"建筑给水铜管", "130", 9, "DN15", "13.60", "10", "1.0", false},
        {"普通钢管", "100", 29, "DN15", "14.75", "10", "1.0", false},
        {"ABS给水管PN1.6MPa", "140", 15, "De16", "12.1", "23", "1.0", false},
        {"PP-R冷水管PN1.0MPa", "140", 9, "De20", "15.4", "20", "1.0", true},
        {"PP-R热水管PN2.5MPa", "140", 6, "De20", "13.2", "60", "1.0", false},
        {"钢衬塑复合管", "140", 13, "DN15", "12.8", "10", "1.0", true},
    };
    // Each material pick resets C, the size and diameter lists, the temperature and the factor,
    // and enables the temperature list only for some materials.
    for (const auto& c : cases) {
        pick(f.Combo3, c.material);
        EXPECT_EQ(f.Text9.text(), c.c) << c.material;
        EXPECT_EQ(f.Combo2.listCount(), c.sizes) << c.material;
        EXPECT_EQ(f.Combo7.listCount(), c.sizes) << c.material;
        EXPECT_EQ(f.Combo2.text(), c.size);
        EXPECT_EQ(f.Combo7.text(), c.diameter) << c.material;
        EXPECT_EQ(f.Combo6.text(), c.temperature) << c.material;
        EXPECT_EQ(f.Combo5.text(), c.factor) << c.material;
        EXPECT_EQ(f.Combo6.isEnabled(), c.temperatureEnabled) << c.material;
    }
    // The DN list jumps from DN100 to DN150 and from DN1000 to DN1200.
    pick(f.Combo3, "普通钢管");
    EXPECT_EQ(f.Combo2.list(8), "DN100");
    EXPECT_EQ(f.Combo2.list(9), "DN150");
    EXPECT_EQ(f.Combo2.list(21), "DN1000");
    EXPECT_EQ(f.Combo2.list(22), "DN1200");
    pick(f.Combo3, "PP-R冷水管PN1.0MPa");
    // The factor follows the temperature for the picked material: 10 on PP-R cold gives 1.061,
    // while 95 and then 40 on stainless steel give 0.72 and 0.86.
    pick(f.Combo6, "10");
    EXPECT_EQ(f.Combo5.text(), "1.061");
    pick(f.Combo3, "不锈钢管");
    pick(f.Combo6, "95");
    EXPECT_EQ(f.Combo5.text(), "0.72");
    pick(f.Combo2, "DN50");
    EXPECT_EQ(f.Combo7.text(), "59.00");
    // A typed C survives size and temperature picks, not a material pick.
    retype(f.Text9, "120");
    pick(f.Combo2, "DN80");
    pick(f.Combo6, "40");
    EXPECT_EQ(f.Text9.text(), "120");
    EXPECT_EQ(f.Combo5.text(), "0.86");
    pick(f.Combo3, "钢衬塑复合管");
    EXPECT_EQ(f.Text9.text(), "140");
    EXPECT_EQ(f.Combo2.text(), "DN15");
    EXPECT_EQ(f.Combo6.text(), "10");
    EXPECT_EQ(f.Combo5.text(), "1.0");
}

TEST_F(IndoorSupply, ManualInputAfterTableInputClearsTheShownTable) {
    form18& f = openIndoorSupply();
    pick(f.Combo1, 8);
    typeQuantities({{0, "4"}});
    // Going back to manual input selects Option1 and clears the shown table's quantities and
    // coefficients, but keeps its wide width. Text1 becomes "0".
    pick(f.Combo1, 3);
    Form17& t = table();
    EXPECT_TRUE(f.Option1.value());
    EXPECT_TRUE(t.visible()) << "the table stays shown";
    EXPECT_EQ(t.Text5[0].text(), "0.00");
    EXPECT_EQ(t.Text6[0].text(), "1.00");
    EXPECT_NEAR(t.widthTw(), 6170, 14) << "the layout stays until the next table input";
    EXPECT_EQ(f.Text1.text(), "0");
}

TEST_F(IndoorSupply, SecondTableInputStartsAfresh) {
    form18& f = openIndoorSupply();
    click(f.Option2);
    typeQuantities({{0, "4"}});
    click(table().Command4);
    click(table().Command3);
    // Returning to manual input and then to table input zeroes the quantities, both sums and the
    // return buttons, even though Command3 had accumulated a result.
    click(f.Option1);
    click(f.Option2);
    Form17& t = table();
    EXPECT_EQ(t.Text5[0].text(), "0.00");
    EXPECT_EQ(t.Text9.text(), "0");
    EXPECT_EQ(t.Text10.text(), "0");
    EXPECT_FALSE(t.Command5.isEnabled());
}

TEST_F(IndoorSupply, BackAndCloseReturnToMainWindowAndReopenFresh) {
    form18& f = calculate(5, "9", "0.2", "3");
    // Esc closes the calculator, and once events are processed it is destroyed and the main window
    // is shown again. Reopening gives the design state, and close() does the same as Esc.
    pressEsc(f);
    processEvents();
    EXPECT_TRUE(forms::get<app::Form0>().visible());
    EXPECT_EQ(forms::find("form18"), nullptr);
    form18& again = openIndoorSupply();
    EXPECT_EQ(again.caption(), "室内给水管道水力计算  V3.00测试版");
    EXPECT_EQ(again.Combo1.text(), "办公楼、商场");
    EXPECT_EQ(again.Text7.text(), "0");
    again.close();
    processEvents();
    EXPECT_TRUE(forms::get<app::Form0>().visible());
    EXPECT_EQ(forms::find("form18"), nullptr);
}

TEST_F(IndoorSupply, CalculatorMenusStartCalculator) {
    const QString calculator = dialogs::programCandidates(dialogs::Program::Calculator).at(0);
    // ScopedPath places a program under the first calculator candidate's name. Both menus start
    // that program, and no message appears.
    const ScopedPath path({calculator});
    openIndoorSupply().计算器->trigger();
    forms::get<supply::Form3>().计算器->trigger();
    const QString fake = path.program(calculator);
    EXPECT_EQ(dlg().startedPrograms, (QStringList{fake, fake}));
    EXPECT_TRUE(dlg().messages.empty());
}

}  // namespace
