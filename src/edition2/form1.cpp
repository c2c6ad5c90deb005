#include "edition2/form1.h"

#include <array>
#include <limits>

#include "app/shell.h"
#include "drainage/outdoor_texts.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace edition2 {

namespace {

using namespace drainage::outdoor;
const QString kNoRatioInFullFlow = QStringLiteral("请选择坡充满度");
const QString kUsageTip = QStringLiteral("请先选定管材，然后选择水流形式：满流或非满流，再选择管材等。");

// The filling ratios a size pick suggests for concrete and HDPE: Kelvora V3's bands, except that 0.9 m
// already takes "0.75".
constexpr std::array kConcreteHdpeFillingBands{
    drainage::FillingRatioBandRow{0.35, false, "0.55"},
    drainage::FillingRatioBandRow{0.5, false, "0.65"},
    drainage::FillingRatioBandRow{0.9, false, "0.70"},
    drainage::FillingRatioBandRow{std::numeric_limits<double>::infinity(), true, "0.75"},
};
static_assert(kConcreteHdpeFillingBands.size() == 4);

// A text counts as a choice only when it is one of the list's items; its position, or -1.
int itemPosition(const ui::ComboBox& combo) {
    return combo.findText(combo.text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

}  // namespace

Form1::Form1() {
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) {
        combo->setComboStyle(ui::ComboStyle::DropdownCombo);
        showPlaceholder(*combo);
    }
    ui::setWidthTw(&Option7, 1800);
    // The design parameters are 90 twips wider than designed, so that the labels and the longest prompt,
    // "请选择坡充满度", read whole in the window font; what lies right of them moves along.
    constexpr int kMore = 90;
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame1, &Frame3, &Frame4})
        ui::setWidthTw(w, ui::widthTw(w) + kMore);
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame2, &Command1, &Command2, &Command3})
        ui::setLeftTw(w, ui::leftTw(w) + kMore);
    setWidthTw(widthTw() + kMore);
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
    // The size box takes typing here: a typed size is the diameter at once.
    Combo1.Change = [this] { Combo1_Change(); };
    Command3.Click = [this] { Command3_Click(); };
}

void Form1::Form_Load() {
    drainage::Form1::Form_Load();
    // The disabled ratio box of full flow holds the whole list from the start.
    fillFillingRatios(drainage::kFillingRatios.size());
}

// ---- lists ----

QString Form1::placeholder(const ui::ComboBox& list) const {
    if (&list == &Combo1) return kNoDiameter;
    if (&list == &Combo2) return kNoSlope;
    if (&list == &Combo3) return kNoFillingRatio;
    return {};
}

// "10.0" in the concrete and HDPE lists, whole numbers below 10 without a decimal in the cast-iron and PVC-U
// lists.
QString Form1::slopeText(std::string_view slope, SlopeList list) const {
    QString text = ui::toQString(slope);
    const bool wholeWithoutDecimal = list == SlopeList::CastIron || list == SlopeList::PvcU;
    if (!wholeWithoutDecimal && text == QStringLiteral("10")) text = QStringLiteral("10.0");
    if (wholeWithoutDecimal && text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text;
}

// Every material but concrete gets the HDPE sizes in full flow.
std::span<const std::string_view> Form1::fullFlowSizes() const {
    if (Option4.value()) return drainage::kConcreteFullFlowSizes;
    return drainage::kHdpeSizes;
}

// ---- material switches ----

// The full-flow lists are rebuilt only when full flow was not selected before.
void Form1::reselectFullFlow() {
    Option1.setValue(true);
}

// The disabled ratio box keeps its items and shows that full flow wants none.
void Form1::ratioListInFullFlow() {
    Combo3.setText(kNoRatioInFullFlow);
}

// After HDPE the size list stays empty until a flow mode is chosen.
void Form1::Option3_Click() {
    drainage::Form1::Option3_Click();
    emptyList(Combo1);
}

// ---- slope ----

void Form1::suggestSlope(const QString& slope) {
    suggestedSlope_ = slope;
    drainage::Form1::suggestSlope(slope);
}

std::optional<std::string_view> Form1::suggestedFillingRatio(drainage::PipeMaterial material,
                                                             double diameterM) const {
    return drainage::defaultFillingRatio(material, diameterM, numberTexts(), kConcreteHdpeFillingBands);
}

// The minimum-slope check of the sizes 200 to 400 mm.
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

// ---- calculation ----

std::optional<double> Form1::checkedSlope(bool fullFlow, const QString& title) {
    // A typed text counts only when it is one of the list's items; otherwise nothing is chosen.
    if (itemPosition(Combo1) < 0) return refused(kNoDiameter, title);
    if (itemPosition(Combo2) < 0 && Combo2.text() != suggestedSlope_) return refused(kNoSlope, title);
    if (!fullFlow && itemPosition(Combo3) < 0) return refused(kNoFillingRatio, title);
    const std::optional<double> slope = num::parseNumber(Combo2.text());
    if (!slope || !num::parseNumber(Combo1.text())) return refused(kNoDiameter, title);
    return slope;
}

// The calculation takes the size the box shows, whatever the hidden diameter box holds.
std::optional<double> Form1::nominalDiameter() const {
    return sizeDiameter();
}

int Form1::chosenSizePosition() const {
    return itemPosition(Combo1);
}

// ---- clear and menu ----

void Form1::Command3_Click() {
    for (ui::ComboBox* combo : {&Combo1, &Combo2, &Combo3}) showPlaceholder(*combo);
    Text1.setText(QString());
    Text2.setText(QString());
}

void Form1::提示_Click() {
    app::showUsageTip(kUsageTip);
}

}  // namespace edition2
