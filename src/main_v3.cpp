// Kelvora V3: the splash window comes first; it loads the main window behind itself.
#include <QApplication>

#include "app/logo.h"
#include "edition3/register.h"
#include "platform/form.h"
#include "platform/look.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvora"));
    ui::applyLook(application);
    // Only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    edition3::registerForms();

    forms::get<app::logo>();
    const int code = QApplication::exec();
    forms::destroyAll();
    return code;
}
