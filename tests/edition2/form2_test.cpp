// Kelvora V2's rainwater calculator driven as a user drives it: its own lists, labels and formulas, the
// calculation with its edition-2 sizes and refusals, the site options, the view report and the ways out.
#include "edition2/form2.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>

#include "edition2/form20.h"
#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace edition2::testing {
namespace {

using namespace testing_support;

const QString kComplete = QStringLiteral("确认数据完整性");
// This is the text the ground-kind list shows while no ground kind is chosen. The tests check that
// opening the form and every switch of the site option bring it back.
const QString kGroundPrompt = QStringLiteral("请选择地面种类");

// Base-10 logarithm built from natural logs, e.g. lg(2) ≈ 0.30103. The expected intensities below
// use it in the same form as the formulas they reproduce.
double lg(double x) {
    return std::log(x) / std::log(10.0);
}

// Types into an editable list as a user does: plain characters as keys, Chinese text as an input method
// commits it.
void retypeMaterial(ui::ComboBox& list, const QString& text) {
    // Selecting everything and pressing Delete empties the editable line first. The new text then
    // replaces the old one instead of being added to it.
    focus(list);
    list.lineEdit()->selectAll();
    QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    for (QChar c : text) {
        // ASCII characters go in as key clicks, so "HDPE" becomes four keystrokes. Any other
        // character is sent as an input-method commit, so "砼管" arrives as two commits.
        if (c.unicode() < 128) {
            QTest::keyClick(list.lineEdit(), c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(list.lineEdit(), &commit);
    }
}

// The order is intensity, intensity per hour, total flow, flow per pipe, size, slope. It matches
// the result fields the cases of the flow test name.
QStringList resultsOf(const form2& f) {
    return {f.Text2.text(), f.Text8.text(), f.Text10.text(), f.Text4.text(), f.Text3.text(), f.Text5.text()};
}

// These are the three parts of the formula label: the "q=" or "i=" prefix, the numerator and the
// denominator.
QStringList labelsOf(const form2& f) {
    return {f.Label5.caption(), f.Label6.caption(), f.Label29.caption()};
}

// choose() picks the province before the city because a province pick refills the city list and
// selects its first entry. enter() fills area, runoff coefficient and pipe count.
class Form2Test : public Edition2Test {
  protected:
    form2& open() {
        started();
        return openFromMenu<form2>(&Form0::雨水计算);
    }
    void choose(form2& f, const QString& province, const QString& city) {
        pick(f.Combo6, province);
        pick(f.Combo3, city);
    }
    void enter(form2& f, const QString& area, const QString& runoff, const QString& pipes) {
        retype(f.Text13, area);
        retype(f.Text14, runoff);
        retype(f.Text9, pipes);
    }
};

TEST_F(Form2Test, OpensFromTheMenuWithItsOwnListsAndLayout) {
    form2& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(forms::get<Form0>().isMinimized());
    EXPECT_EQ(f.caption(), QStringLiteral("雨水管道水力计算"));
    EXPECT_EQ(f.Option3.text(), QStringLiteral("自动计算"));
    EXPECT_EQ(f.Option4.text(), QStringLiteral("手工逐段计算"));
    EXPECT_EQ(f.Command3.text(), QStringLiteral("查 看"));
    EXPECT_TRUE(f.Option3.value());
    EXPECT_TRUE(f.Option1.value());

    // There are 33 sizes from d200 to d3000, with d1640 placed between d1600 and d1800.
    ASSERT_EQ(f.Combo1.listCount(), 33);
    EXPECT_EQ(f.Combo1.list(0), "d200");
    EXPECT_EQ(QStringList({f.Combo1.list(19), f.Combo1.list(20), f.Combo1.list(21)}),
              QStringList({"d1600", "d1640", "d1800"}));
    EXPECT_EQ(f.Combo1.list(32), "d3000");
    // There are 129 slopes from 0.6 up to 100, and 10.0 sits at index 94 after 9.6 at index 90.
    ASSERT_EQ(f.Combo2.listCount(), 129);
    EXPECT_EQ(f.Combo2.list(0), "0.6");
    EXPECT_EQ(QStringList({f.Combo2.list(70), f.Combo2.list(80), f.Combo2.list(90), f.Combo2.list(94)}),
              QStringList({"7.6", "8.6", "9.6", "10.0"}));
    EXPECT_EQ(f.Combo2.list(128), "100");
    EXPECT_EQ(f.Combo1.text(), QStringLiteral("请选择管径"));
    EXPECT_EQ(f.Combo2.text(), QStringLiteral("请选择坡度"));
    EXPECT_EQ(itemsOf(f.Combo3), QStringList{QStringLiteral("天津市")});
    EXPECT_EQ(f.Combo6.listCount(), 29);
    EXPECT_EQ(f.Combo6.text(), QStringLiteral("天津市"));
    EXPECT_EQ(f.Combo4.listCount(), 7);
    EXPECT_FALSE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), kGroundPrompt);
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"塑料管", "铸铁管", "钢管"}));
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("塑料管"));
    EXPECT_EQ(labelsOf(f), QStringList({"q=", "3841(1+0.85lgP)", "(t+17)^0.85"}));
    EXPECT_EQ(
        QStringList({f.Text12.text(), f.Text11.text(), f.Text13.text(), f.Text9.text(), f.Text14.text()}),
        QStringList({"2", "5", "", "1", "1.0"}));
    EXPECT_EQ(resultsOf(f), QStringList({"", "", "", "", "", ""}));

    // No rain check, no self-test menu; the pipe check lies below the client area.
    EXPECT_FALSE(f.Check1.isVisible());
    EXPECT_NE(f.menuItem("计算器"), nullptr);
    EXPECT_EQ(f.menuItem("提示")->caption(), "使用提示");
    EXPECT_EQ(f.menuItem("检测"), nullptr);
    // The client size is in pixels at 15 twips each: 5625 / 15 = 375 and 4710 / 15 = 314.
    EXPECT_EQ(f.client()->height(), 375);  // 5625 twips
    EXPECT_EQ(f.client()->width(), 314);   // 4710 twips
    // Frame2 starts at or below the bottom of the client area, so it is out of view at the opening
    // size.
    EXPECT_GE(f.Frame2.geometry().top(), f.client()->height());
    EXPECT_EQ(f.Label28.text(), QStringLiteral("雨水水力计算"));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
    EXPECT_TRUE(dlg().messages.empty());
}

