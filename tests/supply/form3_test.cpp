// The residential water-supply calculator: categories, the single-segment calculation, the
// hand-off into the indoor supply pipe calculator, its table input and the segment records.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "residential_result_check.h"
#include "supply/site_settings.h"
#include "supply_window_fixture.h"

namespace {
using namespace testing_support;
using supply::Form17;
using supply::form18;
using supply::Form3;
using supply_testing::SupplyWindowTest;
using supply_testing::TextLog;

// Fixture for Form3 on top of SupplyWindowTest. The tests below call its openIndoorSupply, table
// and typeQuantities helpers, which drive form18 and the fixture table Form17.
class Residential : public SupplyWindowTest {
  protected:
    // The residential calculator as the indoor supply calculator opens it for housing.
    Form3& openFromIndoorSupply() {
        form18& f = openIndoorSupply();
        // Index 12 of form18's building types brings up Form3. The reference returned is the
        // instance this pick created.
        pick(f.Combo1, 12);
        return forms::get<Form3>();
    }
    // The category is a Combo1 index: 0 shows I类住宅 and 1 shows II类住宅. The equivalent is per
    // household, and the calculation's total Ng is equivalent times households.
    void enter(Form3& w, int category, const char* householdEquivalent, const char* households) {
        pick(w.Combo1, category);
        retype(w.Text5, householdEquivalent);
        retype(w.Text10, households);
    }
    // Adds a record of manual input.
    void addRecord(Form3& w, int category, const char* householdEquivalent, const char* households) {
        enter(w, category, householdEquivalent, households);
        // Command6 stores a record only with Check1 on. It starts disabled, as the first-opening
        // test shows.
        click(w.Command6);
    }
};

TEST_F(Residential, FirstOpeningShowsDefaults) {
    // The defaults must come from the form itself, so the test first makes sure no settings file
    // exists.
    ASSERT_FALSE(QFile::exists(supply::settingsFilePath())) << "these tests run without a settings file";
    Form3& w = openFromIndoorSupply();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "住宅给水水力计算  V3.00测试版");
    EXPECT_EQ(w.Combo1.text(), "II类住宅");
    EXPECT_EQ(w.Text1.text(), "250");
    EXPECT_EQ(w.Text2.text(), "24");
    EXPECT_EQ(w.Text3.text(), "2.5");
    EXPECT_EQ(w.Text4.text(), "3.5");
    EXPECT_EQ(w.Text5.text(), "0.00");
    EXPECT_EQ(w.Text10.text(), "1");
    EXPECT_EQ(w.Text9.text(), "0");
    EXPECT_EQ(w.Text11.text(), "0");
    EXPECT_TRUE(w.Option1.value());
    EXPECT_FALSE(w.Command6.isEnabled());
    EXPECT_FALSE(w.Frame2.isEnabled());
    EXPECT_TRUE(w.Text8.locked());
    EXPECT_EQ(w.Text6.text(), "");
    // Enter runs the default calculation. With equivalent 0.00 it stops at the equivalent check
    // and puts focus in Text5.
    pressEnter(w);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "请输入当量数");
    EXPECT_EQ(dlg().messages[0].title, "提示");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(w.focusWidget(), &w.Text5);
}

