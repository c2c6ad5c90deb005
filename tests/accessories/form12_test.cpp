// The septic tank selector driven as a user drives it: presets, the worked examples, the manual
// size list, the result sentence, the refusals and the ways back.

#include "accessories/form12.h"

#include <QApplication>
#include <QTest>
#include <functional>

#include "accessories/septic_tables.h"
#include "accessories_window_test.h"

namespace accessories::testing {
namespace {

using testing_support::click;
using testing_support::doubleClick;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;
using testing_support::retype;
using testing_support::retypeList;
using testing_support::typeInto;

// Combo10 shows this text whenever no manual size is selected. The tests expect it back after a
// calculation, a refusal or a resetting pick.
const QString kManualPrompt = QStringLiteral("手动选择化粪池");
const QString kOffice = QStringLiteral("办公楼、教学楼、工业企业生活间");
const QString kResidential = QStringLiteral("住宅、集体宿舍、旅馆、宾馆");

class Form12Test : public AccessoriesWindowTest {
  protected:
    // The window is opened through the main window's 化粪池 menu entry, so every window starts from
    // the presets its load writes.
    form12& open() { return openFromMenu<form12>(mainWindow().化粪池); }
    // The three result boxes are the model code, the base size L×B and the maximum users; the
    // tests compare them as one list in this order.
    static QStringList results(form12& f) { return {f.Text9.text(), f.Text14.text(), f.Text7.text()}; }
};

TEST_F(Form12Test, OpensWithItsPresets) {
    form12& f = open();
    EXPECT_TRUE(f.visible());
    // Opening hides the main window; UsageTipAndWaysBack checks that leaving shows it again.
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("化粪池选型  V3.00测试版"));
    EXPECT_EQ(itemsOf(f.Combo1).size(), 4);
    EXPECT_EQ(f.Combo1.text(), kOffice);
    EXPECT_EQ(f.Combo5.text(), "0.40");
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"0.10", "0.40", "0.70", "1.00"}));
    EXPECT_EQ(f.Combo7.text(), QStringLiteral("有地下水"));
    EXPECT_EQ(f.Combo8.text(), QStringLiteral("不过汽车"));
    EXPECT_EQ(f.Combo9.text(), QStringLiteral("无覆土"));
    EXPECT_EQ(f.Combo2.text(), QStringLiteral("污、废合流制"));
    EXPECT_EQ(f.Combo3.text(), "50");
    EXPECT_EQ(itemsOf(f.Combo3), QStringList({"30", "40", "50", "100", "150", "200"}));
    EXPECT_EQ(f.Combo11.text(), QStringLiteral("砖砌化粪池"));
    EXPECT_EQ(f.Combo6.text(), "12");
    EXPECT_EQ(f.Combo4.text(), "180");
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"90", "180", "360"}));
    EXPECT_EQ(f.Text1.text(), "1");
    // These preset results match a calculation of the preset inputs, which the click below
    // confirms.
    EXPECT_EQ(results(f), QStringList({"Z1-2S", "3530×1890", "58"}));
    EXPECT_EQ(f.Combo10.text(), kManualPrompt);
    EXPECT_EQ(itemsOf(f.Combo10).size(), 13);
    EXPECT_EQ(itemsOf(f.Combo10).first(), "1-2");
    EXPECT_EQ(itemsOf(f.Combo10).last(), "13-100");
    // Text2 is hidden and follows the drainage type: 0.00028 for combined sewage and 0.00016 for
    // separate, as PickingABuildingTypePresetsAlphaAndQuotas checks.
    EXPECT_EQ(f.Text2.text(), "0.00028");
    // Text11 to Text13 hold the model-code suffix letters; the worked results show the endings S,
    // Q, QF and none.
    EXPECT_EQ(QStringList({f.Text11.text(), f.Text12.text(), f.Text13.text()}), QStringList({"S", "", ""}));
    EXPECT_FALSE(f.Text2.isVisible());
    EXPECT_TRUE(f.Command3.isEnabled());
    // Enter presses Command1, which calculates, and Esc presses Command2, which closes the window;
    // later tests rely on both.
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);

    // The initial results are those of the initial inputs.
    click(f.Command1);
    EXPECT_EQ(results(f), QStringList({"Z1-2S", "3530×1890", "58"}));
    // Text3 and Text6 are intermediate figures the calculation writes. Later tests snapshot such
    // fields to show that a refusal leaves them alone.
    EXPECT_EQ(f.Text3.text(), "0.01");
    EXPECT_EQ(f.Text6.text(), "2");
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form12Test, WorkedExamples) {
    // The picks beside the design users, quota and cleaning period; empty keeps the preset.
    struct Picks {
        QString groundWater, vehicles, cover, drainage, tank;
    };
    struct Case {
        const char* what;
        QString users, building, quota, days;
        Picks picks;
        QStringList results;
    };
    const QString noGroundWater = QStringLiteral("无地下水"), vehicles = QStringLiteral("可过汽车");
    const QString cover = QStringLiteral("有覆土"), separate = QStringLiteral("污、废分流制");
    const QString concrete = QStringLiteral("钢混化粪池");
    // clang-format off
    const Case cases[] = {
        {"one office user", "1", kOffice, "50", "180", {}, {"Z1-2S", "3530×1890", "58"}},
        {"sludge share of a small tank", "100", kOffice, "50", "360", {}, {"Z2-4S", "5380×1890", "69"}},
        {"above 25 m³ no sludge share rule", "500", kResidential, "50", "180", {}, {"Z9-30S", "7120×3880", "501"}},
        {"reinforced concrete", "100", kOffice, "50", "360", {"", "", "", "", concrete}, {"G2-4S", "4800×1350", "69"}},
        {"cover wins over vehicles", "181", kResidential, "100", "180", {noGroundWater, vehicles, cover, "", ""},
         {"Z6-16QF", "6880×3140", "207"}},
        {"vehicles without cover", "181", kResidential, "100", "180", {noGroundWater, vehicles, "", "", ""},
         {"Z6-16Q", "7120×3380", "207"}},
        {"separate sewage", "1", kOffice, "50", "180", {noGroundWater, "", "", separate, ""},
         {"Z1-2", "3270×1630", "84"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every case opens a fresh window and leaves through Command2, so no pick carries over
        // into the next case.
        SCOPED_TRACE(c.what);
        form12& f = open();
        pick(f.Combo1, c.building);
        pick(f.Combo3, c.quota);
        pick(f.Combo4, c.days);
        // Each list is paired with its pick so that the loop can skip the empty ones.
        const std::pair<ui::ComboBox*, QString> picks[] = {{&f.Combo7, c.picks.groundWater},
                                                           {&f.Combo8, c.picks.vehicles},
                                                           {&f.Combo9, c.picks.cover},
                                                           {&f.Combo2, c.picks.drainage},
                                                           {&f.Combo11, c.picks.tank}};
        for (const auto& [list, item] : picks)
            if (!item.isEmpty()) pick(*list, item);
        retype(f.Text1, c.users);
        // Enter in the users box calculates, as Command1 would.
        pressEnter(f.Text1);
        EXPECT_EQ(results(f), c.results);
        // A calculation always puts the manual list back to its prompt.
        EXPECT_EQ(f.Combo10.text(), kManualPrompt);
        EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
        f.Command2.press();
        processEvents();
    }
}

// 2000 residential users at 150 L, 24 h and 360 days need 379.34 m³, past the 100 m³ of the
// largest tank, so the three results are emptied.
TEST_F(Form12Test, VolumeBeyondTheLargestTankShowsNoModel) {
    form12& f = open();
    pick(f.Combo1, kResidential);
    pick(f.Combo3, "150");
    pick(f.Combo6, "24");
    pick(f.Combo4, "360");
    retype(f.Text1, "2000");
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("计算有效容积为379.34m³，超出标准化粪池的最大容积100m³，无法选型！"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
    EXPECT_EQ(f.Combo10.text(), kManualPrompt);

    // A volume of exactly 100 m³ still is a standard tank.
    retype(f.Text1, "835");
    // 835 users at quota 100, 12 h and 360 days reach exactly the 100 m³ limit.
    pick(f.Combo3, "100");
    pick(f.Combo6, "12");
    pick(f.Combo4, "360");
    click(f.Command1);
    // The messages were not cleared, so a count still at 1 means this calculation added no prompt;
    // the largest model is chosen.
    EXPECT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(f.Text9.text(), "Z13-100S");
}

// retypeList edits a list without picking, so the typed values are used; they make 100.001 m³, and
// the prompt quotes that figure as it is.
TEST_F(Form12Test, VolumeJustBeyondTheLargestTankReadsAsBeyondIt) {
    // The volume refused reads as beyond the limit, however little it exceeds it; the refusal writes none
    // of the scratch fields.
    form12& f = open();
    pick(f.Combo1, kOffice);
    pick(f.Combo4, "360");
    retype(f.Text1, "100");
    click(f.Command1);
    // Snapshot of the intermediate fields from the accepted calculation above, compared again
    // after the refusal.
    const QStringList scratch = {f.Text3.text(), f.Text4.text(),  f.Text6.text(), f.Text10.text(),
                                 f.Text5.text(), f.Text15.text(), f.Text11.text()};
    ASSERT_EQ(f.Text9.text(), "Z2-4S");
    retype(f.Text1, "1000");
    retypeList(f.Combo5, "1");
    retypeList(f.Combo3, "76.001");
    pick(f.Combo6, "24");
    retypeList(f.Combo4, "125");
    pick(f.Combo2, QStringLiteral("污、废分流制"));
    pick(f.Combo11, QStringLiteral("钢混化粪池"));
    click(f.Command1);
    EXPECT_EQ(
        prompts(),
        QStringList({QStringLiteral("计算有效容积为100.001m³，超出标准化粪池的最大容积100m³，无法选型！")}));
    EXPECT_EQ(QStringList({f.Text3.text(), f.Text4.text(), f.Text6.text(), f.Text10.text(), f.Text5.text(),
                           f.Text15.text(), f.Text11.text()}),
              scratch);
}

TEST_F(Form12Test, ManualSizeListGivesTheUsersOfAStandardTank) {
    form12& f = open();
    pick(f.Combo4, "360");
    retype(f.Text1, "100");
    click(f.Command1);
    // With these inputs the automatic choice Z2-4S serves 69 users.
    ASSERT_EQ(f.Text7.text(), "69");
    pick(f.Combo10, "2-4");
    EXPECT_EQ(f.Text7.text(), "68") << "the fraction is dropped, not rounded";
    // Picking a size writes only its users figure: the model and size boxes are cleared and the
    // report button is disabled.
    EXPECT_EQ(f.Text9.text(), "");
    EXPECT_EQ(f.Text14.text(), "");
    EXPECT_EQ(f.Combo10.text(), "2-4");
    EXPECT_FALSE(f.Command3.isEnabled());
    pick(f.Combo10, "13-100");
    EXPECT_EQ(f.Text7.text(), "1712");

    // What resets the list to its prompt, and what does not.
    const std::pair<const char*, std::function<void()>> events[] = {
        {"quota", [&] { pick(f.Combo3, "100"); }},     {"cleaning period", [&] { pick(f.Combo4, "90"); }},
        {"alpha", [&] { pick(f.Combo5, "0.70"); }},    {"retention", [&] { pick(f.Combo6, "24"); }},
        {"drainage type", [&] { pick(f.Combo2, 1); }}, {"building type", [&] { pick(f.Combo1, 1); }},
    };
    // Each event is a pick in another list. The loop re-selects 3-6 before each one, so every
    // event starts from a manual size.
    for (const auto& [what, event] : events) {
        pick(f.Combo10, "3-6");
        event();
        EXPECT_EQ(f.Combo10.text(), kManualPrompt) << what;
    }
    pick(f.Combo10, "3-6");
    // These three environment picks and the typed quota below are all expected to leave the chosen
    // size in place.
    pick(f.Combo7, QStringLiteral("无地下水"));
    pick(f.Combo8, QStringLiteral("可过汽车"));
    pick(f.Combo9, QStringLiteral("有覆土"));
    retypeList(f.Combo3, "75");
    EXPECT_EQ(f.Combo10.text(), "3-6") << "environment picks and typing keep the chosen size";

    // Calculating enables the report again and returns the list to its prompt.
    click(f.Command1);
    EXPECT_TRUE(f.Command3.isEnabled());
    EXPECT_EQ(f.Combo10.text(), kManualPrompt);
}

// Only picks reset the manual size: tabbing through the lists, or typing an item's text and leaving the
// list or pressing Enter, keeps it; a size typed into the manual list is no manual selection.
TEST_F(Form12Test, LeavingAListIsNoPick) {
    form12& f = open();
    pick(f.Combo10, "3-6");
    const QString users = f.Text7.text();
    testing_support::focus(f.Combo1);
    // Ten Tab presses from Combo1 move focus through every list without selecting anything.
    for (int i = 0; i < 10; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.Combo10.text(), "3-6") << "Tab through every list";
    retypeList(f.Combo3, "100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.Combo10.text(), "3-6") << "a typed quota, then Tab";
    retypeList(f.Combo6, "24");
    // pressEnter on the window triggers the default button, Command1.
    pressEnter(f);
    EXPECT_EQ(f.Combo10.text(), kManualPrompt) << "Enter calculates, which resets the list";
    EXPECT_EQ(f.Combo3.text(), "100");

    const QStringList before = results(f);
    // Typing a size that exists in the list and tabbing away leaves the results and the report
    // button as they were.
    retypeList(f.Combo10, "13-100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(results(f), before) << "a typed size selects nothing";
    EXPECT_TRUE(f.Command3.isEnabled());
    EXPECT_NE(users, QString());
}

// A refused manual pick leaves the size picked before beside its own users figure.
TEST_F(Form12Test, RefusedManualPickKeepsTheSizeBefore) {
    form12& f = open();
    pick(f.Combo10, "3-6");
    const QString users = f.Text7.text();
    // With an unreadable α, the next manual pick fails with the α prompt, and the list returns to
    // 3-6 with its own users figure.
    retypeList(f.Combo5, "abc");
    pick(f.Combo10, "5-12");
    EXPECT_EQ(prompts(), QStringList({QStringLiteral("请输入正确的使用系数α！")}));
    EXPECT_EQ(f.Combo10.text(), "3-6");
    EXPECT_EQ(f.Text7.text(), users);
    // Corrected, a pick of the same or another size selects as usual.
    retypeList(f.Combo5, "0.40");
    // Once α is corrected, the same 5-12 pick goes through and writes a different users figure.
    pick(f.Combo10, "5-12");
    EXPECT_EQ(f.Combo10.text(), "5-12");
    EXPECT_NE(f.Text7.text(), users);
}

TEST_F(Form12Test, PickingABuildingTypePresetsAlphaAndQuotas) {
    form12& f = open();
    // 10 users, quota 75 and α 0.5 give 0.1875. The preset 0.01 came from 1 user, quota 50 and α
    // 0.40, and both values equal users × α × quota × 12 / 24 / 1000.
    retypeList(f.Combo3, "75");
    retypeList(f.Combo5, "0.5");
    EXPECT_EQ(f.Combo5.text(), "0.5") << "typing changes no preset";
    retype(f.Text1, "10");
    click(f.Command1);
    EXPECT_EQ(f.Text3.text(), "0.1875") << "the typed quota and coefficient are used";

    struct Case {
        int index;
        QString alpha;
        int quotas;
    };
    // Picking a building type by index sets α and resets the quota to 50, with a quota list whose
    // length depends on the type; for example, index 3 gives α 0.10 and five quotas.
    for (const Case& c : {Case{3, "0.10", 5}, Case{1, "1.00", 7}, Case{2, "0.70", 8}, Case{0, "0.40", 6}}) {
        pick(f.Combo1, c.index);
        EXPECT_EQ(f.Combo5.text(), c.alpha);
        EXPECT_EQ(f.Combo3.text(), "50");
        EXPECT_EQ(f.Combo3.listCount(), c.quotas);
    }
    pick(f.Combo2, QStringLiteral("污、废分流制"));
    EXPECT_EQ(f.Text2.text(), "0.00016");
    pick(f.Combo2, QStringLiteral("污、废合流制"));
    EXPECT_EQ(f.Text2.text(), "0.00028");
    pick(f.Combo8, QStringLiteral("可过汽车"));
    EXPECT_EQ(f.Text12.text(), "Q");
    // The suffix letter changes at once; the model code changes only at the next calculation.
    EXPECT_EQ(f.Text9.text(), "Z1-2S") << "the code changes at the next calculation";
}

TEST_F(Form12Test, ViewReportPutsTheSentenceIntoTheViewer) {
    form12& f = open();
    // Command3 opens the Form9 viewer with one sentence built from the current results and inputs.
    click(f.Command3);
    EXPECT_TRUE(forms::get<app::Form9>().visible());
    EXPECT_EQ(
        viewerText(),
        QStringLiteral(
            "化粪池型号：Z1-2S，污水定额50L/d，排水类型为污、废合流制，污水停留时间12小时，清掏周期180天，"
            "满足最大使用人数为58人，化粪池底板尺寸L×B：3530×1890(mm×mm)。"));
    // After a recalculation with a concrete tank and 360 days, the sentence names G2-4S and the
    // new period.
    pick(f.Combo4, "360");
    pick(f.Combo11, QStringLiteral("钢混化粪池"));
    retype(f.Text1, "100");
    click(f.Command1);
    click(f.Command3);
    EXPECT_EQ(
        viewerText(),
        QStringLiteral(
            "化粪池型号：G2-4S，污水定额50L/d，排水类型为污、废合流制，污水停留时间12小时，清掏周期360天，"
            "满足最大使用人数为69人，化粪池底板尺寸L×B：4800×1350(mm×mm)。"));
}

// The results take no typing, and after any changed input the report asks for a new calculation instead
// of quoting the new input beside the old tank.
TEST_F(Form12Test, ReportOfChangedInputsAsksForANewCalculation) {
    {
        form12& f = open();
        // The three result boxes are locked, so the user cannot type a result in.
        for (ui::TextBox* result : {&f.Text9, &f.Text7, &f.Text14}) EXPECT_TRUE(result->locked());
        f.Command2.press();
    }
    // Each change leaves the old results on screen, but the report refuses until Command1 runs
    // again.
    const std::pair<const char*, std::function<void(form12&)>> changes[] = {
        {"users", [](form12& f) { retype(f.Text1, "100"); }},
        {"alpha", [](form12& f) { retypeList(f.Combo5, "0.7"); }},
        {"quota", [](form12& f) { retypeList(f.Combo3, "100"); }},
        {"retention", [](form12& f) { pick(f.Combo6, "24"); }},
        {"cleaning", [](form12& f) { retypeList(f.Combo4, "90"); }},
        {"drainage type", [](form12& f) { pick(f.Combo2, 1); }},
        {"building type", [](form12& f) { pick(f.Combo1, 2); }},
        {"ground water", [](form12& f) { pick(f.Combo7, QStringLiteral("无地下水")); }},
        {"tank type", [](form12& f) { pick(f.Combo11, 1); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        form12& f = open();
        change(f);
        click(f.Command3);
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"})) << "before calculating";
        // The refusal opens no viewer at all.
        EXPECT_FALSE(forms::find<app::Form9>());
        dlg().messages.clear();
        click(f.Command1);
        click(f.Command3);
        EXPECT_TRUE(dlg().messages.empty());
        EXPECT_TRUE(viewerText().startsWith(QStringLiteral("化粪池型号：") + f.Text9.text()));
        // The viewer is unloaded so that the next report check starts without it.
        forms::get<app::Form9>().unload();
        // A calculation refused halfway leaves the results of the inputs before.
        retypeList(f.Combo5, "abc");
        click(f.Command1);
        EXPECT_EQ(dlg().messages.size(), 1u);
        dlg().messages.clear();
        click(f.Command3);
        EXPECT_EQ(prompts(), QStringList({"尚无计算结果，请先计算。"})) << "after a refused calculation";
        dlg().messages.clear();
        f.Command2.press();
        // destroyAll drops every form, so the next change starts with a freshly loaded window.
        forms::destroyAll();
    }
}

TEST_F(Form12Test, EmptyDesignUsersAreAskedFor) {
    form12& f = open();
    // The manual pick disables the report first, so the check below shows that the refusal enables
    // it again.
    pick(f.Combo10, "1-2");
    ASSERT_FALSE(f.Command3.isEnabled());
    // Focus is put on Command1 first, so the later focus check shows that the refusal moves focus
    // back to Text1.
    testing_support::focus(f.Command1);
    doubleClick(f.Text1);
    EXPECT_EQ(f.Text1.text(), "");
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("请输入设计人数！"));
    // An empty users box warns under the title 警告, while the other refusals use 提示.
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("警告"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    // After the refusal the report is enabled again and Text7 shows 58.
    EXPECT_TRUE(f.Command3.isEnabled());
    EXPECT_EQ(f.Text7.text(), "58");
}

TEST_F(Form12Test, RefusesInputItCannotCalculateWith) {
    struct Case {
        const char* what;
        std::function<QWidget&(form12&)> enter;
        QString prompt;
    };
    // users and list build entry steps that type a value and return the edited widget, so the loop
    // can check that the refusal focuses it.
    const auto users = [](const QString& t) {
        return [t](form12& f) -> QWidget& {
            retype(f.Text1, t);
            return f.Text1;
        };
    };
    const auto list = [](ui::ComboBox form12::*box, const QString& t) {
        return [box, t](form12& f) -> QWidget& {
            retypeList(f.*box, t);
            return f.*box;
        };
    };
    // Unreadable, zero or negative values get a 请输入正确 prompt naming the field. Readable values
    // outside a range, such as quota 1e300, α 1.5 or 2000000 users, get a prompt quoting the range
    // instead.
    const Case cases[] = {
        {"no users", users("0"), QStringLiteral("请输入正确的设计使用人数！")},
        {"a lone point", users("."), QStringLiteral("请输入正确的设计使用人数！")},
        {"two points", users("1.2.3"), QStringLiteral("请输入正确的设计使用人数！")},
        {"alpha 0", list(&form12::Combo5, "0"), QStringLiteral("请输入正确的使用系数α！")},
        {"alpha letters", list(&form12::Combo5, "abc"), QStringLiteral("请输入正确的使用系数α！")},
        {"empty quota", list(&form12::Combo3, ""), QStringLiteral("请输入正确的污水定额！")},
        {"negative quota", list(&form12::Combo3, "-50"), QStringLiteral("请输入正确的污水定额！")},
        {"retention letters", list(&form12::Combo6, "x"), QStringLiteral("请输入正确的污水停留时间！")},
        {"cleaning period 0", list(&form12::Combo4, "0"), QStringLiteral("请输入正确的清掏周期！")},
        {"quota beyond its range", list(&form12::Combo3, "1e300"),
         QStringLiteral("污水定额应大于0且不超过10000L！")},
        {"alpha above 1", list(&form12::Combo5, "1.5"), QStringLiteral("使用系数α应大于0且不超过1！")},
        {"users beyond their range", users("2000000"),
         QStringLiteral("设计使用人数应大于0且不超过1000000！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form12& f = open();
        pick(f.Combo4, "360");
        retype(f.Text1, "100");
        click(f.Command1);
        ASSERT_EQ(results(f), QStringList({"Z2-4S", "5380×1890", "69"}));
        // Snapshot of an intermediate figure, to show that the refusal computed nothing.
        const QString water = f.Text3.text();
        QWidget& box = c.enter(f);
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("提示"));
        QWidget* focused = QApplication::focusWidget();
        auto* list = qobject_cast<ui::ComboBox*>(&box);
        // A combo box may hand focus to its line edit; its text is expected to be fully selected
        // so the next keystrokes replace it.
        EXPECT_TRUE(focused == &box || (list && focused == list->lineEdit()));
        if (list) {
            EXPECT_EQ(list->lineEdit()->selectedText(), list->text());
        }
        EXPECT_EQ(results(f), QStringList({"Z2-4S", "5380×1890", "69"}));
        EXPECT_EQ(f.Text3.text(), water) << "nothing is worked out from refused input";
        EXPECT_EQ(f.Combo10.text(), kManualPrompt);

        // The manual size list refuses the design data the same way, and goes back to what it showed
        // beside the users figure: the placeholder, or the size picked before.
        dlg().messages.clear();
        // The users cases skip this part. For the list cases, a manual pick shows the same prompt
        // and leaves the 69, the prompt text and the enabled report in place.
        if (&box != &f.Text1) {
            pick(f.Combo10, "1-2");
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
            EXPECT_EQ(f.Text7.text(), "69");
            EXPECT_EQ(f.Combo10.text(), kManualPrompt);
            EXPECT_TRUE(f.Command3.isEnabled());
        }
        // Command2 closes the window, and processEvents lets it go before the next case opens one.
        f.Command2.press();
        processEvents();
        dlg().messages.clear();
    }
}

TEST_F(Form12Test, UsersBoxTakesOnlyDigitsAndPoints) {
    form12& f = open();
    // The box drops the minus sign, the letters and the comma and keeps digits and points:
    // "-1a2,5.0" becomes "125.0".
    retype(f.Text1, "-1a2,5.0");
    EXPECT_EQ(f.Text1.text(), "125.0");
    testing_support::focus(f.Combo1);
    // Moving focus away and back selects the whole text.
    testing_support::focus(f.Text1);
    EXPECT_EQ(f.Text1.selectedText(), "125.0");
}

TEST_F(Form12Test, UsageTipAndWaysBack) {
    form12& f = open();
    // The 提示 menu action shows the usage tip as a message titled 使用提示.
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("使用提示"));
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("“手动选择化粪池”表示当前设计条件下不同规格化粪池可满足的设计人数，请在填写完设"
                             "计参数后点选所需规格。\n"
                             "本软件所注外型尺寸为结构基础尺寸，即国标图籍中的LXB。"));

    // Three ways to leave: the cancel button, Esc and closing the window.
    const std::function<void(form12&)> ways[] = {
        [](form12& g) { click(g.Command2); },
        [](form12& g) { pressEsc(g); },
        [](form12& g) { g.close(); },
    };
    for (const auto& leave : ways) {
        form12& g = open();
        retype(g.Text1, "7");
        leave(g);
        processEvents();
        // Each way unloads the form and shows the main window again.
        EXPECT_EQ(forms::find<form12>(), nullptr);
        EXPECT_TRUE(mainWindow().visible());
        // The 7 typed before leaving is gone and a reopened window shows the preset 1; that window
        // is then closed with Command2 before the next way is tried.
        EXPECT_EQ(open().Text1.text(), "1") << "every opening starts from the presets";
        forms::get<form12>().Command2.press();
        processEvents();
    }
}

}  // namespace
}  // namespace accessories::testing