// A province pick selects its first city together with that city's formula, e.g. Shandong with its
// 9 cities. A city without a formula blanks the numerator and denominator.
TEST_F(Form2Test, ProvinceAndCityPicks) {
    form2& f = open();
    pick(f.Combo6, QStringLiteral("广  西"));
    EXPECT_EQ(itemsOf(f.Combo3), QStringList({"南宁", "桂林", "柳州"}));
    EXPECT_EQ(f.Combo3.text(), QStringLiteral("南宁"));
    pick(f.Combo3, QStringLiteral("桂林"));
    EXPECT_EQ(labelsOf(f), QStringList({"q=", "4230(1+0.402lgP)", "(t+13.5)^0.841"}));
    pick(f.Combo3, QStringLiteral("柳州"));
    EXPECT_EQ(labelsOf(f), QStringList({"q=", "", ""})) << "never the formula of the city before";
    pick(f.Combo6, QStringLiteral("上海市"));
    EXPECT_EQ(labelsOf(f), QStringList({"i=", "9.45+6.7932lgP", "(t+5.54)^0.6514"}));
    pick(f.Combo6, QStringLiteral("山  东"));
    EXPECT_EQ(f.Combo3.listCount(), 9);
    EXPECT_EQ(labelsOf(f), QStringList({"q=", "1869.916(1+0.7573lgP)", "(t+11.0911)^0.6645"}));
    pick(f.Combo6, QStringLiteral("内蒙古"));
    pick(f.Combo3, QStringLiteral("包头"));
    EXPECT_EQ(labelsOf(f), QStringList({"i=", "9.96(1+0.985lgP)", "(t+5.40)^0.85"}));
    pick(f.Combo3, QStringLiteral("赤峰"));
    EXPECT_EQ(f.Label5.caption(), "q=");
    EXPECT_TRUE(dlg().messages.empty());
}

