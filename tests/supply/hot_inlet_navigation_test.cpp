// The hot-water and inlet pipe calculators open from the main menu and return to it.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/form0.h"
#include "app/register.h"
#include "fixture.h"
#include "supply/form21.h"
#include "supply/form23.h"
#include "supply/register.h"

namespace supply {
namespace {
using namespace testing_support;

class HeatInletNavigation : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerHeatInletForms();
    }
};

struct Tool {
    const char* name;
    std::function<ui::MenuItem*(app::Form0&)> item;
    const char* caption;
};

struct Leave {
    const char* how;
    std::function<void(ui::Form&)> act;
};

TEST_F(HeatInletNavigation, EveryWayOutReturnsToTheMainWindow) {
    const Tool tools[] = {
        {"form23", [](app::Form0& m) { return m.热水; }, "热水系统计算  V3.00测试版"},
        {"form21", [](app::Form0& m) { return m.水池补水; }, "水压/流量水力计算  V3.00测试版"},
    };
    const Leave ways[] = {
        {"back button", [](ui::Form& f) { click(*f.cancelButton()); }},
        {"Esc", [](ui::Form& f) { pressEsc(f); }},
        {"close box", [](ui::Form& f) { f.close(); }},
    };
    for (const auto& t : tools) {
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(t.name) + " by " + w.how);
            app::Form0& main = forms::get<app::Form0>();
            t.item(main)->trigger();
            ui::Form* tool = forms::find(t.name);
            ASSERT_NE(tool, nullptr);
            EXPECT_TRUE(tool->isVisible());
            EXPECT_FALSE(main.isVisible());
            EXPECT_EQ(tool->caption(), t.caption) << "one version suffix per opening";
            w.act(*tool);
            processEvents();
            EXPECT_EQ(forms::find(t.name), nullptr) << "the tool is unloaded";
            EXPECT_TRUE(main.isVisible());
        }
    }
}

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
    // A calculator the PATH search finds; the scripted service records the start.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString calc = bin.filePath(dialogs::programCandidates(dialogs::Program::Calculator).first());
    QFile exe(calc);
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    app::Form0& main = forms::get<app::Form0>();
    main.热水->trigger();
    forms::get<form23>().计算器->trigger();
    forms::get<form23>().Command2.press();
    main.水池补水->trigger();
    forms::get<form21>().计算器->trigger();
    qputenv("PATH", oldPath);
    EXPECT_EQ(dlg().startedPrograms, QStringList({calc, calc}));
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_TRUE(forms::get<form21>().isVisible()) << "the calculator does not leave the window";
}

}  // namespace
}  // namespace supply
