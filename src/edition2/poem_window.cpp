/*
 * Sets up the poem window and makes its picture blink. The constructor styles the two vertical
 * verses and the caption, stores the two pictures in hidden boxes and wires Timer2. Form_Load
 * copies the first picture into Picture1 and centres it, with the caption below. Each 500 ms tick
 * raises the counter in Text2, writes its parity into Text3 and shows the stored picture for that
 * parity. Unloading resets the author item's counter in Text4.
 */
#include "edition2/poem_window.h"

#include <cmath>

#include "edition2/pictures.h"
#include "platform/numtext.h"

namespace edition2 {

special::special()
    : ui::Form(kName, QStringLiteral("獻給擁有或渴望擁有愛情的人們"), 4485, 3855,
               {ui::Border::FixedSingle, false, false, true, true}) {
    setWindowIcon(poemIcon());
    const QColor blue(0, 0, 255);
    for (ui::Label* verse : {&Label2, &Label3}) {
        ui::setFont(verse, QStringLiteral("华文行楷"), 15.75);
        ui::setForeColor(verse, blue);
        verse->setStacked(true);
    }
    ui::setFont(&Label6, QStringLiteral("华文彩云"), 15.75);
    ui::setForeColor(&Label6, QColor(255, 0, 255));
    Label6.setAlignment(Qt::AlignCenter);
    Label6.setVisible(false);
    for (ui::PictureBox* p : {&Picture1, &Picture2, &Picture3}) p->setFrameShape(QFrame::NoFrame);
    Picture3.setPicture(poemPicture(0));
    Picture2.setPicture(poemPicture(1));
    Picture3.setVisible(false);
    Picture2.setVisible(false);
    Timer2.OnTimer = [this] { Timer2_Timer(); };
}

void special::Form_Load() {
    Picture1.setPicture(Picture3.picture());
    // Picture1 is centred in Frame1 both ways, and the caption is centred 300 twips below its
    // bottom edge.
    ui::setLeftTw(&Picture1, (ui::widthTw(&Frame1) - ui::widthTw(&Picture1)) / 2);
    ui::setTopTw(&Picture1, (ui::heightTw(&Frame1) - ui::heightTw(&Picture1)) / 2);
    ui::setTopTw(&Label6, ui::heightTw(&Picture1) + ui::topTw(&Picture1) + 300);
    ui::setLeftTw(&Label6, (ui::widthTw(&Frame1) - ui::widthTw(&Label6)) / 2);
    Label6.setVisible(true);
}

void special::Timer2_Timer() {
    const double count = num::parseNumber(Text2.text()).value_or(0) + 1;
    Text2.setText(num::fullPrecision(count));
    // A count of 1 writes "1" and shows Picture2; a count of 2 writes "0" and shows Picture3, so
    // the picture changes on every tick.
    Text3.setText(num::fullPrecision(std::fabs(std::fmod(count, 2))));
    if (Text3.text() == QLatin1String("0"))
        Picture1.setPicture(Picture3.picture());
    else if (Text3.text() == QLatin1String("1"))
        Picture1.setPicture(Picture2.picture());
}

void special::Form_Unload(int& /*cancel*/) {
    Text4.setText(QStringLiteral("0"));
}

}  // namespace edition2
