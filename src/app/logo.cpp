#include "app/logo.h"

#include "app/form0.h"
#include "app/help_texts.h"
#include "app/shell.h"
#include "platform/numtext.h"

namespace app {
namespace {
const QString kSquares = QStringLiteral("■■■■■");
}  // namespace

logo::logo() : ui::Form(kName, QString(), 5460, 3000, {ui::Border::FixedDialog, false, false, false, false}) {
    ui::setFont(&title, QStringLiteral("华文彩云"), 26.25, true);
    ui::setForeColor(&title, QColor(0, 0, 255));
    title.setAutoSize(true);
    ui::setFont(&Label1, QStringLiteral("Times New Roman"), 24, true);
    ui::setFont(&ver, QStringLiteral("Times New Roman"), 10.5);
    ui::setForeColor(&ver, QColor(255, 0, 0));
    ver.setAutoSize(true);
    ui::setFont(&Label5, QStringLiteral("宋体"), 10.5);
    ui::setForeColor(&Label5, QColor(0, 0, 255));
    Label3.setText(rightsNotice());
    Label4.setText(contactLine());
    setCancelButton(&Command1);
    Command1.Click = [this] { Command1_Click(); };
    Frame1.MouseDown = [this](int b, int s, int x, int y) { Frame1_MouseDown(b, s, x, y); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void logo::Form_Load() {
    setWidthTw(5560);
    // The main window's version label, as that window will show it.
    ver.setCaption(Form0::versionLabel());
    ui::setLeftTw(&title, (ui::widthTw(&Frame1) - ui::widthTw(&title)) / 2);
    // The version text is wider in this face than in the original one; keep it inside the frame.
    ui::setLeftTw(&ver, std::min(ui::leftTw(&ver), ui::widthTw(&Frame1) - ui::widthTw(&ver) - 90));
    show();
    // The first reference to the main window: it is created and loaded behind the splash, once the
    // splash is on the screen, so that the splash appears at once and the main window is complete
    // before it is first shown.
    paintNow();
    forms::get<Form0>();
}

void logo::Timer1_Timer() {
    Label12.setCaption(QString::number(num::parseNumber(Label12.caption()).value_or(0) + 1));
    Frame1.setToolTip(QStringLiteral("请按ESC或鼠标左键快速跳过"));
    Label5.setCaption(Label5.caption() + kSquares);
    if (num::parseNumber(Label12.caption()).value_or(0) > 3) {
        Timer1.setEnabled(false);
        Picture1.setVisible(false);
        Label5.setVisible(false);
        setHeightTw(3070);
        Frame1.setToolTip(QStringLiteral("请按ESC或鼠标左键返回"));
        forms::get<Form0>().show();
        hide();
    }
}

void logo::Command1_Click() {
    if (Timer1.enabled()) {
        forms::get<Form0>().show();
        Timer1.setEnabled(false);
        Label5.setVisible(false);
        Picture1.setVisible(false);
        setHeightTw(3070);
    }
    hide();
}

void logo::Form_QueryUnload(int& cancel, int unloadMode) {
    app::closeRequestSkipsSplash(cancel, unloadMode, Command1);
}

void logo::Frame1_MouseDown(int, int, int, int) {
    Command1.press();
}

}  // namespace app