TEST_F(Residential, CategoryMenuNamesTheEquipmentAndDoesNothing) {
    Form3& w = openFromIndoorSupply();
    QStringList bar;
    // The bar holds only two titles. The category entries and submenus are found by name.
    for (QAction* a : w.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"住宅类别", "计算器"}));
    const struct {
        const char* name;
        const char* caption;
    } entries[] = {
        {"IA类", "有大便器、洗涤盆"},
        {"IIA类", "有大便器、洗脸盆、洗涤盆、洗衣机、热水器和淋浴设备"},
        {"IIIA类", "有大便器、洗脸盆、洗涤盆、洗衣机、集中热水供应或家用热水机组）和沐浴设备"},
        {"BIESHU",
         "有大便器、洗脸盆、洗涤盆、洗衣机、及其他设备（净身器等）、洒水栓、家用热水机组或集中热水供应和沐浴"
         "设备"},
    };
    for (const auto& e : entries) {
        ui::MenuItem* item = w.menuItem(e.name);
        ASSERT_NE(item, nullptr) << e.name;
        EXPECT_EQ(item->caption(), e.caption);
        // Triggering an entry must change nothing: no message, no started program, and the
        // category and quota stay as they were.
        item->trigger();
    }
    for (const char* sub : {"普通", "I类", "II类", "III类", "别墅"})
        EXPECT_NE(w.findChild<QMenu*>(sub), nullptr) << sub;
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_TRUE(dlg().startedPrograms.isEmpty());
    EXPECT_EQ(w.Combo1.text(), "II类住宅");
    EXPECT_EQ(w.Text1.text(), "250");
}

TEST_F(Residential, CategoryDefaultsOverwriteOnlyTheirBoxes) {
    // Taken straight from forms::get, so form18 is not involved.
    Form3& w = forms::get<Form3>();
    retype(w.Text2, "20");
    retype(w.Text5, "2");
    retype(w.Text10, "5");
    retype(w.Text1, "999");
    struct Case {
        int category;
        const char* quota;
        const char* persons;
        const char* kh;
    };
    // The order 0, 3, 2, 1 visits every category and ends on 1, whose 250, 3.5 and 2.5 are the
    // opening defaults. The typed hours, equivalent and households keep 20, 2 and 5 throughout.
    const Case cases[] = {
        {0, "130", "3", "3.0"}, {3, "320", "4", "2.3"}, {2, "280", "4", "2.5"}, {1, "250", "3.5", "2.5"}};
    for (const auto& c : cases) {
        pick(w.Combo1, c.category);
        EXPECT_EQ(w.Text1.text(), c.quota);
        EXPECT_EQ(w.Text4.text(), c.persons);
        EXPECT_EQ(w.Text3.text(), c.kh);
        EXPECT_EQ(w.Text2.text(), "20");
        EXPECT_EQ(w.Text5.text(), "2");
        EXPECT_EQ(w.Text10.text(), "5");
    }
}

TEST_F(Residential, WorkedExampleHandsOffAndPipeIsSized) {
    Form3& w = openFromIndoorSupply();
    form18& pipe = forms::get<form18>();
    // TextLog records every text written to form18's Text3 and Text12, so the raw hand-off can be
    // checked before form18 reformats it.
    TextLog received3(pipe.Text3), received12(pipe.Text12);
    enter(w, 1, "2.5", "20");
    click(w.Command1);
    // U0 = 100·quota·persons·Kh/(0.2·equivalent·hours·3600) = 100·250·3.5·2.5/(0.2·2.5·86400) =
    // 5.0637. The per-household equivalent, not the total, sits in the divisor.
    EXPECT_EQ(w.Text6.text(), "5.06365740740741");
    EXPECT_EQ(w.Text7.text(), "0.037727667579777");
    // q = 0.2·U·Ng with Ng = 2.5·20 = 50 and U = (1 + α·(Ng−1)^0.49)/√Ng, which is (1 +
    // 0.037728·6.733)/7.071 = 0.17734. That gives q = 1.7734, and Text12 shows Ng.
    EXPECT_EQ(w.Text8.text(), "1.77344226836798");
    EXPECT_EQ(w.Text12.text(), "50");
    // What the hand-off wrote, then what the pipe calculator made of it.
    ASSERT_FALSE(received3.texts.isEmpty());
    EXPECT_EQ(received3.texts.first(), "1.77344226836798");
    // The hand-off writes q to Text3 and q·3.6 = 6.3844 to Text12. form18 then shows both to three
    // decimals and takes Ng 50 into Text1.
    EXPECT_EQ(received12.texts.first(), "6.38439216612473");
    EXPECT_EQ(pipe.Text1.text(), "50");
    EXPECT_EQ(pipe.Text2.text(), "0");
    EXPECT_EQ(pipe.Text3.text(), "1.773");
    EXPECT_EQ(pipe.Text12.text(), "6.384");
    EXPECT_EQ(pipe.Text10.text(), "1.9931");
    EXPECT_EQ(pipe.Text5.text(), "5.999");
    EXPECT_TRUE(dlg().messages.empty());
    for (ui::TextBox* b : {&w.Text6, &w.Text7, &w.Text8, &w.Text12})
        EXPECT_EQ(b->cursorPosition(), 0) << "long results show their beginning";
}

