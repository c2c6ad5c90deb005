// Kelvora V3: the splash window comes first; it loads the main window behind itself.
#include <QApplication>
#include <QFont>

#include "app/logo.h"
#include "forms_v3.h"
#include "platform/form.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvora"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(9);
    QApplication::setFont(font);
    // Frame captions sit on the frame's top line, as in the designs, so that the controls placed
    // just below the caption are not covered by it.
    application.setStyleSheet(QStringLiteral(
        "QGroupBox { margin-top: 6px; padding-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; top: -1px;"
        " padding: 0px 2px; }"));
    // Only the main window's exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    edition3::registerForms();

    forms::get<app::logo>();
    const int code = QApplication::exec();
    forms::destroyAll();
    return code;
}