// The worked examples of the built-in formulas: q at full precision, and q·0.36 as a whole number.
TEST_F(Form2Test, IntensityOfTheWorkedExamples) {
    // Here q is compared as full-precision text, and mmPerHour is q·0.36 rounded to a whole
    // number, e.g. Tangshan's 935 × 0.36 = 336.6 is shown as "337".
    struct Case {
        const char* province;
        const char* city;
        const char* p;
        const char* t;
        double q;
        const char* mmPerHour;
    };
    // This factor multiplies the formulas whose label starts with "i=", e.g. Baoding and Baotou,
    // to give the q the form shows.
    const double k = 1000.0 / 6.0;
    const Case cases[] = {
        {"天津市", "天津市", "2", "5", (lg(2) * 0.85 + 1) * 3841 / std::pow(22.0, 0.85), "125"},
        {"北京市", "北京市", "2", "5",
         ((std::log(2.0) * 0.811) / std::log(10.0) + 1) * 2001 / std::pow(13.0, 0.711), "145"},
        {"河  北", "保定", "2", "5", (lg(2) * 10.266 + 14.973) * k / std::pow(18.877, 0.776), "111"},
        {"内蒙古", "包头", "2", "5", (lg(2) * 0.985 + 1) * (k * 9.96) / std::pow(10.4, 0.85), "106"},
        {"河  北", "承德", "2", "5",
         ((std::log(2 - 0.121) * 0.728) / std::log(10.0) + 1) * 2839 / std::pow(14.6, 0.87), "119"},
        {"重庆市", "重庆市", "2", "5",
         (lg(2) * 0.775 + 1) * 2822 / std::pow(5 + std::pow(2.0, 0.076) * 12.8, 0.77), "133"},
        {"广  西", "南宁", "2", "5", (lg(2) * 0.707 + 1) * 10500 / (5 + std::pow(2.0, 0.119) * 21.1), "164"},
        {"辽  宁", "沈阳", "2", "5", (lg(2) * 0.77 + 1) * 1984 / std::pow(5.9, 0.77), "224"},
        {"安  徽", "安庆", "2", "5", (lg(2) * 0.777 + 1) * 1986.8 / std::pow(13.404, 0.689), "148"},
        {"河  北", "唐山", "1", "1", 935, "337"},
        {"天津市", "天津市", "1", "5", 3841 / std::pow(22.0, 0.85), "100"},
        {"天津市", "天津市", "2", "0", (lg(2) * 0.85 + 1) * 3841 / std::pow(17.0, 0.85), "156"},
    };
    // One window serves every case. The last case, Tianjin with t 0, is still in the intensity box
    // after the loop.
    form2& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.city) + " P=" + c.p + " t=" + c.t);
        choose(f, QString::fromUtf8(c.province), QString::fromUtf8(c.city));
        retype(f.Text12, c.p);
        retype(f.Text11, c.t);
        click(f.Command1);  // the area is empty: the click ends quietly after the intensity
        EXPECT_EQ(f.Text2.text(), num::fullPrecision(c.q));
        EXPECT_EQ(f.Text8.text(), c.mmPerHour);
        EXPECT_EQ(f.Text10.text(), "");
    }
    EXPECT_EQ(f.Text2.text(), num::fullPrecision((lg(2) * 0.85 + 1) * 3841 / std::pow(17.0, 0.85)));
    pick(f.Combo6, QStringLiteral("河  北"));
    pick(f.Combo3, QStringLiteral("唐山"));
    retype(f.Text12, "1");
    retype(f.Text11, "1");
    click(f.Command1);
    EXPECT_EQ(f.Text2.text(), "935");
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form2Test, FlowsAndSizesOfTheWorkedCases) {
    // This is Tianjin's intensity at P 2 and t 5, the city and values the form opens with. It is
    // the q every case is scaled by.
    const double q = (lg(2) * 0.85 + 1) * 3841 / std::pow(22.0, 0.85);  // 天津市, P 2, t 5
    struct Case {
        bool outdoor;
        const char* material;
        const char* runoff;
        const char* area;
        const char* pipes;
        double total, perPipe;  // times q
        const char* size;
        const char* slope;
    };
    // Take 砼管 with runoff 0.9, 5000 m² and 3 pipes: the total is 0.9·5000/10000 = 0.45·q and each
    // pipe carries 0.15·q. Flows beyond the size table are shown with ">" before the largest size.
    const Case cases[] = {
        {true, "砼管", "0.65", "10000", "1", 0.65, 0.65, "d600", "2"},
        {true, "HDPE", "0.65", "10000", "1", 0.65, 0.65, "DN600", "2"},
        {true, "砼管", "0.9", "5000", "3", 0.45, 0.15, "d300", "3"},
        {true, "砼管", "0.9", "200000", "1", 18, 18, ">d1000", "2"},
        {true, "HDPE", "0.9", "10000000", "1", 900, 900, ">DN3000", "2"},
        {false, "塑料管", "1.0", "100", "1", 0.01, 0.01, "De75", ""},
        {false, "铸铁管", "1.0", "1000", "2", 0.1, 0.05, "DN150", ""},
        {false, "钢管", "1.0", "2000", "1", 0.2, 0.2, ">DN200", ""},
    };
    form2& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " F=" + c.area + " n=" + c.pipes);
        // Both options are cast to QWidget& so that the conditional operator has one type to pass
        // to click().
        click(c.outdoor ? static_cast<QWidget&>(f.Option2) : static_cast<QWidget&>(f.Option1));
        // Switching to the outdoor site writes t 20, so t is set back to 5 to keep q the same for
        // every case.
        retype(f.Text11, "5");
        retypeMaterial(f.Combo5, QString::fromUtf8(c.material));
        enter(f, c.area, c.runoff, c.pipes);
        click(f.Command1);
        const double runoff = num::parseNumber(QString::fromUtf8(c.runoff)).value_or(0);
        const double area = num::parseNumber(QString::fromUtf8(c.area)).value_or(0);
        const double pipes = num::parseNumber(QString::fromUtf8(c.pipes)).value_or(0);
        // The form computes flows from the intensity as displayed. The expected flows therefore
        // start from q read back out of its full-precision text, not from q itself.
        const double shown = num::parseNumber(num::fullPrecision(q)).value_or(0);
        EXPECT_EQ(f.Text8.text(), "125");
        EXPECT_EQ(f.Text10.text(), num::fullPrecision(((shown * runoff) * area) / 10000));
        EXPECT_EQ(f.Text4.text(), num::fullPrecision(((shown * runoff) * area) / (pipes * 10000)));
        // A relative tolerance of 1e-6 compares the flows with their intended multiples of q.
        EXPECT_NEAR(num::parseNumber(f.Text4.text()).value_or(0), c.perPipe * q, 1e-6 * q * c.perPipe);
        EXPECT_NEAR(num::parseNumber(f.Text10.text()).value_or(0), c.total * q, 1e-6 * q * c.total);
        EXPECT_EQ(f.Text3.text(), c.size);
        EXPECT_EQ(f.Text5.text(), c.slope);
        // The slope box is shown only for the outdoor site.
        EXPECT_EQ(f.Text5.isVisible(), c.outdoor);
    }
    EXPECT_TRUE(dlg().messages.empty());
}

