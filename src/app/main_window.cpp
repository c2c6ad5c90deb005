#include "app/main_window.h"

#include <cmath>

#include "app/hydraulics.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace app {
namespace {
const QString kCheckTitle = QStringLiteral("确认数据正确性");
}  // namespace

MainWindow::MainWindow(int clientWidth, int clientHeight)
    : ui::Form(kName, QStringLiteral("给水管道水力计算"), clientWidth, clientHeight,
               {ui::Border::FixedSingle, true, false, true, true}) {
    // Whenever the last visible window goes, this one comes back.
    forms::setMainWindow(kName);
    showContactLines(Label4, Label5, Label6);
    Label16.setTextFormat(Qt::RichText);
    Text7.setEnabled(false);

    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Change = [this] { Combo5_Change(); };
    Text1.DblClick = [this] { Text1_DblClick(); };
    Text2.DblClick = [this] { Text2_DblClick(); };
    Text3.Click = [this] { Text3_Click(); };
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->selectAllOnFocus();
        t->numericOnly();
    }
}

void MainWindow::placeUnitHeadLossBox(int left, int width) {
    constexpr int kUnitGap = 60;
    ui::place(&Text6, left, 630, width, 315);
    ui::place(&Label21, left + width + kUnitGap, 660, 810, 240);
}

const PipeMaterial* MainWindow::materialNamed(const QString& name) const {
    for (const PipeMaterial& m : materials())
        if (ui::toQString(m.name) == name) return &m;
    return nullptr;
}

void MainWindow::Combo2_Click() {
    Combo3.setListIndex(Combo2.listIndex());
}

void MainWindow::Combo5_Change() {
    Text7.setText(Combo5.text());
}

void MainWindow::Text1_DblClick() {
    Text1.setText(QString());
    Text2.setText(QStringLiteral("0"));
    Text10.setText(QStringLiteral("1"));
}

void MainWindow::Text2_DblClick() {
    Text2.setText(QString());
    Text1.setText(QStringLiteral("0"));
    Text10.setText(QStringLiteral("2"));
}

void MainWindow::Text3_Click() {
    Text3.setText(QString());
}

void MainWindow::Command3_Click() {
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) t->setText(QStringLiteral("0"));
    Text7.setText(QStringLiteral("1.0"));
    // Setting the text of a pick-only list picks the item; an editable list only shows the text.
    Combo2.setText(Combo2.list(0));
}

void MainWindow::clearResults() {
    for (ui::TextBox* t : {&Text4, &Text5, &Text6}) t->setText(QStringLiteral("0"));
}

void MainWindow::refuse(QWidget& box, const QString& prompt) {
    clearResults();
    ui::refuseInput(box, prompt, kCheckTitle, vb::OKOnly | vb::Critical);
}

// A calculation that writes no results leaves the three result boxes at "0"; one that does writes each
// box once.
void MainWindow::Command1_Click() {
    const bool litrePerSecond = num::parseNumber(Text10.text()).value_or(0) == 1;
    ui::TextBox& input = litrePerSecond ? Text1 : Text2;
    const QString missingFlow = QStringLiteral("请输入流量！");
    // Text that is not a non-negative number is refused before anything is written from it.
    const auto flow = num::parseNumber(input.text());
    if (!flow || !ui::numberAllowed(*flow, ui::NumberRule::nonNegative)) return refuse(input, missingFlow);
    const auto c = num::parseNumber(Text9.text());
    if (!c || !ui::numberAllowed(*c, ui::NumberRule::positive))
        return refuse(Text9, QStringLiteral("请输入正确的海澄-威廉系数C！"));
    std::optional<double> length;
    if (!Text3.text().isEmpty()) {
        length = num::parseNumber(Text3.text());
        if (!length || !ui::numberAllowed(*length, ui::NumberRule::nonNegative))
            return refuse(Text3, QStringLiteral("请输入正确的管段长度！"));
    }
    // The factor comes from the temperature list kept below the visible area, which takes typing.
    const auto k = num::parseNumber(Text7.text());
    if (!k || !ui::numberAllowed(*k, ui::NumberRule::positive))
        return refuse(Combo5, QStringLiteral("请输入正确的温度修正系数！"));
    // The inner diameter list below the visible area takes typing where it is an editable list; a text
    // there that is no size is refused at the size the user sees.
    const auto dj = num::parseNumber(Combo3.text());
    if (!dj || !ui::numberAllowed(*dj, ui::NumberRule::positive))
        return refuse(Combo2, QStringLiteral("请选择管径！"));

    // Every text is formed before any box is written, so that a value out of the range of numbers
    // leaves the window as it was.
    ui::ResultTexts texts;
    const QString litres = litrePerSecond ? input.text() : texts.full(*flow / 3.6);
    const QString tonnes = litrePerSecond ? texts.full(*flow * 3.6) : input.text();
    if (!texts.finite()) return refuse(input, ui::kOutOfRangePrompt);
    const double q = num::parseNumber(tonnes).value_or(0);
    // A coefficient so small that its power overflows is the coefficient's fault, not the flow's.
    if (!std::isfinite(hazenWilliamsUnitLoss(*k, *c, *dj, 1)))
        return refuse(std::isfinite(std::pow(*c, -1.85)) ? static_cast<QWidget&>(Combo5) : Text9,
                      ui::kOutOfRangePrompt);
    const QString unitLoss = texts.picture(hazenWilliamsUnitLoss(*k, *c, *dj, q), "0.0#####");
    const QString velocity = texts.picture(pipeVelocity(q, *dj), "0.0##");
    if (!texts.finite()) return refuse(input, ui::kOutOfRangePrompt);
    // The total loss uses the unit loss as displayed, rounded to six decimals.
    const QString headLoss =
        length ? texts.full(*length * num::parseNumber(unitLoss).value_or(0)) : QStringLiteral("0");
    if (!texts.finite()) return refuse(Text3, ui::kOutOfRangePrompt);

    Text1.setText(litres);
    Text2.setText(tonnes);
    Text6.setText(unitLoss);
    Text4.setText(velocity);
    Text5.setText(headLoss);
}

bool MainWindow::confirmExit() {
    return dialogs::msgBox(QStringLiteral("程序即将结束运行，请检查数据是否保存。确认退出？"),
                           vb::YesNo | vb::Question | vb::DefaultButton1, QStringLiteral("提示")) == vb::Yes;
}

void MainWindow::Command2_Click() {
    if (confirmExit()) dialogs::endProgram();
}

void MainWindow::Form_Unload(int& cancel) {
    if (confirmExit())
        dialogs::endProgram();
    else
        cancel = 1;
}

void MainWindow::计算器_Click() {
    startCalculator();
}

}  // namespace app
