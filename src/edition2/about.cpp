#include "edition2/about.h"

#include "app/form9.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "edition2/help_texts.h"
#include "edition2/logo.h"
#include "edition2/pictures.h"

namespace edition2 {

namespace {
// Characters 5 to 14 of the splash's version label: the version ("2.3" of "Ver:2.3").
QString version() {
    return forms::get<logo>().ver.caption().mid(4, 10);
}
}  // namespace

About::About()
    : ui::Form(kName, QStringLiteral("Kelvora"), 5730, 3375,
               {ui::Border::FixedDialog, false, false, true, true}) {
    picIcon.setFrameShape(QFrame::NoFrame);
    picIcon.setPicture(programPicture(32));
    ui::setFont(&lblTitle, QStringLiteral("华文彩云"), 21.75);
    ui::setForeColor(&lblTitle, QColor(0, 0, 255));
    ui::setFont(&Label1, QStringLiteral("Times New Roman"), 24, true);
    ui::setForeColor(&Description, QColor(255, 0, 0));
    Description.setWordWrap(true);
    // An etched separator: a grey stroke over a white one.
    Line1.add(std::make_unique<ui::Line>(client(), ui::arrayName("Line1", 0), 105, 2370, 5654, 2370))
        .setColor(Qt::white);
    Line1.add(std::make_unique<ui::Line>(client(), ui::arrayName("Line1", 1), 90, 2355, 5654, 2355))
        .setColor(QColor(128, 128, 128));
    app::showContactLines(Label2, Label3, Label4);
    // The first in the tab order; Enter presses it, and no button answers Esc.
    setDefaultButton(&cmdOK);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void About::Form_Load() {
    setCaption(caption() + QStringLiteral(" V") + version());
    lblVersion.setCaption(QStringLiteral("Ver ") + version());
    Description.setCaption(noticeText());
}

void About::cmdOK_Click() {
    app::Form9& viewer = forms::get<app::Form9>();
    viewer.Text1.setText(updateLog());
    viewer.show();
    // Appended to the viewer's current caption at every press, as long as the viewer stays loaded.
    viewer.setCaption(viewer.caption() + QStringLiteral("(更新日志)"));
}

void About::cmdSysInfo_Click() {
    app::showDesignReferences();
}

void About::Form_Unload(int& /*cancel*/) {
    // Only the main menu opens this window, so the main window is there; a minimised one stays so.
    app::MainWindow& main = forms::get<app::MainWindow>();
    if (!main.isMinimized()) main.show();
}

}  // namespace edition2
