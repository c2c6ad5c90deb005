/*
 * Runs the simplified rainwater calculation for one catchment. The user picks a province and city
 * through the storm provider and enters the return period, duration, area, runoff coefficient and
 * pipe count. Command1 then chains the intensity, the flows and the pipe size. Each step reads the
 * numbers the step before wrote into the result boxes, and the chain stops at the first refusal.
 * The roof and outdoor options reset the defaults and the material list. A separate pipe check
 * computes velocity and flow for a picked concrete diameter and slope. Buttons and menus hand off
 * to the drainage window, the precise mode window, Form20, the calculator, the usage tip and the
 * storm service self-test.
 */
#include "rainwater/form2.h"

#include <iterator>

#include "app/help_texts.h"
#include "app/shell.h"
#include "drainage/drainage_tables.h"
#include "drainage/form1.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "rainwater/form20.h"
#include "rainwater/ground_types.h"
#include "rainwater/mode_switch.h"
#include "rainwater/pipe_check.h"
#include "rainwater/single_catchment.h"
#include "rainwater/storm_city_choice.h"
#include "stormdb/form29.h"

namespace rainwater {

namespace {
// Dialog titles: the first for missing or malformed input, the second for values outside a valid
// range.
const QString kCompleteTitle = QStringLiteral("确认数据完整性");
const QString kCorrectTitle = QStringLiteral("确认数据正确性");
// These prompts are also the text a combo shows before a pick. Command4 compares the combo text
// with them to detect that nothing was picked, so each prompt must differ from every list item.
const QString kGroundTypePrompt = QStringLiteral("请选择地面种类");
const QString kDiameterPrompt = QStringLiteral("请选择管径");
const QString kSlopePrompt = QStringLiteral("请选择坡度");
const QString kUsageTip = QStringLiteral("管道数量表示在平均n路出水的情况下每路管道的规格和水流状况。");
// The segment calculator, reached by name: the precise mode of the same calculation.
const QString kPreciseWindow = QStringLiteral("form13");
// syncCheckFields divides the millimetre digits of a diameter item by this to give the metre value
// kept in Text6.
constexpr double kMillimetresPerMetre = 1000.0;
// Command5 sets this outer height. The pipe check controls lie below it, so the window is cut back
// to the calculation part.
constexpr int kHeightWithoutCheck = 6450;  // outer height, twips

// The storm service window, reached through the form registry; the self-test drives its controls
// directly.
stormdb::Form29& service() {
    return forms::get<stormdb::Form29>();
}

// A summary value written with a picture; a box that holds no number gives its text unchanged.
QString pictured(const QString& text, std::string_view picture) {
    // An empty or non-numeric box is quoted as it stands, so a summary taken before any
    // calculation shows blanks instead of zeros.
    const auto value = num::parseNumber(text);
    return value ? num::formatPicture(*value, picture) : text;
}
}  // namespace

form2::form2() : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水水力计算"), 4710, 6030) {
    Label27.setCaption(app::feedbackLine());
    // The design state: simplified mode, roof catchment; no handler runs for it.
    Option3.setValue(true);
    Option1.setValue(true);
    // No ground type applies to a roof catchment, matching what writeSiteDefaults does for roof
    // mode.
    Combo4.setEnabled(false);
    Combo4.setText(kGroundTypePrompt);
    Combo5.setText(QStringLiteral("塑料管"));
    Combo1.setText(kDiameterPrompt);
    Combo2.setText(kSlopePrompt);
    ui::setFont(&Label10, font().family(), 7.5);
    Label10.setVisible(false);
    Label6.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label29.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The calculation writes these boxes; locking keeps the user from typing over them.
    for (ui::TextBox* result : {&Text2, &Text8, &Text10, &Text4, &Text3, &Text5, &Text19, &Text20})
        result->setLocked(true);
    // Hidden holders filled by syncCheckFields: the check diameter in metres and its minimum
    // slope.
    Text6.setVisible(false);
    Text7.setVisible(false);

