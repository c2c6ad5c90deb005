/*
 * Computes the water a shelter must store for drinking, domestic use and decontamination, plus a
 * reserve and a regulating volume. Choosing a shelter class writes that class's defaults into the
 * lists. The storage options decide whether domestic storage is counted in hours or days, and
 * Label10's caption carries that choice to the calculation. 计算 reads the inputs through an
 * InputReader, sums the parts as they would read back from their boxes, and records the inputs. 查看
 * builds the report in hidden scratch boxes, and three menus show reference tables.
 */
#include "fire/form25.h"

#include <QComboBox>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "app/shell.h"
#include "fire/shelter_water.h"
#include "fire/shelter_water_tables.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {
namespace {

const QString kTitle = QStringLiteral("提示");
const QString kHoursCaption = QStringLiteral("贮水时间h");
const QString kDaysCaption = QStringLiteral("贮水时间d");
const QString kOutOfRange = QStringLiteral("超出计算范围，无法计算！");
// Thousands separators and two decimals, used for the drinking, domestic, decontamination and
// total volumes.
constexpr std::string_view kResultPicture = "##,###.00";

// A number as a later step reads it back from the box it is written into at full precision.
double shown(double x) {
    // Writing the number out and parsing it back drops whatever digits the full-precision text
    // leaves out; text that does not parse back becomes 0.
    return num::parseNumber(num::fullPrecision(x)).value_or(0.0);
}

// One input the calculation read: its control, its name in messages and its value.
struct ReadInput {
    QWidget* control;
    QString name;
    double value;
};

// Reads a box or an editable list as a number of 0 or more; refuses it with "请输入" and its name.
class InputReader {
  public:
    template <class Control>
    std::optional<double> read(Control& control, ui::Quantity kind, const QString& name) {
        const auto value = ui::checkedNumber(control, kind, ui::NumberRule::nonNegative, name,
                                             QStringLiteral("请输入") + name, kTitle);
        // Only accepted inputs are kept, so refuseLargest can only blame a value the calculation
        // actually used.
        if (value) read_.push_back({&control, name, *value});
        return value;
    }

    // A result that overflowed comes from the largest input: refuse that one.
    void refuseLargest() const {
        // Needs at least one accepted read: Command1_Click reads the area before anything else and
        // calls this only after all its reads have passed.
        const ReadInput* largest = &read_.front();
        for (const ReadInput& r : read_)
            if (std::fabs(r.value) > std::fabs(largest->value)) largest = &r;
        ui::refuseInput(*largest->control, largest->name + kOutOfRange, kTitle);
    }

  private:
    std::vector<ReadInput> read_;
};

void writeResult(ui::TextBox& box, double value) {
    box.setText(num::fullPrecision(value));
}

QString referenceText(const ReferenceTable& table) {
    QStringList paragraphs;
    for (const auto& paragraph : table.paragraphs) {
        QStringList lines;
        for (std::string_view line : paragraph)
            if (!line.empty()) lines << ui::toQString(line);
        // Empty lines are dropped and a paragraph left with none is skipped; lines are separated
        // by one blank line and paragraphs by two.
        if (!lines.isEmpty()) paragraphs << lines.join(QStringLiteral("\r\n\r\n"));
    }
    return paragraphs.join(QStringLiteral("\r\n\r\n\r\n"));
}

}  // namespace