// Every calculation first empties its results: a refused one leaves none of an earlier run beside it.
TEST_F(Form2Test, RefusedInputsLeaveNoResults) {
    struct Case {
        const char* what;
        std::function<void(form2&)> set;
        ui::TextBox form2::*focus;  // nullptr: the material box
        const char* prompt;         // the whole message, or "" where any message naming the box will do
    };
    const Case cases[] = {
        {"P empty", [](form2& f) { retype(f.Text12, ""); }, &form2::Text12, "请输入重现期"},
        {"t empty", [](form2& f) { retype(f.Text11, ""); }, &form2::Text11, "请输入降水历时"},
        {"Ψ empty", [](form2& f) { retype(f.Text14, ""); }, &form2::Text14, "请选择径流系数"},
        {"n empty", [](form2& f) { retype(f.Text9, ""); }, &form2::Text9, "请输入管道数量"},
        {"P 0", [](form2& f) { retype(f.Text12, "0"); }, &form2::Text12, ""},
        {"P .", [](form2& f) { retype(f.Text12, "."); }, &form2::Text12, ""},
        {"P 1.2.3", [](form2& f) { retype(f.Text12, "1.2.3"); }, &form2::Text12, ""},
        {"t 1.2.3", [](form2& f) { retype(f.Text11, "1.2.3"); }, &form2::Text11, ""},
        {"承德 P 0.1",
         [](form2& f) {
             pick(f.Combo6, QStringLiteral("河  北"));
             pick(f.Combo3, QStringLiteral("承德"));
             retype(f.Text12, "0.1");
         },
         &form2::Text12, "重现期超出该城市暴雨强度公式的适用范围！"},
        {"唐山 t 0",
         [](form2& f) {
             pick(f.Combo6, QStringLiteral("河  北"));
             pick(f.Combo3, QStringLiteral("唐山"));
             retype(f.Text11, "0");
         },
         &form2::Text11, "降水历时超出该城市暴雨强度公式的适用范围！"},
        {"F 0", [](form2& f) { retype(f.Text13, "0"); }, &form2::Text13, ""},
        {"F too large", [](form2& f) { retype(f.Text13, "99999999999999"); }, &form2::Text13, ""},
        {"Ψ 0", [](form2& f) { retype(f.Text14, "0"); }, &form2::Text14, ""},
        {"n 0", [](form2& f) { retype(f.Text9, "0"); }, &form2::Text9, ""},
        {"n 1.5", [](form2& f) { retype(f.Text9, "1.5"); }, &form2::Text9, ""},
        {"material typed", [](form2& f) { retypeMaterial(f.Combo5, "PVC"); }, nullptr, "请选择管材"},
        {"outdoor material on a roof", [](form2& f) { retypeMaterial(f.Combo5, "砼管"); }, nullptr,
         "请选择管材"},
    };
    // Each case opens a fresh window and makes a valid outdoor run first, so the test can see that
    // the refused run clears results that existed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form2& f = open();
        click(f.Option2);
        enter(f, "10000", "0.65", "1");
        click(f.Command1);
        // The size d500 comes from the t 20 the outdoor option writes; this loop never retypes t.
        ASSERT_EQ(f.Text3.text(), "d500");  // t 20
        ASSERT_EQ(f.Text5.text(), "2");
        // The roof option swaps the material list to the roof pipes, so the outdoor 砼管 typed next
        // is not one of the offered materials.
        if (std::string(c.what) == "outdoor material on a roof") {
            click(f.Option1);
            retype(f.Text13, "100");
        }
        c.set(f);
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        // An empty prompt in the case accepts whatever single message appears.
        if (*c.prompt) {
            EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        }
        // A case without a box means the material list. Focus may sit inside the list's own line
        // edit, hence the ancestor check.
        QWidget* box = c.focus ? static_cast<QWidget*>(&(f.*c.focus)) : static_cast<QWidget*>(&f.Combo5);
        const QWidget* focused = f.focusWidget();
        EXPECT_TRUE(focused == box || box->isAncestorOf(focused));
        // An intensity the step has computed may stand; nothing of the earlier run does.
        EXPECT_EQ(QStringList({f.Text10.text(), f.Text4.text(), f.Text3.text(), f.Text5.text()}),
                  QStringList({"", "", "", ""}));
        // Unloading here makes the next case's open() build a fresh window.
        f.Command2.press();
        processEvents();
    }
}

