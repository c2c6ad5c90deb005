// The input check shared by the calculators: what is refused, and what the user sees when it is.
#include "platform/input_check.h"

#include <QApplication>
#include <functional>

#include "fixture.h"
#include "platform/calculated_inputs.h"

namespace {
using namespace testing_support;

// A form with two text boxes and an editable list, used as the input for every check in this file;
// the fields are built after the ui::Form base, so client() already exists when they are parented
// to it.
class CheckProbe : public ui::Form {
  public:
    static constexpr const char* kName = "CheckProbe";
    CheckProbe() : ui::Form(kName, "CheckProbe", 4000, 2000) {}
    ui::TextBox Text1{client(), "Text1", 100, 100, 1200, 300};
    ui::TextBox Text2{client(), "Text2", 100, 500, 1200, 300};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownCombo, 100, 900, 1200};
};

class InputCheckTest : public WindowTest {
  protected:
    // Runs the base window set-up first, then registers the probe so the tests can reach one
    // instance through forms::get<CheckProbe>().
    void SetUp() override {
        WindowTest::SetUp();
        forms::registerForm<CheckProbe>();
    }
};

TEST_F(InputCheckTest, NumbersAreCheckedAgainstTheirRule) {
    struct Case {
        const char* text;
        ui::NumberRule rule;
        bool accepted;
    };
    // Each text is checked under its own rule. For example, "0" is refused as positive but
    // accepted as nonNegative, and "1e999" overflows a double, so it is refused even under any.
    // "1e-320" is accepted as nonNegative, and "1e308" is accepted as positive.
    const Case cases[] = {
        {"2.5", ui::NumberRule::positive, true},  {"0", ui::NumberRule::positive, false},
        {"0", ui::NumberRule::nonNegative, true}, {"-5", ui::NumberRule::nonNegative, false},
        {"-5", ui::NumberRule::any, true},        {"", ui::NumberRule::any, false},
        {".", ui::NumberRule::any, false},        {"1.2.3", ui::NumberRule::any, false},
        {"12abc", ui::NumberRule::any, false},    {"1e308", ui::NumberRule::positive, true},
        {"1e999", ui::NumberRule::any, false},    {"1e-320", ui::NumberRule::nonNegative, true},
    };
    for (const Case& c : cases) {
        auto& w = forms::get<CheckProbe>();
        w.show();
        w.Text1.setText(QString::fromUtf8(c.text));
        // The message log is cleared before each check, so the count below covers only this call:
        // one message for a refusal, none for an accepted number.
        dlg().messages.clear();
        const auto value = ui::checkedNumber(w.Text1, c.rule, QStringLiteral("请输入数值！"));
        EXPECT_EQ(value.has_value(), c.accepted) << c.text;
        EXPECT_EQ(dlg().messages.size(), c.accepted ? 0u : 1u) << c.text;
    }
}

TEST_F(InputCheckTest, RefusalShowsTheMessageAndSelectsTheBox) {
    auto& w = forms::get<CheckProbe>();
    // Focus starts on the other box, so the later focus check shows that the refusal moved it to
    // Text1.
    focus(w.Text2);
    w.Text1.setText(QStringLiteral("abc"));
    EXPECT_FALSE(ui::checkedNumber(w.Text1, ui::NumberRule::any, QStringLiteral("请输入长度！"),
                                   QStringLiteral("确认数据正确性"), vb::OKOnly | vb::Critical));
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("请输入长度！"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("确认数据正确性"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly | vb::Critical);
    // Focus and selection are checked only after pending events run.
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &w.Text1);
    EXPECT_EQ(w.Text1.selectedText(), QStringLiteral("abc"));

    // A box the window had disabled is opened again: the user can correct what is refused.
    dlg().messages.clear();
    focus(w.Text2);
    // With the box disabled, refuseInput must enable it again. Text1 still holds "abc" from above,
    // which is why that text is expected selected.
    w.Text1.setEnabled(false);
    ui::refuseInput(w.Text1, QStringLiteral("请输入长度！"));
    processEvents();
    EXPECT_TRUE(w.Text1.isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &w.Text1);
    EXPECT_EQ(w.Text1.selectedText(), QStringLiteral("abc"));
}

TEST_F(InputCheckTest, TypedTextOfAnEditableListIsCheckedToo) {
    // Built directly rather than through forms::get, so this test does not depend on the
    // registered instance.
    CheckProbe w;
    w.show();
    // "1e400" is beyond the range of a double, so the positive rule refuses it like any other
    // non-number.
    w.Combo1.setText(QStringLiteral("1e400"));
    EXPECT_FALSE(ui::checkedNumber(w.Combo1, ui::NumberRule::positive, QStringLiteral("请输入系数！")));
    ASSERT_EQ(dlg().messages.size(), 1u);
    processEvents();
    QWidget* focused = QApplication::focusWidget();
    // For an editable list, focus may land on the combo itself or on its line edit; either counts.
    EXPECT_TRUE(focused == &w.Combo1 || focused == w.Combo1.lineEdit());
    EXPECT_EQ(w.Combo1.lineEdit()->selectedText(), QStringLiteral("1e400"));
    w.Combo1.setText(QStringLiteral("0.9"));
    // Once the typed text is a valid number, the same call returns it, here 0.9, with no message.
    EXPECT_EQ(ui::checkedNumber(w.Combo1, ui::NumberRule::positive, QStringLiteral("请输入系数！")), 0.9);
}

