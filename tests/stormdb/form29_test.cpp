// The storm intensity data window driven exactly as the rainwater calculators drive it: choose the
// province and the city by list position, write P and t, press Command1, read Check1 and Text6.
#include "stormdb/form29.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "fixture.h"
#include "platform/numtext.h"
#include "stormdb/register.h"

namespace stormdb {
namespace {
using namespace testing_support;

const QString kMissing = QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！");
const QString kMissingTitle = QStringLiteral("出错啦！");
const QString kNotANumber = QStringLiteral("请输入正确的重现期和降雨历时！");
const QString kOutOfDomain = QStringLiteral("重现期或降雨历时超出该城市暴雨强度公式的适用范围！");
const QString kCheckTitle = QStringLiteral("确认数据正确性");

class StormService : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerForms();
    }
    // The first reference creates the hidden window and runs its load.
    Form29& w() { return forms::get<Form29>(); }

    void choose(int province, int city) {
        w().Combo1.setListIndex(province);
        w().Combo2.setListIndex(city);
    }
    void calculate(const QString& p, const QString& t) {
        w().Text4.setText(p);
        w().Text5.setText(t);
        w().Command1.press();
    }
    QStringList cityList() { return itemsOf(w().Combo2); }
    QStringList formula() { return {w().Text3.text(), w().Text1.text(), w().Text2.text()}; }
};

TEST_F(StormService, RegisteredByNameAndHiddenAfterLoad) {
    ui::Form* byName = forms::byName("Form29");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, &w());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().caption(), "暴雨强度数据");
    EXPECT_EQ(w().Check1.text(), "校核资料是否具备");
    EXPECT_EQ(w().Command1.caption(), "计算");
    EXPECT_EQ(w().defaultButton(), &w().Command1);
    EXPECT_EQ(w().cancelButton(), nullptr);
    EXPECT_TRUE(w().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The input and output boxes keep their placeholders until a caller writes them.
    EXPECT_EQ(w().Text4.text(), "Text4");
    EXPECT_EQ(w().Text5.text(), "Text5");
    EXPECT_EQ(w().Text6.text(), "Text6");
}

