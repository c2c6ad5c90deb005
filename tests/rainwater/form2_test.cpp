// The rainwater calculator driven as a user drives it: city choice, modes and ground types, the
// calculation with its refusals, the rain check, the mode switch, the self-test and the ways back.
#include "rainwater/form2.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "drainage/form1.h"
#include "platform/numtext.h"
#include "rain_window_test.h"
#include "rainwater/ground_types.h"
#include "stormdb/storm_cities.h"
#include "stormdb/storm_formulas.h"

namespace rainwater::testing {
namespace {

using namespace testing_support;

// The title of every refusal in the calculation.
const QString kComplete = QStringLiteral("确认数据完整性");

// Returns the results in display order: intensity q, rain depth in mm/h, total flow, flow per
// pipe, pipe size and slope.
QStringList resultsOf(form2& f) {
    return {f.Text2.text(), f.Text8.text(), f.Text10.text(), f.Text4.text(), f.Text3.text(), f.Text5.text()};
}

class Form2Test : public RainWindowTest {
  protected:
    // Catchment inputs as a user types them; the mode is chosen first because it resets t, P and Ψ.
    void enter(form2& f, const QString& area, const QString& runoff, const QString& pipes) {
        retype(f.Text13, area);
        retype(f.Text14, runoff);
        retype(f.Text9, pipes);
    }
    // The material is typed rather than picked, so names outside the mode's list can be tried.
    void chooseMaterial(form2& f, const QString& material) { retypeList(f.Combo5, material); }
};

TEST_F(Form2Test, OpensFromTheMainMenuInRoofMode) {
    form2& f = openRainwater();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("雨水水力计算  V3.00测试版"));
    // The province list has 29 entries; the first, 天津市, holds only itself as its city.
    EXPECT_EQ(f.Combo6.listCount(), 29);
    EXPECT_EQ(f.Combo6.text(), QStringLiteral("天津市"));
    EXPECT_EQ(itemsOf(f.Combo3), QStringList{QStringLiteral("天津市")});
    EXPECT_EQ(f.Combo3.text(), QStringLiteral("天津市"));
    EXPECT_EQ(f.Label5.caption(), "q=");
    EXPECT_EQ(f.Label6.caption(), "3833.34(1+0.85lgP)");
    // The formula is split over three labels: its letter, its numerator and its denominator.
    EXPECT_EQ(f.Label29.caption(), "(t+17)^0.85");
    // the design's fixed "0.85" is kept but never shown: it would read as every city's exponent
    EXPECT_EQ(f.Label10.caption(), "0.85");
    EXPECT_FALSE(f.Label10.isVisibleTo(&f));
    EXPECT_TRUE(f.Option3.value());
    EXPECT_FALSE(f.Option4.value());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    // Ground types apply only outdoors, so their filled list is disabled in roof mode.
    EXPECT_FALSE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), QStringLiteral("请选择地面种类"));
    QStringList grounds;
    for (const GroundType& g : kGroundTypes) grounds << ui::toQString(g.name);
    EXPECT_EQ(itemsOf(f.Combo4), grounds);
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("塑料管"));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"塑料管", "铸铁管", "钢管"}));
    EXPECT_EQ(
        QStringList({f.Text12.text(), f.Text11.text(), f.Text13.text(), f.Text9.text(), f.Text14.text()}),
        QStringList({"2", "5", "", "1", "1.0"}));
    EXPECT_EQ(resultsOf(f), QStringList({"", "", "", "", "", ""}));
    // The roof handler has not run: the slope box and its labels are still shown.
    EXPECT_TRUE(f.Text5.isVisible());
    EXPECT_TRUE(f.Label20.isVisible());
    EXPECT_TRUE(f.Label30.isVisible());
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(f.focusWidget(), &f.Combo6);
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
    EXPECT_EQ(f.menuItem("计算器")->caption(), "计算器");
    EXPECT_EQ(f.menuItem("提示")->caption(), "使用提示");
    EXPECT_EQ(f.menuItem("检测")->caption(), "检测");
    // The results are locked and cannot be typed into.
    for (ui::TextBox* result : {&f.Text2, &f.Text8, &f.Text10, &f.Text4, &f.Text3, &f.Text5})
        EXPECT_TRUE(result->locked()) << result->objectName().toStdString();
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form2Test, ProvinceAndCityPicksShowTheFormula) {
    form2& f = openRainwater();
    // Province 4 has 10 cities, and the pick shows its first city's formula at once.
    pick(f.Combo6, 4);
    EXPECT_EQ(f.Combo6.text(), QStringLiteral("河  北"));
    EXPECT_EQ(f.Combo3.listCount(), 10);
    EXPECT_EQ(f.Combo3.text(), QStringLiteral("石家庄"));
    EXPECT_EQ(QStringList({f.Label5.caption(), f.Label6.caption(), f.Label29.caption()}),
              QStringList({"q=", "1689(1+0.898lgP)", "(t+7)^0.729"}));
    // A city can use another letter and form of formula, and picking it also picks it in the
    // service window's city list.
    pick(f.Combo3, 2);
    EXPECT_EQ(QStringList({f.Label5.caption(), f.Label6.caption(), f.Label29.caption()}),
              QStringList({"i=", "7.369+5.589lgP", "(t+7.067)^0.615"}));
    EXPECT_EQ(service().Combo2.text(), QStringLiteral("秦皇岛"));
    pick(f.Combo3, 3);
    EXPECT_EQ(f.Label5.caption(), "q=");
    EXPECT_EQ(f.Label29.caption(), "t^0.6");
    // The province already chosen, picked again, returns to its first city.
    pick(f.Combo6, 4);
    EXPECT_EQ(f.Combo3.text(), QStringLiteral("石家庄"));
    EXPECT_EQ(f.Combo3.listCount(), 10);
}

