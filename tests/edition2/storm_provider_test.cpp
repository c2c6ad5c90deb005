// Kelvora V2's storm provider, as a window's city choice drives it: the boxes fill from its lists, the
// labels show its texts, and an intensity is computed with its formulas or refused naming the input.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "edition2/storm_cities.h"
#include "edition2/storm_table.h"
#include "fixture.h"
#include "platform/controls.h"
#include "platform/numtext.h"

namespace edition2 {
namespace {

using rainwater::StormRefusal;

// The city choice of a rainwater calculator, with its handlers bound as a window binds them.
struct Choice {
    // Each control below is built with host as its parent, and members are constructed in
    // declaration order, so host must stay the first member.
    QWidget host;
    ui::ComboBox provinces{&host, "Combo6", ui::ComboStyle::DropdownList, 90, 225, 1275};
    ui::ComboBox cities{&host, "Combo3", ui::ComboStyle::DropdownList, 90, 585, 1275};
    // The label starts as "q="; the provider rewrites it, and some provinces show "i=" instead, as
    // PicksShowTheListsAndTexts checks.
    ui::Label label{&host, "Label5", 1590, 405, 240, 330, QStringLiteral("q=")};
    ui::Label numerator{&host, "Label6", 1830, 270, 2775, 240};
    ui::Label denominator{&host, "Label29", 1830, 630, 2775, 270};

