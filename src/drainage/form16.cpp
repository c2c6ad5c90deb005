/*
 * Sizes an indoor drainage stack. Command1 checks the fixture-unit sum Np (Text1) and the largest
 * fixture flow (Text2), gets the design flow from designFlowText, raises it to the largest fixture
 * flow if it is lower, and picks a stack row through chooseStack. The rows in Combo4 and Combo5
 * follow the material list (Combo3) and the vent-type list (Combo2). The building type in Combo1
 * decides whether the alpha list is shown, and whether Np is typed by hand or comes from the
 * shared supply::Form17 fixture table, which this window fills with drainage rows and
 * coefficients.
 */
#include "drainage/form16.h"

#include <QStandardItemModel>

#include "app/help_texts.h"
#include "app/shell.h"
#include "drainage/indoor_drainage_tables.h"
#include "drainage/stack_flow.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "supply/form17.h"
#include "supply/supply_table_input.h"

namespace drainage {

namespace {
const QString kTitle = QStringLiteral("提示");
const QString kFlowTooLarge = QStringLiteral("流量过大，请注意校核");
const QString kNoEquivalents = QStringLiteral("请输入排水当量");
const QString kNoMaxFlow = QStringLiteral("请输入最大器具流量");

// "#.##" writes nothing for a zero flow; the box shows "0" then, which reads back as 0.
QString concentratedFlowText(double flow) {
    const QString text = num::formatPicture(flow, "#.##");
    return num::parseNumber(text) ? text : QStringLiteral("0");
}
}  // namespace

form16::form16() : ui::Form(QString::fromLatin1(kName), QStringLiteral("室内排水管道水力计算"), 6300, 4860) {
    Label10.setCaption(app::feedbackLine());
    Option2.setToolTip(QStringLiteral("双击本项输入数据"));
    // Combo4 and Combo5 are outputs only: their text cannot be edited, so their values come only
    // from showStackRow.
    for (ui::ComboBox* shown : {&Combo4, &Combo5}) {
        shown->lineEdit()->setReadOnly(true);
        shown->setDisplayOnly(true);
    }

    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option2.DblClick = [this] { Option2_DblClick(); };
    Text1.selectAllOnFocus();
    Text2.selectAllOnFocus();
    Text2.numericOnly();
    Text2.LostFocus = [this] { Text2_LostFocus(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void form16::Form_Load() {
    app::appendVersionSuffix(*this);
    // Combo1 positions index kBuildingTypes directly, and showAlpha, Combo1_Click and
    // writeUsageCoefficients all rely on that.
    for (const BuildingTypeRow& type : kBuildingTypes) Combo1.addItem(ui::toQString(type.name));
    ui::fillList(Combo2, kStackVentTypes);
    ui::fillList(Combo3, kStackMaterials);
    ui::fillList(Combo6, kAlphaValues);
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
    Combo6.setListIndex(0);
    Option1.setValue(true);
}

void form16::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

// ---- building type, material and vent type ----

void form16::Combo1_Click() {
    const int position = Combo1.listIndex();
    // Every building type change passes through manual input, which resets Np.
    Option1.setEnabled(true);
    // The handler is called directly when Option1 is already set, so the reset still runs even
    // though the option's value does not change.
    if (Option1.value())
        Option1_Click();
    else
        Option1.setValue(true);
    // Types 2 to 6 have no manual mode. For example, picking 公共浴室 (position 3) disables Option1
    // and selects table input.
    if (position >= kFirstConcentratedUseType) {
        Option1.setEnabled(false);
        Option2.setValue(true);
    }
    showAlpha(position);
}

void form16::showAlpha(int position) {
    // A position outside the list, such as -1 from an empty combo, hides the alpha row. Position 1
    // shows the list with preset 1, which is "2.0".
    const bool squareRootRule = position >= 0 && position < static_cast<int>(kBuildingTypes.size()) &&
                                kBuildingTypes[static_cast<std::size_t>(position)].squareRootRule;
    Label11.setVisible(squareRootRule);
    Combo6.setVisible(squareRootRule);
    if (squareRootRule) Combo6.setListIndex(kBuildingTypes[static_cast<std::size_t>(position)].alphaPreset);
}

void form16::loadStackTable(std::span<const StackCapacityRow> rows) {
    Combo4.clear();
    Combo5.clear();
    for (const StackCapacityRow& row : rows) {
        Combo4.addItem(ui::toQString(row.diameter));
        Combo5.addItem(ui::toQString(row.capacity));
    }
    // The two boxes show the chosen row only: the user may look through the table but not pick
    // from it, or the diameter and its capacity would part.
    for (ui::ComboBox* shown : {&Combo4, &Combo5}) {
        auto* rows = qobject_cast<QStandardItemModel*>(shown->model());
        for (int i = 0; i < shown->listCount(); ++i) rows->item(i)->setFlags(Qt::NoItemFlags);
    }
}

std::span<const StackCapacityRow> form16::stackTable() const {
    // Material 1 (PVC-U) with vent type 1 gives kPvcuDedicatedVent, so the boxes then hold only
    // the 110 mm and 160 mm rows.
    return stackCapacityTable(Combo3.listIndex(), Combo2.listIndex());
}

void form16::Combo2_Click() {
    loadStackTable(stackTable());
}
void form16::Combo3_Click() {
    loadStackTable(stackTable());
}

// ---- manual and table input ----

void form16::Option1_Click() {
    // Every row of the fixture table gets Text5 "0.00" and Text6 "1.00", so entries from earlier
    // table input do not carry over into a new building type.
    Text1.setText(QStringLiteral("0"));
    supply::Form17& table = forms::get<supply::Form17>();
    for (int i = 0; i < table.rows(); ++i) {
        table.Text5[i].setText(QStringLiteral("0.00"));
        table.Text6[i].setText(QStringLiteral("1.00"));
    }
}

void form16::Option2_Click() {
    supply::Form17& table = forms::get<supply::Form17>();
    table.Text7.setText(QString::fromLatin1(supply::Form17::kModeDrainage));
    // The table is switched to drainage mode and filled before its Command2 runs. Each row's Text6
    // is then locked, and only the concentrated-use types unlock it and write their coefficients.
    writeFixtureRows(table);
    table.Command2.press();
    for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(false);

    const int type = Combo1.listIndex();
    if (type < kFirstConcentratedUseType) {
        table.applyLayout(supply::FixtureLayout::Narrow);
    } else {
        table.applyLayout(supply::FixtureLayout::Wide);
        for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(true);
        writeUsageCoefficients(table, type);
    }
    table.show();
    supply::disableResultButtons(table);
}

void form16::writeFixtureRows(supply::Form17& table) {
    // Command8 is pressed before any row text is written.
    table.Command8.press();
    // Kelvora V3's drainage rows are the rows of its fixture table.
    static_assert(kDrainageFixtures.size() == supply::Form17::kRows);
    table.expectRows(kDrainageFixtures.size(), "drainage::kDrainageFixtures");
    for (int i = 0; i < table.rows(); ++i)
        table.Text2[i].setText(ui::toQString(kDrainageFixtures[static_cast<std::size_t>(i)].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(ui::toQString(kDrainageFixtures[static_cast<std::size_t>(i)].equivalent));
    for (int i = 0; i < table.rows(); ++i) {
        // Each flow is read back from the equivalent text just written. "4.50" gives 4.5 ×
        // 0.3333334 = 1.5000003, shown as "1.50"; "0.30" gives "0.10".
        const double equivalent = num::parseNumber(table.Text3[i].text()).value_or(0);
        table.Text4[i].setText(num::formatPicture(equivalent * kDrainageFlowPerEquivalent, "0.00"));
    }
}

void form16::writeUsageCoefficients(supply::Form17& table, int type) {
    // Type 6 maps to column 4, so fixture row 0 gets "0.50". A type below 2 gives a negative value
    // that wraps to a huge size_t, and the check below turns it away.
    const std::size_t column = static_cast<std::size_t>(type - kFirstConcentratedUseType);
    if (column >= kConcentratedUseTypeCount) return;
    for (const DrainageUsageRow& row : kDrainageUsageCoefficients)
        if (!row.byType[column].empty())
            table.Text6[row.fixtureRow].setText(ui::toQString(row.byType[column]));
}

void form16::Option2_DblClick() {
    // A double-click only reopens the table without refilling it, so entries already made in it
    // stay.
    forms::get<supply::Form17>().show();
}

// ---- calculation ----

void form16::refuse(ui::TextBox& box, const QString& prompt) {
    // Every input check uses this: a message, then the focus goes back to the box with its text
    // selected so the value can be retyped.
    dialogs::msgBox(prompt, vb::OKOnly, kTitle);
    box.setFocus();
    box.selectAllText();
}

void form16::refuseEquivalents() {
    refuse(Text1, kNoEquivalents);
}

void form16::showStackRow(int row) {
    Combo4.setListIndex(row);
    Combo5.setListIndex(row);
}

void form16::Command1_Click() {
    // Np and qmax must be numbers of at least 0: a square root of a negative Np, or text that is no
    // number, is refused before anything is written.
    const std::optional<double> equivalents = num::parseNumber(Text1.text());
    // Input such as "abc" or "-1" in Text1 stops here, and Text3 is left unchanged.
    if (!equivalents || *equivalents < 0) return refuseEquivalents();
    const std::optional<double> maxFlow = num::parseNumber(Text2.text());
    if (!maxFlow || *maxFlow < 0) return refuse(Text2, kNoMaxFlow);

    const std::optional<QString> flow = designFlowText(*equivalents, *maxFlow);
    if (!flow) return;
    Text3.setText(*flow);
    // The design flow is never below the largest fixture flow.
    if (*maxFlow > num::parseNumber(Text3.text()).value_or(0)) Text3.setText(Text2.text());
    chooseStack(num::parseNumber(Text3.text()).value_or(0), *maxFlow);
}

std::optional<QString> form16::designFlowText(double equivalents, double maxFlow) {
    if (Combo1.listIndex() >= kFirstConcentratedUseType)
        return concentratedFlowText(concentratedUseFlow(equivalents));
    const double alpha = num::parseNumber(Combo6.text()).value_or(0);
    QString flow = num::fullPrecision(squareRootDesignFlow(alpha, equivalents, maxFlow));
    const double cap = fixtureSumFlow(equivalents);
    // The square-root flow is capped by fixtureSumFlow of Np. The comparison uses the
    // full-precision text, and the cap replaces the flow only when it is strictly smaller.
    if (cap < num::parseNumber(flow).value_or(0)) flow = num::fullPrecision(cap);
    return flow;
}

void form16::chooseStack(double flow, double maxFlow) {
    const auto table = stackTable();
    const std::size_t chosen = firstStackAbove(table, flow);
    // firstStackAbove returns table.size() when no row fits. The largest row is then shown with a
    // warning, and the calculation is not refused.
    if (chosen < table.size()) {
        showStackRow(static_cast<int>(chosen));
    } else {
        showStackRow(static_cast<int>(table.size()) - 1);
        dialogs::msgBox(kFlowTooLarge, vb::OKOnly, kTitle);
    }
    // Where the list has no entry at the position the rule names (PVC-U with a dedicated vent stack, all
    // 110 mm or larger), the chosen entry stays.
    const std::size_t shown = wcMinimumStackRow(Combo3.listIndex(), chosen, table.size(), maxFlow);
    // wcMinimumStackRow may move the choice, based on the material, the chosen row and qmax. The
    // boxes change again only when its result differs.
    if (shown != chosen) showStackRow(static_cast<int>(shown));
}

void form16::Command3_Click() {
    // The inputs return to 0.00 and the flow is emptied, while the stack boxes keep their last
    // row.
    Text1.setText(QStringLiteral("0.00"));
    Text2.setText(QStringLiteral("0.00"));
    Text3.setText(QString());
}

void form16::Command2_Click() {
    app::backToMainWindow(*this);
}

void form16::Text2_LostFocus() {
    // An emptied box becomes "0" when the focus leaves it, so the calculation reads a number.
    if (Text2.text().isEmpty()) Text2.setText(QStringLiteral("0"));
}

void form16::计算器_Click() {
    app::startCalculator();
}

}  // namespace drainage