TEST_F(Form2Test, ModesWriteTheirDefaults) {
    form2& f = openRainwater();
    retype(f.Text11, "30");
    retype(f.Text12, "10");
    // Outdoor mode overwrites the typed t and P with 20 and 2, sets Ψ to 0.65 and swaps in the
    // outdoor pipe materials.
    click(f.Option2);
    EXPECT_EQ(QStringList({f.Text11.text(), f.Text12.text(), f.Text14.text()}),
              QStringList({"20", "2", "0.65"}));
    EXPECT_TRUE(f.Combo4.isEnabled());
    EXPECT_TRUE(f.Text5.isVisible());
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("砼管"));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"砼管", "HDPE"}));
    pick(f.Combo4, QStringLiteral("公园绿地"));
    ASSERT_EQ(f.Text14.text(), "0.15");

    // Roof mode writes 5, 2 and 1.0, disables and resets the ground type, and hides the slope box
    // with its labels.
    click(f.Option1);
    EXPECT_EQ(QStringList({f.Text11.text(), f.Text12.text(), f.Text14.text()}),
              QStringList({"5", "2", "1.0"}));
    EXPECT_FALSE(f.Combo4.isEnabled());
    EXPECT_EQ(f.Combo4.text(), QStringLiteral("请选择地面种类"));
    EXPECT_FALSE(f.Text5.isVisible());
    EXPECT_FALSE(f.Label20.isVisible());
    EXPECT_FALSE(f.Label30.isVisible());
    EXPECT_EQ(f.Combo5.text(), QStringLiteral("塑料管"));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"塑料管", "铸铁管", "钢管"}));
}

TEST_F(Form2Test, GroundTypesWriteTheirRunoffCoefficient) {
    form2& f = openRainwater();
    click(f.Option2);
    // Each pick overwrites a typed Ψ of 0.77 with that ground type's table value.
    for (const GroundType& g : kGroundTypes) {
        retype(f.Text14, "0.77");
        pick(f.Combo4, ui::toQString(g.name));
        EXPECT_EQ(f.Text14.text(), ui::toQString(g.runoff)) << g.name;
    }
    // A text that is no ground type changes nothing; a coefficient typed afterwards stays.
    retype(f.Text14, "0.5");
    // The placeholder text plus a Click, as a user's own typing would leave it, matches no ground
    // type and leaves Ψ untouched.
    f.Combo4.setText(QStringLiteral("请选择地面种类"));
    f.Combo4.Click();
    EXPECT_EQ(f.Text14.text(), "0.5");
}

