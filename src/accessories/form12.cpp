/*
 * Runs the septic tank selection window. Form_Load fills the lists from the constant tables,
 * presets the picks and records the starting inputs as calculated. Command1 checks the users and
 * design data, then works out the water part, sludge part and effective volume, each passed
 * through full-precision text as the hidden scratch fields hold it. It applies the sludge-share
 * adjustment and picks a standard tank, showing its model, users and footprint. A pick in Combo10
 * shows only the users a chosen standard tank serves and turns the report off. Changes to Combo1
 * through Combo6 put the manual size list back to its prompt, and Command3 reports only when
 * calculated_ allows.
 */
#include "accessories/form12.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "accessories/list_text.h"
#include "accessories/septic_tank.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace accessories {
namespace {

// The placeholder shown in Combo10 while no manual size pick stands; resetManualSize puts it back.
const QString kManualPrompt = QStringLiteral("手动选择化粪池");
const QString kOutOfRange = QStringLiteral("输入数值超出计算范围，请检查设计参数！");
const QString kGroundWater = QStringLiteral("有地下水");
const QString kVehicles = QStringLiteral("可过汽车");
const QString kSoilCover = QStringLiteral("有覆土");

// A box that does not parse as a number reads as 0; used for the hidden sludge coefficient and the
// unformatted users figure.
double valueOf(const ui::TextBox& box) {
    return num::parseNumber(box.text()).value_or(0);
}

// An editable list read as a number above 0 within the range of its kind; refused otherwise.
std::optional<double> checkedListNumber(ui::ComboBox& list, ui::Quantity kind, const QString& field,
                                        const QString& prompt) {
    return ui::checkedNumber(list, kind, ui::NumberRule::positive, field, prompt);
}

}  // namespace