TEST_F(Residential, SingleSegmentResults) {
    struct Case {
        int category;
        const char* ng1;
        const char* n;
        const char* u0;
        const char* alpha;
        const char* q;
        const char* ng;
    };
    // Category 0 with Ng 1.5 gives U0 = 100·130·3·3.0/(0.2·1.5·86400) = 4.5139. When the total Ng
    // is exactly 1, the (Ng−1)^0.49 term is 0 and U is 1, so q = 0.2 both for one household of 1
    // and for two of 0.5. nullptr skips the U0 and α checks.
    const Case cases[] = {
        {0, "1.5", "1", "4.51388888888889", "0.032757189446938", "0.250662149707187", "1.5"},
        {1, "1", "1", nullptr, nullptr, "0.2", "1"},
        {1, "0.5", "2", nullptr, nullptr, "0.2", "1"},
    };
    Form3& w = forms::get<Form3>();
    for (const auto& c : cases) {
        enter(w, c.category, c.ng1, c.n);
        click(w.Command1);
        if (c.u0) {
            EXPECT_EQ(w.Text6.text(), c.u0);
            EXPECT_EQ(w.Text7.text(), c.alpha);
        }
        EXPECT_EQ(w.Text8.text(), c.q) << c.ng1;
        EXPECT_EQ(w.Text12.text(), c.ng) << c.ng1;
    }
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Residential, CalculationWithClosedPipeCalculatorLoadsItHidden) {
    Form3& w = forms::get<Form3>();
    // form18 does not exist yet. The calculation must create it, keep it hidden and still write Ng
    // into it.
    ASSERT_EQ(forms::find("form18"), nullptr);
    enter(w, 0, "1.5", "1");
    click(w.Command1);
    form18* pipe = forms::find<form18>();
    ASSERT_NE(pipe, nullptr);
    EXPECT_FALSE(pipe->visible());
    EXPECT_EQ(pipe->Text1.text(), "1.5");
    // Its own building type (offices) then decides: 0.3 · √1.5 = 0.367 is above 0.2 · 1.5.
    EXPECT_EQ(pipe->Text3.text(), "0.30");
}

