/*
 * Builds and drives the splash window: the constructor styles the labels, places the clipping
 * strip and wires the button, the frame and the two timers. Timer1 counts its ticks in Label12.
 * Once the count passes 16, it shows Form0 and hides the splash; Command1, Esc and a press on the
 * frame do this at once. Timer2 scrolls the notice one step per tick, with the offset kept as text
 * in Text1. hideEvent and showEvent stop that timer while the window is hidden and make up the
 * missed steps when it returns.
 */
#include "edition2/logo.h"

#include <cmath>

#include "app/help_texts.h"
#include "app/shell.h"
#include "edition2/form0.h"
#include "edition2/help_texts.h"
#include "platform/numtext.h"
#include "platform/twips.h"

namespace edition2 {
namespace {
// The strip of the notice: the frame's inside, at the notice's row.
constexpr int kStripLeft = 15;
constexpr int kStripTop = 2925;
constexpr int kStripHeight = 285;
}  // namespace

logo::logo() : ui::Form(kName, QString(), 5460, 3180, {ui::Border::FixedDialog, false, false, false, false}) {
    ui::setFont(&title, QStringLiteral("华文彩云"), 26.25);
    ui::setForeColor(&title, QColor(0, 0, 255));
    title.setAutoSize(true);
    ui::setFont(&ver, QStringLiteral("宋体"), 10.5);
    ver.setAutoSize(true);
    ui::setFont(&Label1, QStringLiteral("宋体"), 10.5, true);
    Label3.setCaption(app::teamLine());
    Label5.setCaption(app::contactLine());
    // The strip is 5370 twips wide: the frame width less 15 twips on each side.
    ui::place(&strip, kStripLeft, kStripTop, 5400 - 2 * kStripLeft, kStripHeight);
    ui::setForeColor(&Label4, QColor(255, 0, 0));
    setCancelButton(&Command1);
    Command1.Click = [this] { Command1_Click(); };
    Frame1.MouseDown = [this](int b, int s, int x, int y) { Frame1_MouseDown(b, s, x, y); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.OnTimer = [this] { Timer2_Timer(); };
}

void logo::Form_Load() {
    setWidthTw(5560);
    setHeightTw(3250);
    ui::setLeftTw(&title, (ui::widthTw(&Frame1) - ui::widthTw(&title)) / 2);
    ui::setWidthTw(&Label4, 19200);
    Label4.setCaption(scrollingNotice());
    placeDisclaimer(kStartLeft);
    show();
}

int logo::disclaimerLeftTw() const {
    return disclaimerLeft_;
}

void logo::placeDisclaimer(int left) {
    disclaimerLeft_ = left;
    // Label4 lives in the strip, which starts 15 twips into the frame, so its left inside the
    // strip is the frame position less kStripLeft.
    ui::setLeftTw(&Label4, left - kStripLeft);
}

void logo::Timer1_Timer() {
    // A caption that does not parse counts as 0, so the first tick writes 1 and the seventeenth is
    // the first to pass 16.
    const double count = num::parseNumber(Label12.caption()).value_or(0) + 1;
    Label12.setCaption(num::fullPrecision(count));
    Frame1.setToolTip(QStringLiteral("请按ESC或鼠标左键快速跳过"));
    if (count > 16) {
        Timer1.setEnabled(false);
        Frame1.setToolTip(QStringLiteral("请按ESC或鼠标左键返回"));
        forms::get<Form0>().show();
        hide();
    }
}

void logo::Timer2_Timer() {
    scroll(1);
}

void logo::scroll(qint64 steps) {
    // The offset only decreases; kept within one travel, the left edge is the same as unbounded.
    const double offset = std::trunc(num::parseNumber(Text1.text()).value_or(0));
    // From offset 0, one step gives fmod(0 + 20, 24200) = 20, so Text1 reads "-20" and the notice
    // moves to 5380. From -24180, one step gives 0, which puts the notice back at 5400. Reducing
    // steps by kTravel first keeps the product small after a long absence without changing the
    // result.
    const double moved = std::fmod(std::fabs(offset) + static_cast<double>(steps % kTravel) * kStep, kTravel);
    // A zero offset is written as 0 rather than as a negative zero.
    Text1.setText(num::fullPrecision(moved == 0 ? 0.0 : -moved));
    placeDisclaimer(kStartLeft - static_cast<int>(std::lround(moved)));
}

void logo::Command1_Click() {
    // Only while Timer1 still runs has the main window not been shown yet. Later, Esc just hides
    // the splash.
    if (Timer1.enabled()) {
        forms::get<Form0>().show();
        Timer1.setEnabled(false);
    }
    hide();
}

void logo::Form_QueryUnload(int& cancel, int unloadMode) {
    app::closeRequestSkipsSplash(cancel, unloadMode, Command1);
}

void logo::Frame1_MouseDown(int, int, int, int) {
    Command1.press();
}

void logo::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    if (hiddenFor_.isValid()) {
        // Missed steps are the hidden milliseconds divided by the 10 ms interval; 2.5 s hidden
        // gives 250 steps.
        scroll(hiddenFor_.elapsed() / Timer2.interval());
        hiddenFor_.invalidate();
        Timer2.setEnabled(true);
    }
}

void logo::hideEvent(QHideEvent* e) {
    ui::Form::hideEvent(e);
    // Only hides made by the program rest the scroll; a spontaneous hide from the window system
    // leaves Timer2 running.
    if (!e->spontaneous() && Timer2.enabled()) {
        Timer2.setEnabled(false);
        hiddenFor_.start();
    }
}

}  // namespace edition2