// A city without a formula gets an error message. All six results are cleared and the formula
// label keeps only its prefix.
TEST_F(Form2Test, CityWithoutAFormulaIsReported) {
    form2& f = open();
    enter(f, "100", "1.0", "1");
    click(f.Command1);
    ASSERT_EQ(f.Text3.text(), "De75");
    pick(f.Combo6, QStringLiteral("广  西"));
    pick(f.Combo3, QStringLiteral("柳州"));
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("出错啦！"));
    EXPECT_EQ(resultsOf(f), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(labelsOf(f), QStringList({"q=", "", ""}));
}

// An empty area ends the run without a message after the intensity is shown. The flows, size and
// slope stay empty.
TEST_F(Form2Test, EmptyAreaEndsQuietlyAfterTheIntensity) {
    form2& f = open();
    click(f.Option2);
    enter(f, "10000", "0.65", "1");
    click(f.Command1);
    ASSERT_EQ(f.Text3.text(), "d500");
    retype(f.Text13, "");
    retype(f.Text12, "5");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(f.Text2.text().isEmpty());
    EXPECT_FALSE(f.Text8.text().isEmpty());
    EXPECT_EQ(QStringList({f.Text10.text(), f.Text4.text(), f.Text3.text(), f.Text5.text()}),
              QStringList({"", "", "", ""}));
}