form25::form25() : ui::Form(QString::fromLatin1(kName), QStringLiteral("人防水量计算表"), 4785, 8070) {
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{&Text7, &Text8, &Text10, &Text11, &Option5, &Option6})
        hidden->setVisible(false);
    Option2.setChecked(true);
    Option4.setChecked(true);
    // Text1, the direct flushing volume, starts disabled, the same state Check1_Click leaves it in
    // when the box is unticked.
    Text1.setEnabled(false);
    QFont big = Command1.font();
    big.setPointSize(12);
    Command1.setFont(big);

    Combo1.Click = [this] { Combo1_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    for (ui::TextBox* t : {&Text1, &Text2, &Text6, &Text14, &Text15}) t->selectAllOnFocus();
    // The results are what the calculation gives: a figure typed over them would be reported as one.
    for (ui::TextBox* result : {&Text9, &Text3, &Text4, &Text5, &Text15, &Text14}) result->setLocked(true);
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    饮用 = addTopMenuItem("饮用", ui::toQString(kDrinkingReference.menuCaption));
    饮用->Click = [this] { 饮用_Click(); };
    洗消 = addTopMenuItem("洗消", ui::toQString(kDecontaminationReference.menuCaption));
    洗消->Click = [this] { 洗消_Click(); };
    防护时间 = addTopMenuItem("防护时间", ui::toQString(kProtectionTimeReference.menuCaption));
    防护时间->Click = [this] { 防护时间_Click(); };

    QWidget* order[] = {&Combo1,   &Combo2,   &Combo3,   &Combo4,  &Combo5,  &Combo9,  &Combo8,  &Combo11,
                        &Combo10,  &Combo13,  &Text6,    &Check1,  &Text1,   &Text2,   &Text12,  &Combo14,
                        &Command1, &Command3, &Command2, &Option1, &Option2, &Option3, &Option4, &Text9,
                        &Text3,    &Text4,    &Text5,    &Text15,  &Text14};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void form25::Form_Load() {
    app::appendVersionSuffix(*this);
    for (const ShelterClass& c : kShelterClasses) Combo1.addItem(ui::toQString(c.name));
    ui::fillList(Combo2, kDrinkingQuotas);
    ui::fillList(Combo3, kDrinkingStorageDays);
    ui::fillList(Combo4, kDomesticQuotas);
    ui::fillList(Combo5, kDomesticStorageTimes);
    ui::fillList(Combo9, kWashingQuotas);
    ui::fillList(Combo8, kDecontaminationShares);
    ui::fillList(Combo10, kDecontaminationMethods);
    ui::fillList(Combo11, kSimpleDecontaminationVolumes);
    ui::fillList(Combo13, kFlushingQuotas);
    ui::fillList(Combo14, kProtectionTimes);
    // The class is selected only after all lists are filled, because Combo1_Click writes into
    // them.
    Combo1.setListIndex(kDefaultShelterClass);
    Combo9.setListIndex(kDefaultWashingQuota);
    Combo13.setListIndex(kDefaultFlushingQuota);
    Combo1.setFocus();
}

void form25::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form25::Combo1_Click() {
    const int k = Combo1.listIndex();
    // Ignores no selection (−1) and any index past the class table.
    if (k < 0 || k >= static_cast<int>(kShelterClasses.size())) return;
    const ShelterClass& c = kShelterClasses[static_cast<std::size_t>(k)];
    // Editable lists get the class value as text, while Combo14, Combo10 and Combo11 are set by
    // index.
    Combo2.setText(ui::toQString(c.drinkingQuota));
    Combo4.setText(ui::toQString(c.domesticQuota));
    Combo14.setListIndex(c.protectionTime);
    Combo10.setListIndex(c.decontaminationMethod);
    Combo11.setListIndex(c.simpleDecontaminationVolume);
    Combo8.setText(ui::toQString(c.decontaminationShare));
    // With Option1, domestic storage is taken in hours for each class; otherwise it is taken in
    // days from the constants, and Option3 chooses between the protected and unprotected figure.
    if (Option1.value()) {
        Combo3.setText(ui::toQString(kDrinkingDaysInternal));
        Combo5.setText(ui::toQString(c.domesticHoursInternal));
    } else {
        Combo3.setText(ui::toQString(kDrinkingDaysExternal));
        Combo5.setText(ui::toQString(Option3.value() ? kDomesticDaysProtected : kDomesticDaysUnprotected));
    }
}

void form25::reapplyClassDefaults() {
    const int current = Combo1.listIndex();
    // Going through 0 and 1 changes the selection at least once before it returns to current,
    // whatever current is. This makes the class defaults get written again under the storage
    // option just chosen.
    Combo1.setListIndex(0);
    Combo1.setListIndex(1);
    Combo1.setListIndex(current);
}

void form25::Option1_Click() {
    // Label10's caption is the state Command1_Click reads to decide whether the domestic storage
    // time is in hours or days.
    Label10.setCaption(kHoursCaption);
    Option3.setValue(false);
    Option4.setValue(false);
    Option3.setEnabled(false);
    Option4.setEnabled(false);
    reapplyClassDefaults();
}

void form25::Option2_Click() {
    Label10.setCaption(kDaysCaption);
    Option3.setEnabled(true);
    Option4.setEnabled(true);
    // Option3 and Option4 come back enabled with Option4 chosen, so Combo1_Click takes its
    // Option3-false branch.
    Option4.setValue(true);
    reapplyClassDefaults();
}

void form25::Option3_Click() {
    reapplyClassDefaults();
}

void form25::Option4_Click() {
    reapplyClassDefaults();
}

void form25::Option5_Click() {
    Combo11.setEnabled(true);
}

void form25::Option6_Click() {
    Combo11.setEnabled(false);
}

void form25::Check1_Click() {
    // When ticked, the flushing volume is typed into Text1, and the area is set to 0 so the area
    // box still holds a number for Command1_Click's first check.
    const bool direct = Check1.value() == 1;
    Combo13.setEnabled(!direct);
    Text6.setEnabled(!direct);
    if (direct) Text6.setText(QStringLiteral("0"));
    Text1.setEnabled(direct);
}

void form25::Command1_Click() {
    // The area and the occupants are checked for empty text first, ahead of every other input.
    if (Text6.text().isEmpty()) return ui::refuseInput(Text6, QStringLiteral("请输入冲洗面积"), kTitle);
    if (Text2.text().isEmpty()) return ui::refuseInput(Text2, QStringLiteral("请输入设计人数"), kTitle);

    InputReader in;
    const auto area = in.read(Text6, ui::Quantity::area, QStringLiteral("冲洗面积"));
    if (!area) return;
    const auto occupants = in.read(Text2, ui::Quantity::people, QStringLiteral("设计人数"));
    if (!occupants) return;
    const auto drinkingQuota = in.read(Combo2, ui::Quantity::quota, QStringLiteral("饮用水定额"));
    if (!drinkingQuota) return;
    const auto drinkingDays = in.read(Combo3, ui::Quantity::days, QStringLiteral("饮用水贮水时间"));
    if (!drinkingDays) return;
    const auto domesticQuota = in.read(Combo4, ui::Quantity::quota, QStringLiteral("生活水定额"));
    if (!domesticQuota) return;
    // The quantity kind follows the caption that Option1 and Option2 set.
    const auto domesticTime =
        in.read(Combo5, Label10.caption() == kHoursCaption ? ui::Quantity::hours : ui::Quantity::days,
                QStringLiteral("生活水贮水时间"));
    if (!domesticTime) return;
    const auto washingQuota = in.read(Combo9, ui::Quantity::quota, QStringLiteral("洗消水定额"));
    if (!washingQuota) return;
    const auto share = in.read(Combo8, ui::Quantity::percent, QStringLiteral("洗消比例"));
    if (!share) return;
    // Optional inputs default to 0; they are read, and so validated and open to blame, only while
    // their control is enabled or the box is ticked.
    std::optional<double> simpleVolume = 0.0;
    if (Combo11.isEnabled() &&
        !(simpleVolume = in.read(Combo11, ui::Quantity::volume, QStringLiteral("简易洗消水量"))))
        return;
    // While the flushing volume is entered directly the area is 0 and its quota list is disabled:
    // what the list holds then takes no part.
    std::optional<double> flushingQuota = 0.0;
    if (Combo13.isEnabled() &&
        !(flushingQuota = in.read(Combo13, ui::Quantity::quota, QStringLiteral("染毒冲洗水定额"))))
        return;
    std::optional<double> directFlushing = 0.0;
    if (Check1.value() == 1 &&
        !(directFlushing = in.read(Text1, ui::Quantity::volume, QStringLiteral("冲洗水量"))))
        return;
    const auto pumpFlow = in.read(Text12, ui::Quantity::hourlyFlow, QStringLiteral("潜污泵流量"));
    if (!pumpFlow) return;
    const auto protectionTime = in.read(Combo14, ui::Quantity::hours, QStringLiteral("防护时间"));
    if (!protectionTime) return;

    // All reads have passed by this point; the figures below are checked only once, together.
    const double drinking = drinkingWater(*drinkingQuota, *drinkingDays, *occupants);
    const bool inHours = Label10.caption() == kHoursCaption;
    const double days = domesticStorageDays(*domesticTime, inHours);
    // The domestic water works with the storage days as their scratch box holds them.
    const double domestic = domesticWater(inHours ? shown(days) : days, *occupants, *domesticQuota);
    const double decontamination =
        decontaminationWater({flushingWater(*area, *flushingQuota), *directFlushing, *simpleVolume,
                              *washingQuota, *share, *occupants});
    // The total adds each part as it will read back from its box, so it matches the sum of the
    // shown figures at full precision.
    const double total = shown(drinking) + shown(domestic) + shown(decontamination);
    const double reserve = reserveVolume(*protectionTime, *occupants, *drinkingQuota, *domesticQuota);
    const double regulating = regulatingVolume(*pumpFlow);
    // Any non-finite figure refuses the largest input that was read, rather than naming the figure
    // itself.
    if (!ui::allFinite(drinking, days, domestic, decontamination, total, reserve, regulating))
        return in.refuseLargest();

    Text9.setText(num::pictureOfFullPrecision(drinking, kResultPicture));
    // The scratch box gets the converted days in hours mode and the list text otherwise.
    Text7.setText(inHours ? num::fullPrecision(days) : Combo5.text());
    Text3.setText(num::pictureOfFullPrecision(domestic, kResultPicture));
    Text4.setText(num::pictureOfFullPrecision(decontamination, kResultPicture));
    Text5.setText(num::pictureOfFullPrecision(total, kResultPicture));
    writeResult(Text14, reserve);
    writeResult(Text15, regulating);
    // Recorded after every result is written, so the stored inputs match the figures shown.
    calculated_.record();
}

void form25::Command3_Click() {
    // Returns without a report when calculated_ refuses one.
    if (!calculated_.readyToReport(kTitle)) return;
    const QString comma = QStringLiteral(",");
    // Text8 names the storage options in force: Option1 alone, or Option2 together with whichever
    // of Option3 and Option4 is set.
    if (Option1.value())
        Text8.setText(Option1.text() + comma);
    else if (Option3.value())
        Text8.setText(Option2.text() + comma + Option3.text() + comma);
    else
        Text8.setText(Option2.text() + comma + Option4.text() + comma);
    Text10.setText(Option1.value() ? QStringLiteral("小时") : QStringLiteral("天"));
    // The flushing phrase quotes either the direct volume or the quota with the area, depending on
    // Check1.
    if (Check1.value() == 1)
        Text11.setText(QStringLiteral("冲洗水量") + Text1.text() + QStringLiteral("m3,"));
    else
        Text11.setText(QStringLiteral("冲洗水量") + Combo13.text() + QStringLiteral("L/m2,冲洗面积") +
                       Text6.text() + QStringLiteral("m2,"));
    // The report joins the controls' current text, so it quotes the figures as displayed.
    app::showInTextViewer(
        Label1.caption() + QStringLiteral(":") + Combo1.text() + comma + Text8.text() + Label12.caption() +
        Text2.text() + QStringLiteral(",饮用水定额:") + Combo2.text() + QStringLiteral("L/人·天,贮水时间:") +
        Combo3.text() + QStringLiteral("天,生活用水定额") + Combo4.text() +
        QStringLiteral("L/人·天,贮水时间") + Combo5.text() + Text10.text() + QStringLiteral(",洗消水量") +
        Combo9.text() + QStringLiteral("L/人·次,洗消比例") + Combo8.text() + QStringLiteral("%,") +
        Text11.text() + QStringLiteral("饮用水量:") + Text9.text() + QStringLiteral("L,生活水量") +
        Text3.text() + QStringLiteral("L,洗消水量") + Text4.text() + QStringLiteral("L,总贮水量") +
        Text5.text() + QStringLiteral("L."));
}

void form25::Command2_Click() {
    app::backToMainWindow(*this);
}

void form25::计算器_Click() {
    app::startCalculator();
}

void form25::showReference(const ReferenceTable& table) {
    // Shown in an OK-only box titled with the table's title.
    dialogs::msgBox(referenceText(table), vb::OKOnly, ui::toQString(table.title));
}

void form25::饮用_Click() {
    showReference(kDrinkingReference);
}

void form25::洗消_Click() {
    showReference(kDecontaminationReference);
}

void form25::防护时间_Click() {
    showReference(kProtectionTimeReference);
}

}  // namespace fire
