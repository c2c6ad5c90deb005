// Test entry: one offscreen application for every test of the executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/look.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Test data never mixes with a user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("kelvora-tests");
    // The tests see the windows as the users do.
    ui::applyLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