TEST_F(Residential, InputChecksStopBeforeAnyResult) {
    Form3& w = forms::get<Form3>();
    enter(w, 1, "2.5", "20");
    click(w.Command1);
    // The valid results set here must survive every refused case below.
    ASSERT_EQ(w.Text8.text(), "1.77344226836798");
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* prompt;
        ui::TextBox* focused;
    };
    // 0.04 with 20 households totals 0.8, below the minimum of 1.0. A quota of 99999999 gives U0 =
    // 99999999·3.5·2.5/43200·100, about 2.03·10^6, outside the method's range.
    const Case cases[] = {
        {&w.Text10, "", "请输入相同户数", &w.Text10},
        {&w.Text10, "0", "请输入相同户数", &w.Text10},
        {&w.Text10, "abc", "请输入相同户数", &w.Text10},
        {&w.Text5, "0", "请输入当量数", &w.Text5},
        {&w.Text5, ".", "请输入当量数", &w.Text5},
        {&w.Text5, "0.04", "当量数过小，最小当量为1.0", &w.Text5},
        {&w.Text1, "", "请输入用水定额", &w.Text1},
        {&w.Text2, "0", "请输入用水时数", &w.Text2},
        {&w.Text3, "1.2.3", "请输入小时系数", &w.Text3},
        {&w.Text4, "0", "请输入户均人数", &w.Text4},
        {&w.Text1, "99999999", "出流概率超出计算范围，请检查输入数据", &w.Text1},
    };
    for (const auto& c : cases) {
        dlg().messages.clear();
        const QString before = c.box->text();
        retype(*c.box, c.typed);
        click(w.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u) << c.prompt;
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(w.focusWidget(), c.focused) << c.prompt;
        EXPECT_EQ(w.Text8.text(), "1.77344226836798") << "results stay";
        // The box is restored, so each case differs from the valid state in one input only.
        retype(*c.box, before);
    }
    // Negative households or equivalents (typed, or pasted past the key filter) fall to the designed
    // third check: the total is below one, and the focus goes to the equivalent.
    const struct {
        const char* equivalent;
        const char* households;
    } negatives[] = {{"2.5", "-1"}, {"-1", "20"}, {"-1", "-1"}, {"-2.5", "-20"}};
    for (const auto& c : negatives) {
        dlg().messages.clear();
        // setText skips the key filter, as a paste would.
        w.Text5.setText(c.equivalent);
        w.Text10.setText(c.households);
        click(w.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u) << c.equivalent << " " << c.households;
        EXPECT_EQ(dlg().messages[0].prompt, "当量数过小，最小当量为1.0")
            << c.equivalent << " " << c.households;
        EXPECT_EQ(w.focusWidget(), &w.Text5);
        EXPECT_EQ(w.Text8.text(), "1.77344226836798") << "results stay";
    }
    retype(w.Text5, "2.5");
    retype(w.Text10, "20");
    // Households and equivalent that are numbers but whose product is none.
    dlg().messages.clear();
    retype(w.Text2, "0.0000000001");
    retype(w.Text5, "10000000000");
    // 1e10 · 1e300 = 1e310 exceeds the double range, so the product is no finite number. The
    // refusal keeps even U0 in Text6 unchanged.
    w.Text10.setText("1e300");
    click(w.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "输入数值过大，无法计算！");
    EXPECT_EQ(w.Text8.text(), "1.77344226836798") << "results stay";
    EXPECT_EQ(w.Text6.text(), "5.06365740740741");
    retype(w.Text2, "24");
    // Half an equivalent is enough with two households.
    retype(w.Text5, "0.5");
    retype(w.Text10, "2");
    dlg().messages.clear();
    click(w.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(w.Text8.text(), "0.2");
}

TEST_F(Residential, ResultsOutsideTheMethodsRangeAreRefusedAndNotHandedOn) {
    supply_testing::expectResidentialResultCheck(forms::get<Form3>());
}

// Esc is not mapped to any button, so only closing the window discards it. Form3 is destroyed, the
// main window stays hidden, and form18 stays visible with housing selected. Command5 on form18
// then creates a new Form3 with Check1 off and no records.
TEST_F(Residential, CloseBoxDiscardsWithoutShowingMainWindow) {
    Form3& w = openFromIndoorSupply();
    form18& pipe = forms::get<form18>();
    enter(w, 0, "1.5", "3");
    click(w.Check1);
    click(w.Command6);
    pressEsc(w);
    EXPECT_TRUE(w.visible()) << "no button answers Esc";
    w.close();
    processEvents();
    EXPECT_EQ(forms::find("Form3"), nullptr);
    EXPECT_FALSE(forms::get<app::Form0>().visible());
    EXPECT_TRUE(pipe.visible());
    EXPECT_EQ(pipe.Combo1.text(), "住宅建筑");
    // № brings it back in its start state.
    click(pipe.Command5);
    Form3& again = forms::get<Form3>();
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(again.caption(), "住宅给水水力计算  V3.00测试版");
    EXPECT_EQ(again.Combo1.text(), "II类住宅");
    EXPECT_EQ(again.Text5.text(), "0.00");
    EXPECT_EQ(again.Text10.text(), "1");
    EXPECT_EQ(again.Check1.value(), 0);
    EXPECT_EQ(again.List1.listCount(), 0);
    EXPECT_TRUE(again.records().empty());
}

