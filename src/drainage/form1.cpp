/*
 * Outdoor drainage pipe window: the material options (Option4 concrete, Option3 HDPE, Option6 cast
 * iron, Option7 PVC-U) and the flow options (Option1 full, Option2 partial) rebuild the size,
 * slope and filling-ratio lists from the drainage tables. A size pick suggests a slope and a
 * filling ratio, partly through the diameter in the hidden Text11, whose change handler applies
 * the diameter-band slope. Command1 checks the choices, works out velocity and flow by Manning,
 * and writes them to Text1 and Text2. The hidden boxes Text4, Text9, Text7 and Text10 hold the
 * steps in between, and each step reads back the text the step before wrote.
 */
#include "drainage/form1.h"

#include "app/help_texts.h"
#include "app/shell.h"
#include "drainage/form30.h"
#include "drainage/outdoor_pipe.h"
#include "drainage/outdoor_texts.h"
#include "drainage/pipe_defaults.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace drainage {

namespace {
using namespace outdoor;
// Text shown by the 提示 menu item.
const QString kUsageTip = QStringLiteral("请先选定管材，然后选择水流形式：满流或非满流，再选择坡度等。");

// The PVC-U list shows nominal sizes only; the inner diameter is found later by the same position
// in kPvcuSizes, so both lists must keep that order.
void fillPvcuNominalSizes(ui::ComboBox& combo) {
    for (const PvcuSizeRow& row : kPvcuSizes) combo.addItem(ui::toQString(row.nominal));
}

// Only these two materials offer full flow and are checked against the code's filling limit.
bool concreteOrHdpe(PipeMaterial material) {
    return material == PipeMaterial::Concrete || material == PipeMaterial::Hdpe;
}

// A velocity or flow written without a digit before the point gets its "0" back.
QString withLeadingZero(const QString& text) {
    // For example ".876" becomes "0.876"; a text that already has a leading digit is returned
    // unchanged.
    return text.startsWith(QLatin1Char('.')) ? QStringLiteral("0") + text : text;
}
}  // namespace

