/*
 * Kelvora V2's outdoor pipe calculator (Form1) and indoor stack calculator (form16). In Form1 the
 * material option sets which flow modes may be used. The flow mode rebuilds the diameter, slope
 * and filling-ratio lists. Picking a diameter suggests a slope and a ratio. Command1 checks the
 * choices and chains the drainage hydraulics, re-reading each rounded text it shows. form16 fills
 * the shared fixture table (supply::Form17) in drainage mode. Its Command1 turns Np and qmax into
 * a design flow and shows the first stack of the chosen table that carries it.
 */
#include "edition2/drainage_windows.h"

#include <cmath>

#include "app/shell.h"
#include "drainage/outdoor_pipe.h"
#include "drainage/outdoor_texts.h"
#include "drainage/pipe_defaults.h"
#include "drainage/stack_flow.h"
#include "edition2/stack_tables.h"
#include "edition2/supply_tables.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "supply/form17.h"

namespace edition2 {

using drainage::NumberTexts;
using drainage::PipeMaterial;

namespace {

using namespace drainage::outdoor;
// Shown in the disabled filling box while full flow is chosen.
const QString kNoRatioInFullFlow = QStringLiteral("请选择坡充满度");
const QString kUsageTip = QStringLiteral("请先选定管材，然后选择水流形式：满流或非满流，再选择管材等。");

// The slope lists as Kelvora V2 writes them: "10.0" in the concrete and HDPE lists, whole numbers below 10
// without a decimal in the cast-iron and PVC-U lists.
template <typename List>
void fillSlopes(ui::ComboBox& combo, const List& slopes, bool wholeWithoutDecimal) {
    // Example: "10" becomes "10.0" in the concrete and HDPE lists, and "7.0" becomes "7" in the
    // cast-iron and PVC-U lists.
    for (std::string_view slope : slopes) {
        QString text = ui::toQString(slope);
        if (!wholeWithoutDecimal && text == QStringLiteral("10")) text = QStringLiteral("10.0");
        if (wholeWithoutDecimal && text.endsWith(QStringLiteral(".0"))) text.chop(2);
        combo.addItem(text);
    }
}

// Takes the first count rows of kFillingRatios. Cast iron and PVC-U get only
// kNarrowFillingRatioCount of them.
void fillRatios(ui::ComboBox& combo, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        combo.addItem(ui::toQString(drainage::kFillingRatios[i].edition2Text));
}

// A text counts as a choice only when it is one of the list's items; its position, or -1.
int itemPosition(const ui::ComboBox& combo) {
    // The match is exact and case-sensitive, so a prompt or a hand-typed number outside the list
    // gives -1.
    return combo.findText(combo.text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Example: ".852" becomes "0.852". Texts that do not start with '.' pass through unchanged.
QString withLeadingZero(const QString& text) {
    return text.startsWith(QLatin1Char('.')) ? QStringLiteral("0") + text : text;
}

}  // namespace

// Dropdown combos accept typed text, which lets them show the prompts; Command1 still accepts only
// list items.
Form1::Form1() {
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3})
        combo->setComboStyle(ui::ComboStyle::DropdownCombo);
    Combo1.setText(kNoDiameter);
    Combo2.setText(kNoSlope);
    Combo3.setText(kNoFillingRatio);
    ui::setWidthTw(&Option7, 1800);
    // The design parameters are 90 twips wider than designed, so that the labels and the longest prompt,
    // "请选择坡充满度", read whole in the window font; what lies right of them moves along.
    constexpr int kMore = 90;
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame1, &Frame3, &Frame4})
        ui::setWidthTw(w, ui::widthTw(w) + kMore);
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame2, &Command1, &Command2, &Command3})
        ui::setLeftTw(w, ui::leftTw(w) + kMore);
    setWidthTw(widthTw() + kMore);
    // The three combos get one left edge and one width so that their prompts fit.
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) {
        ui::setLeftTw(combo, 900);
        ui::setWidthTw(combo, 1680);
    }
    for (ui::Label* label : {&Label9, &Label7, &Label12}) ui::setWidthTw(label, 740);
    Label15.setAutoFillBackground(true);
    Command1.setCaption(QStringLiteral("计 算"));
    // No rain check and no drainage channel in this program.
    Check1.setVisible(false);
    Command4.setVisible(false);
    Combo1.Change = [this] { Combo1_Change(); };
    Command3.Click = [this] { Command3_Click(); };
}

