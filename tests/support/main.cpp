// Test entry: one offscreen application for every test of the executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/look.h"
#include "platform/timer.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Test data never mixes with a user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("kelvora-tests");
    // The tests see the windows as the users do.
    ui::applyLook(app);
    // The tests own time: no timer fires by itself, a test ticks it (see WindowTest).
    ui::Timer::setManualTime(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
