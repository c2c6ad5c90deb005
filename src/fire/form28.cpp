#include "fire/form28.h"

#include <iterator>

#include "app/shell.h"
#include "fire/dn_size_lists.h"
#include "fire/orifice_plate.h"
#include "fire/sprinkler_pipe.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {

Form28::Form28() : ui::Form(QString::fromLatin1(kName), QStringLiteral("喷淋管道水力计算"), 4560, 2085) {
    Combo3.setVisible(false);
    Label5.setVisible(false);
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Text1.selectAllOnFocus();
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    CAL = addTopMenuItem("CAL", QStringLiteral("计算器"));
    CAL->Click = [this] { CAL_Click(); };
    QWidget* order[] = {&Text1, &Combo2, &Text5, &Text4, &Command1, &Command2};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form28::Form_Load() {
    fillDnSizeLists(Combo2, Combo3);
    Combo2.setListIndex(kDefaultDnSize);
    Text1.setFocus();
}

void Form28::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form28::Combo2_Click() {
    Combo3.setListIndex(Combo2.listIndex());
}

// Both the loss and the velocity work with the calculation inner diameter, D − 1 mm, so that the
// velocity shown is the one the loss is computed from.
void Form28::Command1_Click() {
    const auto innerDiameter = selectedInnerDiameter(Combo3);
    if (!innerDiameter) return;  // the lists always hold a size; never reached
    const auto flow = ui::checkedNumber(Text1, ui::Quantity::flow, ui::NumberRule::nonNegative,
                                        QStringLiteral("流量"), QStringLiteral("请输入流量"));
    if (!flow) return;
    const double dj = calculationDiameter(*innerDiameter);
    const double loss = sprinklerUnitHeadLoss(*flow, dj);
    const double velocity = pipeVelocity(*flow, dj);
    if (!ui::allFinite(loss, velocity))
        return ui::refuseInput(Text1, QStringLiteral("流量超出计算范围，无法计算！"));
    // The loss is shown as its full-precision text rounded to the picture.
    Text5.setText(num::formatPicture(num::parseNumber(num::fullPrecision(loss)).value_or(0.0), "0.000"));
    Text4.setText(num::fullPrecision(velocity));
}

void Form28::Command2_Click() {
    app::backToMainWindow(*this);
}

void Form28::CAL_Click() {
    app::startCalculator();
}

}  // namespace fire
