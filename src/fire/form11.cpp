#include "fire/form11.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "fire/extinguishing_common.h"
#include "fire/hydrant.h"
#include "fire/hydrant_tables.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {

namespace {
constexpr const char* kResultPicture = "0.00##";

QString hydrantPicture(double x) {
    return num::formatPicture(x, kResultPicture);
}
}  // namespace

Form11::Form11() : ui::Form(QString::fromLatin1(kName), QStringLiteral("消火栓水力计算"), 6840, 4230) {
    Text7.setVisible(false);
    Text9.setVisible(false);
    showAsReadOnly(Text3);
    Text6.setEnabled(false);
    ui::setBackColor(&Text6, palette().color(QPalette::Window));
    // The outlet loss is always counted as 2 m: the box shows it, nobody types into it.
    showAsReadOnly(Text13);
    for (ui::TextBox* box : {&Text4, &Text5}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    // The results are what the calculation gives: a figure typed over them would be reported as one.
    for (ui::TextBox* result : {&Text10, &Text11, &Text1, &Text2}) result->setLocked(true);
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command3);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
    QWidget* order[] = {&Combo1, &Text4, &Text5,  &Combo2,   &Combo3,   &Text10,   &Text11, &Text1,
                        &Text2,  &Text3, &Text13, &Command1, &Command2, &Command3, &Text6};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form11::Form_Load() {
    app::appendVersionSuffix(*this);
    for (const NozzleRow& row : kNozzles) Combo1.addItem(ui::toQString(row.diameter));
    ui::fillList(Combo2, kHoseDiameters);
    for (const HoseMaterialRow& row : kHoseMaterials) Combo3.addItem(ui::toQString(row.name));
    Combo1.setListIndex(kDefaultNozzle);
    Combo2.setListIndex(kDefaultHoseDiameter);
    Combo3.setListIndex(0);

    // The nozzle pressure of the design column is shown from the start (φ is set by the nozzle choice).
    const double hm = boxValue(Text4);
    Text9.setText(num::fullPrecision(jetCoefficient(hm)));
    const double hq = nozzlePressureHead(hm, boxValue(Text9), boxValue(Text7));
    Text10.setText(hydrantPicture(hq / kMetresPerMPa));
}

void Form11::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form11::Combo1_Click() {
    const int pos = Combo1.listIndex();
    if (pos < 0 || pos >= static_cast<int>(kNozzles.size())) return;
    Text3.setText(num::fullPrecision(kNozzles[static_cast<std::size_t>(pos)].B));
    Text7.setText(num::fullPrecision(nozzleCoefficient(num::parseNumber(Combo1.text()).value_or(0))));
    // Old results belong to the old nozzle.
    for (ui::TextBox* box : {&Text1, &Text2, &Text10, &Text11}) box->clear();
}

void Form11::showHoseResistance() {
    const bool rubberLined = Combo3.listIndex() == 0;
    const bool fifty = Combo2.listIndex() == 0;
    const HoseMaterialRow& material = kHoseMaterials[rubberLined ? 0 : 1];
    Text6.setText(num::fullPrecision(fifty ? material.A50 : material.A65));
}

void Form11::Combo2_Click() {
    showHoseResistance();
}

void Form11::Combo3_Click() {
    showHoseResistance();
}

void Form11::Command1_Click() {
    const auto hm = ui::checkedNumber(Text4, ui::Quantity::head, ui::NumberRule::nonNegative,
                                      QStringLiteral("充实水柱"), QStringLiteral("请输入充实水柱！"));
    if (!hm) return;
    const auto ld = ui::checkedNumber(Text5, ui::Quantity::length, ui::NumberRule::nonNegative,
                                      QStringLiteral("水带长度"), QStringLiteral("请输入水带长度！"));
    if (!ld) return;
    const double phi = boxValue(Text7);
    const double B = boxValue(Text3);
    const double A = boxValue(Text6);

    // Each value is worked on as its box shows it at full precision.
    const double alphaF = asWritten(jetCoefficient(*hm));
    const double hq = asWritten(nozzlePressureHead(*hm, alphaF, phi));
    // Beyond the longest column the nozzle can give the pressure would come out negative, and close to it
    // absurdly high. The limit is named to a tenth of a metre below the true one, and every column at or
    // above the named limit is refused, so that the message's "less than" holds.
    const double limit = std::floor(denseColumnLimit(num::parseNumber(Combo1.text()).value_or(0)) * 10) / 10;
    if (!std::isfinite(hq) || *hm >= limit) {
        ui::refuseInput(Text4, QStringLiteral("充实水柱超出喷嘴直径%1mm的水枪所能达到的范围，应小于%2m！")
                                   .arg(Combo1.text(), num::formatPicture(limit, "0.0")));
        return;
    }
    const double hd = asWritten(hoseHeadLoss(B, *ld, hq, A));
    const double outlet = hydrantOutletPressure(hd, hq);
    const double flow = jetFlow(B, hq);
    if (!ui::allFinite(hd, outlet, flow)) {
        ui::refuseInput(Text5, QStringLiteral("水带长度数值超出计算范围，无法计算！"));
        return;
    }
    Text9.setText(num::fullPrecision(alphaF));
    Text1.setText(hydrantPicture(outlet));
    Text2.setText(hydrantPicture(flow));
    Text10.setText(hydrantPicture(hq / kMetresPerMPa));
    Text11.setText(hydrantPicture(hd));
    calculated_.record();
}

void Form11::Command2_Click() {
    if (Text1.text().isEmpty() || Text2.text().isEmpty()) return sayNothingToReport();
    if (!calculated_.readyToReport()) return;
    app::showInTextViewer(
        QStringLiteral("充实水柱长度 Hm=") + Text4.text() + QStringLiteral("米,水枪喷口直径 df=") +
        Combo1.text() + QStringLiteral("毫米,水带长度 Ld=") + Text5.text() + QStringLiteral("米,采用直径d=") +
        Combo2.text() + QStringLiteral("毫米") + Combo3.text() + QStringLiteral("。水枪喷口的射流量 Qxh=") +
        Text2.text() + QStringLiteral("升/秒,消火栓口所需水压 Hxh=") + Text1.text() +
        QStringLiteral("MPa。"));
}

void Form11::Command3_Click() {
    app::backToMainWindow(*this);
}

void Form11::计算器_Click() {
    app::startCalculator();
}

void Form11::提示_Click() {
    app::showUsageTip(QStringLiteral(
        "本程序计算时考虑了消火栓栓口2m水头损失，如不需要，可在得到计算结果后手动减少2m水头。"));
}

}  // namespace fire
