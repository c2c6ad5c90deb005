// Kelvora V2: the splash window comes first; the main window is made only when the splash ends.
#include <QApplication>

#include "app/shell.h"
#include "edition2/logo.h"
#include "edition2/pictures.h"
#include "edition2/register.h"
#include "platform/form.h"
#include "platform/look.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Its own per-user data folder, apart from Kelvora V3's.
    QApplication::setApplicationName(QStringLiteral("kelvora2"));
    ui::applyLook(application);
    QApplication::setWindowIcon(edition2::programIcon());
    // Only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    edition2::registerForms();
    app::setEditionPolicy(edition2::policy());

    forms::get<edition2::logo>();
    const int code = QApplication::exec();
    forms::destroyAll();
    return code;
}
