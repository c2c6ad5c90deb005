// The inlet pipe calculator as a user drives it.
#include "supply/form21.h"

#include <QApplication>
#include <QTest>

#include "app/form0.h"
#include "app/form9.h"
#include "app/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "supply/register.h"

namespace supply {
namespace {
using namespace testing_support;

// Fixture for form21. It reaches the calculator only through the main window's menu, as a user
// would.
class InletWindow : public WindowTest {
  protected:
    // Both the application forms and this module's forms are registered, so that the main window
    // exists and its menu item can create form21.
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerHeatInletForms();
    }
    // If the menu item creates no form21, the test is marked failed but still gets a form from
    // forms::get. Later expectations then report their own failures instead of dereferencing null.
    form21& open() {
        forms::get<app::Form0>().水池补水->trigger();
        form21* f = forms::find<form21>();
        if (!f) ADD_FAILURE() << "the menu item did not open form21";
        return f ? *f : forms::get<form21>();
    }
    // The three output boxes in the order v, Hw, Q used by the example tables below.
    static QStringList results(form21& f) { return {f.Text4.text(), f.Text5.text(), f.Text6.text()}; }
};

// Opening hides the main window. The hidden Combo3 already holds the bore of the preselected DN15.
// Enter and Esc are mapped to Command1 and Command4.
TEST_F(InletWindow, OpensFromTheMainMenuInItsDesignState) {
    form21& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(forms::get<app::Form0>().isVisible());
    EXPECT_EQ(f.caption(), "水压/流量水力计算  V3.00测试版");
    EXPECT_EQ(f.Combo2.listCount(), 30);
    EXPECT_EQ(f.Combo2.text(), "DN15");
    EXPECT_EQ(f.Combo3.text(), "12.8");
    EXPECT_FALSE(f.Combo3.isVisible());
    EXPECT_EQ(f.Text1.text(), "0");
    EXPECT_EQ(f.Text3.text(), "0");
    EXPECT_EQ(f.Text2.text(), "30");
    EXPECT_EQ(results(f), QStringList({"0", "0", "0"}));
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command4);
}

TEST_F(InletWindow, SizePickSetsTheInnerDiameter) {
    // Each size shows its inner diameter in Combo3, formatted as stored: two decimals for DN80 and
    // DN100, none from DN450 up. Ending on DN15 shows that picking back restores the first entry's
    // 12.8.
    const std::pair<const char*, const char*> picks[] = {
        {"DN80", "76.50"},  {"DN100", "105.00"}, {"DN450", "458"},
        {"DN1200", "1200"}, {"DN2000", "2000"},  {"DN15", "12.8"},
    };
    form21& f = open();
    for (const auto& [size, dj] : picks) {
        pick(f.Combo2, QString::fromLatin1(size));
        EXPECT_EQ(f.Combo3.text(), dj) << size;
    }
}

struct InletExample {
    const char* size;
    const char* head;
    const char* length;
    const char* zeta;
    bool viaEnter;
    QStringList expected;  // v, Hw, Q
};

TEST_F(InletWindow, ReproducesTheWorkedExamples) {
    // A zero head gives zero velocity, loss and flow with no message, so zero is accepted while an
    // empty or negative head is refused further down. The DN50 row checks that Enter in the
    // coefficient box runs the same calculation as Command1.
    const InletExample examples[] = {
        {"DN100", "10", "0", "30", false, {"2.51", "9.677", "21.77"}},
        {"DN50", "20", "50", "5", true, {"2.61", "19.653", "5.12"}},
        {"DN2000", "0", "120", "8", false, {"0.00", "0.000", "0.00"}},
        {"DN15", "0", "0", "30", false, {"0.00", "0.000", "0.00"}},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.size);
        // Each row reopens the form from the menu and presses Command4 at the end, so the dialog
        // log checked at the end belongs to that row alone.
        form21& f = open();
        pick(f.Combo2, QString::fromLatin1(e.size));
        typeInto(f.Text1, QString::fromLatin1(e.head));
        typeInto(f.Text3, QString::fromLatin1(e.length));
        typeInto(f.Text2, QString::fromLatin1(e.zeta));
        EXPECT_EQ(f.Text2.text(), e.zeta) << "typing replaces the selected text";
        if (e.viaEnter)
            pressEnter(f.Text2);
        else
            click(f.Command1);
        EXPECT_EQ(results(f), e.expected);
        EXPECT_TRUE(dlg().messages.empty());
        f.Command4.press();
    }
}