// Result texts are formed first and written only when every value was finite.
TEST(ResultTexts, NoTextOfANonFiniteValueCounts) {
    ui::ResultTexts texts;
    EXPECT_EQ(texts.full(2.5), "2.5");
    // The picture "##.###" rounds 0.7486 to three decimals and writes no leading zero, giving
    // ".749".
    EXPECT_EQ(texts.picture(0.7486, "##.###"), ".749");
    EXPECT_TRUE(texts.finite());
    // 1e308 * 10 overflows to infinity, so check marks the texts as no longer finite although
    // nothing was written.
    texts.check(1e308 * 10);
    EXPECT_FALSE(texts.finite());
    // A second object keeps the NaN case apart from the infinity already recorded in texts.
    ui::ResultTexts nan;
    nan.full(std::nan(""));
    EXPECT_FALSE(nan.finite());
}

TEST(AllFinite, OverflowedResultsAreNotFinite) {
    // Mixed argument types are accepted: the int 2 sits among doubles.
    EXPECT_TRUE(ui::allFinite(1.0, 2, 1e308));
    EXPECT_FALSE(ui::allFinite(1.0, 1e308 * 10));
    EXPECT_FALSE(ui::allFinite(std::nan("")));
}

}  // namespace

namespace {

// A form with one input of each kind, all watched by a CalculatedInputs, for the stale-result
// test.
class ReportProbe : public ui::Form {
  public:
    static constexpr const char* kName = "ReportProbe";
    // Combo1 gets two items so the pick case can move between indices 0 and 1; Combo2's single
    // item matches the text the test types into it.
    ReportProbe() : ui::Form(kName, "ReportProbe", 4000, 2000) {
        Combo1.addItem("a");
        Combo1.addItem("b");
        Combo2.addItem("x");
    }
    // Text1 starts with "1", the value the text case restores.
    ui::TextBox Text1{client(), "Text1", 100, 100, 1200, 300, "1"};
    ui::ComboBox Combo1{client(), "Combo1", ui::ComboStyle::DropdownList, 100, 500, 1200};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownCombo, 100, 900, 1200};
    ui::OptionButton Option1{client(), "Option1", 2000, 100, 1000, 300, "one"};
    ui::OptionButton Option2{client(), "Option2", 2000, 500, 1000, 300, "two"};
    ui::CheckBox Check1{client(), "Check1", 2000, 900, 1000, 300, "flag"};
    ui::Label Label1{client(), "Label1", 2000, 1300, 1000, 300, "m"};
    // Declared last, so every pointer refers to a member already built. Option2 is not watched;
    // the option case relies on picking it turning Option1 off.
    ui::CalculatedInputs calculated{&Text1, &Combo1, &Combo2, &Option1, &Check1, &Label1};
};

// Any change a user sees in an input makes the recorded results stale; changing it back makes them
// current again. An editable list counts by its text.
TEST_F(InputCheckTest, ResultsAreCurrentOnlyForTheInputsTheyWereCalculatedFrom) {
    // The fixture registers only CheckProbe, so this form is registered here.
    forms::registerForm<ReportProbe>();
    struct Case {
        const char* what;
        std::function<void(ReportProbe&)> change;
        std::function<void(ReportProbe&)> back;
    };
    const Case cases[] = {
        {"text", [](ReportProbe& p) { p.Text1.setText("2"); }, [](ReportProbe& p) { p.Text1.setText("1"); }},
        {"pick", [](ReportProbe& p) { p.Combo1.setListIndex(1); },
         [](ReportProbe& p) { p.Combo1.setListIndex(0); }},
        {"typed list text", [](ReportProbe& p) { p.Combo2.setText("y"); },
         [](ReportProbe& p) { p.Combo2.setText("x"); }},
        {"option", [](ReportProbe& p) { p.Option2.setValue(true); },
         [](ReportProbe& p) { p.Option1.setValue(true); }},
        {"check box", [](ReportProbe& p) { p.Check1.setValue(1); },
         [](ReportProbe& p) { p.Check1.setValue(0); }},
        {"label", [](ReportProbe& p) { p.Label1.setCaption("h"); },
         [](ReportProbe& p) { p.Label1.setCaption("m"); }},
        {"enabled", [](ReportProbe& p) { p.Text1.setEnabled(false); },
         [](ReportProbe& p) { p.Text1.setEnabled(true); }},
    };
    // The inputs are set to a known state before anything is recorded.
    auto& p = forms::get<ReportProbe>();
    p.Combo1.setListIndex(0);
    p.Combo2.setText("x");
    p.Option1.setValue(true);
    EXPECT_FALSE(p.calculated.current()) << "nothing recorded yet";
    // With nothing recorded, readyToReport refuses and shows one message carrying the given title.
    EXPECT_FALSE(p.calculated.readyToReport(QStringLiteral("标题")));
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, QStringLiteral("尚无计算结果，请先计算。"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("标题"));
    // Records the current inputs; from here on, current() compares against this record.
    p.calculated.record();
    // Selecting the item whose text is already "x" keeps the results current, because an editable
    // list is compared by its text.
    p.Combo2.setListIndex(0);  // the same text, now also the selected item
    EXPECT_TRUE(p.calculated.current());
    // Each case must make the results stale, then current again once the input is restored.
    for (const Case& c : cases) {
        c.change(p);
        EXPECT_FALSE(p.calculated.current()) << c.what;
        c.back(p);
        EXPECT_TRUE(p.calculated.current()) << c.what;
    }
    dlg().messages.clear();
    // With current results and no title given, readyToReport passes and shows nothing.
    EXPECT_TRUE(p.calculated.readyToReport());
    EXPECT_TRUE(dlg().messages.empty());
    // Dropping the record makes the results stale even though no input changed.
    p.calculated.forget();
    EXPECT_FALSE(p.calculated.current());
}

}  // namespace

