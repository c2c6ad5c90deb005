/*
 * Runs the indoor supply pipe hydraulic calculation. The user picks a building type, pipe
 * material, size and temperature, and enters the equivalent sum, the largest fixture flow and the
 * pipe length; Command1 then gives the design flow, its value in m³/h, the Hazen-Williams unit
 * loss, the velocity and the head loss. Command1 first checks every input and the flush-valve
 * data, designFlow then picks the flow by the building type's method, and writeResults works out
 * the hydraulics and writes all boxes only when every value is finite. Table input goes through
 * the shared Form17, which Option2 fills in indoor supply mode; its returned sums and flush-valve
 * counts are read back here.
 */
#include "supply/form18.h"

#include <cmath>
#include <string_view>

#include "app/hydraulics.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "supply/form17.h"
#include "supply/form3.h"
#include "supply/indoor_pipe_materials.h"
#include "supply/supply_building_types.h"
#include "supply/supply_design_flow.h"
#include "supply/supply_fixture_table.h"
#include "supply/supply_table_input.h"

namespace supply {

namespace {

// Combo1's width depends on whether the residential type is chosen, which also shows Command5.
constexpr int kTypeListWidth = 4380;
constexpr int kTypeListWidthResidential = 4000;
// The velocity text turns red above kVelocityLimit and black otherwise.
const QColor kOutOfRange(255, 0, 0);
const QColor kNormal(0, 0, 0);
const QString kCheckTitle = QStringLiteral("确认数据正确性");

std::optional<double> numberOf(const QString& text) {
    return num::parseNumber(text);
}
// A non-numeric text counts as 0.
double valueOf(const QString& text) {
    return num::parseNumber(text).value_or(0.0);
}

// Matches the displayed name exactly; nullptr when the combo text names no material, and
// applyMaterial then changes nothing.
const IndoorPipeMaterial* materialNamed(std::span<const IndoorPipeMaterial> materials, const QString& name) {
    for (const auto& m : materials)
        if (name == QString::fromUtf8(m.name)) return &m;
    return nullptr;
}

}  // namespace

// The designed client area is 4800 × 4920 twips; the contact panel below the results needs 825 more with
// the CJK font's line height, and the window font 300 more width (see the layout).
form18::form18() : ui::Form(QString::fromLatin1(kName), QStringLiteral("室内给水管道水力计算"), 5100, 5745) {
    app::showContactLines(Label21, Label22, Label23);
    Command5.setVisible(false);
    ui::setFont(&Command1, Command1.font().family(), 12);
    Option1.setChecked(true);
    Option2.setToolTip(QStringLiteral("双击本项输入数据"));
    // The factor and α lists only show the values the picks select.
    for (ui::ComboBox* display : {&Combo5, &Combo8}) display->setDisplayOnly(true);
    // The equivalent, largest-flow and length boxes accept only numeric keys and select all their
    // text on focus.
    for (ui::TextBox* box : {&Text1, &Text2, &Text7}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    // Text4, a result, and Combo7, whose inner diameter follows Combo2, take no keyboard focus.
    Text4.setFocusPolicy(Qt::NoFocus);
    Combo7.setFocusPolicy(Qt::NoFocus);

    Combo1.Click = [this] { Combo1_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo6.Click = [this] { Combo6_Click(); };
    // Change is bound like Click, so a typed temperature also updates the factor.
    Combo6.Change = [this] { Combo6_Change(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option2.DblClick = [this] { Option2_DblClick(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Text2.LostFocus = [this] { Text2_LostFocus(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

// The lists must be filled before their indexes are set; the material and size take their default
// positions from constants.
void form18::Form_Load() {
    app::appendVersionSuffix(*this);
    fillLists();
    Combo1.setListIndex(2);
    Combo3.setListIndex(kIndoorDefaultMaterial);
    Combo2.setListIndex(kIndoorDefaultSize);
}

std::span<const IndoorPipeMaterial> form18::materials() const {
    return kIndoorPipeMaterials;
}

void form18::fillLists() {
    for (const auto& type : kSupplyBuildingTypes) Combo1.addItem(QString::fromUtf8(type.name));
    for (const char* label : kIndoorInitialSizeLabels) Combo2.addItem(QString::fromUtf8(label));
    for (const auto& material : materials()) Combo3.addItem(QString::fromUtf8(material.name));
    // Combo8 gets kAlphaListLength entries, blank past the building types, so that index p of
    // Combo1 selects the α of type p in Combo1_Click.
    for (std::size_t i = 0; i < kAlphaListLength; ++i)
        Combo8.addItem(i < kSupplyBuildingTypes.size() ? QString::fromUtf8(kSupplyBuildingTypes[i].alpha)
                                                       : QString());
}

void form18::Form_Unload(int&) {
    app::showMainWindow();
}

// Choosing a type clears the inputs and results to 0.00 and sets the input mode: concentrated-use
// types force table input, the residential type opens Form3 and disables both modes, and every
// other type allows either mode.
void form18::Combo1_Click() {
    Option1.setEnabled(true);
    Option2.setEnabled(true);
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text5, &Text10, &Text11, &Text12})
        box->setText(QStringLiteral("0.00"));
    const bool residential =
        Combo1.text() == QString::fromUtf8(kSupplyBuildingTypes[kResidentialBuildingType].name);
    ui::setWidthTw(&Combo1, residential ? kTypeListWidthResidential : kTypeListWidth);
    Command5.setVisible(residential);
    const int p = Combo1.listIndex();
    Combo8.setListIndex(p);
    // Back to manual input first: leaving table input clears the table's quantities.
    Option1.setValue(true);
    Option1.setEnabled(true);
    if (p >= kFirstConcentratedType && p < kFirstConcentratedType + kConcentratedTypeCount) {
        // Concentrated-use buildings are always calculated from the fixture table.
        Option1.setEnabled(false);
        Option2.setValue(true);
    } else if (p == kResidentialBuildingType) {
        forms::get<Form3>().show();
        Option1.setEnabled(false);
        Option2.setEnabled(false);
    }
}

void form18::Combo3_Click() {
    applyMaterial();
}

// Fills Combo2 with size labels and Combo7 with inner diameters in the same order, and Combo6 with
// temperatures in step with the factors of Combo5, so one index links each pair. Expects the
// material to have at least one size and a temperature range; the default temperature row is
// selected, and the temperature list is enabled only when the range is selectable.
void form18::applyMaterial() {
    const IndoorPipeMaterial* material = materialNamed(materials(), Combo3.text());
    if (!material) return;
    Text9.setText(QString::fromUtf8(material->c));
    Combo2.clear();
    Combo7.clear();
    for (const auto& size : material->sizes) Combo2.addItem(QString::fromUtf8(size.label));
    Combo2.setText(QString::fromUtf8(material->sizes.front().label));
    for (const auto& size : material->sizes) Combo7.addItem(QString::fromUtf8(size.innerDiameter));
    Combo7.setListIndex(0);
    const TemperatureRange& temperatures = *material->temperatures;
    Combo5.clear();
    for (const auto& row : temperatures.rows) Combo5.addItem(QString::fromUtf8(row.factor));
    Combo6.clear();
    for (const auto& row : temperatures.rows) Combo6.addItem(QString::fromUtf8(row.temperature));
    Combo6.setText(QString::fromUtf8(temperatures.rows[temperatures.defaultPosition].temperature));
    Combo6.setEnabled(temperatures.selectable);
}

void form18::Combo2_Click() {
    // An index past the end of the diameter list clears Combo7, and checkedInputs then refuses the
    // size.
    Combo7.setListIndex(Combo2.listIndex() < Combo7.listCount() ? Combo2.listIndex() : -1);
}

void form18::Combo6_Click() {
    Combo5.setListIndex(Combo6.listIndex() < Combo5.listCount() ? Combo6.listIndex() : -1);
}

void form18::Combo6_Change() {
    Combo6_Click();
}

// Manual input clears the equivalent and the table's quantities and coefficients, so a later table
// input starts empty.
void form18::Option1_Click() {
    Text1.setText(QStringLiteral("0"));
    Form17& table = forms::get<Form17>();
    for (int i = 0; i < table.rows(); ++i) {
        table.Text5[i].setText(QStringLiteral("0.00"));
        table.Text6[i].setText(QStringLiteral("1.00"));
    }
}

// Prepares the table in indoor supply mode in the order Form17 asks for: mode, 全部清零 and the rows,
// 清零(&C), coefficients disabled, layout, show, and last the result buttons disabled until the
// table calculates.
void form18::Option2_Click() {
    Form17& table = forms::get<Form17>();
    table.Text7.setText(QString::fromLatin1(Form17::kModeIndoorSupply));
    writeTableRows(table);
    table.Command2.press();
    for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(false);
    const int p = Combo1.listIndex();
    const int flushValve = table.flushValveRow();
    if (p < kFirstConcentratedType) {
        // Square-root buildings count a flush valve with 0.5; its flow stays 1.20.
        table.applyLayout(FixtureLayout::Narrow);
        table.Text3[flushValve].setText(QString::fromUtf8(kNarrowFlushValveEquivalent));
    } else {
        // Other types show all columns with editable coefficients, filled in for each building
        // type and row where a value is given; rows without one keep 1.00.
        table.applyLayout(FixtureLayout::Wide);
        table.Text3[flushValve].setText(QString::fromUtf8(kSupplyFixtures[kFlushValveRow].equivalent));
        for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(true);
        for (int i = 0; i < table.rows(); ++i)
            if (const char* c = usageCoefficient(p, i)) table.Text6[i].setText(QString::fromUtf8(c));
    }
    table.show();
    disableResultButtons(table);
}

// 全部清零 is pressed before the rows are written, so the kept sums and counts start at 0.
void form18::writeTableRows(Form17& table) {
    table.Command8.press();
    writeSupplyFixtureRows(table);
}

const char* form18::usageCoefficient(int buildingType, int row) const {
    return supplyUsageCoefficient(buildingType, static_cast<std::size_t>(row));
}

void form18::Option2_DblClick() {
    forms::get<Form17>().show();
}

// Always false, so checks can return it as a refusal.
bool form18::refuse(QWidget& control, const QString& prompt) {
    dialogs::msgBox(prompt, vb::OKOnly | vb::Critical, kCheckTitle);
    control.setFocus();
    return false;
}

// Adds Text14 when Option1 is set and Text15 when Option2 is set; a selected count that is not a
// number gives nothing, and with neither selected the count is 0.
std::optional<double> form18::flushValveCount() {
    Form17& table = forms::get<Form17>();
    double n = 0;
    if (table.Option1.value()) {
        const auto current = numberOf(table.Text14.text());
        if (!current) return std::nullopt;
        n += *current;
    }
    if (table.Option2.value()) {
        const auto cumulative = numberOf(table.Text15.text());
        if (!cumulative) return std::nullopt;
        n += *cumulative;
    }
    return n;
}

// Checks the inputs one after another and stops at the first refusal, with focus on that control;
// an empty length is taken as 0, but a non-empty one must be a non-negative number. The pipe
// factor and the inner diameter are refused together at the size list.
std::optional<form18::Inputs> form18::checkedInputs() {
    const auto refused = [this](QWidget& box, const QString& prompt) {
        refuse(box, prompt);
        return std::optional<Inputs>();
    };
    const int p = Combo1.listIndex();
    if (p < 0 || p >= static_cast<int>(kSupplyBuildingTypes.size()))
        return refused(Combo1, QStringLiteral("请选择建筑物类型！"));
    const FlowMethod method = kSupplyBuildingTypes[static_cast<std::size_t>(p)].method;
    // The three boxes take no minus sign from the keyboard: a pasted negative is refused too.
    const auto ng = numberOf(Text1.text());
    if (!ng || *ng < 0) return refused(Text1, QStringLiteral("请输入给水当量！"));
    const auto qmax = numberOf(Text2.text());
    if (!qmax || *qmax < 0) return refused(Text2, QStringLiteral("请输入最大器具流量！"));
    const auto length = numberOf(Text7.text());
    if (!Text7.text().isEmpty() && (!length || *length < 0))
        return refused(Text7, QStringLiteral("请输入管段长度！"));
    const auto c = numberOf(Text9.text());
    if (!c || *c <= 0) return refused(Text9, QStringLiteral("请输入海澄-威廉系数C！"));
    const auto k = numberOf(Combo5.text());
    const auto dj = numberOf(Combo7.text());
    if (!k || !dj || *dj <= 0) return refused(Combo2, QStringLiteral("请选择管径！"));
    // The residential method takes its flow from Text3, so Text3 must hold a number.
    if (method == FlowMethod::Residential && !numberOf(Text3.text()))
        return refused(Text3, QStringLiteral("请输入流量Q！"));
    return Inputs{p, method, *ng, *qmax, *c, *k, *dj, Text7.text().isEmpty() ? 0.0 : *length};
}

bool form18::refuseFlushValveRow() {
    return refuse(Text1, QStringLiteral("卫生器具当量表中自闭式冲洗阀大便器的数据不是有效的数值，请检查！"));
}

// Reads the flush-valve row's coefficient and equivalent from the table; if either is not a
// number, the input is refused.
bool form18::readFlushValveRow(FlushValves& valves) {
    Form17& table = forms::get<Form17>();
    const auto b = numberOf(table.Text6[table.flushValveRow()].text());
    const auto e = numberOf(table.Text3[table.flushValveRow()].text());
    if (!b || !e) return refuseFlushValveRow();
    valves.coefficient = *b;
    valves.equivalent = *e;
    return true;
}

std::optional<form18::FlushValves> form18::checkedFlushValves(const Inputs& in) {
    // The table's flush valves count where a flush valve is the largest fixture of a square-root
    // building's table input, and wherever a percentage building has a fixture flow.
    const bool squareRoot =
        in.method == FlowMethod::SquareRoot && Option2.value() && in.qmax == kFlushValveFlow;
    const bool percentage = in.method == FlowMethod::Percentage && in.qmax > 0;
    FlushValves valves;
    // When neither case applies, the valves stay as default-built and no table value is read.
    if (!squareRoot && !percentage) return valves;
    const auto n = flushValveCount();
    if (!n) {
        refuseFlushValveRow();
        return std::nullopt;
    }
    valves.count = *n;
    // The square-root case needs only the count; the coefficient and equivalent are read only for
    // the percentage case.
    if (squareRoot) {
        valves.counted = true;
        return valves;
    }
    if (!readFlushValveRow(valves)) return std::nullopt;
    // The valves are counted when coefficient · count lies strictly between 0 and 1: a coefficient
    // of 0.02 with 10 valves gives 0.2 and counts, while 60 valves give 1.2 and do not.
    const double share = valves.coefficient * valves.count;
    valves.counted = share > 0 && share < 1;
    return valves;
}

void form18::Command1_Click() {
    // Every value the calculation reads is checked before anything is written.
    const auto in = checkedInputs();
    if (!in) return;
    const auto valves = checkedFlushValves(*in);
    if (!valves) return;
    // texts collects every formatted result, so writeResults can test them all for finiteness
    // before writing.
    ui::ResultTexts texts;
    writeResults(*in, texts, designFlow(*in, *valves, texts));
}

form18::DesignFlow form18::designFlow(const Inputs& in, const FlushValves& valves, ui::ResultTexts& texts) {
    // Each step writes its box and the next reads it back; the texts are formed before any box is
    // written, so that numbers too large to calculate with leave the window as it was.
    DesignFlow d{Text1.text(), Text3.text()};
    // SquareRoot: a flow from the α in Combo8 and the equivalent; with counted flush valves it is
    // raised and a limit equivalent is formed, then the flow is capped by that limit's flow or
    // else raised to qmax. Residential: the typed flow in Text3 unless qmax is larger. Percentage:
    // the flow of the equivalent, with the flush-valve share replaced when counted, then raised to
    // qmax.
    switch (in.method) {
        case FlowMethod::SquareRoot: {
            d.flow = texts.full(squareRootFlow(valueOf(Combo8.text()), in.ng));
            if (valves.counted) {
                // The table counted each flush valve with 0.5; the cap counts its full 6.0.
                d.flow = texts.full(valueOf(d.flow) + kFlushValveExtraFlow);
                d.limitEquivalent = texts.full(flushValveFullEquivalent(in.ng, valves.count));
            }
            // The sum of the rated fixture flows caps the result; only below it does qmax count.
            const double upperLimit = equivalentFlow(valueOf(d.limitEquivalent));
            if (upperLimit < valueOf(d.flow))
                d.flow = texts.full(upperLimit);
            else if (in.qmax > valueOf(d.flow))
                d.flow = Text2.text();
            break;
        }
        case FlowMethod::Residential:
            if (in.qmax > valueOf(d.flow)) d.flow = Text2.text();
            break;
        case FlowMethod::Percentage:
            d.flow = texts.full(equivalentFlow(in.ng));
            // Fewer than one flush valve in use: their share is replaced by the flow of one.
            if (valves.counted)
                d.flow = texts.full(flushValveShareReplaced(valueOf(d.flow), valves.coefficient,
                                                            valves.equivalent, valves.count));
            if (in.qmax > valueOf(d.flow)) d.flow = Text2.text();
            break;
    }
    return d;
}

void form18::writeResults(const Inputs& in, ui::ResultTexts& texts, const DesignFlow& design) {
    const QString& flow = design.flow;
    const QString cubicMetres = texts.picture(valueOf(flow) * kLitresPerSecondToCubicMetresPerHour, "0.00#");
    // The hydraulics use the flow in m³/h as displayed.
    const double qh = valueOf(cubicMetres);
    const QString unitLoss = texts.picture(app::hazenWilliamsUnitLoss(in.k, in.c, in.dj, qh), "0.00##");
    const QString velocity = texts.picture(app::pipeVelocity(qh, in.dj), "0.00#");
    // An empty length gives a head loss of 0; otherwise the length times the displayed unit loss.
    const QString headLoss =
        Text7.text().isEmpty() ? QStringLiteral("0") : texts.picture(in.length * valueOf(unitLoss), "0.00#");
    if (!texts.finite()) return (void)refuse(Text1, QStringLiteral("输入数值过大，无法计算！"));

    // Text4 gets the limit equivalent from designFlow, and the flow is reformatted with the same
    // picture as the other results.
    Text4.setText(design.limitEquivalent);
    Text3.setText(num::formatPicture(valueOf(flow), "0.00#"));
    Text12.setText(cubicMetres);
    Text10.setText(unitLoss);
    Text5.setText(velocity);
    Text11.setText(headLoss);
    ui::setForeColor(&Text5, valueOf(Text5.text()) > kVelocityLimit ? kOutOfRange : kNormal);
    // Marks a completed calculation for the report.
    calculated_.record();
}

void form18::Command3_Click() {
    // Before any calculation the report quotes the inputs beside empty results.
    if (calculated_.calculated() && !calculated_.readyToReport()) return;
    // One sentence alternates label captions with the current box and list texts, so it quotes
    // whatever the boxes show at the time.
    const QString sentence =
        Label4.caption() + QStringLiteral("为：") + Combo1.text() + QStringLiteral("，") + Label20.caption() +
        QStringLiteral("=") + Combo8.text() + QStringLiteral("，") + Label6.caption() + Text1.text() +
        QStringLiteral("，") + Label15.caption() + QStringLiteral("=") + Text3.text() + Label2.caption() +
        QStringLiteral("，采用") + Combo3.text() + QStringLiteral("，管径") + Combo2.text() +
        QStringLiteral("，") + Label11.caption() + QStringLiteral("=") + Text7.text() +
        QStringLiteral("m，") + Label3.caption() + QStringLiteral("=") + Text9.text() + QStringLiteral("，") +
        Label13.caption() + QStringLiteral("=") + Text5.text() + Label14.caption() + QStringLiteral("，") +
        Label19.caption() + QStringLiteral("=") + Text10.text() + Label12.caption() + QStringLiteral("，") +
        Label7.caption() + QStringLiteral("=") + Text11.text() + Label5.caption() + QStringLiteral("。");
    app::showInTextViewer(sentence);
}

void form18::Command2_Click() {
    app::backToMainWindow(*this);
}

void form18::Command5_Click() {
    forms::get<Form3>().show();
}

// An emptied largest-flow box becomes 0, which checkedInputs accepts.
void form18::Text2_LostFocus() {
    if (Text2.text().isEmpty()) Text2.setText(QStringLiteral("0"));
}

void form18::计算器_Click() {
    app::startCalculator();
}

}  // namespace supply