TEST_F(InletWindow, KeyFilterLetsOnlyDigitsAndPointsThrough) {
    form21& f = open();
    // Of -1e,a2.5 only the digits and points survive, giving 12.5. The minus sign, the exponent
    // letter, the comma and the letter a are each dropped key by key.
    typeInto(f.Text1, "-1e,a2.5");
    EXPECT_EQ(f.Text1.text(), "12.5");
    // Each key of 1.2.3 is allowed on its own, so the malformed number reaches the box. It must
    // then be caught when calculating, as the length case in the next test shows.
    typeInto(f.Text3, "1.2.3");
    EXPECT_EQ(f.Text3.text(), "1.2.3") << "the filter checks single characters only";
}

struct BadInlet {
    const char* what;
    // Pointer to the TextBox member that receives the bad text, so one table can aim at any of the
    // three inputs.
    ui::TextBox form21::*box;
    const char* text;  // set as a paste would, past the key filter
    const char* prompt;
};

TEST_F(InletWindow, RefusesInputsItCannotCalculateWith) {
    // The last case is text that parses as a number, yet the calculation cannot finish with it. It
    // gets its own prompt, apart from the not-a-number cases.
    const BadInlet cases[] = {
        {"empty head", &form21::Text1, "", "请输入水压！"},
        {"pasted negative head", &form21::Text1, "-5", "请输入水压！"},
        {"lone point coefficient", &form21::Text2, ".", "请输入局部阻力系数！"},
        {"pasted negative coefficient", &form21::Text2, "-1", "请输入局部阻力系数！"},
        {"length 1.2.3", &form21::Text3, "1.2.3", "请输入管长！"},
        {"pasted letters", &form21::Text3, "ten", "请输入管长！"},
        {"overflowing head", &form21::Text1, "1e308", "输入数值过大，无法计算！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form21& f = open();
        pick(f.Combo2, "DN50");
        typeInto(f.Text1, "20");
        typeInto(f.Text3, "50");
        typeInto(f.Text2, "5");
        // A valid DN50 calculation first fills the results, so the refused input below can be
        // shown to leave them untouched.
        click(f.Command1);
        const QStringList before = results(f);
        ASSERT_EQ(before, QStringList({"2.61", "19.653", "5.12"}));
        // setText skips the key filter, the way a paste does. After the refusal, focus must be
        // back in this box for correction.
        focus(f.*c.box);
        (f.*c.box).setText(QString::fromLatin1(c.text));
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "确认数据正确性");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
        EXPECT_EQ(QApplication::focusWidget(), &(f.*c.box));
        EXPECT_EQ(results(f), before) << "nothing written from a refused input";
        // The log is cleared and the form closed, so the next case counts exactly one message.
        dlg().messages.clear();
        f.Command4.press();
    }
}

TEST_F(InletWindow, ViewReportSendsTheSentenceToTheViewer) {
    // Before any calculation the sentence uses the design values: head 0.000MPa, DN15, length 0
    // and zero results.
    form21& f = open();
    click(f.Command2);
    EXPECT_EQ(viewerText(), "水压H=0.000MPa,进水管管径DN15,进水管长度L=0m,流速V=0m/s,流量Q=0L/s。");
    EXPECT_TRUE(forms::get<app::Form9>().isVisible());
    EXPECT_TRUE(f.isVisible());

    pick(f.Combo2, "DN50");
    typeInto(f.Text1, "20");
    typeInto(f.Text3, "50");
    typeInto(f.Text2, "5");
    click(f.Command1);
    click(f.Command2);
    // Head 20 is reported as 0.200MPa, scaled by 1/100 and given three decimals. Length 50 appears
    // as typed, and V and Q appear as the result boxes show them.
    EXPECT_EQ(viewerText(), "水压H=0.200MPa,进水管管径DN50,进水管长度L=50m,流速V=2.61m/s,流量Q=5.12L/s。");
    EXPECT_TRUE(dlg().messages.empty());

    // A head that is no number is refused; the viewer keeps its text.
    retype(f.Text1, "");
    // Command2 checks the head as Command1 does. Refusing an empty head leaves the viewer's
    // earlier sentence in place.
    click(f.Command2);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "请输入水压！");
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1);
    EXPECT_EQ(viewerText(), "水压H=0.200MPa,进水管管径DN50,进水管长度L=50m,流速V=2.61m/s,流量Q=5.12L/s。");
}

}  // namespace
}  // namespace supply