namespace {

// A number outside the range of its kind is refused with a message naming the field and the range; text
// that is no number, or breaks the window's rule, keeps the window's own message.
TEST_F(InputCheckTest, NumbersAreCheckedAgainstTheRangeOfTheirKind) {
    struct Case {
        const char* text;
        ui::Quantity kind;
        ui::NumberRule rule;
        // A non-null prompt is the exact message expected for a refusal.
        const char* prompt;  // nullptr: accepted
    };
    // The rule is applied before the range. "0" as a count fails positive and keeps the window's
    // prompt, while "0" as a return period passes any and gets the range message. "1.5" and
    // "100001" break the count's integer range of 1 to 100000.
    const Case cases[] = {
        {"1", ui::Quantity::count, ui::NumberRule::positive, nullptr},
        {"100000", ui::Quantity::count, ui::NumberRule::positive, nullptr},
        {"1.5", ui::Quantity::count, ui::NumberRule::positive, "数量应为1～100000之间的整数！"},
        {"100001", ui::Quantity::count, ui::NumberRule::positive, "数量应为1～100000之间的整数！"},
        {"0", ui::Quantity::count, ui::NumberRule::positive, "请输入数量！"},
        {"abc", ui::Quantity::count, ui::NumberRule::positive, "请输入数量！"},
        {"1e300", ui::Quantity::length, ui::NumberRule::nonNegative, "数量应在0～10000m之间！"},
        {"10000", ui::Quantity::length, ui::NumberRule::nonNegative, nullptr},
        {"0", ui::Quantity::length, ui::NumberRule::nonNegative, nullptr},
        {"1e15", ui::Quantity::minutes, ui::NumberRule::nonNegative, "数量应在0～1440min之间！"},
        {"2e7", ui::Quantity::area, ui::NumberRule::positive, "数量应大于0且不超过10000000m²！"},
        {"-101", ui::Quantity::temperature, ui::NumberRule::any, "数量应在-100～200℃之间！"},
        {"-40", ui::Quantity::temperature, ui::NumberRule::any, nullptr},
        {"1.2", ui::Quantity::fraction, ui::NumberRule::positive, "数量应大于0且不超过1！"},
        {"0", ui::Quantity::returnPeriod, ui::NumberRule::any, "数量应大于0且不超过1000年！"},
        {"0.5", ui::Quantity::returnPeriod, ui::NumberRule::any, nullptr},
        {"2e6", ui::Quantity::people, ui::NumberRule::positive, "数量应大于0且不超过1000000！"},
    };
    auto& w = forms::get<CheckProbe>();
    w.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w.Text1.setText(QString::fromUtf8(c.text));
        dlg().messages.clear();
        // The field name "数量" appears in the range messages; the window prompt is used only when
        // the text is no number or breaks the rule.
        const auto value = ui::checkedNumber(w.Text1, c.kind, c.rule, QStringLiteral("数量"),
                                             QStringLiteral("请输入数量！"), QStringLiteral("标题"));
        EXPECT_EQ(value.has_value(), c.prompt == nullptr);
        if (c.prompt) {
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
            EXPECT_EQ(dlg().messages[0].title, QStringLiteral("标题"));
            // As above, focus on the refused box is checked only after pending events run.
            processEvents();
            EXPECT_EQ(QApplication::focusWidget(), &w.Text1);
        } else {
            EXPECT_TRUE(dlg().messages.empty());
        }
    }
}

}  // namespace