// The outdoor option writes t 20 and runoff 0.65, and the roof option writes t 5 and runoff 1.0.
// Both keep the typed return period 50. A ground pick such as 公园绿地 writes its own runoff of 0.15.
TEST_F(Form2Test, SiteOptionsWriteTheirDefaultsAndKeepTheReturnPeriod) {
    form2& f = open();
    retype(f.Text12, "50");
    click(f.Option2);
    EXPECT_EQ(QStringList({f.Text12.text(), f.Text11.text(), f.Text14.text()}),
              QStringList({"50", "20", "0.65"}));
    EXPECT_TRUE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), kGroundPrompt);
    EXPECT_TRUE(f.Text5.isVisible());
    EXPECT_TRUE(f.Label20.isVisible());
    EXPECT_TRUE(f.Label30.isVisible());
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"砼管", "HDPE"}));
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("砼管"));
    pick(f.Combo4, QStringLiteral("公园绿地"));
    EXPECT_EQ(f.Text14.text(), "0.15");

    click(f.Option1);
    EXPECT_EQ(QStringList({f.Text12.text(), f.Text11.text(), f.Text14.text()}),
              QStringList({"50", "5", "1.0"}));
    EXPECT_FALSE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), kGroundPrompt);
    EXPECT_FALSE(f.Text5.isVisible());
    EXPECT_FALSE(f.Label20.isVisible());
    EXPECT_FALSE(f.Label30.isVisible());
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"塑料管", "铸铁管", "钢管"}));
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("塑料管"));

    // Returning to the outdoor site rewrites runoff 0.65 and resets the ground list to its prompt,
    // so the park's 0.15 is gone.
    click(f.Option2);
    EXPECT_EQ(f.Text14.text(), "0.65");
    EXPECT_EQ(f.Combo4.text(), kGroundPrompt);
    EXPECT_EQ(f.Text12.text(), "50");
}

