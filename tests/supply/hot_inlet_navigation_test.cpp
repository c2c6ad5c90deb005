// The hot-water and inlet pipe calculators open from the main menu and return to it, and share the
// input box behaviours of the program's tool windows.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/form0.h"
#include "app/register.h"
#include "fixture.h"
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/register.h"

namespace supply {
namespace {
using namespace testing_support;

// Each entry ties a window's object name to the main-menu item that opens it and to the whole
// caption expected once it is open. The name serves both to pick the entry in open() and to look
// the window up with forms::find.
struct Tool {
    const char* name;
    std::function<ui::MenuItem*(app::Form0&)> item;
    const char* caption;
};

const Tool kTools[] = {
    {"form23", [](app::Form0& m) { return m.热水; }, "热水系统计算  V3.00测试版"},
    {"form21", [](app::Form0& m) { return m.水池补水; }, "水压/流量水力计算  V3.00测试版"},
};

class HeatInletNavigation : public WindowTest {
  protected:
    // Both registrations run after the base setup and before any test body, so that triggering a
    // menu item and calling forms::get or forms::find can reach this group's windows.
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerHeatInletForms();
    }
    // Opens the tool from its main-menu item.
    static ui::Form& open(const char* name) {
        // The whole table is scanned and only the entry whose name matches is triggered. A name
        // not in kTools triggers nothing and ends in the failure below.
        for (const Tool& t : kTools) {
            if (std::string_view(t.name) == name) t.item(forms::get<app::Form0>())->trigger();
        }
        ui::Form* tool = forms::find(QString::fromLatin1(name));
        if (!tool) ADD_FAILURE() << name << " did not open";
        // On failure the main window is returned so the caller still holds a valid reference.
        // ADD_FAILURE is non-fatal, so the test goes on running.
        return tool ? *tool : forms::get<app::Form0>();
    }
    // Every call goes through open(), which triggers the menu item again, before the box is
    // searched for by object name. If the box is missing, the main window's Text1 stands in so
    // that a reference can still be returned.
    static ui::TextBox& box(const char* window, const char* name) {
        auto* b = open(window).findChild<ui::TextBox*>(QString::fromLatin1(name));
        if (!b) ADD_FAILURE() << window << " has no box " << name;
        return b ? *b : forms::get<app::Form0>().Text1;
    }
};

struct Leave {
    const char* how;
    std::function<void(ui::Form&)> act;
};

// This runs two tools times three ways of leaving, six rounds. Each round starts from the main
// window and must end with the main window shown again, or the next trigger would start from the
// wrong state.
TEST_F(HeatInletNavigation, EveryWayOutReturnsToTheMainWindow) {
    const Leave ways[] = {
        {"back button", [](ui::Form& f) { click(*f.cancelButton()); }},
        {"Esc", [](ui::Form& f) { pressEsc(f); }},
        {"close box", [](ui::Form& f) { f.close(); }},
    };
    for (const auto& t : kTools) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(t.name) + " by " + w.how);
            app::Form0& main = forms::get<app::Form0>();
            t.item(main)->trigger();
            ui::Form* tool = forms::find(t.name);
            ASSERT_NE(tool, nullptr);
            EXPECT_TRUE(tool->isVisible());
            EXPECT_FALSE(main.isVisible());
            // The caption is compared whole, so a version suffix added a second time on a later
            // opening makes this fail.
            EXPECT_EQ(tool->caption(), t.caption) << "one version suffix per opening";
            w.act(*tool);
            // Processing events lets any queued close or unload run before the window is looked up
            // again.
            processEvents();
            EXPECT_EQ(forms::find(t.name), nullptr) << "the tool is unloaded";
            EXPECT_TRUE(main.isVisible());
        }
    }
}

