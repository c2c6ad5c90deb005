// The hot-water system calculator as a user drives it.
#include "supply/form23.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "app/form0.h"
#include "app/form9.h"
#include "app/register.h"
#include "fixture.h"
#include "supply/register.h"

namespace supply {
namespace {
using namespace testing_support;

// Fixture for form23, opened from the main window's 热水 menu item.
class HotWaterWindow : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerHeatInletForms();
    }
    // If the menu creates no form23, a failure is recorded and forms::get supplies a form, so the
    // test continues without a null reference.
    form23& open() {
        forms::get<app::Form0>().热水->trigger();
        form23* f = forms::find<form23>();
        if (!f) ADD_FAILURE() << "the menu item did not open form23";
        return f ? *f : forms::get<form23>();
    }
    // Types into the editable density box as a user does.
    static void retypeDensity(form23& f, const QString& text) {
        focus(f.Combo2);
        // Selecting all first makes the typed text replace the current density. An empty text is
        // made by Delete on the selection, since typing nothing sends no key.
        f.Combo2.lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f.Combo2.lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(f.Combo2.lineEdit(), text);
    }
    // Result boxes in the order Qh, qrh, qx used by the example tables.
    static QStringList results(form23& f) { return {f.Text9.text(), f.Text16.text(), f.Text3.text()}; }
};

// At design time the results are empty rather than 0. Option2 is disabled, Text8 is locked at
// 4187, and the density combo can be typed into.
TEST_F(HotWaterWindow, OpensFromTheMainMenuInItsDesignState) {
    form23& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(forms::get<app::Form0>().isVisible());
    EXPECT_EQ(f.caption(), "热水系统计算  V3.00测试版");
    EXPECT_EQ(f.Combo1.listCount(), 13);
    EXPECT_EQ(f.Combo1.text(), "宾馆客房");
    EXPECT_EQ(f.Text13.text(), "140");
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text7.text(), "5");
    EXPECT_EQ(f.Combo6.listCount(), 21);
    EXPECT_EQ(f.Combo6.text(), "60");
    EXPECT_EQ(f.Text2.text(), "6.84");
    EXPECT_EQ(f.Combo4.listCount(), 23);
    EXPECT_EQ(f.Combo4.text(), "宾馆、宿舍等床位≤150 Kh=6.84");
    EXPECT_EQ(f.Text8.text(), "4187");
    EXPECT_TRUE(f.Text8.locked());
    EXPECT_EQ(f.Text14.text(), "3");
    EXPECT_EQ(f.Text15.text(), "5");
    EXPECT_EQ(f.Combo2.text(), "0.9833");
    EXPECT_FALSE(f.Combo2.pickOnly());
    EXPECT_EQ(results(f), QStringList({"", "", ""}));
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.isEnabled());
    EXPECT_FALSE(f.Combo3.isVisible());
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
}

struct HeatExample {
    const char* what;
    const char* buildingType;  // nullptr: as loaded
    const char* users;
    bool viaEnter;
    QStringList expected;  // Qh, qrh, qx
};

TEST_F(HotWaterWindow, ReproducesTheWorkedExamples) {
    // The hotel row relies on the loaded quota 140, Kh 6.84, 5 to 60 degrees and density 0.9833.
    // Picking the office type alone brings quota 8 and Kh 1.50. In both rows qx/Qh is about
    // 0.00516 (1294.77/250970.16 and 32.45/6289.98). Zero users gives zeros with two decimals and
    // no refusal.
    const HeatExample examples[] = {
        {"hotel rooms as loaded", nullptr, "100", false, {"250970.16", "3990.19", "1294.77"}},
        {"office, quota 8 and Kh 1.50", "办公楼", "200", true, {"6289.98", "100.00", "32.45"}},
        {"no users", "别墅", "0", false, {"0.00", "0.00", "0.00"}},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.what);
        form23& f = open();
        // nullptr keeps the building type as loaded.
        if (e.buildingType) pick(f.Combo1, QString::fromUtf8(e.buildingType));
        typeInto(f.Text1, QString::fromLatin1(e.users));
        EXPECT_EQ(f.Text1.text(), e.users) << "typing replaces the selected text";
        if (e.viaEnter)
            pressEnter(f.Text1);
        else
            click(f.Command1);
        EXPECT_EQ(results(f), e.expected);
        EXPECT_TRUE(dlg().messages.empty());
        f.Command2.press();
    }
}

