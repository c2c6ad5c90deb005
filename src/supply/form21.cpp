/*
 * Inlet pipe window: the load fills the visible size list and the hidden diameter list Combo3 in
 * the same order, and a size click copies the diameter at the same position into Combo3's text.
 * Calculating reads the pressure head, the local resistance coefficient and the length, refuses
 * the first that is not a non-negative number, and runs inletPipeFlow with that diameter. It then
 * writes velocity, head loss and flow and records inputs and results for the report. Viewing
 * checks the head again and quotes the inputs and results as text.
 */
#include "supply/form21.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "supply/inlet_pipe.h"
#include "supply/inlet_pipe_sizes.h"

namespace supply {
namespace {

const QString kCheckTitle = QStringLiteral("确认数据正确性");
// Converts the head from mH2O to MPa for the report: a head of 30 gives 30 / 100 = 0.300 MPa.
constexpr double kMetresOfWaterPerMPa = 100.0;

}  // namespace

form21::form21() : ui::Form(QString::fromLatin1(kName), QStringLiteral("水压/流量水力计算"), 4335, 2610) {
    // Combo3 is never picked directly; only the load and size clicks set its text.
    Combo3.setVisible(false);
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    // These three boxes select their whole text on focus and filter keys to numbers; requireNumber
    // still checks whatever the filter let in.
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->selectAllOnFocus();
        t->numericOnly();
    }
    setDefaultButton(&Command1);
    setCancelButton(&Command4);
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    QWidget* order[] = {&Combo2, &Text1, &Text3,    &Text2,    &Text4,
                        &Text5,  &Text6, &Command1, &Command2, &Command4};
    // Each control tabs to the next one in the array, so focus runs down the inputs, then the
    // results, then the buttons.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void form21::Form_Load() {
    app::appendVersionSuffix(*this);
    const auto sizes = inletPipeSizes();
    for (const app::PipeSize& s : sizes) Combo2.addItem(ui::toQString(s.label));
    // Index 0 is set before Combo3 has any items, so the guard in Combo2_Click skips it; the next
    // two lines set the first diameter explicitly.
    Combo2.setListIndex(0);
    for (const app::PipeSize& s : sizes) Combo3.addItem(ui::toQString(s.innerDiameter));
    Combo3.setText(Combo3.list(Combo2.listIndex()));
}

void form21::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form21::Combo2_Click() {
    const int pos = Combo2.listIndex();
    // The size list is filled before the diameters at load; the load sets the diameter itself.
    if (pos >= 0 && pos < Combo3.listCount()) Combo3.setText(Combo3.list(pos));
}

std::optional<double> form21::requireNumber(ui::TextBox& box, const QString& what) {
    auto value = num::parseNumber(box.text());
    // signbit rejects negatives and also -0, which compares equal to 0 but carries a sign bit;
    // plain zero is accepted.
    if (!value || std::signbit(*value)) {
        dialogs::msgBox(QStringLiteral("请输入") + what + QStringLiteral("！"), vb::OKOnly | vb::Critical,
                        kCheckTitle);
        box.setFocus();
        return std::nullopt;
    }
    return value;
}

void form21::Command1_Click() {
    const auto h = requireNumber(Text1, QStringLiteral("水压"));
    if (!h) return;
    const auto zeta = requireNumber(Text2, QStringLiteral("局部阻力系数"));
    if (!zeta) return;
    const auto length = requireNumber(Text3, QStringLiteral("管长"));
    if (!length) return;
    const auto dj = num::parseNumber(Combo3.text());
    if (!dj || *dj <= 0) return;  // the diameters come from the size table; never reached

    // The arguments go in as head, diameter, length, coefficient, which is not the order the boxes
    // were checked.
    const InletPipeResult r = inletPipeFlow(*h, *dj, *length, *zeta);
    // An overflowing input can yield infinity or NaN; nothing is written in that case, so the
    // previous results stay and the focus goes back to the head box.
    if (!std::isfinite(r.velocity) || !std::isfinite(r.headLoss) || !std::isfinite(r.flow)) {
        dialogs::msgBox(QStringLiteral("输入数值过大，无法计算！"), vb::OKOnly | vb::Critical, kCheckTitle);
        Text1.setFocus();
        return;
    }
    // Results are rounded to their pictures only after every check has passed, and record()
    // captures the inputs and these texts for the report.
    Text4.setText(num::pictureOfFullPrecision(r.velocity, "0.00"));
    Text5.setText(num::pictureOfFullPrecision(r.headLoss, "0.000"));
    Text6.setText(num::pictureOfFullPrecision(r.flow, "0.00"));
    calculated_.record();
}

void form21::Command2_Click() {
    const auto h = requireNumber(Text1, QStringLiteral("水压"));
    if (!h) return;
    // Before any calculation the report quotes the inputs beside the design texts of the results.
    if (calculated_.calculated() && !calculated_.readyToReport(kCheckTitle)) return;
    // Only the head is converted (to MPa at three decimals); length, velocity and flow are quoted
    // exactly as their boxes show them.
    app::showInTextViewer(QStringLiteral("水压H=") + num::formatPicture(*h / kMetresOfWaterPerMPa, "0.000") +
                          QStringLiteral("MPa,进水管管径") + Combo2.text() + QStringLiteral(",进水管长度L=") +
                          Text3.text() + QStringLiteral("m,流速V=") + Text4.text() +
                          QStringLiteral("m/s,流量Q=") + Text6.text() + QStringLiteral("L/s。"));
}

// Also the cancel button, so Esc leaves the window the same way.
void form21::Command4_Click() {
    app::backToMainWindow(*this);
}

void form21::计算器_Click() {
    app::startCalculator();
}

}  // namespace supply