TEST_F(Residential, TableInputFillsTheFixtureTableNarrow) {
    Form3& w = openFromIndoorSupply();
    // Switching to table input zeroes the typed equivalent 3 and shows Form17 in its narrow
    // layout: about 5075 twips wide, buttons moved left, every quantity 0.00, the coefficient
    // column Text6 disabled and Command5 off.
    retype(w.Text5, "3");
    click(w.Option2);
    EXPECT_EQ(w.Text5.text(), "0");
    Form17& t = table();
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.Text7.text(), "2");
    EXPECT_NEAR(t.widthTw(), 5075, 14);
    EXPECT_EQ(ui::leftTw(&t.Command2), 2790);
    EXPECT_EQ(ui::leftTw(&t.Command1), 3960);
    EXPECT_EQ(t.Text2[0].text(), "单阀洗涤盆、污水盆、盥洗槽");
    EXPECT_EQ(t.Text3[11].text(), "6.00");
    EXPECT_EQ(t.Text4[11].text(), "1.20");
    EXPECT_EQ(t.Text4[17].text(), "0.07");
    for (int i = 0; i < Form17::kRows; ++i) {
        EXPECT_EQ(t.Text5[i].text(), "0.00");
        EXPECT_FALSE(t.Text6[i].isEnabled());
    }
    EXPECT_FALSE(t.Command5.isEnabled());

    // The direct return shows this window with the household equivalent and the largest flow.
    typeQuantities({{2, "1"}, {11, "0.25"}});
    focus(t.Text5[0]);
    // Enter in the table returns directly: the table hides, and Form3 shows the totals with focus
    // in Text5.
    pressEnter(t);
    EXPECT_FALSE(t.visible());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.Text5.text(), "2.25");
    EXPECT_EQ(w.Text9.text(), "1.20");
    EXPECT_EQ(w.focusWidget(), &w.Text5);
}

TEST_F(Residential, TableInputIgnoresCoefficientsAnotherCallerLeft) {
    form18& pipe = openIndoorSupply();
    // A public-bath caller leaves 0.15 as row 0's coefficient. Table input from Form3 resets it to
    // 1.00, so 4 units of row 0 give an equivalent of 4, with flow 0.20.
    pick(pipe.Combo1, 8);  // public bath: 0.15 in row 0
    ASSERT_EQ(table().Text6[0].text(), "0.15");
    Form3& w = forms::get<Form3>();
    w.show();
    click(w.Option2);
    EXPECT_EQ(table().Text6[0].text(), "1.00");
    typeQuantities({{0, "4"}});
    click(table().Command4);
    click(table().Command5);
    EXPECT_EQ(w.Text5.text(), "4");
    EXPECT_EQ(w.Text9.text(), "0.20");
}

TEST_F(Residential, ManualInputKeepsLargestFlowOfTableInput) {
    Form3& w = openFromIndoorSupply();
    click(w.Option2);
    typeQuantities({{7, "1"}});
    click(table().Command4);
    click(table().Command5);
    EXPECT_EQ(w.Text9.text(), "0.24");
    // Switching back to manual input zeroes the equivalent but keeps Text9's 0.24 from row 7. The
    // next calculation hands that 0.24 to form18's Text2.
    click(w.Option1);
    EXPECT_EQ(w.Text5.text(), "0");
    EXPECT_EQ(w.Text9.text(), "0.24");
    retype(w.Text5, "1.2");
    click(w.Command1);
    EXPECT_EQ(forms::get<form18>().Text2.text(), "0.24");
}