// The report starts with the city and the formula in the form it was computed, and ends with size,
// material and slope. A new city and run change the quoted formula.
TEST_F(Form2Test, ViewReportQuotesTheEdition2SizeAndTheFormulaComputed) {
    form2& f = open();
    click(f.Option2);
    retype(f.Text11, "5");
    enter(f, "10000", "0.65", "1");
    click(f.Command1);
    ASSERT_EQ(f.Text3.text(), "d600");
    click(f.Command3);
    const QString report = viewerText();
    EXPECT_TRUE(report.startsWith(
        QStringLiteral("城市:天津市- 天津市\n暴雨强度公式:q=3841(1+0.85lgP)/(t+17)^0.85\n")))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("雨水管径d600mm(砼管),设计坡度2‰。"))) << report.toStdString();

    pick(f.Combo6, QStringLiteral("上海市"));
    click(f.Command1);
    click(f.Command3);
    EXPECT_TRUE(viewerText().contains(QStringLiteral("暴雨强度公式:q=9.45+6.7932lgP/(t+5.54)^0.6514\n")));
}

// Choosing manual mode hides this window and shows form13 at the same position, 150,60, with no
// message.
TEST_F(Form2Test, ManualModeHandsOverToTheSegmentCalculatorInItsPlace) {
    form2& f = open();
    f.move(150, 60);
    click(f.Option4);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(f.visible());
    ui::Form* segments = forms::find(QStringLiteral("form13"));
    ASSERT_NE(segments, nullptr);
    EXPECT_TRUE(segments->visible());
    EXPECT_EQ(segments->pos(), QPoint(150, 60));
}

// After each way out, the reopened window has its opening values and full lists again, so the
// typed area and the Shanghai pick are gone.
TEST_F(Form2Test, BackAndCloseOnlyUnload) {
    const std::function<void(form2&)> ways[] = {
        [](form2& f) { f.Command2.press(); },
        [](form2& f) { pressEsc(f); },
        [](form2& f) { f.close(); },
    };
    for (const auto& leave : ways) {
        form2& f = open();
        retype(f.Text13, "1234");
        pick(f.Combo6, QStringLiteral("上海市"));
        leave(f);
        processEvents();
        EXPECT_EQ(forms::find<form2>(), nullptr);
        EXPECT_TRUE(forms::get<Form0>().isMinimized()) << "the main window is not shown again";
        form2& again = open();
        EXPECT_EQ(QStringList({again.Text12.text(), again.Text11.text(), again.Text13.text(),
                               again.Text9.text(), again.Text14.text()}),
                  QStringList({"2", "5", "", "1", "1.0"}));
        EXPECT_EQ(again.Combo6.text(), QStringLiteral("天津市"));
        EXPECT_EQ(again.Combo1.listCount(), 33);
        EXPECT_EQ(again.Combo2.listCount(), 129);
        EXPECT_EQ(again.Combo6.listCount(), 29);
        again.Command2.press();
        processEvents();
    }
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form2Test, PipeCheckBackSetsTheOuterHeight) {
    form2& f = open();
    // Two presses of Command5 both leave the outer height at 6930 twips, so a repeated press does
    // not change it again.
    for (int i = 0; i < 2; ++i) {
        focus(f.Command5);
        QTest::keyClick(&f.Command5, Qt::Key_Space);
        EXPECT_EQ(f.heightTw(), 6930);
    }
    // With its lists filled the check works at once.
    pick(f.Combo1, QStringLiteral("d300"));
    EXPECT_EQ(f.Combo2.text(), "3.0");
    click(f.Command4);
    EXPECT_FALSE(f.Text19.text().isEmpty());
    EXPECT_FALSE(f.Text20.text().isEmpty());
}

// Command7 shows the gutter calculator while this window stays visible.
TEST_F(Form2Test, OverflowButtonShowsTheGutterCalculator) {
    form2& f = open();
    click(f.Command7);
    auto* overflow = forms::find<Form20>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->visible());
    EXPECT_TRUE(f.visible());
}

}  // namespace
}  // namespace edition2::testing
