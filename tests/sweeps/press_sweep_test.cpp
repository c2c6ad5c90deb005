// The press sweep: every button of every registered window, pressed, shows on screen what the whole window
// drawn afresh shows. A pressed button is repainted at once; where only a flat colour lies under it, it is
// repainted alone, painting that colour itself, and a wrong judgement of what lies under it shows here.
// A window found through the registry is checked without any edit here. Time is manual (the fixture's):
// no clock moves anything (the Kelvora V2 splash's scrolling notice) between the two pictures compared.
#include <QScreen>
#include <QTest>

#include "platform/controls.h"
#include "sweep_support.h"

namespace {
using namespace testing_support;

class PressSweep : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        sweeps::registerProgram();
    }
};

QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage drawnWhole(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_P(PressSweep, EveryPressedButtonShowsWhatTheWindowDraws) {
    ASSERT_TRUE(ui::Timer::manualTime());
    const QString name = QString::fromStdString(GetParam());
    ui::Form* window = sweeps::openAsFromMenu(name);
    ASSERT_NE(window, nullptr) << GetParam();
    sweeps::settle();
    int pressed = 0;
    for (QWidget* control : sweeps::controlsOf(*window)) {
        auto* button = qobject_cast<ui::CommandButton*>(control);
        if (!button || !button->isVisible() || !button->isEnabled() || !window->isVisible()) continue;
        // Pressed, then let go outside it: no click, so no handler changes the window.
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(onScreen(*window), drawnWhole(*window))
            << sweeps::pathOf(button).toStdString() << " pressed";
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
        sweeps::settle();
        EXPECT_EQ(onScreen(*window), drawnWhole(*window))
            << sweeps::pathOf(button).toStdString() << " let go";
        ++pressed;
    }
    RecordProperty("buttons", pressed);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PressSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });

}  // namespace
