/*
 * Works out an orifice plate in one of two directions, chosen by Option1. From a plate bore it
 * finds the resistance coefficient, the velocity and the head reduction; from a wanted head
 * reduction it finds the bore. The visible size list and the hidden inner-diameter list are kept
 * at the same position, and Command1 reads the inner diameter from the hidden one. Every
 * intermediate value handed to a later step goes through shown(), so it matches the text its box
 * displays. Each direction checks all its inputs and results before it writes any box.
 */
#include "fire/form27.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "fire/dn_size_lists.h"
#include "fire/orifice_plate.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {
namespace {

const QString kFlowPrompt = QStringLiteral("请输入流量");
const QString kFlowOutOfRange = QStringLiteral("流量超出计算范围，无法计算！");

// A number as a later step reads it back from the box it is written into at full precision.
double shown(double x) {
    // Round-trips x through its full-precision text; if that text does not parse back, the result
    // is 0.0.
    return num::parseNumber(num::fullPrecision(x)).value_or(0.0);
}

}  // namespace

Form27::Form27() : ui::Form(QString::fromLatin1(kName), QStringLiteral("减压孔板计算"), 4905, 3075) {
    Combo3.setVisible(false);
    Label5.setVisible(false);
    Combo2.Click = [this] { Combo2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) t->selectAllOnFocus();
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    CAL = addTopMenuItem("CAL", QStringLiteral("计算器"));
    CAL->Click = [this] { CAL_Click(); };
    QWidget* order[] = {&Text1, &Combo2,  &Option1, &Text3,   &Option2, &Text2,    &Text9,
                        &Text4, &Option3, &Text5,   &Option4, &Text6,   &Command1, &Command2};
    // Each widget is chained after the one before it, so the array order is the Tab order.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form27::Form_Load() {
    fillDnSizeLists(Combo2, Combo3);
    Combo2.setListIndex(kDefaultDnSize);
    Option1.setValue(true);
    Text1.setFocus();
}

void Form27::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form27::Combo2_Click() {
    // Keeps the hidden inner-diameter list on the same position as the size the user picked, which
    // is where Command1_Click reads the diameter.
    Combo3.setListIndex(Combo2.listIndex());
}

void Form27::Option1_Click() {
    // Bore mode: the head-reduction result is selected and enabled along with the bore input,
    // while the head input and the bore result are disabled; Option2_Click mirrors this.
    Option3.setValue(true);
    Text3.setEnabled(true);
    Text5.setEnabled(true);
    Text2.setEnabled(false);
    Text6.setEnabled(false);
}

void Form27::Option2_Click() {
    Option4.setValue(true);
    Text2.setEnabled(true);
    Text6.setEnabled(true);
    Text3.setEnabled(false);
    Text5.setEnabled(false);
}

void Form27::Command1_Click() {
    const auto innerDiameter = selectedInnerDiameter(Combo3);
    if (!innerDiameter) return;  // the lists always hold a size; never reached
    if (Option1.value())
        calculateFromBore(*innerDiameter);
    else
        calculateFromHead(*innerDiameter);
}

void Form27::calculateFromBore(double innerDiameter) {
    const auto bore = ui::checkedNumber(Text3, ui::Quantity::diameter, ui::NumberRule::positive,
                                        QStringLiteral("孔板口径"), QStringLiteral("请输入孔板口径"));
    if (!bore) return;
    const auto flow = ui::checkedNumber(Text1, ui::Quantity::flow, ui::NumberRule::nonNegative,
                                        QStringLiteral("流量"), kFlowPrompt);
    if (!flow) return;

    const double resistance = orificeResistance(*bore, innerDiameter);
    if (!ui::allFinite(resistance))
        return ui::refuseInput(Text3, QStringLiteral("孔板口径超出计算范围，无法计算！"));
    const double velocity = pipeVelocity(*flow, innerDiameter);
    // The head reduction works with the coefficient as its box shows it.
    const double head = orificeHeadLoss(shown(resistance), velocity);
    // Velocity and head are checked together and blamed on the flow box, because the bore has
    // already passed its own check.
    if (!ui::allFinite(velocity, head)) return ui::refuseInput(Text1, kFlowOutOfRange);

    Text9.setText(num::fullPrecision(resistance));
    Text5.setText(num::formatPicture(shown(head), "0.000"));
    Text4.setText(num::fullPrecision(velocity));
}

void Form27::calculateFromHead(double innerDiameter) {
    const auto head = ui::checkedNumber(Text2, ui::Quantity::head, ui::NumberRule::positive,
                                        QStringLiteral("减压值"), QStringLiteral("请输入减压值"));
    if (!head) return;
    const auto flow = ui::checkedNumber(Text1, ui::Quantity::flow, ui::NumberRule::nonNegative,
                                        QStringLiteral("流量"), kFlowPrompt);
    if (!flow) return;
    // No plate takes off head from water that does not flow.
    if (*flow == 0) return ui::refuseInput(Text1, QStringLiteral("流量为0，无法按减压值求孔板孔径"));

    const double velocity = pipeVelocity(*flow, innerDiameter);
    const double shownVelocity = shown(velocity);
    // Beyond zero flow, a velocity whose shown square overflows, or underflows to zero, is refused
    // too, so requiredResistance only receives a velocity with a finite, non-zero square.
    if (!ui::allFinite(velocity, shownVelocity * shownVelocity) || shownVelocity * shownVelocity == 0)
        return ui::refuseInput(Text1, kFlowOutOfRange);
    const double required = requiredResistance(*head, shownVelocity);
    if (!ui::allFinite(required))
        return ui::refuseInput(Text2, QStringLiteral("减压值超出计算范围，无法计算！"));
    // The scan works with the coefficient as its box shows it.
    const auto bore = largestBore(shown(required), innerDiameter);
    // largestBore yields nothing when no bore of at least 1 mm reaches the required coefficient,
    // as the message says.
    if (!bore) return ui::refuseInput(Text2, QStringLiteral("减压值过大，孔径1mm的孔板也达不到此减压值"));

    Text4.setText(num::fullPrecision(velocity));
    Text9.setText(num::fullPrecision(required));
    Text6.setText(num::fullPrecision(*bore));
}

void Form27::Command2_Click() {
    app::backToMainWindow(*this);
}

void Form27::CAL_Click() {
    app::startCalculator();
}

}  // namespace fire
