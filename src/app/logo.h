#pragma once
// The splash window: shown at start while the main window is loaded behind it, and again later
// as the about panel.

#include "platform/form.h"

namespace app {

class logo : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "logo";
    logo();

    void Form_Load() override;
    // A close request from the window system (Alt+F4) skips as Esc does: the splash is never unloaded.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Timer1_Timer();
    void Command1_Click();
    void Frame1_MouseDown(int button, int shift, int x, int y);

    ui::Frame Frame1{client(), "Frame1", 45, -45, 5400, 3000};
    ui::Label title{&Frame1, "title", 0, 495, 3000, 600, QStringLiteral("Kelvora")};
    ui::Label Label1{&Frame1, "Label1", 585, 1080, 2490, 600, QStringLiteral("Kelvora")};
    ui::Label ver{&Frame1, "ver", 4470, 1305, 900, 240, QStringLiteral("Ver")};
    ui::PictureBox Picture1{&Frame1, "Picture1", 585, 1710, 4200, 270};
    ui::Label Label5{&Picture1, "Label5", -10, 0, 4200, 195, QStringLiteral("■■■■■")};
    ui::Label Label2{
        &Frame1, "Label2", 195, 2100, 5100, 240, QStringLiteral("Win98/Me/2000/XP/VISTA/2008/Windows7")};
    ui::Label Label3{&Frame1, "Label3", 195, 2400, 5100, 240};
    ui::Label Label4{&Frame1, "Label4", 195, 2700, 5100, 240};
    ui::Label Label12{&Frame1, "Label12", 4635, 4770, 500, 240, QStringLiteral("0")};
    ui::CommandButton Command1{client(), "Command1", 4590, 4320, 865, 330, QStringLiteral("返回")};
    ui::Timer Timer1{this, "Timer1", 300, true};

  private:
    void endStartPhase();
};

}  // namespace app