TEST_F(HotWaterWindow, ChoicesResetTheValuesTheyOwn) {
    form23& f = open();
    // The quota and Kh are typed first, so each pick shows which boxes it overwrites.
    retype(f.Text13, "155");
    retype(f.Text2, "7");
    // A Kh entry in Combo4 replaces only Text2. The building type and the typed quota 155 stay.
    pick(f.Combo4, "医院床位75 Kh=3.78");
    EXPECT_EQ(f.Text2.text(), "3.78");
    EXPECT_EQ(f.Combo1.text(), "宾馆客房");
    EXPECT_EQ(f.Text13.text(), "155") << "a Kh entry leaves the typed quota";

    // A building type rewrites the quota, the Kh entry and Kh together. The housing type gives 80
    // and 5.12.
    pick(f.Combo1, "医院住院部独立卫生间");
    EXPECT_EQ(f.Text13.text(), "150");
    EXPECT_EQ(f.Combo4.text(), "医院床位≤50 Kh=4.55");
    EXPECT_EQ(f.Text2.text(), "4.55");
    pick(f.Combo1, "住宅集中热水供应、沐浴");
    EXPECT_EQ(f.Text13.text(), "80");
    EXPECT_EQ(f.Text2.text(), "5.12");

    // A density typed by hand stays as typed until the hot-water temperature changes. Each Combo6
    // pick then replaces it with the listed density: 0.9584 for 100 and 0.9998 for 0.
    retypeDensity(f, "0.98");
    EXPECT_EQ(f.Combo2.text(), "0.98") << "not completed to a listed density";
    pick(f.Combo6, "100");
    EXPECT_EQ(f.Combo2.text(), "0.9584");
    pick(f.Combo6, "0");
    EXPECT_EQ(f.Combo2.text(), "0.9998");
}

TEST_F(HotWaterWindow, SupplyRegimeChangesNoResult) {
    form23& f = open();
    typeInto(f.Text1, "100");
    click(f.Command1);
    const QStringList before = results(f);
    // Option2 is disabled at design time, so it is enabled here to show that selecting it leaves
    // Qh, qrh and qx as they were.
    f.Option2.setEnabled(true);
    click(f.Option2);
    ASSERT_TRUE(f.Option2.value());
    click(f.Command1);
    EXPECT_EQ(results(f), before);
}

TEST_F(HotWaterWindow, ViewReportSendsTheSentenceToTheViewer) {
    form23& f = open();
    typeInto(f.Text1, "100");
    click(f.Command1);
    // Command3 copies the inputs and the three results as text into the viewer form and leaves the
    // calculator open.
    click(f.Command3);
    app::Form9* viewer = forms::find<app::Form9>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(viewer->Text1.text(),
              "建筑物类型:宾馆客房,热水定额:140,用水单位数:100,小时变化系数Kh=6.84,冷水温度5℃,热水温度60℃,"
              "小时耗热量:250970.16W,小时热水量:3990.19L/h.循环水量:1294.77L/h.");

    // Before any calculation the results are empty; texts are copied as they stand.
    f.Command2.press();
    form23& g = open();
    // Picking the office type puts quota 8 and Kh 1.50 into the sentence.
    pick(g.Combo1, "办公楼");
    retype(g.Text1, "abc");
    // Unlike Command1, Command3 runs no input check, so the non-numeric count raises no message.
    click(g.Command3);
    EXPECT_EQ(forms::get<app::Form9>().Text1.text(),
              "建筑物类型:办公楼,热水定额:8,用水单位数:abc,小时变化系数Kh=1.50,冷水温度5℃,热水温度60℃,"
              "小时耗热量:W,小时热水量:L/h.循环水量:L/h.");
    EXPECT_TRUE(dlg().messages.empty());
}

struct BadInput {
    const char* what;
    // enter puts the bad input in place, and box names the widget that must get focus back. Using
    // std::function lets the density combo and the text boxes share one table.
    std::function<void(form23&)> enter;
    std::function<QWidget&(form23&)> box;
    const char* prompt;
};