// Concrete and full flow are the start state. The ratio list gets every row, although full flow
// keeps that box disabled.
void Form1::Form_Load() {
    Option4.setValue(true);
    Option1.setValue(true);
    fillRatios(Combo3, drainage::kFillingRatios.size());
}

void Form1::Form_Unload(int&) {}

// Frame1 and the three commands are enabled by the first material choice.
void Form1::enableCommands() {
    for (QWidget* w : std::initializer_list<QWidget*>{&Command1, &Command2, &Command3, &Frame1})
        w->setEnabled(true);
}

// Concrete and HDPE allow both flow modes. Choosing one re-selects full flow and clears the two
// results.
void Form1::fullFlowMaterial() {
    enableCommands();
    Option1.setEnabled(true);
    Option1.setValue(true);
    Label5.setEnabled(true);
    Text1.setText(QString());
    Text2.setText(QString());
}

void Form1::Option4_Click() {
    fullFlowMaterial();
}

// Like concrete, but the diameter list is also emptied back to its prompt.
void Form1::Option3_Click() {
    fullFlowMaterial();
    Combo1.clear();
    Combo1.setText(kNoDiameter);
}

// Cast iron and PVC-U run only in partial flow, so full flow is disabled. The diameter and ratio
// lists are refilled here for the material.
void Form1::partialOnlyMaterial(PipeMaterial chosen) {
    enableCommands();
    Option1.setEnabled(false);
    // The partial-flow lists are rebuilt also when partial flow was chosen before, so that the slope list
    // becomes this material's.
    Option2.setValue(false);
    Option2.setValue(true);
    Label5.setEnabled(false);
    Text1.setText(QString());
    Text2.setText(QString());
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) combo->setEnabled(true);
    Combo3.clear();
    Combo3.setText(kNoFillingRatio);
    Combo1.clear();
    Combo1.setText(kNoDiameter);
    if (chosen == PipeMaterial::CastIron)
        ui::fillList(Combo1, drainage::kCastIronSizes);
    else
        for (const auto& row : drainage::kPvcuSizes) Combo1.addItem(ui::toQString(row.nominal));
    // Only the narrow ratio rows apply to these materials.
    fillRatios(Combo3, drainage::kNarrowFillingRatioCount);
}

void Form1::Option6_Click() {
    partialOnlyMaterial(PipeMaterial::CastIron);
}

void Form1::Option7_Click() {
    partialOnlyMaterial(PipeMaterial::PvcU);
    Option7.setValue(true);
}

// Full flow reads no filling ratio. Concrete takes its full-flow sizes and HDPE takes kHdpeSizes.
// Slopes get the "10.0" spelling.
void Form1::Option1_Click() {
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    Combo3.setEnabled(false);
    Combo3.setText(kNoRatioInFullFlow);
    Combo1.clear();
    Combo1.setText(kNoDiameter);
    if (Option4.value())
        ui::fillList(Combo1, drainage::kConcreteFullFlowSizes);
    else
        ui::fillList(Combo1, drainage::kHdpeSizes);
    Combo2.clear();
    Combo2.setText(kNoSlope);
    fillSlopes(Combo2, drainage::kFullFlowSlopes, false);
}

// Lists are chosen by the material option that is on. The PVC-U diameter list shows nominal sizes;
// Command1 later maps them to inner diameters by position.
void Form1::Option2_Click() {
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) combo->setEnabled(true);
    Combo3.clear();
    Combo3.setText(kNoFillingRatio);
    Combo1.clear();
    Combo1.setText(kNoDiameter);
    if (Option4.value()) {
        ui::fillList(Combo1, drainage::kConcretePartialFlowSizes);
        fillRatios(Combo3, drainage::kFillingRatios.size());
    } else if (Option3.value()) {
        ui::fillList(Combo1, drainage::kHdpeSizes);
        fillRatios(Combo3, drainage::kFillingRatios.size());
    } else if (Option6.value()) {
        ui::fillList(Combo1, drainage::kCastIronSizes);
        fillRatios(Combo3, drainage::kNarrowFillingRatioCount);
    } else if (Option7.value()) {
        for (const auto& row : drainage::kPvcuSizes) Combo1.addItem(ui::toQString(row.nominal));
        fillRatios(Combo3, drainage::kNarrowFillingRatioCount);
    }
    Combo2.clear();
    Combo2.setText(kNoSlope);
    if (Option3.value() || Option4.value())
        fillSlopes(Combo2, drainage::kPartialFlowSlopes, false);
    else if (Option6.value())
        fillSlopes(Combo2, drainage::kCastIronSlopes, true);
    else if (Option7.value())
        fillSlopes(Combo2, drainage::kPvcuSlopes, true);
}

