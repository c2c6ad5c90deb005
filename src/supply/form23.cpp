/*
 * Hot water window: from building type, usage units, quota, Kh, hot and cold water temperatures,
 * density, heat loss share and pipe temperature difference, it computes the hourly heat load, the
 * hourly hot water flow and the circulation flow. Picking a building type selects its row in the
 * hidden quota list and its entry in the Kh reference list, and the clicks on those two lists copy
 * the quota and the Kh value into their boxes. Picking a temperature selects the density in the
 * same row. Calculating checks every input in order and stops at the first refusal, then writes
 * the three results together and records them; viewing quotes inputs and results as text, and a
 * menu item shows hotWaterReferenceText.
 */
#include "supply/form23.h"

#include <QAbstractItemView>
#include <cmath>
#include <iterator>

#include "app/help_texts.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "supply/hot_water.h"
#include "supply/hot_water_tables.h"

namespace supply {
namespace {

const QString kCheckTitle = QStringLiteral("确认数据正确性");
constexpr const char* kResultPicture = "0.00";

}  // namespace

// Sections are separated by two blank lines (three CRLFs); a heading and each quota line are
// separated by one blank line (two CRLFs).
QString hotWaterReferenceText() {
    const QString one = QStringLiteral("\r\n\r\n");
    const QString two = QStringLiteral("\r\n\r\n\r\n");
    const QStringList quotas = {
        QStringLiteral("住宅自备热水供应、沐浴    40~80L/人·日"),
        QStringLiteral("住宅集中热水供应、沐浴    60~100L/人·天"),
        QStringLiteral("别墅    70~110L/人·天"),
        QStringLiteral("宾馆客房    120~160L/床位·天"),
        QStringLiteral("宾馆员工    40~50L/人·天"),
        QStringLiteral("宿舍、培训中心、招待所公共盥洗室    25~40L/人·天"),
        QStringLiteral("宿舍、培训中心、招待所公共盥洗、淋浴室    40~60L/人·天"),
        QStringLiteral("宿舍、培训中心、招待所公共盥洗、淋浴、洗衣室    50~80L/人·天"),
        QStringLiteral("宿舍、培训中心、招待所独立卫生间、公共洗衣室    60~100L/人·天"),
        QStringLiteral("医院住院部公共盥洗室    60~100L/床位·天"),
        QStringLiteral("医院住院部公共盥洗、淋浴室    70~130L/床位·天"),
        QStringLiteral("医院住院部独立卫生间    110~200L/床位·天"),
        QStringLiteral("办公楼     5~10L/人·班"),
    };
    return QStringLiteral("1. 热水用水定额") + one + quotas.join(one) + two + QStringLiteral("2. 热损失") +
           one + QStringLiteral("取小时耗热量的3~5%") + two + QStringLiteral("3. 管道温差") + one +
           QStringLiteral("按系统大小取5~10℃");
}

form23::form23() : ui::Form(QString::fromLatin1(kName), QStringLiteral("热水系统计算"), 4785, 5460) {
    // Only the first option is usable, and the specific heat box is locked: calculation reads its
    // text, but it cannot be typed over.
    Option1.setChecked(true);
    Option2.setEnabled(false);
    Text8.setLocked(true);
    app::showContactLines(Label17, Label18, Label19);
    // Combo3 holds the quotas row for row with the building types and is changed only through
    // Combo1_Click.
    Combo3.setVisible(false);

    Combo1.Click = [this] { Combo1_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo6.Click = [this] { Combo6_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    for (ui::TextBox* t : {&Text1, &Text2, &Text7, &Text13, &Text14, &Text15}) t->selectAllOnFocus();
    setDefaultButton(&Command1);
    setCancelButton(&Command2);

    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    参考 = addTopMenuItem("参考", QStringLiteral("取值参照表"));
    参考->Click = [this] { 参考_Click(); };

    QWidget* order[] = {&Combo1, &Text13, &Text1,  &Text7,    &Combo6,   &Text2,   &Text14,
                        &Text15, &Combo2, &Combo4, &Command1, &Command3, &Command2};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void form23::Form_Load() {
    app::appendVersionSuffix(*this);
    // Combo2, Combo3 and Combo4 are filled before Combo1 and Combo6 get their default indices,
    // because the clicks on those two lists select rows in them.
    for (const auto& row : kHotWaterDensities) Combo2.addItem(ui::toQString(row.density));
    for (const auto& row : kHotWaterBuildingTypes) Combo3.addItem(ui::toQString(row.quota));
    for (std::string_view entry : kKhReferences) Combo4.addItem(ui::toQString(entry));
    for (const auto& row : kHotWaterBuildingTypes) Combo1.addItem(ui::toQString(row.name));
    Combo1.setListIndex(kDefaultHotWaterBuildingType);
    // Temperatures and densities come from the same table rows, which is what lets Combo6_Click
    // reuse its index for Combo2.
    for (const auto& row : kHotWaterDensities) Combo6.addItem(ui::toQString(row.temperature));
    Combo6.setListIndex(kDefaultHotWaterTemperature);
    // The long building type and Kh texts stay readable when the lists drop down.
    for (ui::ComboBox* list : {&Combo1, &Combo4}) {
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
    }
}

void form23::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form23::Combo1_Click() {
    const int pos = Combo1.listIndex();
    // -1 means no row is picked; indexing the table with it would read out of range.
    if (pos < 0) return;
    Combo3.setListIndex(pos);
    // Each building type names its Kh reference entry by index, and that index need not match the
    // type's own position.
    Combo4.setListIndex(kHotWaterBuildingTypes[static_cast<std::size_t>(pos)].khEntry);
}

void form23::Combo3_Click() {
    Text13.setText(Combo3.text());
}

void form23::Combo4_Click() {
    // The Kh value is taken as the entry's last four characters, so an entry ending in 2.50 puts
    // "2.50" in the box; any other kind of ending leaves text that requireNumber may refuse.
    Text2.setText(Combo4.text().right(4));
}

void form23::Combo6_Click() {
    Combo2.setListIndex(Combo6.listIndex());
}

// Returns void so Command1_Click can write "return refuse(...)" and stop at the first refused
// input.
void form23::refuse(QWidget& box, const QString& prompt) {
    dialogs::msgBox(prompt, vb::OKOnly | vb::Critical, kCheckTitle);
    box.setFocus();
}

// The text is passed separately because text boxes and combo boxes both come through here; unlike
// the inlet pipe window, negative values pass.
std::optional<double> form23::requireNumber(QWidget& box, const QString& text, const QString& what) {
    const auto value = num::parseNumber(text);
    if (!value) refuse(box, QStringLiteral("请输入") + what + QStringLiteral("！"));
    return value;
}

void form23::Command1_Click() {
    // Every input is checked before anything is written, so a refused calculation leaves the
    // previous results as they were.
    const auto m = requireNumber(Text1, Text1.text(), QStringLiteral("用水单位数"));
    if (!m) return;
    const auto qr = requireNumber(Text13, Text13.text(), QStringLiteral("热水定额"));
    if (!qr) return;
    const auto c = requireNumber(Text8, Text8.text(), QStringLiteral("比热"));
    if (!c) return;
    const auto tr = requireNumber(Combo6, Combo6.text(), QStringLiteral("热水温度"));
    if (!tr) return;
    const auto tl = requireNumber(Text7, Text7.text(), QStringLiteral("冷水温度"));
    if (!tl) return;
    // The focus goes to the cold water box, since the hot water temperature is picked from a list.
    if (*tl == *tr) return refuse(Text7, QStringLiteral("冷水温度不能等于热水温度！"));
    const auto rho = requireNumber(Combo2, Combo2.text(), QStringLiteral("密度"));
    if (!rho) return;
    // Only an exact zero is refused here; any other unusable value is left to the finite check
    // after the computation.
    if (*rho == 0) return refuse(Combo2, QStringLiteral("密度不能为0！"));
    const auto kh = requireNumber(Text2, Text2.text(), QStringLiteral("系数Kh"));
    if (!kh) return;
    const auto p = requireNumber(Text14, Text14.text(), QStringLiteral("热损失"));
    if (!p) return;
    const auto dt = requireNumber(Text15, Text15.text(), QStringLiteral("管道温差"));
    if (!dt) return;
    if (*dt == 0) return refuse(Text15, QStringLiteral("管道温差不能为0！"));

    // The flows are computed from the heat load as its box shows it at full precision.
    const double qh = hourlyHeatLoad(*kh, *m, *qr, *c, *tr, *tl, *rho);
    const QString qhText = num::fullPrecision(qh);
    // If the full-precision text does not parse back, the unrounded qh is used instead.
    const double qhShown = num::parseNumber(qhText).value_or(qh);
    const double qrh = hourlyHotWaterFlow(qhShown, *rho, *tr, *tl);
    const double qx = circulationFlow(qhShown, *p, *dt);
    // Overflow in any of the three values writes nothing, so the old results stay, and the focus
    // goes to the usage units box.
    if (!std::isfinite(qh) || !std::isfinite(qrh) || !std::isfinite(qx)) {
        return refuse(Text1, QStringLiteral("输入数值过大，无法计算！"));
    }
    // Heat load (W) and both flows (L/h) are rounded to two decimals only for display; record()
    // then captures inputs and results for the report.
    Text9.setText(num::pictureOfFullPrecision(qh, kResultPicture));
    Text16.setText(num::pictureOfFullPrecision(qrh, kResultPicture));
    Text3.setText(num::pictureOfFullPrecision(qx, kResultPicture));
    calculated_.record();
}

void form23::Command2_Click() {
    app::backToMainWindow(*this);
}

void form23::Command3_Click() {
    // Before any calculation the report quotes the inputs beside empty results.
    if (calculated_.calculated() && !calculated_.readyToReport()) return;
    // The building type is labelled with Label4's caption, and the units W and L/h are added here
    // rather than read from the window.
    app::showInTextViewer(
        Label4.caption() + QStringLiteral(":") + Combo1.text() + QStringLiteral(",") +
        QStringLiteral("热水定额:") + Text13.text() + QStringLiteral(",用水单位数:") + Text1.text() +
        QStringLiteral(",小时变化系数Kh=") + Text2.text() + QStringLiteral(",冷水温度") + Text7.text() +
        QStringLiteral("℃,热水温度") + Combo6.text() + QStringLiteral("℃,小时耗热量:") + Text9.text() +
        QStringLiteral("W,") + QStringLiteral("小时热水量:") + Text16.text() + QStringLiteral("L/h.") +
        QStringLiteral("循环水量:") + Text3.text() + QStringLiteral("L/h."));
}

void form23::参考_Click() {
    // Shown in a plain OK box without the critical icon that the input refusals use.
    dialogs::msgBox(hotWaterReferenceText(), vb::OKOnly, QStringLiteral("取值参照表"));
}

void form23::计算器_Click() {
    app::startCalculator();
}

}  // namespace supply