struct WorkedExample {
    const char* what;
    bool outdoor;
    const char* material;
    const char* q;
    const char* area;
    const char* runoff;
    const char* pipes;
    QStringList results;  // q, mm/h, total, per pipe, size, slope
};

TEST_F(Form2Test, WorkedExamples) {
    // Roof: 300 × 0.36 = 108 mm/h and 300 × 1.0 × 1000 / 10000 = 30 L/s, 15 per pipe; outdoor: 200
    // × 0.65 × 5000 / 10000 = 65 L/s; a material outside the mode's list gets no size and no
    // slope.
    const WorkedExample examples[] = {
        {"roof", false, "塑料管", "300", "1000", "1.0", "2", {"300", "108", "30", "15", "De110", ""}},
        {"outdoor concrete", true, "砼管", "200", "5000", "0.65", "1", {"200", "72", "65", "65", "350", "3"}},
        {"outdoor HDPE", true, "HDPE", "200", "5000", "0.65", "1", {"200", "72", "65", "65", "300", "3"}},
        {"roof cast iron",
         false,
         "铸铁管",
         "300",
         "190",
         "1.0",
         "1",
         {"300", "108", "5.7", "5.7", "DN100", ""}},
        {"roof, HDPE typed", false, "HDPE", "300", "1000", "1.0", "2", {"300", "108", "30", "15", "", ""}},
        {"outdoor, steel typed", true, "钢管", "200", "5000", "0.65", "1", {"200", "72", "65", "65", "", ""}},
    };
    for (const WorkedExample& e : examples) {
        SCOPED_TRACE(e.what);
        form2& f = openRainwater();
        // Fixes the intensity the service hands back, so every flow follows from the inputs alone.
        serviceAnswers(e.q);
        click(e.outdoor ? f.Option2 : f.Option1);
        enter(f, e.area, e.runoff, e.pipes);
        chooseMaterial(f, QString::fromUtf8(e.material));
        click(f.Command1);
        EXPECT_EQ(resultsOf(f), e.results);
        EXPECT_TRUE(dlg().messages.empty());
        // The service was asked with the boxes' texts.
        EXPECT_EQ(service().Text4.text(), "2");
        EXPECT_EQ(service().Text5.text(), e.outdoor ? "20" : "5");
        // Closed between examples so the next one opens with the design texts.
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form2Test, RealCityThroughTheServiceAndEnter) {
    form2& f = openRainwater();
    retype(f.Text13, "1000");
    pressEnter(f.Text13);
    // Here the intensity comes from the service's own formula for 天津市, and the other results are
    // derived from it in the checks.
    const double q = num::parseNumber(f.Text2.text()).value_or(0);
    EXPECT_NEAR(q, 348, 1);  // 天津市, P 2, t 5
    EXPECT_EQ(f.Text2.text(), service().Text6.text());
    EXPECT_EQ(f.Text8.text(), num::formatPicture(q * 0.36, "0"));
    EXPECT_EQ(f.Text10.text(), num::fullPrecision(q * 1.0 * 1000 / 10000));
    EXPECT_EQ(f.Text4.text(), f.Text10.text());
    // 348 × 1000 / 10000 ≈ 34.8 L/s on a single roof pipe.
    EXPECT_EQ(f.Text3.text(), "DN200");  // about 34.8 L/s
    EXPECT_TRUE(dlg().messages.empty());
}

// The service keeps the chosen city between calculations: a second one does not choose it again (which
// would rebuild the service's city list).
TEST_F(Form2Test, UnchangedCityIsNotChosenAgain) {
    form2& f = openRainwater();
    retype(f.Text13, "1000");
    pressEnter(f.Text13);
    const QString first = f.Text2.text();
    // Counts every change of the service's city; a second calculation with the same city must
    // cause none.
    QSignalSpy cityPicks(&service().Combo2, &QComboBox::currentIndexChanged);
    pressEnter(f.Text13);
    EXPECT_EQ(cityPicks.count(), 0);
    EXPECT_EQ(f.Text2.text(), first);
    // Where another window has chosen another place in the service, the shown one is chosen again.
    const int province = service().Combo1.listIndex();
    // Moving the service to the next province makes the next calculation choose this window's
    // place again and get the same intensity.
    service().Combo1.setListIndex(province + 1);
    pressEnter(f.Text13);
    EXPECT_EQ(service().Combo1.listIndex(), province);
    EXPECT_EQ(f.Text2.text(), first);
}

TEST_F(Form2Test, EmptyAreaShowsOnlyTheIntensity) {
    form2& f = openRainwater();
    serviceAnswers("300");
    enter(f, "1000", "1.0", "2");
    click(f.Command1);
    ASSERT_EQ(f.Text3.text(), "De110");
    // With the area emptied, only q and its mm/h value are written; the flows, size and slope are
    // cleared.
    retype(f.Text13, "");
    click(f.Command1);
    EXPECT_EQ(resultsOf(f), QStringList({"300", "108", "", "", "", ""}));
    EXPECT_TRUE(dlg().messages.empty());
}

struct Refusal {
    const char* what;
    ui::TextBox form2::*box;
    QString text;  // set as a paste would, past the key filter
    const char* prompt;
    bool intensityShown;  // the check comes after the intensity request
};

TEST_F(Form2Test, RefusesInputsItCannotComputeWith) {
    // 400 nines exceeds the largest double, so P cannot be read; 308 nines still parses but is far
    // above the area limit; the count 0.000…1 has 309 zeros after the point.
    const QString tooLong = QString(400, QLatin1Char('9'));
    const QString overflowingArea = QString(308, QLatin1Char('9'));
    const QString vanishingCount =
        QStringLiteral("0.") + QString(309, QLatin1Char('0')) + QStringLiteral("1");
    const Refusal cases[] = {
        {"P empty", &form2::Text12, "", "请输入重现期", false},
        {"P zero", &form2::Text12, "0", "请输入重现期", false},
        {"P point", &form2::Text12, ".", "请输入重现期", false},
        {"P two points", &form2::Text12, "1.2.3", "请输入重现期", false},
        {"P negative", &form2::Text12, "-2", "请输入重现期", false},
        {"P overflowing", &form2::Text12, tooLong, "请输入重现期", false},
        {"t empty", &form2::Text11, "", "请输入降水历时", false},
        {"t zero", &form2::Text11, "0", "请输入降水历时", false},
        {"t point", &form2::Text11, ".", "请输入降水历时", false},
        {"F zero", &form2::Text13, "0", "请输入汇水面积", true},
        {"F two points", &form2::Text13, "1.2.3", "请输入汇水面积", true},
        {"F beyond its range", &form2::Text13, overflowingArea, "汇水面积应大于0且不超过10000000m²！", true},
        {"Ψ above 1", &form2::Text14, "1.5", "径流系数应大于0且不超过1！", true},
        {"Ψ empty", &form2::Text14, "", "请选择径流系数", true},
        {"Ψ zero", &form2::Text14, "0", "请选择径流系数", true},
        {"Ψ letters", &form2::Text14, "abc", "请选择径流系数", true},
        {"count empty", &form2::Text9, "", "请输入管道数量", true},
        {"count zero", &form2::Text9, "0", "请输入管道数量", true},
        {"count point", &form2::Text9, ".", "请输入管道数量", true},
        {"count negative", &form2::Text9, "-1", "请输入管道数量", true},
        {"count no whole number", &form2::Text9, vanishingCount, "管道数量应为1～100000之间的整数！", true},
        {"count 1.5", &form2::Text9, "1.5", "管道数量应为1～100000之间的整数！", true},
        {"t beyond a day", &form2::Text11, "1e15", "降水历时应大于0且不超过1440min！", false},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        form2& f = openRainwater();
        serviceAnswers("300");
        enter(f, "1000", "1.0", "2");
        focus(f.*c.box);
        (f.*c.box).setText(c.text);
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, kComplete);
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(f.focusWidget(), &(f.*c.box));
        const QStringList none{"", "", "", "", "", ""};
        // P and t are checked before the service is asked, so nothing is shown; the other inputs
        // are checked afterwards, so q and mm/h are already written.
        EXPECT_EQ(resultsOf(f), c.intensityShown ? QStringList({"300", "108", "", "", "", ""}) : none);
        dlg().messages.clear();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form2Test, ReturnPeriodEmptyStopsBeforeAnythingIsComputed) {
    form2& f = openRainwater();
    enter(f, "1000", "1.0", "2");
    // A marker showing that the service is never asked when P is empty.
    service().Text6.setText("untouched");
    // A double click empties the box and shows no prompt.
    doubleClick(f.Text12);
    EXPECT_EQ(f.Text12.text(), "");
    EXPECT_TRUE(dlg().messages.empty()) << "a double click only empties the box";
    click(f.Command1);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("请输入重现期")});
    EXPECT_EQ(service().Text6.text(), "untouched");
    doubleClick(f.Text11);
    EXPECT_EQ(f.Text11.text(), "");
}