// Eight labels, each above the box it captions; the button bottom left, the check box bottom right.
TEST_F(StormService, LabelsCaptionTheBoxesBelowThem) {
    struct Case {
        const ui::Label& label;
        const QWidget& box;
        const char* caption;
    };
    const Case cases[] = {
        {w().Label4, w().Combo1, "选择省份"},     {w().Label2, w().Combo2, "选择城市"},
        {w().Label3, w().Text1, "1.67A(1+ClgP)"}, {w().Label1, w().Text2, "(t+b)^n"},
        {w().Label6, w().Text3, "Q/i"},           {w().Label5, w().Text4, "重现期"},
        {w().Label7, w().Text5, "历时"},          {w().Label8, w().Text6, "暴雨强度 L/s·ha"},
    };
    int lowestBox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.label.caption(), c.caption);
        EXPECT_EQ(ui::leftTw(&c.label), ui::leftTw(&c.box));
        EXPECT_LE(ui::topTw(&c.label) + ui::heightTw(&c.label), ui::topTw(&c.box));
        lowestBox = std::max(lowestBox, ui::topTw(&c.box) + ui::heightTw(&c.box));
    }
    EXPECT_GE(ui::topTw(&w().Command1), lowestBox);
    EXPECT_GE(ui::topTw(&w().Check1), lowestBox);
    EXPECT_LT(ui::leftTw(&w().Command1), ui::leftTw(&w().Check1));
    // Nothing sticks out of the client area.
    for (const QWidget* child : w().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w().client()->rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(StormService, AfterLoadTianjinIsChosen) {
    ASSERT_EQ(w().Combo1.listCount(), 29);
    EXPECT_EQ(w().Combo1.text(), "天津市");
    EXPECT_EQ(w().Combo1.listIndex(), 0);
    EXPECT_EQ(cityList(), QStringList{"天津市"});
    EXPECT_EQ(w().Combo2.listIndex(), 0);
    EXPECT_EQ(formula(), (QStringList{"q=", "3833.34(1+0.85lgP)", "(t+17)^0.85"}));
    EXPECT_EQ(w().Check1.value(), 0);
}

TEST_F(StormService, ProvinceListKeepsTheBlanks) {
    const QStringList expected = {
        "天津市", "北京市", "上海市", "重庆市", "河  北", "山  西", "内蒙古", "黑龙江", "吉  林", "辽  宁",
        "山  东", "江  苏", "安  徽", "浙  江", "江  西", "福  建", "河  南", "湖  北", "湖  南", "广  东",
        "广  西", "陕  西", "宁  夏", "甘  肃", "青  海", "新  疆", "四  川", "贵  州", "云  南"};
    for (int p = 0; p < 29; ++p) EXPECT_EQ(w().Combo1.list(p), expected[p]);
}

// Every province refills the city box in its order and chooses its first city.
TEST_F(StormService, ChoosingAProvinceListsItsCities) {
    struct Case {
        int province;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {0, 1, "天津市", "天津市"}, {2, 1, "上海市", "上海市"}, {4, 10, "石家庄", "衡水"},
        {8, 9, "长春", "延吉"},     {17, 8, "汉口", "黄石"},    {19, 6, "广州", "海口"},
        {22, 1, "银川", "银川"},    {24, 1, "西宁", "西宁"},    {28, 9, "昆明", "广南"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        w().Combo1.setListIndex(c.province);
        const QStringList list = cityList();
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
        EXPECT_EQ(w().Combo2.listIndex(), 0);
        EXPECT_EQ(w().Combo2.text(), c.first);
    }
    int total = 0;
    for (int p = 0; p < 29; ++p) {
        w().Combo1.setListIndex(p);
        total += w().Combo2.listCount();
    }
    EXPECT_EQ(total, 211);
    // The province "吉  林" lists the city "吉林" (no blanks) at position 4, and the longest city text.
    choose(8, 4);
    EXPECT_EQ(w().Combo2.text(), "吉林");
    choose(8, 2);
    EXPECT_EQ(w().Combo2.text(), "前郭尔罗斯蒙古族自治区");
}

TEST_F(StormService, ChoosingACitySetsItsLabelAndTexts) {
    w().Combo1.setListIndex(4);
    EXPECT_EQ(w().Combo2.listCount(), 10);
    EXPECT_EQ(w().Combo2.text(), "石家庄");
    EXPECT_EQ(formula(), (QStringList{"q=", "1689(1+0.898lgP)", "(t+7)^0.729"}));
    w().Combo2.setListIndex(2);
    EXPECT_EQ(w().Combo2.text(), "秦皇岛");
    EXPECT_EQ(formula(), (QStringList{"i=", "7.369+5.589lgP", "(t+7.067)^0.615"}));
    w().Combo2.setListIndex(3);
    EXPECT_EQ(w().Combo2.text(), "唐山");
    EXPECT_EQ(formula(), (QStringList{"q=", "935(1+0.87lgP)", "t^0.6"}));
    // The same province again returns to its first city.
    w().Combo1.setListIndex(4);
    EXPECT_EQ(w().Combo2.listIndex(), 0);
    EXPECT_EQ(w().Combo2.text(), "石家庄");

    struct Case {
        int province, city;
        QStringList texts;
    };
    const Case cases[] = {
        {3, 0, {"q=", "2822(1+0.775lgP)", "(t+12.8P^0.076)^0.77"}},   // 重庆市
        {6, 0, {"i=", "9.96(1+0.985lgP)", "(t+5.40)^0.85"}},          // 包头
        {4, 9, {"q=", "3575(1+lgP)", "(t+18)^0.87"}},                 // 衡水
        {16, 0, {"q=", "7650(1+1.15lg(P+0.143))", "(t+37.3)^0.99"}},  // 郑州
        {16, 1, {"q=", "3680P^0.4", "(t+16.7)^0.858"}},               // 安阳
        {20, 0, {"q=", "10500(1+0.707lgP)", "t+21.1P^0.119"}},        // 南宁
        {25, 2, {"q=", "1135P^0.583", "t+4"}},                        // 乌苏
        {25, 3, {"q=", "198P^1.318", "(t^0.56)*(p^0.306)"}},          // 石河子
        {2, 0, {"i=", "9.45+6.7932lgP", "(t+5.54)^0.6514"}},          // 上海市: shows what it computes
        {9, 0, {"q=", "1984(1+0.77lgP)", "(t+9)^0.77"}},              // 沈阳
        // Cities whose formula is not in the table yet: their label, empty texts.
        {4, 4, {"i=", "", ""}},  // 廊坊
        {5, 2, {"q=", "", ""}},  // 朔县
    };
    for (const Case& c : cases) {
        choose(c.province, c.city);
        EXPECT_EQ(formula(), c.texts) << w().Combo2.text().toStdString();
    }
}

// The approximate intensities of the catalogue, read from Text6 and rounded to the digits quoted.
TEST_F(StormService, CatalogueExamplesThroughTheWindow) {
    struct Case {
        int province, city;
        const char* p;
        const char* t;
        const char* expected;
        const char* picture;
    };
    const Case cases[] = {
        {0, 0, "1", "10", "233", "0"},                                    // 天津市: 3833.34/27^0.85
        {4, 2, "1", "10", "215", "0"},                                    // 秦皇岛: F·A1/(t+b)^n
        {23, 1, "1", "10", "30.9", "0.0"},                                // 张掖: A/t^n
        {0, 0, "2", "5", "348", "0"},                                     // 天津市
        {26, 3, "1", "10", "218", "0"},                                   // 泸州: 10020/46
        {26, 3, "2", "20", "209", "0"},    {6, 0, "2", "5", "294", "0"},  // 包头
        {3, 0, "2", "5", "368", "0"},                                     // 重庆市
        {4, 1, "1", "10", "205", "0"},                                    // 承德: lg(1 − 0.121)
        {0, 0, "0.5", "10", "173", "0"},                                  // 天津市 below one year
    };
    for (const Case& c : cases) {
        choose(c.province, c.city);
        SCOPED_TRACE(w().Combo2.text().toStdString() + " P=" + c.p + " t=" + c.t);
        calculate(c.p, c.t);
        EXPECT_EQ(w().Check1.value(), 0);
        const auto q = num::parseNumber(w().Text6.text());
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(num::formatPictureStd(*q, c.picture), c.expected);
    }
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(w().Text6.text(), "173.206325049399");
}

// Full-precision texts whose last digit depends on the order of operations of the formula.
TEST_F(StormService, FullPrecisionTextFollowsTheFixedOrder) {
    struct Case {
        int province, city;
        const char* p;
        const char* t;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "2", "5", "347.908187329336"},      // 天津市
        {0, 0, "20", "10", "490.174633306116"},    // (ln P / ln 10)·C, not (ln P·C)/ln 10
        {16, 0, "2", "5", "259.224525865792"},     // 郑州: (ln x·C)/ln 10
        {6, 0, "5", "2", "511.397322590179"},      // 包头: F·A formed first
        {8, 5, "1.5", "120", "46.5293550659316"},  // 海龙: ·A, then ·F
        {26, 3, "1", "10", "217.826086956522"},    // 泸州: no power for n = 1
        {4, 3, "1", "1", "935"},                   // 唐山: lg 1 = 0 and 1^0.6 = 1, no point
    };
    for (const Case& c : cases) {
        choose(c.province, c.city);
        calculate(c.p, c.t);
        EXPECT_EQ(w().Text6.text(), c.text) << w().Combo2.text().toStdString();
    }
}

TEST_F(StormService, WuhanAndHankouGiveTheSameIntensity) {
    choose(17, 6);
    ASSERT_EQ(w().Combo2.text(), "武汉");
    calculate("3", "17");
    const QString wuhan = w().Text6.text();
    choose(17, 0);
    ASSERT_EQ(w().Combo2.text(), "汉口");
    calculate("3", "17");
    EXPECT_EQ(w().Text6.text(), wuhan);
    EXPECT_FALSE(wuhan.isEmpty());
}

// The self-test of the rainwater calculators: "2" and "5", then the flag.
TEST_F(StormService, SelfTestOnEveryCityWithAFormula) {
    int withFormula = 0, without = 0;
    for (int p = 0; p < 29; ++p) {
        w().Combo1.setListIndex(p);
        for (int c = 0; c < w().Combo2.listCount(); ++c) {
            w().Combo2.setListIndex(c);
            const bool hasTexts = !w().Text1.text().isEmpty();
            dlg().messages.clear();
            calculate("2", "5");
            SCOPED_TRACE(w().Combo2.text().toStdString());
            if (hasTexts) {
                ++withFormula;
                EXPECT_EQ(w().Check1.value(), 0);
                const auto q = num::parseNumber(w().Text6.text());
                ASSERT_TRUE(q.has_value());
                // Design storms of 2 years and 5 minutes lie between the arid north-west and the south
                // coast; a lost or doubled mm/min factor falls far outside.
                EXPECT_GT(*q, 40);
                EXPECT_LT(*q, 700);
                EXPECT_TRUE(dlg().messages.empty());
            } else {
                ++without;
                EXPECT_EQ(w().Check1.value(), 1);
                EXPECT_EQ(w().Text6.text(), "");
                ASSERT_EQ(dlg().messages.size(), 1u);
                EXPECT_EQ(dlg().messages[0].prompt, kMissing);
            }
        }
    }
    EXPECT_EQ(withFormula, 97);
    EXPECT_EQ(without, 114);
}

TEST_F(StormService, CityWithoutFormulaReportsAndRaisesTheFlag) {
    choose(0, 0);
    calculate("2", "5");
    ASSERT_FALSE(w().Text6.text().isEmpty());

    choose(5, 2);  // 朔县
    calculate("2", "5");
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, kMissing);
    EXPECT_EQ(dlg().messages[0].title, kMissingTitle);
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_EQ(w().Check1.value(), 1);
    EXPECT_EQ(w().Text6.text(), "");
    // The window keeps its selection; a new choice does not clear the flag, the next press does.
    EXPECT_EQ(w().Combo2.text(), "朔县");
    choose(0, 0);
    EXPECT_EQ(w().Check1.value(), 1);
    calculate("2", "5");
    EXPECT_EQ(w().Check1.value(), 0);
    EXPECT_EQ(w().Text6.text(), "347.908187329336");

    // A city text that is no key at all, such as an empty city box.
    w().Combo2.clear();
    calculate("2", "5");
    EXPECT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(w().Check1.value(), 1);
    EXPECT_EQ(w().Text6.text(), "");
}