// Wires each control's event to its handler; the window is 4440 by 3810 in the form's units.
Form1::Form1() : ui::Form(QString::fromLatin1(kName), QStringLiteral("排水管道水力计算"), 4440, 3810) {
    Contact3.setCaption(app::feedbackLine());
    for (ui::Label* caption : {&Label11, &Label10, &Label13, &Label5, &Label6})
        caption->setAutoFillBackground(true);

    Option4.Click = [this] { Option4_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Text11.Change = [this] { Text11_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    // Enter runs the calculation and Escape runs the back button.
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
}

void Form1::Form_Load() {
    app::appendVersionSuffix(*this);
    // The window opens on concrete in full flow.
    Option4.setValue(true);
    Option1.setValue(true);
}

// Options are tested in this order and the first one set wins; nullopt when none is set.
std::optional<PipeMaterial> Form1::material() const {
    if (Option4.value()) return PipeMaterial::Concrete;
    if (Option3.value()) return PipeMaterial::Hdpe;
    if (Option6.value()) return PipeMaterial::CastIron;
    if (Option7.value()) return PipeMaterial::PvcU;
    return std::nullopt;
}

// ---- lists ----

void Form1::emptyList(ui::ComboBox& list) {
    list.clear();
    showPlaceholder(list);
}

void Form1::showPlaceholder(ui::ComboBox& list) {
    // This edition's placeholder is empty, so the list text is left as it is.
    const QString prompt = placeholder(list);
    if (!prompt.isEmpty()) list.setText(prompt);
}

// Takes rows from the start of kFillingRatios: 11 gives "0.10" to "0.60", and the full 19 rows
// reach "1.00".
void Form1::fillFillingRatios(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        Combo3.addItem(ui::toQString(fillingRatioText(kFillingRatios[i], numberTexts())));
}

void Form1::fillSlopes(SlopeList list) {
    std::span<const std::string_view> slopes;
    switch (list) {
        case SlopeList::FullFlow:
            slopes = kFullFlowSlopes;
            break;
        case SlopeList::PartialFlow:
            slopes = kPartialFlowSlopes;
            break;
        case SlopeList::CastIron:
            slopes = kCastIronSlopes;
            break;
        case SlopeList::PvcU:
            slopes = kPvcuSlopes;
            break;
    }
    // Every SlopeList value has a case above; an unmatched value would leave the span empty and
    // add nothing.
    for (std::string_view slope : slopes) Combo2.addItem(slopeText(slope, list));
}

QString Form1::slopeText(std::string_view slope, SlopeList /*list*/) const {
    // The list kind is ignored here, so each slope shows exactly as the table writes it.
    return ui::toQString(slope);
}

std::span<const std::string_view> Form1::fullFlowSizes() const {
    if (Option4.value()) return kConcreteFullFlowSizes;
    if (Option3.value()) return kHdpeSizes;
    // Cast iron and PVC-U get an empty span, since they have no full flow.
    return {};
}

// ---- material and flow-mode switches ----

void Form1::reselectFullFlow() {
    // Going false then true makes the value change even when full flow was already set, so the
    // full-flow switch runs again.
    Option1.setValue(false);
    Option1.setValue(true);
}

void Form1::fullFlowMaterialSwitch() {
    Option1.setEnabled(true);
    Label5.setEnabled(true);
    reselectFullFlow();
    // The previous results belong to the old material, so they are cleared.
    Text1.setText(QString());
    Text2.setText(QString());
    chooseFirstSize();
}

void Form1::partialOnlyMaterialSwitch(PipeMaterial chosen) {
    // Full flow and its caption are disabled because these materials are only calculated partly
    // full.
    Option1.setEnabled(false);
    Label5.setEnabled(false);
    // The partial-flow switch must run once, also when partial flow was chosen before, so that
    // the slope list becomes this material's.
    Option2.setValue(false);
    Option2.setValue(true);
    Text1.setText(QString());
    Text2.setText(QString());
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    Combo3.setEnabled(true);
    emptyList(Combo3);
    emptyList(Combo1);
    if (chosen == PipeMaterial::CastIron)
        ui::fillList(Combo1, kCastIronSizes);
    else
        fillPvcuNominalSizes(Combo1);
    // Only the first 11 ratios, "0.10" to "0.60".
    fillFillingRatios(kNarrowFillingRatioCount);
    chooseFirstSize();
}

void Form1::Option4_Click() {
    fullFlowMaterialSwitch();
}
void Form1::Option3_Click() {
    fullFlowMaterialSwitch();
}
void Form1::Option6_Click() {
    partialOnlyMaterialSwitch(PipeMaterial::CastIron);
}
void Form1::Option7_Click() {
    partialOnlyMaterialSwitch(PipeMaterial::PvcU);
}

void Form1::Option1_Click() {
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    // Full flow reads no filling ratio, so its list is disabled and then emptied by
    // ratioListInFullFlow after the size pick.
    Combo3.setEnabled(false);
    emptyList(Combo1);
    ui::fillList(Combo1, fullFlowSizes());
    emptyList(Combo2);
    fillSlopes(SlopeList::FullFlow);
    chooseFirstSize();
    ratioListInFullFlow();
}

void Form1::Option2_Click() {
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    Combo3.setEnabled(true);
    emptyList(Combo3);
    emptyList(Combo1);
    // Concrete has separate full and partial size lists, while HDPE uses one list for both.
    if (Option4.value()) {
        ui::fillList(Combo1, kConcretePartialFlowSizes);
        fillFillingRatios(kFillingRatios.size());
    } else if (Option3.value()) {
        ui::fillList(Combo1, kHdpeSizes);
        fillFillingRatios(kFillingRatios.size());
    } else if (Option6.value()) {
        ui::fillList(Combo1, kCastIronSizes);
        fillFillingRatios(kNarrowFillingRatioCount);
    } else if (Option7.value()) {
        fillPvcuNominalSizes(Combo1);
        fillFillingRatios(kNarrowFillingRatioCount);
    }
    emptyList(Combo2);
    // Concrete and HDPE share the 133-entry partial list, which adds "0.5" and "120" to "160" to
    // the full-flow slopes.
    if (Option3.value() || Option4.value())
        fillSlopes(SlopeList::PartialFlow);
    else if (Option6.value())
        fillSlopes(SlopeList::CastIron);
    else if (Option7.value())
        fillSlopes(SlopeList::PvcU);
    chooseFirstSize();
}

void Form1::Label5_Click() {
    // The caption stands in for Option1, so it is ignored while full flow is unavailable.
    if (!Label5.isEnabled()) return;
    Option1.setValue(true);
    Option2.setValue(false);
}

void Form1::Label6_Click() {
    // Every material offers partial flow, so this caption is never blocked.
    Option2.setValue(true);
    Option1.setValue(false);
}

// ---- diameter pick ----

double Form1::sizeDiameter() const {
    // The size text is in mm: "300" gives 0.3 m, and a text that is no number gives 0.
    return num::parseNumber(Combo1.text()).value_or(0) / kMillimetresPerMetre;
}

void Form1::Combo1_Change() {
    // Goes through writeDiameter, so the band-slope rule in Text11_Change runs even when D has not
    // changed.
    writeDiameter(num::fullPrecision(sizeDiameter()));
}

void Form1::Combo1_Click() {
    // In full flow, Text5 copies the size-table slope before Combo1_Change runs, so a band slope
    // set afterwards is not in Text5. In partial flow, the copy comes after the first
    // Combo1_Change, so it holds the band result.
    const std::string size = Combo1.text().toStdString();
    const std::optional<PipeMaterial> chosen = material();

    if (Option1.value()) {
        // With no material set, concrete's suggestions are used.
        if (auto slope = pickDefaultSlope(chosen.value_or(PipeMaterial::Concrete), true, size, numberTexts()))
            suggestSlope(ui::toQString(*slope));
        Text5.setText(Combo2.text());
        Combo1_Change();
        return;
    }
    if (!chosen) return;
    // Here the band slope from Combo1_Change can replace the table slope, because it is applied
    // after it.
    if (auto slope = pickDefaultSlope(*chosen, false, size, numberTexts()))
        suggestSlope(ui::toQString(*slope));
    Combo1_Change();
    if (auto ratio = suggestedFillingRatio(*chosen, sizeDiameter())) Combo3.setText(ui::toQString(*ratio));
    Text5.setText(Combo2.text());
    Combo1_Change();
}

std::optional<std::string_view> Form1::suggestedFillingRatio(PipeMaterial chosen, double diameterM) const {
    return defaultFillingRatio(chosen, diameterM, numberTexts());
}

void Form1::writeDiameter(const QString& metres) {
    // An unchanged text would raise no change event, so the handler is called directly and a
    // repeated pick of the same size still re-suggests the slope.
    if (Text11.text() == metres)
        Text11_Change();
    else
        Text11.setText(metres);
}

void Form1::Text11_Change() {
    // While keepSlope_ is set, the calculation's own diameter write leaves the slope alone.
    if (keepSlope_) return;
    const std::optional<double> diameter = num::parseNumber(Text11.text());
    if (!diameter) return;
    // No diameter chosen: where the slope list has a prompt, it asks again.
    if (*diameter == 0) return showPlaceholder(Combo2);
    // A band slope missing from the list (cast iron has no "2.0", "3.0", "4.0") keeps the slope shown.
    if (auto slope = bandSlope(*diameter, numberTexts())) suggestSlope(ui::toQString(*slope));
}

// ---- calculation ----

void Form1::refuse(const QString& prompt, const QString& title) {
    dialogs::msgBox(prompt, vb::OKOnly, title);
}

// Lets an optional-returning check refuse and return in one statement.
std::nullopt_t Form1::refused(const QString& prompt, const QString& title) {
    refuse(prompt, title);
    return std::nullopt;
}

void Form1::Command1_Click() {
    // Results are cleared first, so a refused run shows none.
    Text1.setText(QString());
    Text2.setText(QString());
    const std::optional<PipeMaterial> chosen = material();
    if (!chosen) return;
    // Cast iron and PVC-U always calculate partly full, even when Option1 is still set.
    const bool fullFlow = concreteOrHdpe(*chosen) && Option1.value();
    const QString& title = fullFlow ? kFullFlowTitle : kPartialFlowTitle;
    const std::optional<double> slope = checkedSlope(fullFlow, title);
    if (!slope) return;
    if (fullFlow)
        calculateFullFlow(*chosen, *slope, title);
    else
        calculatePartialFlow(*chosen, *slope, title);
}

std::optional<double> Form1::checkedSlope(bool fullFlow, const QString& title) {
    // Checks run in the order diameter, slope, ratio, and only the first missing choice is
    // reported; the ratio is needed only for partial flow.
    if (Combo1.text().isEmpty()) return refused(kNoDiameter, title);
    if (Combo2.text().isEmpty()) return refused(kNoSlope, title);
    if (!fullFlow && Combo3.text().isEmpty()) return refused(kNoFillingRatio, title);
    const std::optional<double> slope = num::parseNumber(Combo2.text());
    // A negative slope or one that is no number is refused; zero passes.
    if (!slope || *slope < 0) return refused(kNoSlope, title);
    return slope;
}

std::optional<double> Form1::nominalDiameter() const {
    // The diameter box below the visible area takes typing: what it holds is checked by the caller.
    return num::parseNumber(Text11.text());
}

void Form1::calculateFullFlow(PipeMaterial chosen, double slope, const QString& title) {
    // A diameter out of the range of numbers is refused before anything is written.
    const std::optional<double> diameter = nominalDiameter();
    if (!diameter || !ui::numberAllowed(*diameter, ui::NumberRule::positive))
        return refuse(kNoDiameter, title);
    ui::ResultTexts texts;
    // The velocity is rounded to three decimals, and the flow is taken from this displayed value,
    // not from the unrounded one.
    const QString rounded =
        texts.picture(fullFlowVelocity(*diameter, slope, roughnessOf(chosen).fullFlow), "##.###");
    const QString velocity = withLeadingZero(rounded);
    // The flow is worked out from the velocity as displayed.
    const QString flow =
        texts.picture(fullFlowRate(num::parseNumber(velocity).value_or(0), *diameter), "#.###");
    // Any result that is not finite refuses the calculation before a box is written.
    if (!texts.finite()) return refuse(kNoDiameter, title);
    // Text4 keeps the picture text before the leading zero is added.
    Text4.setText(rounded);
    Text1.setText(velocity);
    Text2.setText(flow);
}

bool Form1::useInnerDiameter() {
    // Combo4 is rebuilt on each calculation, so it always matches kPvcuSizes.
    Combo4.clear();
    for (const PvcuSizeRow& row : kPvcuSizes) Combo4.addItem(ui::toQString(row.inner));
    const int position = chosenSizePosition();
    // A position outside the inner-diameter list means no size is chosen.
    if (position < 0 || position >= Combo4.listCount()) return false;
    Combo4.setListIndex(position);
    // From here on D is the inner diameter; the slope the user picked stays.
    keepSlope_ = true;
    // For example, nominal "110" at position 3 gives inner "103.6", so D becomes 0.1036 m.
    writeDiameter(num::fullPrecision(num::parseNumber(Combo4.text()).value_or(0) / kMillimetresPerMetre));
    keepSlope_ = false;
    return true;
}

void Form1::calculatePartialFlow(PipeMaterial chosen, double slope, const QString& title) {
    const std::optional<double> angle = sectionAngle(Combo3.text().toStdString(), numberTexts());
    if (!angle) return refuse(kNoFillingRatio, title);
    // The angle goes through Text9 and is read back below as f.
    Text9.setText(num::fullPrecision(*angle));

    const bool pvcu = chosen == PipeMaterial::PvcU;
    if (pvcu && !useInnerDiameter()) return refuse(kNoDiameter, title);
    // For PVC-U, Text11 now holds the inner diameter written by useInnerDiameter.
    const std::optional<double> diameter = pvcu ? num::parseNumber(Text11.text()) : nominalDiameter();
    if (!diameter || !ui::numberAllowed(*diameter, ui::NumberRule::positive))
        return refuse(kNoDiameter, title);
    const double f = num::parseNumber(Text9.text()).value_or(0);
    const double ratio = num::parseNumber(Combo3.text()).value_or(0);
    // Every step reads back the text the step before wrote; all are formed before any box is written.
    ui::ResultTexts texts;
    const PartialSection section = partialSection(f, ratio, *diameter);
    const QString radiusRatio = texts.full(section.radiusRatio);
    const QString wettedArea = texts.full(section.wettedArea);
    // The velocity uses R/r as read back from its full-precision text.
    const double velocity = partialFlowVelocity(*diameter, num::parseNumber(radiusRatio).value_or(0), slope,
                                                roughnessOf(chosen).partialFlow);
    const QString rounded = texts.picture(velocity, "##.###");
    // PVC-U shows four decimals and skips Text4; the other materials show three, with the leading
    // zero restored.
    const QString shown = pvcu ? texts.picture(velocity, "##.####") : withLeadingZero(rounded);
    const QString flow = texts.picture(
        partialFlowRate(num::parseNumber(shown).value_or(0), num::parseNumber(wettedArea).value_or(0)),
        "#.###");
    if (!texts.finite()) return refuse(kNoDiameter, title);
    Text7.setText(radiusRatio);
    Text10.setText(wettedArea);
    if (!pvcu) Text4.setText(rounded);
    Text1.setText(shown);
    Text2.setText(flow);
    // Example by kFillingLimits: D = 0.4 m is below 0.46, so the limit is 0.65, and a ratio of
    // "0.70" raises the warning.
    if (concreteOrHdpe(chosen)) checkFillingRatioLimit(ratio, *diameter);
}

// Filling ratio above the code's limit for this diameter: the engineer keeps or drops the result.
void Form1::checkFillingRatioLimit(double ratio, double diameterM) {
    if (ratio > fillingRatioLimit(diameterM)) {
        // The window is hidden while the warning is open and shown again after it. Cancel clears
        // the velocity and flow, and OK keeps them.
        hide();
        const int answer = dialogs::msgBox(
            kFillingAboveCode, vb::OKCancel | vb::Critical | vb::DefaultButton2, kPartialFlowTitle);
        show();
        if (answer != vb::OK) {
            Text1.setText(QString());
            Text2.setText(QString());
        }
    } else {
        // Shown in both branches, so a window hidden earlier reappears after the calculation.
        show();
    }
}

// ---- navigation and menus ----

void Form1::Command2_Click() {
    // Check1 at 1 means the window was opened for a rain check, so unloading returns to that
    // calculator.
    if (Check1.value() == 1) {
        unload();
        return;
    }
    app::backToMainWindow(*this);
}

void Form1::Form_Unload(int& /*cancel*/) {
    if (Check1.value() != 1) {
        app::showMainWindow();
        return;
    }
    // Opened for a rain check, the window returns to the rainwater calculator that opened it. When
    // nothing else is on screen, the main window comes back (the window layer sees to that).
    Check1.setValue(0);
}

void Form1::Command4_Click() {
    // A program without the channel calculator hides this button; should it still be pressed, say so.
    if (!app::windowAvailable(QString::fromLatin1(Form30::kName))) {
        app::reportNotAvailable();
        return;
    }
    // The channel window takes over and this one is hidden, not unloaded.
    forms::get<Form30>().show();
    hide();
}

void Form1::计算器_Click() {
    app::startCalculator();
}

void Form1::提示_Click() {
    app::showUsageTip(kUsageTip);
}

}  // namespace drainage
