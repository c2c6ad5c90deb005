// Kelvora V2's splash: the seventeen ticks, the skip, the version box and the scrolling notice.
#include <QTest>

#include "edition2_test.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

// The tests tick the splash's clocks themselves (time is manual under the fixture).
class Splash : public Edition2Test {
  protected:
    // The splash is fetched when the fixture is built, so it is loaded and visible before each
    // test body runs. Its timers advance only on tick().
    logo& s = forms::get<logo>();
};

TEST_F(Splash, MainWindowComesWithTheSeventeenthTick) {
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.caption(), "");
    EXPECT_EQ(s.ver.caption(), "Ver:2.3");
    EXPECT_EQ(s.Frame1.toolTip(), "");
    // Each of the first sixteen ticks writes its count to Label12. The main window does not exist
    // until the seventeenth.
    for (int tick = 1; tick <= 16; ++tick) {
        s.Timer1.tick();
        EXPECT_EQ(s.Label12.caption(), QString::number(tick));
        EXPECT_EQ(forms::find<Form0>(), nullptr)
            << "the main window does not exist before the end, tick " << tick;
    }
    // After sixteen ticks the frame's tooltip offers the skip.
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键快速跳过");
    EXPECT_TRUE(s.isVisible());
    // The seventeenth tick creates and shows Form0, hides the splash, stops Timer1, and switches
    // the tooltip to the return text.
    s.Timer1.tick();
    ASSERT_NE(forms::find<Form0>(), nullptr);
    EXPECT_TRUE(forms::find<Form0>()->isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1.enabled());
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键返回");
    EXPECT_EQ(s.Label12.caption(), "17");
    EXPECT_EQ(forms::find<logo>(), &s) << "the splash stays loaded";
}

// Esc, and any mouse button on the frame's own surface, skip; a press on a label inside it does not.
TEST_F(Splash, EscOrAnyMouseButtonOnTheFrameSkips) {
    struct Case {
        const char* what;
        std::function<void(logo&)> act;
        bool skips;
    };
    // Presses on the title or on a label stay inside those widgets. Esc, any button on the frame
    // itself, or a close request all skip.
    const Case cases[] = {
        {"a press on the title", [](logo& l) { QTest::mousePress(&l.title, Qt::LeftButton); }, false},
        {"a press on a label of the frame", [](logo& l) { QTest::mousePress(&l.Label2, Qt::RightButton); },
         false},
        {"Esc", [](logo& l) { pressEsc(l); }, true},
        {"the left button", [](logo& l) { QTest::mousePress(&l.Frame1, Qt::LeftButton, {}, QPoint(5, 20)); },
         true},
        {"the right button",
         [](logo& l) { QTest::mousePress(&l.Frame1, Qt::RightButton, {}, QPoint(5, 20)); }, true},
        {"the middle button",
         [](logo& l) { QTest::mousePress(&l.Frame1, Qt::MiddleButton, {}, QPoint(5, 20)); }, true},
        // The window system's close (Alt+F4), after keys typed into the splash.
        {"a close request",
         [](logo& l) {
             // Typed keys alone do not skip; only the close that follows does.
             QTest::keyClicks(&l, "12a");
             l.close();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly loaded splash with no tick made.
        forms::destroyAll();
        logo& l = forms::get<logo>();
        c.act(l);
        ASSERT_EQ(forms::find<logo>(), &l) << "the splash stays loaded";
        EXPECT_EQ(l.isVisible(), !c.skips);
        EXPECT_EQ(l.Timer1.enabled(), !c.skips);
        EXPECT_EQ(forms::find<Form0>() != nullptr, c.skips);
        if (c.skips) {
            EXPECT_TRUE(forms::find<Form0>()->isVisible());
        }
        EXPECT_EQ(l.Frame1.toolTip(), "") << "a skip before the first tick leaves no tooltip";
        processEvents();
        // Whether the case skips or not, at least one loaded form must still be visible.
        bool shown = false;
        for (ui::Form* w : forms::loaded()) shown = shown || w->isVisible();
        EXPECT_TRUE(shown) << "a window is on the screen";
    }
}

TEST_F(Splash, VersionBoxOnlyHidesAgain) {
    // A single tick before Esc means the countdown never reached the point where the tooltip text
    // changes.
    s.Timer1.tick();
    pressEsc(s);
    Form0& main = forms::get<Form0>();
    main.minimize();
    main.版本信息->trigger();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.Frame1.toolTip(), "请按ESC或鼠标左键快速跳过") << "an early skip leaves the skip text";
    pressEsc(s);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(forms::find<Form0>(), &main) << "no second main window";
    EXPECT_TRUE(main.isMinimized()) << "the version box does not show the main window";
    // Timer1 stays stopped after the version box hides, so a tick leaves Label12 at the "1" from
    // the first tick.
    s.Timer1.tick();
    EXPECT_EQ(s.Label12.caption(), "1") << "nothing rearms the countdown";
}

TEST_F(Splash, NoticeScrollsTwentyTwipsAStepAndStartsOverAfter1210Steps) {
    // The notice is 19200 twips wide and starts at 5400, the right edge over which the title is
    // also centred.
    EXPECT_EQ(ui::widthTw(&s.Label4), 19200);
    EXPECT_FALSE(s.Label4.caption().isEmpty());
    EXPECT_EQ(s.disclaimerLeftTw(), 5400);
    s.Timer2.tick();
    EXPECT_EQ(s.disclaimerLeftTw(), 5380);
    EXPECT_EQ(s.Text1.text(), "-20");
    // After 1209 steps of 20 twips the left edge sits at 5400 − 24180 = −18780. The next step
    // wraps back to 5400, and Text1's offset back to 0.
    for (int i = 1; i < 1209; ++i) s.Timer2.tick();
    EXPECT_EQ(s.disclaimerLeftTw(), 5400 - 24180);
    s.Timer2.tick();
    EXPECT_EQ(s.disclaimerLeftTw(), 5400) << "back at the right edge after 1210 steps";
    EXPECT_EQ(s.Text1.text(), "0") << "the offset stays bounded";
    // The title is centred whatever width its face gives it.
    EXPECT_NEAR(ui::leftTw(&s.title), (5400 - ui::widthTw(&s.title)) / 2, 15);
}

TEST_F(Splash, HiddenSplashShowsTheNoticeFurtherOnWhenShownAgain) {
    // Esc hides the splash and stops Timer2, so no scrolling happens while it is hidden.
    pressEsc(s);
    const int left = s.disclaimerLeftTw();
    EXPECT_FALSE(s.Timer2.enabled()) << "no scroll work while nothing is seen";
    // 65 ms hidden: six steps of 10 ms missed.
    ui::Timer::passManualTime(65);
    forms::get<Form0>().版本信息->trigger();
    // 65 ms of manual time holds six whole 10 ms steps, which are applied at once when the version
    // box shows the splash again.
    EXPECT_EQ(s.disclaimerLeftTw(), left - 6 * logo::kStep);
    EXPECT_TRUE(s.Timer2.enabled());
}

}  // namespace
}  // namespace edition2::testing