// Example: "300" gives 0.3 m.
void Form1::Combo1_Change() {
    const QString size = Combo1.text();
    // The placeholder, an empty box and a text that is no number all mean no diameter.
    const double diameter =
        size == kNoDiameter ? 0.0 : num::parseNumber(size).value_or(0.0) / kMillimetresPerMetre;
    writeDiameter(num::fullPrecision(diameter));
}

// The order matters. The pick-table slope is suggested first; the diameter is written; the ratio
// is looked up from the metre value read back from Text11. Text5 then records the slope now shown,
// as Combo2_Click's reference.
void Form1::Combo1_Click() {
    const QString size = Combo1.text();
    const std::optional<PipeMaterial> chosen = material();
    const bool fullFlow = Option1.value();
    if (chosen)
        if (auto slope =
                drainage::pickDefaultSlope(*chosen, fullFlow, size.toStdString(), NumberTexts::Edition2))
            suggestSlope(ui::toQString(*slope));
    Combo1_Change();
    const double diameter = num::parseNumber(Text11.text()).value_or(0.0);
    // Full flow reads no filling ratio: its box keeps showing that none is wanted.
    if (chosen && !fullFlow)
        if (auto ratio = drainage::defaultFillingRatio(*chosen, diameter, NumberTexts::Edition2))
            Combo3.setText(ui::toQString(*ratio));
    Text5.setText(Combo2.text());
    Combo1_Change();
}

// While keepSlope_ is set, a diameter change leaves the slope alone. A non-number changes nothing,
// zero restores the prompt, and a D below every band keeps the current slope.
void Form1::Text11_Change() {
    if (keepSlope_) return;
    const std::optional<double> diameter = num::parseNumber(Text11.text());
    if (!diameter) return;
    if (*diameter == 0) {
        Combo2.setText(kNoSlope);
        return;
    }
    if (auto slope = drainage::bandSlope(*diameter, NumberTexts::Edition2))
        suggestSlope(ui::toQString(*slope));
}

// Remembered so that Command1 accepts this slope even when it is not one of the list's items.
void Form1::suggestSlope(const QString& slope) {
    suggestedSlope_ = slope;
    Combo2.setText(slope);
}

// Only sizes 200 to 400 are checked. Example: reference 3 and slope 2.5 give a ratio of 0.83,
// below 1, so the message shows. It only informs and never changes the slope.
void Form1::Combo2_Click() {
    static const QStringList checkedSizes{"200", "250", "300", "350", "400"};
    const QString size = Combo1.text();
    if (!checkedSizes.contains(size)) return;
    // The reference is the slope suggested when a size was last picked from the list; before that there
    // is none to check against.
    const auto reference = num::parseNumber(Text5.text());
    const auto slope = num::parseNumber(Combo2.text());
    if (!reference || *reference <= 0 || !slope) return;
    if (*slope / *reference >= 1) return;
    const QString degree = size == QStringLiteral("350") ? QStringLiteral("坡度度") : QStringLiteral("坡度");
    dialogs::msgBox(
        QStringLiteral("您所选择的%1小于规范规定【GBJ 14-87 第3.2.9条】，继续请按确定。").arg(degree),
        vb::OKOnly | vb::Critical, kPartialFlowTitle);
}