class ResidentialRecords : public Residential {
  protected:
    // Turns Check1 on, so the form keeps segment records and enables Command6 and Frame2.
    Form3& continuous() {
        Form3& w = forms::get<Form3>();
        w.show();
        click(w.Check1);
        return w;
    }
    QStringList names(Form3& w) { return itemsOf(w.List1); }
};

TEST_F(ResidentialRecords, TwoRecordsWorkedExample) {
    form18& pipe = openIndoorSupply();
    pick(pipe.Combo1, 12);
    Form3& w = continuous();
    EXPECT_TRUE(w.Command6.isEnabled());
    EXPECT_TRUE(w.Frame2.isEnabled());
    addRecord(w, 1, "2.5", "20");
    addRecord(w, 0, "1.5", "10");
    TextLog received12(pipe.Text12);
    click(w.Command1);
    EXPECT_EQ(w.Text12.text(), "65");
    EXPECT_EQ(w.Text6.text(), "4.93678774928775");
    EXPECT_EQ(w.Text7.text(), "0.0365763719007264");
    EXPECT_EQ(w.Text8.text(), "2.06505252529018");
    ASSERT_FALSE(received12.texts.isEmpty());
    EXPECT_EQ(received12.texts.first(), "7.43418909104465");
    EXPECT_EQ(pipe.Text1.text(), "65");
    EXPECT_EQ(pipe.Text3.text(), "2.065");
}

TEST_F(ResidentialRecords, NamesNumberOnAndRestartAfterClear) {
    Form3& w = continuous();
    addRecord(w, 1, "2.5", "20");
    addRecord(w, 0, "1.5", "10");
    EXPECT_EQ(names(w), (QStringList{"计算管段0", "计算管段1"}));
    w.List1.setListIndex(0);
    // dlg().answers queues the replies to confirmation boxes in order. Cancel here keeps both
    // records.
    dlg().answers.push_back(vb::Cancel);
    click(w.Command3);
    EXPECT_EQ(w.List1.listCount(), 2);
    dlg().answers.push_back(vb::OK);
    click(w.Command3);
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(dlg().messages[1].prompt, "确定要清除所选择的数据吗？");
    EXPECT_EQ(dlg().messages[1].style, vb::OKCancel | vb::Critical);
    // A confirmed delete removes the selected record and leaves nothing selected.
    EXPECT_EQ(w.List1.listIndex(), -1);
    EXPECT_EQ(w.records().size(), 1u);
    EXPECT_EQ(w.records()[0].category, "I类住宅");
    addRecord(w, 1, "2", "3");
    // The name counter is not reset by deleting, so the new record follows 计算管段1 as 计算管段2.
    EXPECT_EQ(names(w), (QStringList{"计算管段1", "计算管段2"}));

    // Unchecking asks; Cancel keeps everything, OK clears and restarts the numbers.
    dlg().messages.clear();
    dlg().answers.push_back(vb::Cancel);
    click(w.Check1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "本操作将清除所有管段数据，是否继续");
    EXPECT_EQ(dlg().messages[0].title, "警告");
    EXPECT_EQ(w.Check1.value(), 1);
    EXPECT_TRUE(w.Command6.isEnabled());
    EXPECT_EQ(w.records().size(), 2u);
    dlg().answers.push_back(vb::OK);
    click(w.Check1);
    EXPECT_EQ(w.Check1.value(), 0);
    EXPECT_FALSE(w.Command6.isEnabled());
    EXPECT_FALSE(w.Frame2.isEnabled());
    EXPECT_EQ(w.List1.listCount(), 0);
    EXPECT_TRUE(w.records().empty());
    // Checking again after the confirmed clear lets numbering restart at 0.
    click(w.Check1);
    addRecord(w, 1, "2", "3");
    EXPECT_EQ(names(w), (QStringList{"计算管段0"}));
}