form12::form12() : ui::Form(QString::fromLatin1(kName), QStringLiteral("化粪池选型"), 6450, 4980) {
    // The scratch fields carry values between calculation steps and are never shown.
    for (ui::TextBox* scratch :
         {&Text2, &Text3, &Text4, &Text6, &Text10, &Text5, &Text15, &Text11, &Text12, &Text13})
        scratch->setVisible(false);
    Combo10.setText(kManualPrompt);
    // The results are what the calculation gives: a text typed over them would be reported as one.
    for (ui::TextBox* result : {&Text9, &Text7, &Text14}) result->setLocked(true);

    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo6.Click = [this] { Combo6_Click(); };
    Combo7.Click = [this] { Combo7_Click(); };
    Combo8.Click = [this] { Combo8_Click(); };
    Combo9.Click = [this] { Combo9_Click(); };
    Combo10.Click = [this] { Combo10_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Text1.selectAllOnFocus();
    Text1.numericOnly();
    Text1.DblClick = [this] { Text1_DblClick(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    // Each widget is linked to the one before it, so a new widget only takes its place in the
    // cycle by being put into this array.
    QWidget* order[] = {&Combo1,   &Combo5,   &Combo7, &Combo8, &Combo9, &Combo2,
                        &Combo3,   &Combo11,  &Combo6, &Combo4, &Text1,  &Command1,
                        &Command3, &Command2, &Text9,  &Text7,  &Text14, &Combo10};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
}

void form12::Form_Load() {
    app::appendVersionSuffix(*this);
    // The lists are filled in table order, so list index i is row i of its table, which the Click
    // handlers and setConditionFlags index by.
    for (const BuildingTypeRow& row : kBuildingTypes) Combo1.addItem(ui::toQString(row.name));
    for (const DrainageTypeRow& row : kDrainageTypes) Combo2.addItem(ui::toQString(row.name));
    for (const StandardTankRow& row : kStandardTanks) Combo10.addItem(ui::toQString(row.code));
    for (const TankTypeRow& row : kTankTypes) Combo11.addItem(ui::toQString(row.name));
    ui::fillList(Combo4, kCleaningItems);
    Combo4.setText(ui::toQString(kPresetCleaning));
    ui::fillList(Combo5, kAlphaItems);
    ui::fillList(Combo6, kRetentionItems);
    Combo6.setText(ui::toQString(kPresetRetention));
    ui::fillList(Combo7, kGroundWaterItems);
    ui::fillList(Combo8, kVehicleItems);
    ui::fillList(Combo9, kSoilCoverItems);

    // Picking the first building and drainage types presets α, the quota list and the sludge
    // coefficient; the environment picks set the flag letters.
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo11.setListIndex(0);
    Combo7.setText(kGroundWater);
    Combo8.setText(ui::toQString(kVehicleItems[1]));
    Combo9.setText(ui::toQString(kSoilCoverItems[1]));
    // The initial results are those of the initial inputs.
    calculated_.record();
}

void form12::Form_Unload(int& /*cancel*/) {
    // cancel is left alone, so closing always goes ahead and the main window comes back.
    app::showMainWindow();
}

void form12::resetManualSize() {
    showManualSize(kManualPrompt);
}

void form12::showManualSize(const QString& shown) {
    // Kept even when the text is not in the list, so that a later refused pick can show it again.
    manualSizeShown_ = shown;
    const int i = Combo10.findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A text that is no list item, such as the placeholder, is shown as a prompt.
    if (i < 0) return showPrompt(Combo10, shown);
    // The size shown again, without the manual selection that a pick runs.
    Combo10.setCurrentIndex(i);
}

void form12::Combo1_Click() {
    resetManualSize();
    const int i = Combo1.listIndex();
    // A listIndex of -1 (nothing picked) leaves α and the quota list as they were.
    if (i < 0 || i >= static_cast<int>(kBuildingTypes.size())) return;
    const BuildingTypeRow& type = kBuildingTypes[static_cast<std::size_t>(i)];
    Combo5.setText(ui::toQString(type.alpha));
    // The quota list is emptied and given the preset text before the type's quotas are added.
    Combo3.clear();
    Combo3.setText(ui::toQString(kPresetQuota));
    ui::fillList(Combo3, type.quotas);
}

void form12::Combo2_Click() {
    resetManualSize();
    const int i = Combo2.listIndex();
    if (i < 0 || i >= static_cast<int>(kDrainageTypes.size())) return;
    // designData reads this back through valueOf, so text that does not parse becomes a
    // coefficient of 0.
    Text2.setText(num::fullPrecision(kDrainageTypes[static_cast<std::size_t>(i)].sludgeCoefficient));
}

void form12::Combo7_Click() {
    Text11.setText(Combo7.text() == kGroundWater ? QStringLiteral("S") : QString());
}

void form12::Combo8_Click() {
    Text12.setText(Combo8.text() == kVehicles ? QStringLiteral("Q") : QString());
}

void form12::Combo9_Click() {
    Text13.setText(Combo9.text() == kSoilCover ? QStringLiteral("F") : QString());
}

void form12::setConditionFlags() {
    // Runs the three handlers again, so the flag letters match the lists whatever set their text.
    // With no tank type picked, the type letter falls back to row 0.
    Combo7_Click();
    Combo8_Click();
    Combo9_Click();
    const int type = std::max(Combo11.listIndex(), 0);
    Text15.setText(ui::toQString(kTankTypes[static_cast<std::size_t>(type)].letter));
}

std::optional<form12::DesignData> form12::designData() {
    // Checked in order α, quota, hours, days; the first refusal ends the check. The sludge
    // coefficient is not checked.
    const auto alpha = checkedListNumber(Combo5, ui::Quantity::fraction, QStringLiteral("使用系数α"),
                                         QStringLiteral("请输入正确的使用系数α！"));
    if (!alpha) return std::nullopt;
    const auto quota = checkedListNumber(Combo3, ui::Quantity::quota, QStringLiteral("污水定额"),
                                         QStringLiteral("请输入正确的污水定额！"));
    if (!quota) return std::nullopt;
    const auto hours = checkedListNumber(Combo6, ui::Quantity::hours, QStringLiteral("污水停留时间"),
                                         QStringLiteral("请输入正确的污水停留时间！"));
    if (!hours) return std::nullopt;
    const auto days = checkedListNumber(Combo4, ui::Quantity::days, QStringLiteral("清掏周期"),
                                        QStringLiteral("请输入正确的清掏周期！"));
    if (!days) return std::nullopt;
    return DesignData{*alpha, *quota, *hours, valueOf(Text2), *days};
}

namespace {

// A volume as its scratch field holds it at full precision, read back by the next step.
double asWritten(double x) {
    // Text that does not parse gives NaN, which the allFinite test in Command1_Click then refuses.
    return num::parseNumber(num::fullPrecision(x)).value_or(std::numeric_limits<double>::quiet_NaN());
}

// A volume beyond a limit, written so that it reads as beyond it: to two places where that shows the
// excess, otherwise with every digit it has.
QString volumeBeyond(double volume, double limit) {
    // Volume 100.5 over limit 100 gives "100.50". Volume 100.004 rounds to "100.00", which is not
    // beyond 100, so the full "100.004" is shown.
    const QString twoPlaces = num::formatPicture(volume, "0.00");
    if (num::parseNumber(twoPlaces).value_or(limit) > limit) return twoPlaces;
    return num::fullPrecision(volume);
}

}  // namespace

void form12::Command1_Click() {
    // Turns the report button back on after a manual pick turned it off; readyToReport still
    // decides whether Command3 shows anything.
    Command3.setEnabled(true);
    // An empty box gets its own warning before the number check runs.
    if (Text1.text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("请输入设计人数！"), vb::OKOnly, QStringLiteral("警告"));
        Text1.setFocus();
        return;
    }
    const auto users =
        ui::checkedNumber(Text1, ui::Quantity::people, ui::NumberRule::positive,
                          QStringLiteral("设计使用人数"), QStringLiteral("请输入正确的设计使用人数！"));
    if (!users) return;
    const auto d = designData();
    if (!d) return;

    // Every volume is worked out, as the scratch fields would hold it, before any field is written: a
    // calculation refused here leaves every field as it was.
    const double water = asWritten(septicWaterPart(*users, d->alpha, d->quota, d->hours));
    double sludge = asWritten(septicSludgePart(d->sludgeCoefficient, *users, d->alpha, d->days));
    double volume = asWritten(water + sludge);
    const double share = asWritten(sludge / volume);
    // When the sludge share calls for it, the volume is replaced and the sludge becomes
    // kSludgeShareLimit of it; the water part stays as it was.
    if (const auto small = sludgeShareVolume(water, volume, share)) {
        volume = asWritten(*small);
        sludge = asWritten(kSludgeShareLimit * volume);
    }
    // Inputs so large or so small that the volume overflows or vanishes give no tank.
    if (!ui::allFinite(water, sludge, volume, share) || !(volume > 0))
        return ui::refuseInput(Text1, kOutOfRange);
    const std::optional<int> tank = standardTankIndex(volume);
    if (!tank) {
        // No standard tank holds it: no model, footprint or users figure to show.
        Text9.setText(QString());
        Text7.setText(QString());
        Text14.setText(QString());
        resetManualSize();
        // The recorded inputs are dropped along with the cleared results.
        calculated_.forget();
        // The limit in the message comes from the last table row, while the text names 100 m³.
        const double largest = kStandardTanks.back().volume;
        dialogs::msgBox(QStringLiteral("计算有效容积为") + volumeBeyond(volume, largest) +
                            QStringLiteral("m³，超出标准化粪池的最大容积100m³，无法选型！"),
                        vb::OKOnly, QStringLiteral("提示"));
        return;
    }
    const StandardTankRow& row = kStandardTanks[static_cast<std::size_t>(*tank)];
    const double maxUsers =
        septicMaxUsers(row.volume, d->alpha, d->quota, d->hours, d->sludgeCoefficient, d->days);
    // Checked before any field is written, so a refusal here also leaves every field as it was.
    if (!ui::allFinite(maxUsers)) return ui::refuseInput(Text1, kOutOfRange);

    // The flag fields must be set here, because the type and conditions below are read from them.
    setConditionFlags();
    Text3.setText(num::fullPrecision(water));
    Text4.setText(num::fullPrecision(sludge));
    Text10.setText(num::fullPrecision(share));
    // Only the letter "Z" means a brick tank; any other letter means concrete.
    const TankType type = Text15.text() == QStringLiteral("Z") ? TankType::Brick : TankType::Concrete;
    // Ground water is read from Combo7's text, while vehicles and soil cover are read from their
    // flag letters.
    const TankConditions conditions{Combo7.text() == kGroundWater, Text12.text() == QStringLiteral("Q"),
                                    Text13.text() == QStringLiteral("F")};
    Text6.setText(QString::number(row.volume));
    Text9.setText(QString::fromStdString(septicModelCode(type, *tank, conditions)));
    Text5.setText(num::fullPrecision(maxUsers));
    // Text5 keeps the unformatted figure; Text7 shows it through the "####" picture.
    Text7.setText(num::formatPicture(valueOf(Text5), "####"));
    Text14.setText(ui::toQString(septicFootprint(type, *tank, conditions)));
    resetManualSize();
    // Recording after every field is written ties the report to the inputs that produced these
    // results.
    calculated_.record();
}

void form12::Combo10_Click() {
    const int i = Combo10.listIndex();
    // Typed text or the placeholder gives index -1 and does nothing.
    if (i < 0 || i >= static_cast<int>(kStandardTanks.size())) return;
    const auto d = designData();
    // Stays empty when the design data are refused or the users figure is not finite.
    std::optional<double> maxUsers;
    if (d) {
        maxUsers = septicMaxUsers(kStandardTanks[static_cast<std::size_t>(i)].volume, d->alpha, d->quota,
                                  d->hours, d->sludgeCoefficient, d->days);
        if (!ui::allFinite(*maxUsers)) {
            maxUsers.reset();
            ui::refuseInput(Combo5, kOutOfRange);
        }
    }
    if (!maxUsers) {
        // Refused: the list goes back to what it showed, beside the users figure that belongs to it.
        showManualSize(manualSizeShown_);
        return;
    }
    // Remembered so that a later refused pick can put this size back.
    manualSizeShown_ = Combo10.text();
    // A manual pick has no model or footprint, so the report is turned off and those fields are
    // cleared.
    Command3.setEnabled(false);
    Text9.setText(QString());
    Text14.setText(QString());
    Text7.setText(num::fullPrecision(num::truncateToInt(*maxUsers)));
}

void form12::Command2_Click() {
    app::backToMainWindow(*this);
}

void form12::Command3_Click() {
    // Nothing is shown unless calculated_ reports the inputs as ready.
    if (!calculated_.readyToReport()) return;
    app::showInTextViewer(
        QStringLiteral("化粪池型号：") + Text9.text() + QStringLiteral("，污水定额") + Combo3.text() +
        QStringLiteral("L/d，排水类型为") + Combo2.text() + QStringLiteral("，污水停留时间") + Combo6.text() +
        QStringLiteral("小时，清掏周期") + Combo4.text() + QStringLiteral("天，满足最大使用人数为") +
        Text7.text() + QStringLiteral("人，化粪池底板尺寸L×B：") + Text14.text() +
        QStringLiteral("(mm×mm)。"));
}

void form12::Text1_DblClick() {
    Text1.setText(QString());
}

void form12::计算器_Click() {
    app::startCalculator();
}

void form12::提示_Click() {
    app::showUsageTip(
        QStringLiteral("“手动选择化粪池”表示当前设计条件下不同规格化粪池可满足的设计人数，"
                       "请在填写完设计参数后点选所需规格。\n"
                       "本软件所注外型尺寸为结构基础尺寸，即国标图籍中的LXB。"));
}

}  // namespace accessories