// Input no formula can take: a message, then the flag raised and no result, so that no caller goes on.
TEST_F(StormService, InputOutsideTheFormulaIsRefused) {
    struct Case {
        int province, city;
        const char* p;
        const char* t;
        const QString& message;
    };
    const Case cases[] = {
        {0, 0, "", "5", kNotANumber},       {0, 0, "2", "", kNotANumber},
        {0, 0, ".", "5", kNotANumber},      {0, 0, "1.2.3", "5", kNotANumber},
        {0, 0, "2", "abc", kNotANumber},    {0, 0, "Text4", "Text5", kNotANumber},
        {0, 0, "0", "5", kOutOfDomain},     {0, 0, "-1", "5", kOutOfDomain},
        {16, 1, "0", "5", kOutOfDomain},     // 安阳: P-power form, P = 0
        {4, 1, "0.121", "5", kOutOfDomain},  // 承德: lg(P − 0.121)
        {4, 1, "0.122", "5", kOutOfDomain},  // 承德: the logarithm exists, but q < 0
        {0, 0, "0.06", "10", kOutOfDomain},  // 天津市: the logarithm term outweighs the 1, q < 0
        {27, 3, "0.2", "10", kOutOfDomain},  // 水城: A1 + B·lg P < 0
        {4, 3, "2", "0", kOutOfDomain},      // 唐山: t^0.6
        {0, 0, "2", "-17", kOutOfDomain},    // 天津市: t + 17
        {25, 3, "2", "0", kOutOfDomain},     // 石河子: P^m·t^n
    };
    for (const Case& c : cases) {
        choose(c.province, c.city);
        calculate("2", "5");
        ASSERT_EQ(w().Check1.value(), 0);
        ASSERT_FALSE(w().Text6.text().isEmpty());
        dlg().messages.clear();

        calculate(c.p, c.t);
        SCOPED_TRACE(w().Combo2.text().toStdString() + " P=" + c.p + " t=" + c.t);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.message);
        EXPECT_EQ(dlg().messages[0].title, kCheckTitle);
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
        EXPECT_EQ(w().Check1.value(), 1);
        EXPECT_EQ(w().Text6.text(), "");
    }
    // Just inside the domain the formulas apply unchanged.
    choose(4, 1);
    calculate("0.17", "5");
    EXPECT_EQ(w().Check1.value(), 0);
    choose(0, 0);
    calculate("2", "0");
    EXPECT_EQ(w().Check1.value(), 0);
}

// One current city for every caller: the last choice wins, whoever made it.
TEST_F(StormService, CallersShareTheCurrentCity) {
    choose(2, 0);  // caller A: 上海市
    calculate("2", "5");
    const QString shanghai = w().Text6.text();
    w().Combo1.setListIndex(0);  // caller B's load: province position 0
    calculate("2", "5");         // caller A presses again
    EXPECT_EQ(w().Combo2.text(), "天津市");
    EXPECT_EQ(w().Text6.text(), "347.908187329336");
    EXPECT_NE(w().Text6.text(), shanghai);
}

}  // namespace
}  // namespace stormdb