// The second trigger of each menu item must show the design defaults rather than the value typed
// earlier, which proves that closing unloaded the window. DN15 with 12.8 is the first entry of the
// inlet size list.
TEST_F(HeatInletNavigation, ReopeningStartsFromTheDesignInputs) {
    app::Form0& main = forms::get<app::Form0>();
    main.热水->trigger();
    retype(forms::get<form23>().Text1, "250");
    forms::get<form23>().Command2.press();
    main.热水->trigger();
    EXPECT_EQ(forms::get<form23>().Text1.text(), "0");
    forms::get<form23>().Command2.press();

    main.水池补水->trigger();
    pick(forms::get<form21>().Combo2, "DN300");
    forms::get<form21>().Command4.press();
    main.水池补水->trigger();
    EXPECT_EQ(forms::get<form21>().Combo2.text(), "DN15");
    EXPECT_EQ(forms::get<form21>().Combo3.text(), "12.8");
}

TEST_F(HeatInletNavigation, CalculatorMenuStartsTheDesktopCalculator) {
    const QString name = dialogs::programCandidates(dialogs::Program::Calculator).first();
    ScopedPath path({name});
    app::Form0& main = forms::get<app::Form0>();
    main.热水->trigger();
    forms::get<form23>().计算器->trigger();
    // Command2 closes the hot-water window, as in the test above, so the inlet tool can then be
    // opened from the main menu.
    forms::get<form23>().Command2.press();
    main.水池补水->trigger();
    forms::get<form21>().计算器->trigger();
    // ScopedPath makes the first candidate name resolvable. Each of the two menu triggers must
    // start it once, with the path that ScopedPath resolves.
    EXPECT_EQ(dlg().startedPrograms, QStringList({path.program(name), path.program(name)}));
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_TRUE(forms::get<form21>().isVisible()) << "the calculator does not leave the window";
}

struct InputBox {
    const char* window;
    const char* box;
    const char* typed;     // key by key, after the box got the focus
    const char* expected;  // the box's whole text afterwards
};

// Only the inlet-pipe rows change what was typed: "+2 0" keeps "20", "-5" keeps "5" and "a7."
// keeps "7.".
TEST_F(HeatInletNavigation, InputBoxesSelectAllOnFocusAndFilterKeysAsDesigned) {
    // Each box holds its design value when it gets the focus; typing replaces it. The inlet pipe
    // boxes let only digits and points through; the hot-water boxes take any key.
    const InputBox rows[] = {
        {"form23", "Text1", "-5", "-5"},   {"form23", "Text13", "-5", "-5"},
        {"form23", "Text7", "-5", "-5"},   {"form23", "Text2", "1,5e", "1,5e"},
        {"form23", "Text14", "-5", "-5"},  {"form23", "Text15", "-5", "-5"},
        {"form21", "Text1", "+2 0", "20"}, {"form21", "Text2", "-5", "5"},
        {"form21", "Text3", "a7.", "7."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.window) + "." + r.box);
        ui::TextBox& b = box(r.window, r.box);
        // The box must start with text. Otherwise a missing select-all would go unseen, because
        // the typed keys would then be appended to the old text instead of replacing it.
        ASSERT_FALSE(b.text().isEmpty());
        // Focus put there from code, for which the toolkit itself selects nothing.
        focus(*forms::find(QString::fromLatin1(r.window))->defaultButton());
        // With this reason the toolkit selects nothing, so any text that ends up replaced must
        // have been selected by the box itself.
        b.setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(&b, QString::fromLatin1(r.typed));
        EXPECT_EQ(b.text(), r.expected);
        // Unloading makes the next row's box() reopen its window from the menu with fresh design
        // values.
        forms::find(QString::fromLatin1(r.window))->unload();
    }
}

TEST_F(HeatInletNavigation, CtrlVPastesOnlyWhereNoKeyFilterRuns) {
    // The first input box of each window (users, pressure head), holding "0".
    const std::pair<const char*, const char*> rows[] = {{"form23", "99"}, {"form21", "0"}};
    // The hot-water box takes the paste and "99" replaces the selected "0". The inlet box's key
    // filter drops it, so "0" stays.
    for (const auto& [window, expected] : rows) {
        SCOPED_TRACE(window);
        QApplication::clipboard()->setText(QStringLiteral("99"));
        ui::TextBox& b = box(window, "Text1");
        focus(b);
        QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.text(), expected);
        forms::find(QString::fromLatin1(window))->unload();
    }
}

}  // namespace
}  // namespace supply