TEST_F(ResidentialRecords, UncheckingWithoutRecordsAsksNothing) {
    Form3& w = continuous();
    // With no records, unchecking clears without asking for confirmation.
    click(w.Check1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(w.Command6.isEnabled());
    EXPECT_FALSE(w.Frame2.isEnabled());
}

TEST_F(ResidentialRecords, AddChecksInputsAndStoresManualRecord) {
    Form3& w = continuous();
    // Text9 holds a flow of 0.5 before the adds. The refused add stores nothing and keeps the
    // count in Text11 at 0.
    w.Text9.setText("0.5");
    enter(w, 1, "0.5", "1");
    click(w.Command6);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "当量数过小，最小当量为1.0");
    EXPECT_TRUE(w.records().empty());
    EXPECT_EQ(w.Text11.text(), "0");
    retype(w.Text5, "2");
    click(w.Command6);
    // A manual record stores input mode 0, flow 0 and all quantities 0.00, and Text9 is reset to
    // 0.
    ASSERT_EQ(w.records().size(), 1u);
    const auto& r = w.records()[0];
    EXPECT_EQ(r.inputMode, "0");
    EXPECT_EQ(r.maxFlow, "0");
    EXPECT_EQ(w.Text9.text(), "0");
    EXPECT_EQ(r.quota, "250");
    EXPECT_EQ(r.householdEquivalent, "2");
    for (const auto& q : r.quantities) EXPECT_EQ(q, "0.00");
    EXPECT_EQ(w.Text11.text(), "1");
    EXPECT_EQ(w.List1.listIndex(), -1) << "adding selects nothing";
}

TEST_F(ResidentialRecords, TableRecordRestoresItsQuantities) {
    Form3& w = continuous();
    click(w.Option2);
    // Row 0 at 2 units and row 22 at 1 total 3. The record keeps input mode 1, both quantities and
    // the table's largest flow 0.20.
    typeQuantities({{0, "2"}, {22, "1"}});
    click(table().Command4);
    click(table().Command5);
    EXPECT_EQ(w.Text5.text(), "3");
    retype(w.Text10, "4");
    click(w.Command6);
    ASSERT_EQ(w.records().size(), 1u);
    EXPECT_EQ(w.records()[0].inputMode, "1");
    EXPECT_EQ(w.records()[0].quantities[0], "2");
    EXPECT_EQ(w.records()[0].quantities[22], "1");
    EXPECT_EQ(w.records()[0].maxFlow, "0.20");

    // Another entry of manual input, then the table record is selected again.
    click(w.Option1);
    addRecord(w, 0, "1.5", "2");
    table().Command8.press();
    table().hide();
    // With the table cleared by Command8 and hidden, selecting record 0 must itself switch to
    // Option2, show the table and refill its quantities and boxes.
    w.List1.setListIndex(0);
    EXPECT_TRUE(w.Option2.value());
    EXPECT_TRUE(table().visible());
    EXPECT_EQ(table().Text5[0].text(), "2");
    EXPECT_EQ(table().Text5[22].text(), "1");
    EXPECT_EQ(w.Combo1.text(), "II类住宅");
    EXPECT_EQ(w.Text5.text(), "3");
    EXPECT_EQ(w.Text10.text(), "4");
    EXPECT_EQ(w.Text9.text(), "0.20");
    // Selecting the manual record switches back and brings its values.
    w.List1.setListIndex(1);
    EXPECT_TRUE(w.Option1.value());
    EXPECT_EQ(w.Combo1.text(), "I类住宅");
    EXPECT_EQ(w.Text1.text(), "130");
    EXPECT_EQ(w.Text5.text(), "1.5");
    EXPECT_EQ(w.Text10.text(), "2");
}