    // The handlers are bound before loadProvinces runs. Each one calls choice() when it fires, so
    // it always sees the boxes as they stand at that moment.
    Choice() {
        provinces.Click = [this] { stormTable().provincePicked(choice()); };
        cities.Click = [this] { stormTable().cityPicked(choice()); };
        stormTable().loadProvinces(choice());
    }
    // Bundles the five controls for each call into the storm table; loadProvinces, provincePicked,
    // cityPicked and intensity all take this bundle.
    rainwater::StormCityChoice choice() { return {provinces, cities, label, numerator, denominator}; }
    // The order is operator, numerator, then denominator, which is the order every labels()
    // expectation below uses.
    QStringList labels() const { return {label.caption(), numerator.caption(), denominator.caption()}; }
    // Reads the city box entry by entry up to listCount, so the comparisons see the whole list and
    // not just the shown text.
    QStringList cityItems() const {
        QStringList items;
        for (int i = 0; i < cities.listCount(); ++i) items << cities.list(i);
        return items;
    }
};

class StormProviderTest : public testing_support::WindowTest {};

TEST_F(StormProviderTest, LoadChoosesTheFirstProvinceAndCity) {
    Choice c;
    // Province entries keep their inner spacing, so lookups below must use the spaced form, e.g.
    // "河  北".
    EXPECT_EQ(c.provinces.listCount(), 29);
    EXPECT_EQ(c.provinces.list(4), QStringLiteral("河  北"));
    EXPECT_EQ(c.provinces.text(), QStringLiteral("天津市"));
    EXPECT_EQ(c.cityItems(), QStringList{QStringLiteral("天津市")});
    EXPECT_EQ(c.cities.text(), QStringLiteral("天津市"));
    // The numerator and denominator labels together show q = 3841(1+0.85lgP) / (t+17)^0.85.
    EXPECT_EQ(c.labels(), QStringList({"q=", "3841(1+0.85lgP)", "(t+17)^0.85"}));
}

TEST_F(StormProviderTest, PicksShowTheListsAndTexts) {
    Choice c;
    // userPick fires the Click handler as a user's choice would, so the city list and labels
    // refresh.
    c.provinces.userPick(c.provinces.findText(QStringLiteral("广  西")));
    EXPECT_EQ(c.cityItems(), QStringList({"南宁", "桂林", "柳州"}));
    EXPECT_EQ(c.cities.text(), QStringLiteral("南宁"));
    EXPECT_EQ(c.labels(), QStringList({"q=", "10500(1+0.707lgP)", "t+21.1P^0.119"}));
    c.cities.userPick(1);
    EXPECT_EQ(c.labels(), QStringList({"q=", "4230(1+0.402lgP)", "(t+13.5)^0.841"}));
    // A city without a formula shows none, never the one of the city before.
    c.cities.userPick(2);
    EXPECT_EQ(c.labels(), QStringList({"q=", "", ""}));

    c.provinces.userPick(c.provinces.findText(QStringLiteral("陕  西")));
    // The first label switches from "q=" to "i=" for this province.
    EXPECT_EQ(c.labels(), QStringList({"i=", "6.041(1+1.475lgP)", "(t+14.72)^0.704"}));
    // The municipality shows the formula it computes.
    c.provinces.userPick(2);
    EXPECT_EQ(c.labels(), QStringList({"i=", "9.45+6.7932lgP", "(t+5.54)^0.6514"}));
    // Picked again, a province returns to its first city.
    c.provinces.userPick(c.provinces.findText(QStringLiteral("山  东")));
    // Index 8 is the ninth and last of the 9 cities the list holds after the next pick.
    c.cities.userPick(8);
    EXPECT_EQ(c.cities.text(), QStringLiteral("淄博"));
    c.provinces.userPick(c.provinces.findText(QStringLiteral("山  东")));
    EXPECT_EQ(c.cities.listCount(), 9);
    EXPECT_EQ(c.cities.text(), QStringLiteral("济南"));
}

TEST_F(StormProviderTest, IntensitiesAndRefusals) {
    Choice c;
    // setText does not fire the Click handlers, so intensity works from the box texts alone and
    // the labels are left as they are.
    const auto ask = [&c](const char* province, const char* city, const char* p, const char* t) {
        c.provinces.setText(QString::fromUtf8(province));
        c.cities.setText(QString::fromUtf8(city));
        return stormTable().intensity(c.choice(), QString::fromUtf8(p), QString::fromUtf8(t));
    };
    // P = 2 and t = 5 give lg 2 through a change of base and t + 17 = 22; num::fullPrecision turns
    // the result into the exact string the provider must return.
    const double tianjin = 3841 * (1 + 0.85 * (std::log(2.0) / std::log(10.0))) / std::pow(22.0, 0.85);
    rainwater::StormAnswer a = ask("天津市", "天津市", "2", "5");
    EXPECT_EQ(a.refusal, StormRefusal::none);
    EXPECT_EQ(a.q, num::fullPrecision(tianjin));
    EXPECT_EQ(ask("吉  林", "白城", "1", "1").q, "662");

    struct Refused {
        const char* province;
        const char* city;
        const char* p;
        const char* t;
        StormRefusal refusal;
    };
    // Zero, a second decimal point or a bare "." in P or t is refused, and the refusal names the
    // input at fault: returnPeriod for P, duration for t.
    const Refused cases[] = {
        {"天津市", "天津市", "0", "5", StormRefusal::returnPeriod},
        {"天津市", "天津市", "1.2.3", "5", StormRefusal::returnPeriod},
        {"天津市", "天津市", "2", ".", StormRefusal::duration},
        {"河  北", "承德", "0.1", "5", StormRefusal::returnPeriod},
        {"河  北", "唐山", "2", "0", StormRefusal::duration},
    };
    for (const Refused& r : cases) {
        SCOPED_TRACE(std::string(r.city) + " P=" + r.p + " t=" + r.t);
        a = ask(r.province, r.city, r.p, r.t);
        EXPECT_EQ(a.refusal, r.refusal);
        EXPECT_TRUE(a.q.isEmpty());
    }
    // None of these refusals opens a message box.
    EXPECT_TRUE(dlg().messages.empty()) << "the caller names the box to correct";

    // The provider itself tells the user of a city without a formula.
    a = ask("广  西", "柳州", "2", "5");
    EXPECT_EQ(a.refusal, StormRefusal::reported);
    EXPECT_TRUE(a.q.isEmpty());
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("出错啦！"));
}

TEST_F(StormProviderTest, FormulaByKeyIsTheTableFormula) {
    // For each listed city, the formula the table returns for the key must have the same
    // coefficient a as stormFormula gives for that key.
    for (const StormCity& city : stormCities()) {
        const auto f = stormTable().formula(city.key);
        ASSERT_TRUE(f.has_value()) << city.key;
        EXPECT_EQ(f->a, stormFormula(city.key)->a) << city.key;
    }
    EXPECT_FALSE(stormTable().formula("柳州").has_value());
}

}  // namespace
}  // namespace edition2