TEST_F(Form2Test, CityWithoutDataEndsTheCalculationQuietly) {
    // The first listed city whose formula the service does not hold yet.
    int province = -1, city = -1;
    // Walks provinces and cities in list order for the first city that the formula table lacks.
    for (int p = 0; p < stormdb::kProvinceCount && province < 0; ++p) {
        const auto cities = stormdb::citiesOf(p);
        for (int c = 0; c < static_cast<int>(cities.size()) && province < 0; ++c)
            if (!stormdb::findCityFormula(cities[c].text)) province = p, city = c;
    }
    if (province < 0) GTEST_SKIP() << "every listed city has its formula";
    form2& f = openRainwater();
    pick(f.Combo6, province);
    pick(f.Combo3, city);
    enter(f, "1000", "1.0", "2");
    click(f.Command1);
    const QStringList missing{QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！")};
    EXPECT_EQ(prompts(), missing);
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("出错啦！"));
    // The service reports the missing data itself and ticks its Check1; this window adds no
    // message and writes no results.
    EXPECT_EQ(service().Check1.value(), 1);
    EXPECT_EQ(resultsOf(f), QStringList({"", "", "", "", "", ""}));
    dlg().messages.clear();
    // A self-test afterwards shows nothing beyond the service's own message.
    f.检测->trigger();
    EXPECT_EQ(prompts(), missing) << "no success message after the service's own";
}

