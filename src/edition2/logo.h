#pragma once
// Kelvora V2's splash window: the start-up window of the program. It scrolls the notice along its
// bottom edge and, after its seventeenth tick or at once on Esc or a press on its frame, creates and
// shows the main window and hides itself. It stays loaded for the whole run: the main menu shows it
// again as the version box, and its version label is the program's version.

#include "platform/form.h"

namespace edition2 {

class logo : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "logo";
    // The scroll: 20 twips per step, and back to the right edge of the frame after 1210 steps.
    static constexpr int kStep = 20;
    static constexpr int kTravel = 24200;
    static constexpr int kStartLeft = 5400;
    logo();

    void Form_Load() override;
    // A close request from the window system (Alt+F4) skips as Esc does: the splash is never unloaded.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();
    void Frame1_MouseDown(int button, int shift, int x, int y);

    // The left edge of the scrolling notice in the frame, in twips.
    int disclaimerLeftTw() const;

    ui::Frame Frame1{client(), "Frame1", 45, -45, 5400, 3180};
    ui::Label title{&Frame1, "title", 0, 540, 3000, 600, QStringLiteral("Kelvora")};
    ui::Label ver{&Frame1, "ver", 4050, 1185, 735, 210, QStringLiteral("Ver:2.3")};
    ui::Label Label1{&Frame1, "Label1", 195, 1800, 2000, 240, QStringLiteral("Kelvora")};
    ui::Label Label2{&Frame1, "Label2", 195, 2100, 1700, 240, QStringLiteral("Win98/Me/2000/XP")};
    ui::Label Label3{&Frame1, "Label3", 195, 2400, 4695, 240};
    ui::Label Label5{&Frame1, "Label5", 195, 2640, 4695, 240};
    // The notice scrolls inside a strip that clips it to the inside of the frame's lines.
    QWidget strip{&Frame1};
    ui::Label Label4{&strip, "Label4", 0, 0, 0, 285};
    ui::TextBox Text1{client(), "Text1", 630, 4275, 1365, 375, QStringLiteral("0")};
    ui::Label Label12{client(), "Label12", 4635, 4770, 240, 195, QStringLiteral("0")};
    ui::CommandButton Command1{client(), "Command1", 4590, 4320, 865, 330, QStringLiteral("返回")};
    ui::Timer Timer1{this, "Timer1", 1000, true};
    ui::Timer Timer2{this, "Timer2", 10, true};

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void placeDisclaimer(int left);
    // Moves the notice on by this many scroll steps at once.
    void scroll(qint64 steps);
    // While hidden the scroll timer rests; the steps it missed are made up when the window shows again.
    ui::Stopwatch hiddenFor_;
    // The notice's left edge in twips, finer than the pixels it is placed at.
    int disclaimerLeft_ = kStartLeft;
};

}  // namespace edition2