TEST_F(HotWaterWindow, RefusesInputsItCannotCalculateWith) {
    // Besides the not-a-number cases, the table holds numbers that are refused with their own
    // prompts: cold water equal to the loaded hot temperature 60, a zero density and a zero pipe
    // drop. The last case, 1e305 users, parses as a number but the calculation cannot finish.
    const BadInput cases[] = {
        {"empty users", [](form23& f) { retype(f.Text1, ""); }, [](form23& f) -> QWidget& { return f.Text1; },
         "请输入用水单位数！"},
        {"lone point quota", [](form23& f) { retype(f.Text13, "."); },
         [](form23& f) -> QWidget& { return f.Text13; }, "请输入热水定额！"},
        {"cold water 1.2.3", [](form23& f) { retype(f.Text7, "1.2.3"); },
         [](form23& f) -> QWidget& { return f.Text7; }, "请输入冷水温度！"},
        {"cold equals hot", [](form23& f) { retype(f.Text7, "60"); },
         [](form23& f) -> QWidget& { return f.Text7; }, "冷水温度不能等于热水温度！"},
        {"density letters", [](form23& f) { retypeDensity(f, "x"); },
         [](form23& f) -> QWidget& { return f.Combo2; }, "请输入密度！"},
        {"density zero", [](form23& f) { retypeDensity(f, "0"); },
         [](form23& f) -> QWidget& { return f.Combo2; }, "密度不能为0！"},
        {"Kh empty", [](form23& f) { retype(f.Text2, ""); }, [](form23& f) -> QWidget& { return f.Text2; },
         "请输入系数Kh！"},
        {"heat loss text", [](form23& f) { retype(f.Text14, "3%"); },
         [](form23& f) -> QWidget& { return f.Text14; }, "请输入热损失！"},
        {"pipe drop zero", [](form23& f) { retype(f.Text15, "0"); },
         [](form23& f) -> QWidget& { return f.Text15; }, "管道温差不能为0！"},
        {"overflowing users", [](form23& f) { retype(f.Text1, "1e305"); },
         [](form23& f) -> QWidget& { return f.Text1; }, "输入数值过大，无法计算！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form23& f = open();
        // A first valid calculation fills the results. Clearing the log after it makes the refusal
        // the only message counted.
        typeInto(f.Text1, "100");
        click(f.Command1);
        const QStringList before = results(f);
        dlg().messages.clear();
        c.enter(f);
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
        EXPECT_EQ(QApplication::focusWidget(), &c.box(f)) << "focus returns to the refused box";
        EXPECT_EQ(results(f), before) << "nothing written from a refused input";
        // Closing with Command2 lets the next case start from the menu again.
        f.Command2.press();
    }
}

TEST_F(HotWaterWindow, ReferenceMenuShowsTheQuotaTable) {
    form23& f = open();
    // The reference item shows the quota, heat-loss and pipe-drop ranges in one OK-only message,
    // with CR LF breaks and blank lines between entries.
    f.参考->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].title, "取值参照表");
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    const QString expected = QStringLiteral(
        "1. 热水用水定额\r\n\r\n"
        "住宅自备热水供应、沐浴    40~80L/人·日\r\n\r\n"
        "住宅集中热水供应、沐浴    60~100L/人·天\r\n\r\n"
        "别墅    70~110L/人·天\r\n\r\n"
        "宾馆客房    120~160L/床位·天\r\n\r\n"
        "宾馆员工    40~50L/人·天\r\n\r\n"
        "宿舍、培训中心、招待所公共盥洗室    25~40L/人·天\r\n\r\n"
        "宿舍、培训中心、招待所公共盥洗、淋浴室    40~60L/人·天\r\n\r\n"
        "宿舍、培训中心、招待所公共盥洗、淋浴、洗衣室    50~80L/人·天\r\n\r\n"
        "宿舍、培训中心、招待所独立卫生间、公共洗衣室    60~100L/人·天\r\n\r\n"
        "医院住院部公共盥洗室    60~100L/床位·天\r\n\r\n"
        "医院住院部公共盥洗、淋浴室    70~130L/床位·天\r\n\r\n"
        "医院住院部独立卫生间    110~200L/床位·天\r\n\r\n"
        "办公楼     5~10L/人·班\r\n\r\n\r\n"
        "2. 热损失\r\n\r\n"
        "取小时耗热量的3~5%\r\n\r\n\r\n"
        "3. 管道温差\r\n\r\n"
        "按系统大小取5~10℃");
    EXPECT_EQ(dlg().messages[0].prompt, expected);
}

}  // namespace
}  // namespace supply