// The service keeps one current city for every window; this window always computes with its own.
TEST_F(Form2Test, ComputesWithTheCityItShows) {
    form2& f = openRainwater();
    pick(f.Combo6, 4);  // 河  北, 石家庄
    retype(f.Text13, "1000");
    click(f.Command1);
    const QString shijiazhuang = f.Text2.text();

    // Another rainwater window chooses 天津市 in the service meanwhile.
    service().Combo1.setListIndex(0);
    ASSERT_EQ(service().Combo2.text(), QStringLiteral("天津市"));
    // The calculation chooses this window's city in the service again before asking, so q and the
    // formula stay those of 石家庄.
    click(f.Command1);
    EXPECT_EQ(f.Text2.text(), shijiazhuang);
    EXPECT_EQ(service().Combo2.text(), QStringLiteral("石家庄"));
    EXPECT_EQ(f.Label6.caption(), "1689(1+0.898lgP)");

    service().Combo1.setListIndex(0);
    // The self-test also chooses this window's city again before it reports success.
    f.检测->trigger();
    EXPECT_EQ(service().Combo2.text(), QStringLiteral("石家庄"));
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("检测成功！")});
}

TEST_F(Form2Test, SelfTestChangesNothingHere) {
    form2& f = openRainwater();
    retype(f.Text12, "5");
    const QStringList before = resultsOf(f);
    // The self-test asks the service with P 2 and t 5, reports success, and leaves this window's
    // boxes and results as they were.
    f.检测->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("检测成功！"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(dlg().messages[0].title, dialogs::kAppTitle);
    EXPECT_EQ(service().Text4.text(), "2");
    EXPECT_EQ(service().Text5.text(), "5");
    EXPECT_FALSE(service().Text6.text().isEmpty());
    EXPECT_EQ(f.Text12.text(), "5");
    EXPECT_EQ(resultsOf(f), before);
}

struct RainCheck {
    const char* material;
    bool hdpe;  // the outdoor window's material afterwards: HDPE, else concrete
};

TEST_F(Form2Test, RainCheckOpensTheOutdoorCalculatorWithItsMaterial) {
    // Only the exact text HDPE selects HDPE outdoors; lower-case hdpe and every other material
    // give concrete.
    const RainCheck cases[] = {{"HDPE", true}, {"砼管", false}, {"塑料管", false}, {"hdpe", false}};
    for (const RainCheck& c : cases) {
        SCOPED_TRACE(c.material);
        form2& f = openRainwater();
        click(f.Option2);
        chooseMaterial(f, QString::fromUtf8(c.material));
        // Ticking opens the outdoor calculator with its own Check1 ticked and then unticks itself,
        // so it can be clicked again.
        click(f.Check1);
        auto* outdoor = forms::find<drainage::Form1>();
        ASSERT_NE(outdoor, nullptr);
        EXPECT_TRUE(outdoor->visible());
        EXPECT_EQ(outdoor->Check1.value(), 1);
        EXPECT_EQ(outdoor->Option3.value(), c.hdpe);
        EXPECT_EQ(outdoor->Option4.value(), !c.hdpe);
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.Check1.value(), 0);
        EXPECT_FALSE(mainWindow().visible());
        // Closing the outdoor window returns to this one, not to the main window.
        outdoor->Command2.press();
        processEvents();
        EXPECT_EQ(forms::find<drainage::Form1>(), nullptr);
        EXPECT_FALSE(mainWindow().visible());
        EXPECT_TRUE(f.visible());
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form2Test, SecondRainCheckReusesTheOpenOutdoorWindow) {
    form2& f = openRainwater();
    click(f.Option2);
    chooseMaterial(f, "HDPE");
    click(f.Check1);
    drainage::Form1* outdoor = forms::find<drainage::Form1>();
    ASSERT_NE(outdoor, nullptr);
    // A roof material leaves the outdoor window's material as it is.
    click(f.Option1);
    click(f.Check1);
    EXPECT_EQ(forms::find<drainage::Form1>(), outdoor);
    EXPECT_TRUE(outdoor->Option3.value());
    EXPECT_EQ(outdoor->Check1.value(), 1);
    click(f.Option2);
    click(f.Check1);
    EXPECT_TRUE(outdoor->Option4.value());
    // Closing the outdoor window directly also keeps the main window hidden.
    outdoor->close();
    processEvents();
    EXPECT_FALSE(mainWindow().visible());
}

// Stands in for the segment calculator, which the precise option shows in this window's place.
class SegmentStandIn : public ui::Form {
  public:
    // The name under which the precise option looks the form up.
    static constexpr const char* kName = "form13";
    SegmentStandIn() : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水水力计算"), 6000, 7000) {}
    ui::OptionButton Option4{client(), "Option4", 100, 100, 1500, 300, QStringLiteral("精确计算")};
};

TEST_F(Form2Test, PreciseModeShowsTheSegmentCalculatorInItsPlace) {
    form2& f = openRainwater();
    f.move(40, 30);
    if (!forms::hasFactory("form13")) forms::registerForm<SegmentStandIn>();
    ui::Form* precise = forms::byName("form13");
    click(f.Option4);
    processEvents();
    EXPECT_TRUE(precise->visible());
    // The segment window takes this window's position and has its own precise option set, while
    // this window is hidden but stays loaded.
    EXPECT_EQ(precise->pos(), f.pos());
    auto* preciseOption = precise->findChild<ui::OptionButton*>("Option4");
    ASSERT_NE(preciseOption, nullptr);
    EXPECT_TRUE(preciseOption->value());
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(f.Option4.value());
    EXPECT_EQ(forms::find<form2>(), &f) << "the window stays loaded";
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form2Test, PreciseModeSaysWhenTheSegmentCalculatorIsNotThere) {
    // Runs only where no segment calculator is registered; the option then falls back to Option3
    // with a message.
    if (forms::hasFactory("form13")) GTEST_SKIP() << "the segment calculator is part of the program";
    form2& f = openRainwater();
    click(f.Option4);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("该功能尚未完成，暂不可用，敬请期待。"));
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.Option3.value());
    EXPECT_FALSE(f.Option4.value());
    EXPECT_FALSE(mainWindow().visible());
}