    Combo6.Click = [this] { Combo6_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    for (ui::TextBox* input : {&Text9, &Text11, &Text12, &Text13, &Text14}) {
        input->selectAllOnFocus();
        input->numericOnly();
    }
    // A double-click empties the duration or return period so that a new value can be typed at
    // once.
    Text11.DblClick = [this] { Text11.setText(QString()); };
    Text12.DblClick = [this] { Text12.setText(QString()); };
    // Enter runs the calculation and Escape goes back to the main window.
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
    检测 = addTopMenuItem(QStringLiteral("检测"), QStringLiteral("检测"));
    检测->Click = [this] { 检测_Click(); };

    // The pipe check controls keep their place in the Tab order although they lie out of view.
    QWidget* order[] = {&Combo6,  &Combo3,   &Option3,  &Option4,  &Text12,   &Text11, &Text13, &Text9,
                        &Option1, &Option2,  &Combo4,   &Text14,   &Combo5,   &Text2,  &Text3,  &Text4,
                        &Text5,   &Combo2,   &Command4, &Command5, &Command6, &Combo1, &Text19, &Text20,
                        &Text10,  &Command3, &Command2, &Command1, &Command7, &Text8,  &Check1};
    // Each widget is linked to the next one in the list, so the list order is the Tab order.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void form2::Form_Load() {
    app::appendVersionSuffix(*this);
    // The check slope list comes from the full-flow slopes of the drainage tables. The province
    // list is loaded before the focus goes to its combo.
    fillLists(kSizeChains, drainage::kFullFlowSlopes);
    stormProvider().loadProvinces(cityChoice());
    Combo6.setFocus();
}

void form2::fillLists(std::span<const SizeChain> chains, std::span<const std::string_view> checkSlopes) {
    for (const GroundType& ground : kGroundTypes) Combo4.addItem(ui::toQString(ground.name));
    // Only roof materials are listed, because the window opens in roof mode.
    for (const SizeChain& chain : chains)
        if (chain.mode == CatchmentMode::roof) Combo5.addItem(ui::toQString(chain.material));
    // The pipe check offers the concrete sewer sizes of the drainage tables.
    for (std::string_view size : drainage::kConcreteFullFlowSizes)
        Combo1.addItem(ui::toQString(kPipeCheckDiameterPrefix) + ui::toQString(size));
    ui::fillList(Combo2, checkSlopes);
}

void form2::Form_Unload(int& /*cancel*/) {
    // Closing this window brings back the main window.
    app::showMainWindow();
}

// ---- city choice ----

void form2::Combo6_Click() {
    stormProvider().provincePicked(cityChoice());
}

void form2::Combo3_Click() {
    stormProvider().cityPicked(cityChoice());
}

std::optional<QString> form2::stormIntensity(const QString& p, const QString& t) {
    // On success q is returned as the provider wrote it. A return period or duration refusal
    // blames Text12 or Text11 respectively. A refusal marked reported has already told the user,
    // so nothing more is shown. Every refusal returns nullopt.
    const StormAnswer answer = stormProvider().intensity(cityChoice(), p, t);
    switch (answer.refusal) {
        case StormRefusal::none:
            return answer.q;
        case StormRefusal::returnPeriod:
            ui::refuseInput(Text12, QStringLiteral("重现期超出该城市暴雨强度公式的适用范围！"),
                            kCorrectTitle);
            break;
        case StormRefusal::duration:
            ui::refuseInput(Text11, QStringLiteral("降水历时超出该城市暴雨强度公式的适用范围！"),
                            kCorrectTitle);
            break;
        case StormRefusal::reported:
            break;
    }
    return std::nullopt;
}

// ---- catchment mode and ground type ----

void form2::writeSiteDefaults(std::span<const SizeChain> chains, CatchmentMode m, const QString& duration,
                              const QString& runoff) {
    // Outdoor mode enables the ground type and shows the slope result with its labels. Roof mode
    // resets the ground type to its prompt. Combo5 is refilled with the materials of the mode, and
    // the first of them is the one shown.
    const bool outdoor = m == CatchmentMode::outdoor;
    Text11.setText(duration);
    Text14.setText(runoff);
    Combo4.setEnabled(outdoor);
    if (!outdoor) Combo4.setText(kGroundTypePrompt);
    for (QWidget* slope :
         {static_cast<QWidget*>(&Text5), static_cast<QWidget*>(&Label20), static_cast<QWidget*>(&Label30)})
        slope->setVisible(outdoor);
    Combo5.clear();
    bool first = true;
    for (const SizeChain& chain : chains) {
        if (chain.mode != m) continue;
        if (first) Combo5.setText(ui::toQString(chain.material));
        first = false;
        Combo5.addItem(ui::toQString(chain.material));
    }
}

// Each mode starts again from the return period of its defaults.
void form2::Option1_Click() {
    // Roof defaults: P 2, t 5 minutes, Ψ 1.0.
    Text12.setText(QStringLiteral("2"));
    writeSiteDefaults(kSizeChains, CatchmentMode::roof, QStringLiteral("5"), QStringLiteral("1.0"));
}

void form2::Option2_Click() {
    // Outdoor differs in t 20 minutes and Ψ 0.65, and the ground type becomes selectable.
    Text12.setText(QStringLiteral("2"));
    writeSiteDefaults(kSizeChains, CatchmentMode::outdoor, QStringLiteral("20"), QStringLiteral("0.65"));
}

void form2::Combo4_Click() {
    // Text that names no ground type, such as the prompt, leaves the runoff coefficient unchanged.
    if (const GroundType* ground = findGroundType(Combo4.text().toStdString()))
        Text14.setText(ui::toQString(ground->runoff));
}

// ---- calculation ----

void form2::Command1_Click() {
    // The results are cleared first, so a chain that stops early leaves empty boxes rather than
    // figures from the inputs before.
    startCalculation();
    if (!showStormIntensity(ui::NumberRule::positive)) return;
    const auto catchment = checkedCatchment();
    if (!catchment || !writeFlows(*catchment)) return;
    writePipeSize(kSizeChains);
}

void form2::startCalculation() {
    // The pipe check results Text19 and Text20 are not cleared; they belong to the separate check.
    for (ui::TextBox* result : {&Text2, &Text3, &Text4, &Text5, &Text8, &Text10}) result->setText(QString());
    // Whatever this calculation writes, or leaves empty where it stops, belongs to the inputs as they are.
    calculated_.record();
}

bool form2::showStormIntensity(ui::NumberRule durationRule) {
    // P and t go on to the formulas as typed; a text that is no number never gets there.
    if (!ui::checkedNumber(Text12, ui::Quantity::returnPeriod, ui::NumberRule::positive,
                           QStringLiteral("重现期"), QStringLiteral("请输入重现期"), kCompleteTitle))
        return false;
    if (!ui::checkedNumber(Text11, ui::Quantity::minutes, durationRule, QStringLiteral("降水历时"),
                           QStringLiteral("请输入降水历时"), kCompleteTitle))
        return false;
    const std::optional<QString> q = stormIntensity(Text12.text(), Text11.text());
    if (!q) return false;
    Text2.setText(*q);
    // The mm/h figure is worked out from the intensity as shown.
    const double intensity = num::parseNumber(Text2.text()).value_or(0);
    // The intensity converted to mm/h, rounded to a whole number.
    Text8.setText(num::formatPicture(intensityMmPerHour(intensity), "0"));
    return true;
}

std::optional<form2::Catchment> form2::checkedCatchment() {
    // An empty area stops silently: Command1 then shows only the intensity, with no message.
    if (Text13.text().isEmpty()) return std::nullopt;
    const auto positive = ui::NumberRule::positive;
    const auto area = ui::checkedNumber(Text13, ui::Quantity::area, positive, QStringLiteral("汇水面积"),
                                        QStringLiteral("请输入汇水面积"), kCompleteTitle);
    if (!area) return std::nullopt;
    const auto runoff =
        ui::checkedNumber(Text14, ui::Quantity::fraction, positive, QStringLiteral("径流系数"),
                          QStringLiteral("请选择径流系数"), kCompleteTitle);
    if (!runoff) return std::nullopt;
    const auto pipes = ui::checkedNumber(Text9, ui::Quantity::count, positive, QStringLiteral("管道数量"),
                                         QStringLiteral("请输入管道数量"), kCompleteTitle);
    if (!pipes) return std::nullopt;
    return Catchment{*area, *runoff, *pipes};
}

bool form2::writeFlows(const Catchment& c) {
    // The flows are worked out from the intensity as shown.
    const double intensity = num::parseNumber(Text2.text()).value_or(0);
    const double total = designFlow(intensity, c.runoff, c.area);
    // A non-finite total flow is blamed on the area. A non-finite flow per pipe, which can come
    // from the pipe count, is blamed on Text9.
    if (!ui::allFinite(total)) {
        ui::refuseInput(Text13, QStringLiteral("请输入汇水面积"), kCompleteTitle);
        return false;
    }
    const double perPipe = flowPerPipe(intensity, c.runoff, c.area, c.pipes);
    if (!ui::allFinite(perPipe)) {
        ui::refuseInput(Text9, QStringLiteral("请输入管道数量"), kCompleteTitle);
        return false;
    }
    // Full precision lets writePipeSize parse back the same value it would have used.
    Text10.setText(num::fullPrecision(total));
    Text4.setText(num::fullPrecision(perPipe));
    return true;
}

void form2::writePipeSize(std::span<const SizeChain> chains) {
    // The size is chosen for the flow per pipe as shown.
    const auto shownFlow = num::parseNumber(Text4.text());
    // When no pipe is chosen, Text3 and Text5 keep the empty text startCalculation gave them.
    if (!shownFlow) return;
    if (const auto choice = choosePipe(chains, mode(), Combo5.text().toStdString(), *shownFlow)) {
        Text3.setText(ui::toQString(choice->size));
        Text5.setText(ui::toQString(choice->slope));
    }
}

// ---- rain check, mode switch, summary, navigation ----

void form2::Check1_Click() {
    drainage::Form1& outdoor = forms::get<drainage::Form1>();
    const QString material = Combo5.text();
    // Only the materials "HDPE" and "砼管" pick an option in the drainage window; any other material
    // leaves its option as it was.
    if (material == QLatin1String("HDPE"))
        outdoor.Option3.setValue(true);
    else if (material == QStringLiteral("砼管"))
        outdoor.Option4.setValue(true);
    // Unticking runs this handler once more; it repeats the same hand-off.
    Check1.setValue(0);
    outdoor.Check1.setValue(1);
    outdoor.show();
}

void form2::Option4_Click() {
    switchMode(*this, kPreciseWindow, QStringLiteral("Option4"), Option3);
}

QString form2::summary() const {
    // One line each for the city, the formula, P and t, the catchment, and the results, taken from
    // the boxes as shown.
    const QStringList lines{
        QStringLiteral("城市:") + Combo6.text() + QStringLiteral("- ") + Combo3.text(),
        QStringLiteral("暴雨强度公式:q=") + Label6.caption() + QStringLiteral("/") + Label29.caption(),
        QStringLiteral("重现期:") + Text12.text() + QStringLiteral("年") + QStringLiteral("   ") +
            QStringLiteral("降雨历时:") + Text11.text() + Label11.caption(),
        QStringLiteral("汇水面积:") + Text13.text() + Label16.caption() + QStringLiteral("   ") +
            QStringLiteral("径流系数:") + Text14.text(),
        Label4.caption() + QStringLiteral(":") + pictured(Text2.text(), "0.###") + Label7.caption() +
            QStringLiteral(",") + Label34.caption() + pictured(Text10.text(), "0.###") + Label35.caption() +
            QStringLiteral(",") + Label33.caption() + Text9.text() + QStringLiteral(",") +
            QStringLiteral("每条管道流量为:") + pictured(Text4.text(), "0.##") + QStringLiteral("L/s,") +
            Label8.caption() + Text3.text() + QStringLiteral("mm(") + Combo5.text() + QStringLiteral("),") +
            Label20.caption() + Text5.text() + Label30.caption() + QStringLiteral("。"),
    };
    // CRLF line ends, as the text viewer receives the summary.
    return lines.join(QStringLiteral("\r\n"));
}

void form2::Command3_Click() {
    // Before any calculation the summary quotes the inputs beside empty results.
    if (calculated_.calculated() && !calculated_.readyToReport()) return;
    app::showInTextViewer(summary());
}

void form2::Command2_Click() {
    app::backToMainWindow(*this);
}

void form2::Command7_Click() {
    forms::get<Form20>().show();
}

// ---- pipe check ----

bool form2::syncCheckFields() {
    const QString diameter = Combo1.text();
    // The text must match a list item exactly, case included, so a typed diameter that is not in
    // the list fails.
    if (Combo1.findText(diameter, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return false;
    // The size is the item's last three digits, or four from d1000 on.
    const QString millimetres = diameter.right(diameter.size() < 5 ? 3 : 4);
    Text6.setText(num::fullPrecision(num::parseNumber(millimetres).value_or(0) / kMillimetresPerMetre));
    Text7.setText(ui::toQString(minimumSlopeOf(diameter.toStdString()).slope));
    return true;
}

void form2::Combo1_Click() {
    // A new diameter invalidates the previous velocity and flow.
    Text19.setText(QString());
    Text20.setText(QString());
    if (!syncCheckFields()) return;
    // The minimum slope of the diameter is proposed as its slope.
    Combo2.setText(Text7.text());
}

void form2::Combo2_Click() {
    syncCheckFields();
    const MinimumSlopeRow& row = minimumSlopeOf(Combo1.text().toStdString());
    // Diameters without a warning text accept any slope.
    if (row.warning.empty()) return;
    const auto slope = num::parseNumber(Combo2.text());
    const auto minimum = num::parseNumber(Text7.text());
    // The warning appears only when the picked slope is below the minimum. For example, 0.002
    // against 0.003 gives a ratio of 0.67 and shows the warning; a slope or minimum that is no
    // number shows none.
    if (!slope || !minimum || *slope / *minimum >= 1) return;
    const int buttons = row.cancelOffered ? vb::OKCancel | vb::DefaultButton2 : vb::OKOnly;
    // Either answer keeps the slope picked.
    dialogs::msgBox(ui::toQString(row.warning), buttons | vb::Critical, kCorrectTitle);
}

void form2::Command4_Click() {
    // The prompt still being shown means that nothing was picked.
    if (Combo1.text() == kDiameterPrompt) return ui::refuseInput(Combo1, kDiameterPrompt, kCompleteTitle);
    if (Combo2.text() == kSlopePrompt) return ui::refuseInput(Combo2, kSlopePrompt, kCompleteTitle);
    // The check computes with the diameter it shows, never with one picked earlier.
    if (!syncCheckFields()) return ui::refuseInput(Combo1, kDiameterPrompt, kCompleteTitle);
    const auto slope = ui::checkedNumber(Combo2, ui::Quantity::slope, ui::NumberRule::positive,
                                         QStringLiteral("坡度"), kSlopePrompt, kCompleteTitle);
    if (!slope) return;
    // Text6 holds the diameter in metres, as set by syncCheckFields.
    const double diameter = num::parseNumber(Text6.text()).value_or(0);
    const double velocity = pipeCheckVelocity(diameter, *slope);
    if (!ui::allFinite(velocity)) return ui::refuseInput(Combo2, kSlopePrompt, kCompleteTitle);
    Text19.setText(num::formatPicture(velocity, "##.###"));
    // The flow is worked out from the velocity as shown.
    const double shownVelocity = num::parseNumber(Text19.text()).value_or(velocity);
    Text20.setText(num::formatPicture(pipeCheckFlow(shownVelocity, diameter), "#.###"));
}

void form2::Command5_Click() {
    setHeightTw(kHeightWithoutCheck);
}

void form2::Command6_Click() {
    // Returns the check to its prompts, so Command4 refuses until a diameter and a slope are
    // picked again.
    Combo1.setText(kDiameterPrompt);
    Combo2.setText(kSlopePrompt);
    Text19.setText(QString());
    Text20.setText(QString());
}

// ---- menu ----

void form2::检测_Click() {
    // The self-test of the storm intensity service, for the city shown.
    chooseShownCity(cityChoice());
    stormdb::Form29& svc = service();
    // Fixed test inputs P 2 and t 5 go into the service before its command is pressed. Check1 left
    // unticked counts as success; otherwise this handler shows no message of its own.
    svc.Text4.setText(QStringLiteral("2"));
    svc.Text5.setText(QStringLiteral("5"));
    svc.Command1.press();
    if (svc.Check1.value() == 0) dialogs::msgBox(QStringLiteral("检测成功！"), vb::OKOnly);
}

void form2::计算器_Click() {
    app::startCalculator();
}

void form2::提示_Click() {
    app::showUsageTip(kUsageTip);
}

}  // namespace rainwater