// The results are cleared first, so a refused calculation leaves no old figures behind.
void Form1::Command1_Click() {
    Text1.setText(QString());
    Text2.setText(QString());
    const std::optional<PipeMaterial> chosen = material();
    if (!chosen) return;
    const bool concreteOrHdpe = *chosen == PipeMaterial::Concrete || *chosen == PipeMaterial::Hdpe;
    // Cast iron and PVC-U always compute part-full, whatever Option1 holds.
    const bool fullFlow = concreteOrHdpe && Option1.value();
    const QString& title = fullFlow ? kFullFlowTitle : kPartialFlowTitle;

    // A typed text counts only when it is one of the list's items; otherwise nothing is chosen.
    const int sizePosition = itemPosition(Combo1);
    if (sizePosition < 0) return refuse(kNoDiameter, title);
    // The slope passes when it is a list item or the last suggested text, such as a band slope
    // missing from the list.
    if (itemPosition(Combo2) < 0 && Combo2.text() != suggestedSlope_) return refuse(kNoSlope, title);
    if (!fullFlow && itemPosition(Combo3) < 0) return refuse(kNoFillingRatio, title);
    const std::optional<double> slope = num::parseNumber(Combo2.text());
    const std::optional<double> size = num::parseNumber(Combo1.text());
    if (!slope || !size) return refuse(kNoDiameter, title);
    const drainage::RoughnessRow& roughness = drainage::roughnessOf(*chosen);
    // The nominal size in mm becomes D in m. PVC-U replaces it below with the inner diameter.
    double diameter = *size / kMillimetresPerMetre;

    if (fullFlow) {
        // The flow is worked from the velocity text as shown, so Text2 agrees with Text1's rounded
        // figure.
        ui::ResultTexts texts;
        const QString rounded =
            texts.picture(drainage::fullFlowVelocity(diameter, *slope, roughness.fullFlow), "##.###");
        const QString velocity = withLeadingZero(rounded);
        const QString flow =
            texts.picture(drainage::fullFlowRate(num::parseNumber(velocity).value_or(0), diameter), "#.###");
        // If any result is not finite, nothing is written and the diameter prompt is shown
        // instead.
        if (!texts.finite()) return refuse(kNoDiameter, title);
        Text4.setText(rounded);
        Text1.setText(velocity);
        Text2.setText(flow);
        return;
    }

    // The ratio text must match Edition2's spelling exactly, for example "0.7".
    const std::optional<double> angle =
        drainage::sectionAngle(Combo3.text().toStdString(), NumberTexts::Edition2);
    if (!angle) return refuse(kNoFillingRatio, title);
    Text9.setText(num::fullPrecision(*angle));
    // The size's list position selects its kPvcuSizes row, which assumes the list was filled from
    // that table in order. keepSlope_ is set while the inner diameter is written, so Text11_Change
    // leaves the slope alone.
    if (*chosen == PipeMaterial::PvcU) {
        // The inner diameter of the chosen size, by its position in the list.
        if (sizePosition >= static_cast<int>(drainage::kPvcuSizes.size())) return refuse(kNoDiameter, title);
        Combo4.clear();
        for (const auto& row : drainage::kPvcuSizes) Combo4.addItem(ui::toQString(row.inner));
        Combo4.setListIndex(sizePosition);
        diameter = num::parseNumber(Combo4.text()).value_or(0) / kMillimetresPerMetre;
        keepSlope_ = true;
        writeDiameter(num::fullPrecision(diameter));
        keepSlope_ = false;
    }
    const double ratio = num::parseNumber(Combo3.text()).value_or(0);
    ui::ResultTexts texts;
    const drainage::PartialSection section = drainage::partialSection(*angle, ratio, diameter);
    // The radius ratio and area are rounded to their shown text and parsed back, so the velocity
    // and flow follow the figures on screen.
    const QString radiusRatio = texts.full(section.radiusRatio);
    const QString wettedArea = texts.full(section.wettedArea);
    const double velocity = drainage::partialFlowVelocity(diameter, num::parseNumber(radiusRatio).value_or(0),
                                                          *slope, roughness.partialFlow);
    const QString rounded = texts.picture(velocity, "##.###");
    // PVC-U shows the velocity to four places and leaves Text4 untouched. Other materials show the
    // three-place figure with a leading zero.
    const QString shown =
        *chosen == PipeMaterial::PvcU ? texts.picture(velocity, "##.####") : withLeadingZero(rounded);
    const QString flow = texts.picture(drainage::partialFlowRate(num::parseNumber(shown).value_or(0),
                                                                 num::parseNumber(wettedArea).value_or(0)),
                                       "#.###");
    if (!texts.finite()) return refuse(kNoDiameter, title);
    Text7.setText(radiusRatio);
    Text10.setText(wettedArea);
    if (*chosen != PipeMaterial::PvcU) Text4.setText(rounded);
    Text1.setText(shown);
    Text2.setText(flow);
    // Only concrete and HDPE are checked against the limit; the other materials' ratio lists are
    // already narrowed.
    if (!concreteOrHdpe) return;
    // The window hides while the message shows, with Cancel as the default. Any answer but OK
    // clears the velocity and flow but keeps the section figures.
    if (ratio > drainage::fillingRatioLimit(diameter)) {
        hide();
        const int answer = dialogs::msgBox(
            kFillingAboveCode, vb::OKCancel | vb::Critical | vb::DefaultButton2, kPartialFlowTitle);
        show();
        if (answer != vb::OK) {
            Text1.setText(QString());
            Text2.setText(QString());
        }
    }
}