TEST_F(ResidentialRecords, ModifyKeepsNameAndTakesTableQuantities) {
    Form3& w = continuous();
    addRecord(w, 1, "2.5", "20");
    addRecord(w, 0, "1.5", "10");
    w.List1.setListIndex(0);
    // A quantity put in the table while a manual record is selected is taken into that record by
    // Modify, which keeps the name and mode 0.
    table().Text5[3].setText("7");
    retype(w.Text10, "30");
    click(w.Command2);
    EXPECT_EQ(names(w), (QStringList{"计算管段0", "计算管段1"}));
    EXPECT_EQ(w.records()[0].households, "30");
    EXPECT_EQ(w.records()[0].inputMode, "0");
    EXPECT_EQ(w.records()[0].quantities[3], "7");
    EXPECT_EQ(w.records()[1].households, "10");
    // Modify and delete do nothing without a selected record.
    w.List1.setCurrentRow(-1);
    dlg().messages.clear();
    click(w.Command2);
    click(w.Command3);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(w.records().size(), 2u);
}

TEST_F(ResidentialRecords, LargestFlowOverRecordsComparedAsNumbers) {
    Form3& w = continuous();
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    };
    // As text, 12.00 would lose to 3.00 because 1 sorts before 3. Compared as numbers, 12.00 is
    // the largest and reaches both Text9 and form18.
    const Case cases[] = {{"0.20", "1.20", "1.20"}, {"12.00", "3.00", "12.00"}};
    for (const auto& c : cases) {
        addRecord(w, 1, "2", "1");
        addRecord(w, 1, "2", "1");
        ASSERT_EQ(w.records().size(), 2u);
        // Stored flows of two table-input records.
        w.List1.setListIndex(0);
        w.Text9.setText(c.first);
        click(w.Command2);
        w.List1.setListIndex(1);
        w.Text9.setText(c.second);
        click(w.Command2);
        // Text9 is zeroed so the result can come only from the stored records.
        w.Text9.setText("0");
        click(w.Command1);
        EXPECT_EQ(w.Text9.text(), c.expected);
        EXPECT_EQ(forms::get<form18>().Text2.text(), c.expected);
        // Confirming the uncheck clears both records, and checking again restarts, so each case
        // begins empty.
        dlg().answers.push_back(vb::OK);
        click(w.Check1);
        click(w.Check1);
    }
}

TEST_F(ResidentialRecords, FlowOfDeletedRecordStillCounts) {
    Form3& w = continuous();
    addRecord(w, 1, "2", "1");
    addRecord(w, 1, "2", "1");
    w.List1.setListIndex(1);
    w.Text9.setText("0.40");
    click(w.Command2);
    dlg().answers.push_back(vb::OK);
    click(w.Command3);
    ASSERT_EQ(w.records().size(), 1u);
    EXPECT_EQ(w.Text9.text(), "0.40") << "the boxes keep what the deleted record showed";
    click(w.Command1);
    // The one remaining record stores flow 0, yet the calculation still hands the deleted record's
    // 0.40 to form18.
    EXPECT_EQ(forms::get<form18>().Text2.text(), "0.40");
}

TEST_F(ResidentialRecords, CalculatingWithoutRecordsHandsNothingOver) {
    Form3& w = continuous();
    // In continuous mode with no records, the calculation is refused, Text8 stays empty and form18
    // is not created.
    click(w.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "请输入管段数据");
    EXPECT_EQ(forms::find("form18"), nullptr);
    EXPECT_EQ(w.Text8.text(), "");
}

TEST(SiteSettings, MarkerOnFirstOrSecondLineOnly) {
    struct Case {
        const char* text;
        bool marker;
    };
    // The marker counts only as a whole line on line one or two, matched case-sensitively with no
    // trimming. CR LF and LF both end a line. Empty text, a bare line break and a marker on line
    // three have none.
    const Case cases[] = {
        {"tianjin", true},
        {"tianjin\r\nother", true},
        {"other\r\ntianjin\r\n", true},
        {"other\ntianjin", true},
        {"\xEF\xBB\xBFtianjin\r\n", true},
        {"Tianjin", false},
        {" tianjin", false},
        {"tianjin ", false},
        {"a\r\nb\r\ntianjin", false},
        {"", false},
        {"\r\n", false},
        {"other", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(supply::hasSiteMarker(QString::fromUtf8(c.text)), c.marker) << c.text;
}

}  // namespace
