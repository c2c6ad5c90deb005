/*
 * Drives the well size window's two halves. For the meter well, Combo1_Click picks the Combo2 text
 * for the chosen pipe size and arrangement, and Combo2_Click turns Combo2's B×L text into the
 * inside size and an outside size widened by brick walls. For the valve well, Combo3_Click picks a
 * Combo4 diameter from the well type and pipe size, and Combo4_Click turns it into the inside and
 * outside diameters. The option buttons refill the valve pipe size list or reselect the first
 * meter pipe size.
 */
#include "catalogues/form19.h"

#include "app/shell.h"
#include "catalogues/keyed_table.h"
#include "catalogues/well_sizes.h"
#include "catalogues/well_tables.h"

namespace catalogues {
namespace {

const QColor kInsideColour(255, 0, 255);
const QColor kOutsideColour(0, 0, 255);
// The sign written between B and L, and searched for in the branched valve pipe sizes.
const QString kTimes = QStringLiteral("×");

// The number a part of a list text spells ("1250", " 80"); the texts come from the window's own lists.
int number(const QString& part) {
    // Blanks around the part are trimmed first; a part that is not a whole number gives 0, as
    // QString::toInt does on failure.
    return part.trimmed().toInt();
}

}  // namespace

form19::form19() : ui::Form(QString::fromLatin1(kName), QStringLiteral("给水阀门井"), 6555, 2880) {
    // The four size boxes only show results, so they are locked; inside sizes are in magenta and
    // outside sizes in blue.
    for (ui::TextBox* box : {&Text1, &Text2, &Text5, &Text6}) box->setLocked(true);
    for (ui::TextBox* box : {&Text1, &Text5}) ui::setForeColor(box, kInsideColour);
    for (ui::TextBox* box : {&Text2, &Text6}) ui::setForeColor(box, kOutsideColour);
    // Text3 and Text4 only carry the wall thicknesses between the steps of Combo2_Click, so they
    // stay hidden.
    Text3.setVisible(false);
    Text4.setVisible(false);
    // One arrangement and the straight type are selected from the start, so Combo1_Click and
    // Combo3_Click find a chosen option.
    Option1.setChecked(true);
    Option5.setChecked(true);

    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    setCancelButton(&Command1);
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void form19::Form_Load() {
    app::appendVersionSuffix(*this);
    fillLists();
}

void form19::fillLists() {
    ui::fillList(Combo2, kMeterWellSizes);
    for (const MeterWellRow& r : kMeterWells) Combo1.addItem(ui::toQString(r.key));
    Combo1.setText(Combo1.list(0));
    ui::fillList(Combo4, kValveWellDiameters);
    fillValvePipeSizes(true);
}

void form19::fillValvePipeSizes(bool straight) {
    Combo3.clear();
    if (straight)
        for (const StraightValveWellRow& r : kStraightValveWells) Combo3.addItem(ui::toQString(r.key));
    else
        ui::fillList(Combo3, kBranchedValveWellSizes);
    Combo3.setText(Combo3.list(0));
}

void form19::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form19::Combo1_Click() {
    const ui::OptionButton* arrangements[kArrangementCount] = {&Option1, &Option2, &Option3, &Option4};
    // The index of the selected arrangement, 0 to 3 in option order, picks one of the row's sizes;
    // with none selected Combo2 is left alone.
    int chosen = -1;
    for (int a = 0; a < kArrangementCount && chosen < 0; ++a)
        if (arrangements[a]->value()) chosen = a;
    if (chosen < 0) return;
    if (const MeterWellRow* r = findByKey(kMeterWells, Combo1.text().toStdString()))
        Combo2.setText(ui::toQString(r->size[static_cast<std::size_t>(chosen)]));
}

void form19::Combo2_Click() {
    Text1.setText(Combo2.text());
    // B comes from the first four characters and L from the last four: "1000×1250" gives B 1000
    // and L 1250.
    const int b = number(Text1.text().left(4));
    const int l = number(Text1.text().right(4));
    Text4.setText(QString::number(brickWallThickness(b)));
    Text3.setText(QString::number(brickWallThickness(l)));
    // B widened by the wall chosen from L, and L by the wall chosen from B.
    Text2.setText(QString::number(b + 2 * number(Text3.text())) + kTimes +
                  QString::number(l + 2 * number(Text4.text())));
}

void form19::Combo3_Click() {
    const QString size = Combo3.text();
    int diameter = 0;
    // For the straight type the diameter text is taken whole from the table row; an unknown size
    // leaves Combo4 unchanged.
    if (Option5.value()) {
        const StraightValveWellRow* r = findByKey(kStraightValveWells, size.toStdString());
        if (!r) return;
        Combo4.setText(ui::toQString(r->diameter));
        return;
    }
    // "DN250×150": the main size in characters 3 to 5, the branch after the sign.
    const int main = number(size.mid(2, 3));
    // Without the sign, indexOf gives -1, and mid(0) hands the whole text to number.
    const int branch = number(size.mid(size.indexOf(kTimes) + 1));
    // With neither the tee nor the cross option chosen, Combo4 keeps its text.
    if (Option6.value())
        diameter = teeValveWellDiameter(main, branch);
    else if (Option7.value())
        diameter = crossValveWellDiameter(main);
    else
        return;
    // The Φ prefix is the first character that Combo4_Click copies into the outside diameter.
    Combo4.setText(QStringLiteral("Φ") + QString::number(diameter));
}

void form19::Combo4_Click() {
    Text5.setText(Combo4.text());
    // The sign is kept and the outside diameter is computed from the last four characters: "Φ1200"
    // is read as 1200.
    Text6.setText(Text5.text().left(1) +
                  QString::number(valveWellOutsideDiameter(number(Text5.text().right(4)))));
}

void form19::restartMeterWell() {
    // A new arrangement changes which of the row's sizes applies, so the first pipe size is
    // selected again.
    Combo1.setText(Combo1.list(0));
}

void form19::Option1_Click() {
    restartMeterWell();
}
void form19::Option2_Click() {
    restartMeterWell();
}
void form19::Option3_Click() {
    restartMeterWell();
}
void form19::Option4_Click() {
    restartMeterWell();
}

void form19::Option5_Click() {
    // The straight type has its own pipe size list; the tee and the cross share the branched list.
    fillValvePipeSizes(true);
}
void form19::Option6_Click() {
    fillValvePipeSizes(false);
}
void form19::Option7_Click() {
    fillValvePipeSizes(false);
}

void form19::Command1_Click() {
    app::backToMainWindow(*this);
}

void form19::计算器_Click() {
    app::startCalculator();
}

}  // namespace catalogues