void Form1::Command2_Click() {
    unload();
}

// Only the prompts and results are reset; the lists and the material keep their state.
void Form1::Command3_Click() {
    Combo1.setText(kNoDiameter);
    Combo2.setText(kNoSlope);
    Combo3.setText(kNoFillingRatio);
    Text1.setText(QString());
    Text2.setText(QString());
}

void Form1::提示_Click() {
    app::showUsageTip(kUsageTip);
}

// ---- Indoor drainage stack calculator ------------------------------------------------------------------

form16::form16() {
    // No α list: the square-root types use fixed factors.
    Label11.setVisible(false);
    Combo6.setVisible(false);
    Command3.setCaption(QStringLiteral("清 零"));
}

// Each list starts at its first entry, with manual input chosen.
void form16::Form_Load() {
    for (const auto& type : drainage::kBuildingTypes) Combo1.addItem(ui::toQString(type.name));
    ui::fillList(Combo2, drainage::kStackVentTypes);
    ui::fillList(Combo3, drainage::kStackMaterials);
    Combo1.setText(Combo1.list(0));
    Combo2.setText(Combo2.list(0));
    Combo3.setText(Combo3.list(0));
    Option1.setValue(true);
}

// A fixture table that is hidden, or open in another mode, is left open.
void form16::Form_Unload(int&) {
    // A table input of this window ends with it: the table never returns sums into a later one.
    auto* table = forms::find<supply::Form17>();
    if (table && table->isVisible() &&
        table->Text7.text() == QString::fromLatin1(supply::Form17::kModeDrainage))
        table->unload();
}

// Option1 is re-enabled first so that going back from a concentrated-use type restores manual
// input. Concentrated-use types allow only table input.
void form16::Combo1_Click() {
    Option1.setEnabled(true);
    // Every building type change passes through manual input.
    if (Option1.value())
        Option1_Click();
    else
        Option1.setValue(true);
    if (Combo1.listIndex() >= drainage::kFirstConcentratedUseType) {
        Option1.setEnabled(false);
        Option2.setValue(true);
    }
}

// The vent type and the material together choose the capacity table.
void form16::Combo2_Click() {
    loadStackTable(stackCapacityTable(Combo3.listIndex(), Combo2.listIndex()));
}

void form16::Combo3_Click() {
    loadStackTable(stackCapacityTable(Combo3.listIndex(), Combo2.listIndex()));
}