TEST_F(Form2Test, BackAndCloseReturnToTheMainWindow) {
    // The back button, Esc through the cancel button, and the close box.
    const std::function<void(form2&)> ways[] = {
        [](form2& f) { f.Command2.press(); },
        [](form2& f) { pressEsc(f); },
        [](form2& f) { f.close(); },
    };
    for (const auto& leave : ways) {
        form2& f = openRainwater();
        retype(f.Text13, "1234");
        pick(f.Combo6, 2);
        leave(f);
        processEvents();
        EXPECT_EQ(forms::find<form2>(), nullptr);
        EXPECT_TRUE(mainWindow().visible());
        // Opened again it starts from the design texts and the first province.
        form2& again = openRainwater();
        EXPECT_EQ(again.Text13.text(), "");
        EXPECT_EQ(again.Combo6.text(), QStringLiteral("天津市"));
        EXPECT_EQ(service().Combo2.text(), QStringLiteral("天津市"));
        again.Command2.press();
        processEvents();
    }
}

TEST_F(Form2Test, OverflowButtonShowsTheGutterCalculatorBeside) {
    form2& f = openRainwater();
    click(f.Command7);
    Form20* overflow = forms::find<Form20>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->visible());
    EXPECT_TRUE(f.visible());
}

TEST_F(Form2Test, MenusStartTheCalculatorAndShowTheTip) {
    form2& f = openRainwater();
    // The calculator menu item starts exactly one external calculator.
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("管道数量表示在平均n路出水的情况下每路管道的规格和水流状况。"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("使用提示"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
}

TEST_F(Form2Test, InputBoxesFilterKeysAndSelectOnFocus) {
    form2& f = openRainwater();
    // Every input box selects all of its text on focus and filters the keys it receives.
    for (ui::TextBox* box : {&f.Text9, &f.Text11, &f.Text12, &f.Text13, &f.Text14}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("12");
        focus(*box);
        EXPECT_EQ(box->selectedText(), "12");
        // The keys -, e, comma and a are dropped without touching the selection; 1 replaces the
        // selected 12, then 2.5. follow, so digits and any number of points get through.
        QTest::keyClicks(box, "-1e,a2.5.");
        EXPECT_EQ(box->text(), "12.5.");
    }
}

TEST_F(Form2Test, TabReachesThePipeCheckBelowTheVisibleArea) {
    form2& f = openRainwater();
    focus(f.Text5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next == &f.Combo2 || next->parentWidget() == &f.Combo2) << next->objectName().toStdString();
    // Tab order reaches Combo2 even though it lies below the visible client area.
    EXPECT_GT(f.Combo2.geometry().top(), f.client()->height()) << "the check lies out of view";
}

}  // namespace
}  // namespace rainwater::testing
