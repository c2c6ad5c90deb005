/*
 * Lays out the inlet pipe window with its two frames side by side and all rows at shared top
 * positions. Command4, the back button, only hides the window.
 */
#include "edition2/form21.h"

namespace edition2 {

form21::form21() {
    setClientSizeTw(5175, 2235);
    ui::place(&Frame1, 0, 45, 2550, 1545);
    ui::place(&Frame2, 2565, 45, 2550, 1545);
    // The rows are 315 twips apart. Each label sits 45 twips below its row top, which about
    // centres a 240-twip label against a 315-twip box.
    constexpr int kRowTop[] = {240, 555, 870, 1185};
    // The results and their units keep a few pixels from each other and from the frame's right line.
    constexpr int kResultLeft = 1290;
    // Each result box spans 1290 to 1920, leaving a 40-twip gap before its unit. The unit ends at
    // 2500, 50 twips inside the frame's 2550 width.
    constexpr int kUnitLeft = 1960;
    ui::place(&Label1, 105, kRowTop[0] + 45, 900, 240);
    ui::place(&Combo2, 1050, kRowTop[0], 1395, 315);
    ui::place(&Label2, 105, kRowTop[1] + 45, 900, 240);
    ui::place(&Text1, 1050, kRowTop[1], 700, 315);
    ui::place(&Label3, 1800, kRowTop[1] + 45, 650, 240);
    ui::place(&Label4, 105, kRowTop[2] + 45, 945, 240);
    ui::place(&Text3, 1050, kRowTop[2], 1395, 315);
    ui::place(&Label5, 105, kRowTop[3] + 45, 1200, 240);
    ui::place(&Text2, 1350, kRowTop[3], 1095, 315);
    ui::place(&Label6, 105, kRowTop[0] + 45, 1000, 240);
    ui::place(&Text4, kResultLeft, kRowTop[0], 630, 315);
    ui::place(&Label7, kUnitLeft, kRowTop[0] + 45, 540, 240);
    ui::place(&Label8, 105, kRowTop[1] + 45, 1200, 240);
    ui::place(&Text5, kResultLeft, kRowTop[1], 630, 315);
    ui::place(&Label9, kUnitLeft, kRowTop[1] + 45, 540, 240);
    ui::place(&Label10, 105, kRowTop[2] + 45, 1000, 240);
    ui::place(&Text6, kResultLeft, kRowTop[2], 630, 315);
    ui::place(&Label11, kUnitLeft, kRowTop[2] + 45, 540, 240);
    ui::place(&Command1, 720, 1665, 1410, 465);
    ui::place(&Command2, 2925, 1665, 1365, 465);
    // Placed at 2520, below the 2235-twip client height, so it is out of view.
    ui::place(&Command4, 720, 2520, 1410, 465);
}

void form21::Command4_Click() {
    hide();
}

}  // namespace edition2