// The fixture table is switched to drainage mode and filled row by row from kDrainageFixtures;
// expectRows is given that table's size. The coefficient column is editable only for
// concentrated-use types, and rows with a null coefficient keep their text.
void form16::Option2_Click() {
    supply::Form17& table = forms::get<supply::Form17>();
    table.Text7.setText(QString::fromLatin1(supply::Form17::kModeDrainage));
    table.expectRows(kDrainageFixtures.size(), "edition2::kDrainageFixtures");
    for (int i = 0; i < table.rows(); ++i)
        table.Text2[i].setText(QString::fromUtf8(kDrainageFixtures[i].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(QString::fromUtf8(kDrainageFixtures[i].equivalent));
    for (int i = 0; i < table.rows(); ++i)
        table.Text4[i].setText(QString::fromUtf8(kDrainageFixtures[i].flow));
    table.Command2.press();
    for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(false);
    const int type = Combo1.listIndex();
    if (type < kFirstConcentratedDrainageType) {
        table.applyLayout(supply::FixtureLayout::Narrow);
    } else {
        table.applyLayout(supply::FixtureLayout::Wide);
        for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(true);
        const auto column = static_cast<std::size_t>(type - kFirstConcentratedDrainageType);
        if (column < kConcentratedTypeCount)
            for (int i = 0; i < table.rows(); ++i)
                if (const char* c = kDrainageFixtures[i].coefficients[column])
                    table.Text6[i].setText(QString::fromUtf8(c));
    }
    table.show();
}

void form16::Command1_Click() {
    // Np and qmax must be numbers of at least 0; nothing is written before they are.
    const std::optional<double> equivalents = num::parseNumber(Text1.text());
    // A non-number or a negative value stops the calculation with its own prompt.
    if (!equivalents || *equivalents < 0) return refuse(Text1, QStringLiteral("请输入排水当量"));
    const std::optional<double> maxFlow = num::parseNumber(Text2.text());
    if (!maxFlow || *maxFlow < 0) return refuse(Text2, QStringLiteral("请输入最大器具流量"));

    const int type = Combo1.listIndex();
    ui::ResultTexts texts;
    QString flow;
    if (type < drainage::kFirstConcentratedUseType) {
        // Type 0 takes the first factor; every other square-root type takes the second.
        const double factor = kSquareRootFactors[type == 0 ? 0 : 1];
        flow = texts.full(*maxFlow + std::sqrt(*equivalents) * factor);
        // Example: Np = 4 and qmax = 1.5 give a cap of 1.32. A larger square-root flow is cut to
        // 1.32, and the check after the branch raises Text3 back to 1.5.
        const double cap = *equivalents * drainage::kFixtureSumFactor;
        if (cap < num::parseNumber(flow).value_or(0)) flow = texts.full(cap);
    } else {
        // The sum of quantity × flow × coefficient over the rows of the fixture table.
        supply::Form17& table = forms::get<supply::Form17>();
        flow = QStringLiteral("0");
        // Each partial sum is rounded to its text and parsed back. The first row holding a
        // non-number stops the calculation before anything is written.
        for (int i = 0; i < table.rows(); ++i) {
            const auto quantity = num::parseNumber(table.Text5[i].text());
            const auto rowFlow = num::parseNumber(table.Text4[i].text());
            const auto coefficient = num::parseNumber(table.Text6[i].text());
            if (!quantity || !rowFlow || !coefficient) {
                dialogs::msgBox(
                    QStringLiteral("卫生器具当量表第%1行的数据不是有效的数值，请检查！").arg(i + 1),
                    vb::OKOnly, QStringLiteral("提示"));
                return;
            }
            flow = texts.full(num::parseNumber(flow).value_or(0) + *quantity * *rowFlow * *coefficient);
        }
        if (*maxFlow > num::parseNumber(flow).value_or(0)) flow = Text2.text();
    }
    if (!texts.finite()) return refuse(Text1, QStringLiteral("请输入排水当量"));
    Text3.setText(flow);
    // The design flow is never below the largest fixture flow.
    if (*maxFlow > num::parseNumber(Text3.text()).value_or(0)) Text3.setText(Text2.text());

    // q is read back from Text3, so the row search uses the figure shown.
    const double q = num::parseNumber(Text3.text()).value_or(0);
    const auto table = stackCapacityTable(Combo3.listIndex(), Combo2.listIndex());
    // When no capacity is larger than q, the last row is shown with a warning.
    const std::size_t chosen = drainage::firstStackAbove(table, q);
    if (chosen < table.size()) {
        showStackRow(static_cast<int>(chosen));
    } else {
        showStackRow(static_cast<int>(table.size()) - 1);
        dialogs::msgBox(QStringLiteral("流量过大，请注意校核"), vb::OKOnly, QStringLiteral("提示"));
    }
    // Where the list has no entry at the position the rule names (PVC-U with a dedicated vent stack, all
    // 110 mm or larger), the chosen entry stays.
    const std::size_t shown = drainage::wcMinimumStackRow(Combo3.listIndex(), chosen, table.size(), *maxFlow);
    // Example: cast iron, qmax 1.5 and row 1 chosen give row 2.
    if (shown != chosen) showStackRow(static_cast<int>(shown));
}

}  // namespace edition2
