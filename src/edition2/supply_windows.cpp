/*
 * Edition-two versions of four supply windows: the fixture table, the indoor and residential
 * supply calculators and the inlet pipe calculator. Each overrides its base window's layout, list
 * filling or handlers. The indoor calculator fills the shared fixture table, shows it, and the
 * table's return for caller 0 hands the flush-valve row back through keepFlushValves. That stored
 * row is cleared whenever the building type or supply option changes, and Command1_Click reads it
 * when working out the design flow. The residential calculator refills the same table from its
 * Option2 double-click and widens itself to show a records frame when Check1 is ticked.
 */
#include "edition2/supply_windows.h"

#include <cmath>

#include "app/hydraulics.h"
#include "edition2/supply_tables.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "supply/residential_categories.h"
#include "supply/supply_building_types.h"
#include "supply/supply_design_flow.h"
#include "supply/supply_units.h"

namespace edition2 {

namespace {

std::optional<double> numberOf(const QString& text) {
    return num::parseNumber(text);
}
// An empty or non-numeric box reads as 0, so a blank count, coefficient or equivalent weighs
// nothing.
double valueOf(const QString& text) {
    return num::parseNumber(text).value_or(0.0);
}

}  // namespace

// ---- Fixture table ------------------------------------------------------------------------------------

Form17::Form17() : supply::Form17(kFixtureTableRows) {
    setClientSizeTw(6075, 8115);
    // Only the two buttons of the table's own: no sums, results or identical-segment multiplier.
    for (QWidget* absent :
         std::initializer_list<QWidget*>{&Line1, &Label7, &Text8, &Label8, &Text9, &Label9, &Text10,
                                         &Command4, &Command8, &Command5, &Command3, &Command6, &Command9})
        absent->setVisible(false);
    // Command2 sits to the left of Command1 on the same bottom line.
    ui::place(&Command2, 3960, 7245, 1000, 825);
    ui::place(&Command1, 5040, 7245, 1000, 825);
    for (QWidget* button : std::initializer_list<QWidget*>{&Command1, &Command2})
        button->setFocusPolicy(Qt::StrongFocus);
    // Tab runs from the last coefficient box to Command2, then to Command1.
    QWidget::setTabOrder(&Text6[rows() - 1], &Command2);
    QWidget::setTabOrder(&Command2, &Command1);
}

void Form17::Form_Load() {
    for (int i = 0; i < rows(); ++i) {
        // The first two columns, including the fixture names, are locked so they keep what the
        // calculator wrote into them.
        Text1[i].setLocked(true);
        Text2[i].setLocked(true);
    }
}

void Form17::resultReturned(int caller) {
    // Only a return to caller 0 is kept; returns to any other caller leave the stored flush-valves
    // unchanged.
    if (caller != 0) return;
    const int row = flushValveRow();
    // 返回(&R) has checked every row's numbers before writing the sums.
    forms::get<form18>().keepFlushValves(
        {valueOf(Text5[row].text()), valueOf(Text6[row].text()), valueOf(Text3[row].text())});
}

// ---- Indoor supply calculator -------------------------------------------------------------------------

void form18::Form_Load() {
    for (const auto& type : supply::kSupplyBuildingTypes) Combo1.addItem(QString::fromUtf8(type.name));
    for (const char* label : supply::kIndoorInitialSizeLabels) Combo2.addItem(QString::fromUtf8(label));
    for (const auto& material : kIndoorPipeMaterials) Combo3.addItem(QString::fromUtf8(material.name));
    // Combo8 gets one alpha per building type, padded with empty entries up to kAlphaListLength,
    // so its positions line up with Combo1's.
    for (std::size_t i = 0; i < supply::kAlphaListLength; ++i)
        Combo8.addItem(i < supply::kSupplyBuildingTypes.size()
                           ? QString::fromUtf8(supply::kSupplyBuildingTypes[i].alpha)
                           : QString());
    Combo1.setListIndex(2);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);
}

void form18::Combo1_Click() {
    // The stored flush valves belong to the table as it was filled for the previous type, so they
    // must not count for the new one.
    flushValves_.reset();
    supply::form18::Combo1_Click();
}

void form18::Combo3_Click() {
    applyMaterial(kIndoorPipeMaterials);
}

void form18::Option1_Click() {
    flushValves_.reset();
    supply::form18::Option1_Click();
}

void form18::Option2_Click() {
    flushValves_.reset();
    supply::Form17& table = forms::get<supply::Form17>();
    table.Text7.setText(QString::fromLatin1(supply::Form17::kModeIndoorSupply));
    // Every row index below is used against kSupplyFixtures, so the table's row count must match
    // that array's size.
    table.expectRows(kSupplyFixtures.size(), "edition2::kSupplyFixtures");
    for (int i = 0; i < table.rows(); ++i) table.Text2[i].setText(QString::fromUtf8(kSupplyFixtures[i].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(QString::fromUtf8(kSupplyFixtures[i].equivalent));
    for (int i = 0; i < table.rows(); ++i) table.Text4[i].setText(QString::fromUtf8(kSupplyFixtures[i].flow));
    // Command2 is pressed after names, equivalents and flows are in, and before the coefficient
    // column is disabled, re-enabled or written.
    table.Command2.press();
    for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(false);
    const int t = Combo1.listIndex();
    const int flushValve = table.flushValveRow();
    // Types before kFirstConcentratedSupplyType use the narrow layout, with coefficients left
    // disabled and the flush valve's narrow equivalent. Later types use the wide layout with
    // editable coefficients.
    if (t < kFirstConcentratedSupplyType) {
        table.applyLayout(supply::FixtureLayout::Narrow);
        table.Text3[flushValve].setText(QString::fromUtf8(kNarrowFlushValveEquivalent));
    } else {
        table.applyLayout(supply::FixtureLayout::Wide);
        table.Text3[flushValve].setText(QString::fromUtf8(kSupplyFixtures[kFlushValveRow].equivalent));
        for (int i = 0; i < table.rows(); ++i) table.Text6[i].setEnabled(true);
        // For example, t = kFirstConcentratedSupplyType + 1 takes coefficient column 1; a column
        // past kConcentratedTypeCount leaves the boxes' earlier text.
        const auto column = static_cast<std::size_t>(t - kFirstConcentratedSupplyType);
        if (column < kConcentratedTypeCount)
            for (int i = 0; i < table.rows(); ++i)
                table.Text6[i].setText(QString::fromUtf8(kSupplyFixtures[i].coefficients[column]));
    }
    table.show();
}

void form18::Command1_Click() {
    using supply::FlowMethod;
    // Every value the calculation reads is checked before anything is written.
    const auto in = checkedInputs();
    if (!in) return;
    const FlowMethod method = supply::kSupplyBuildingTypes[static_cast<std::size_t>(in->buildingType)].method;

    // Before any table return the count is 0, so every flush-valve adjustment below is skipped.
    const FlushValves valves = flushValves_.value_or(FlushValves{0, 0, 0});
    // Each step writes its box and the next reads it back; the texts are formed before any box is
    // written, so that numbers too large to calculate with leave the window as it was.
    ui::ResultTexts texts;
    QString limitEquivalent = Text1.text();  // Text4
    QString flow = Text3.text();             // Text3 at full precision
    switch (method) {
        case FlowMethod::SquareRoot: {
            flow = texts.full(supply::squareRootFlow(valueOf(Combo8.text()), in->ng));
            if (Option2.value() && valves.count > 0) {
                // The table counted each flush valve with 0.5; the cap counts its full 6.0.
                flow = texts.full(valueOf(flow) + supply::kFlushValveExtraFlow);
                limitEquivalent = texts.full(supply::flushValveFullEquivalent(in->ng, valves.count));
            }
            // The flow is capped by the flow of the limiting equivalent: a flow of 2.0 with a cap
            // of 1.5 becomes 1.5. Only an uncapped flow below qmax takes Text2's value.
            const double cap = supply::equivalentFlow(valueOf(limitEquivalent));
            if (cap < valueOf(flow))
                flow = texts.full(cap);
            else if (in->qmax > valueOf(flow))
                flow = Text2.text();
            break;
        }
        case FlowMethod::Residential:
            if (in->qmax > valueOf(flow)) flow = Text2.text();
            break;
        case FlowMethod::Percentage:
            flow = texts.full(supply::equivalentFlow(in->ng));
            // The share is replaced only while b·n < 1: b = 0.3 with n = 2 gives 0.6 and is
            // replaced, but n = 4 gives 1.2 and is not.
            if (valves.count > 0 && valves.coefficient * valves.count < 1)
                flow = texts.full(supply::flushValveShareReplaced(valueOf(flow), valves.coefficient,
                                                                  valves.equivalent, valves.count));
            if (in->qmax > valueOf(flow)) flow = Text2.text();
            break;
    }
    // Results reach the boxes only here, after every text has been formed.
    writeResults(*in, texts, limitEquivalent, flow);
}

// ---- Residential supply calculator --------------------------------------------------------------------

namespace {
// The list-layout width is 1540 wider, the same shift that moves the results frame from 4600 to
// 6140 to make room for the 1455-wide records frame.
constexpr int kSingleSegmentWidth = 6200;
constexpr int kSegmentListWidth = 7740;
constexpr int kRecordsLeft = 4600;
constexpr int kResultsLeftSingle = 4600;
constexpr int kResultsLeftWithRecords = 6140;
}  // namespace

Form3::Form3() {
    setClientSizeTw(6075, 2880);
    // Inputs on the left, records (when shown) and results beside them; the three commands below.
    ui::place(&Frame1, 0, 45, 4530, 2310);
    ui::place(&Label1, 120, 300, 1050, 240);
    ui::place(&Combo1, 1200, 255, 3210, 300);
    ui::place(&Label2, 120, 720, 1050, 240);
    ui::place(&Text1, 1200, 675, 700, 300);
    ui::place(&Label3, 120, 1110, 1050, 240);
    ui::place(&Text2, 1200, 1065, 700, 300);
    ui::place(&Label5, 2600, 720, 1200, 240);
    ui::place(&Text4, 3880, 675, 560, 300);
    ui::place(&Label4, 2600, 1110, 1200, 240);
    ui::place(&Text3, 3880, 1065, 560, 300);
    ui::place(&Label6, 120, 1500, 1050, 240);
    ui::place(&Text5, 1200, 1455, 800, 300);
    ui::place(&Label7, 2600, 1500, 1200, 240);
    ui::place(&Text10, 3880, 1455, 560, 300);
    ui::place(&Option1, 1200, 1875, 800, 285);
    ui::place(&Option2, 2030, 1875, 800, 285);
    Label2.setCaption(QStringLiteral("用水定额"));
    Label3.setCaption(QStringLiteral("用水小时数"));
    Label4.setCaption(QStringLiteral("小时变化系数k"));
    // These three are moved into the client area so they lie below the input frame instead of
    // inside it.
    for (QWidget* command : std::initializer_list<QWidget*>{&Check1, &Command6, &Command1}) {
        command->setParent(client());
        command->show();
    }
    ui::place(&Check1, 90, 2475, 1410, 285);
    ui::place(&Command6, 2430, 2475, 1000, 330);
    ui::place(&Command1, 3510, 2475, 1000, 330);
    Command1.setCaption(QStringLiteral("计 算"));
    Command6.setCaption(QStringLiteral("添 加"));

    ui::place(&Frame2, kRecordsLeft, 45, 1455, 2760);
    ui::place(&List1, 100, 480, 1255, 1500);
    ui::place(&Label8, 100, 240, 1255, 240);
    ui::place(&Command2, 100, 2040, 1255, 315);
    ui::place(&Command3, 100, 2400, 1255, 315);
    Command2.setCaption(QStringLiteral("修改"));
    Command3.setCaption(QStringLiteral("清除"));
    Frame2.setEnabled(true);
    Frame2.setVisible(false);

    ui::place(&Frame3, kResultsLeftSingle, 45, 1455, 2760);
    struct Result {
        ui::Label* label;
        ui::TextBox* box;
    };
    const Result results[] = {{&Label9, &Text6}, {&Label10, &Text7}, {&Label11, &Text12}, {&Label12, &Text8}};
    // The rows are 600 apart, so labels start at 240, 840, 1440 and 2040, each with its box 240
    // below.
    int top = 240;
    for (const Result& r : results) {
        ui::place(r.label, 60, top, 1335, 240);
        ui::place(r.box, 60, top + 240, 1335, 300);
        top += 600;
    }
    ui::setWidthTw(&Text8, 1000);
    // After the loop top is 2640, so Label13 goes to 2310, 30 below Text8's top of 2280. At left
    // 1090 it sits just right of Text8, narrowed to end at 1060.
    ui::place(&Label13, 1090, top - 600 + 270, 300, 240);
}

void Form3::Form_Load() {
    // Each load starts in the single-segment layout, whatever width the window was left at.
    setWidthTw(kSingleSegmentWidth);
    ui::setLeftTw(&Frame3, kResultsLeftSingle);
    for (const auto& category : supply::kResidentialCategories)
        Combo1.addItem(QString::fromUtf8(category.name));
    Combo1.setText(Combo1.list(1));
    Text11.setText(QStringLiteral("0"));
}

void Form3::Combo1_Click() {
    const int p = Combo1.listIndex();
    // An index outside the category table leaves the quota, persons and coefficient boxes as they
    // were.
    if (p < 0 || p >= static_cast<int>(supply::kResidentialCategories.size())) return;
    // Kelvora V2 reads no settings file: every category writes its table defaults.
    const supply::ResidentialCategory& category = supply::kResidentialCategories[static_cast<std::size_t>(p)];
    Text1.setText(QString::fromUtf8(category.quota));
    Text4.setText(QString::fromUtf8(category.persons));
    Text3.setText(QString::fromUtf8(category.edition2HourlyCoefficient));
}

void Form3::Option2_Click() {
    // A single click only starts the household equivalent afresh; the table opens on a double-click.
    Option1_Click();
}

void Form3::Option2_DblClick() {
    supply::Form17& table = forms::get<supply::Form17>();
    table.Text7.setText(QString::fromLatin1(supply::Form17::kModeResidential));
    table.expectRows(kSupplyFixtures.size(), "edition2::kSupplyFixtures");
    for (int i = 0; i < table.rows(); ++i) table.Text2[i].setText(QString::fromUtf8(kSupplyFixtures[i].name));
    for (int i = 0; i < table.rows(); ++i)
        table.Text3[i].setText(QString::fromUtf8(kSupplyFixtures[i].equivalent));
    for (int i = 0; i < table.rows(); ++i) table.Text4[i].setText(QString::fromUtf8(kSupplyFixtures[i].flow));
    // The coefficient column is cut off in this layout, so coefficients another caller left there must
    // not weigh the household equivalent unseen.
    for (int i = 0; i < table.rows(); ++i) {
        table.Text6[i].setEnabled(false);
        // Every coefficient is set to 1.00, so each fixture counts with its plain equivalent.
        table.Text6[i].setText(QStringLiteral("1.00"));
    }
    table.applyLayout(supply::FixtureLayout::Narrow);
    const int selected = List1.listIndex();
    // With a record selected in List1, its quantities are put back into the table; otherwise the
    // quantities stay as they were.
    if (selected >= 0 && selected < static_cast<int>(records().size()))
        restoreQuantities(table, records()[static_cast<std::size_t>(selected)]);
    table.show();
    // This window hides while the table is shown in its place.
    hide();
}

void Form3::singleSegmentLayout() {
    // With no record list, the add command has nothing to add to.
    Command6.setEnabled(false);
    ui::setLeftTw(&Frame3, kResultsLeftSingle);
    setWidthTw(kSingleSegmentWidth);
    Frame2.setVisible(false);
}

void Form3::Check1_Click() {
    // Ticking shows the records frame to the left of the results and widens the window.
    if (Check1.value() == 1) {
        Command6.setEnabled(true);
        ui::setLeftTw(&Frame2, kRecordsLeft);
        ui::setLeftTw(&Frame3, kResultsLeftWithRecords);
        Frame2.setVisible(true);
        setWidthTw(kSegmentListWidth);
        return;
    }
    if (!records().empty()) {
        const int answer = dialogs::msgBox(QStringLiteral("本操作将清除所有管段数据，是否继续"),
                                           vb::OKCancel | vb::Critical, QStringLiteral("警告"));
        // On Cancel the box is ticked again and the records are kept. With no records there is no
        // question and the layout changes at once.
        if (answer != vb::OK) {
            Check1.setValue(1);
            return;
        }
        clearRecords();
    }
    singleSegmentLayout();
}

// ---- Inlet pipe calculator ----------------------------------------------------------------------------

form21::form21() {
    setClientSizeTw(5175, 2235);
    ui::place(&Frame1, 0, 45, 2550, 1545);
    ui::place(&Frame2, 2565, 45, 2550, 1545);
    // Rows are 315 apart, and each label sits 45 below its row's top. Both frames use the same
    // four rows.
    constexpr int kRowTop[] = {240, 555, 870, 1185};
    ui::place(&Label1, 105, kRowTop[0] + 45, 900, 240);
    ui::place(&Combo2, 1050, kRowTop[0], 1395, 315);
    ui::place(&Label2, 105, kRowTop[1] + 45, 900, 240);
    ui::place(&Text1, 1050, kRowTop[1], 700, 315);
    ui::place(&Label3, 1800, kRowTop[1] + 45, 650, 240);
    ui::place(&Label4, 105, kRowTop[2] + 45, 945, 240);
    ui::place(&Text3, 1050, kRowTop[2], 1395, 315);
    ui::place(&Label5, 105, kRowTop[3] + 45, 1200, 240);
    ui::place(&Text2, 1350, kRowTop[3], 1095, 315);
    ui::place(&Label6, 105, kRowTop[0] + 45, 1000, 240);
    ui::place(&Text4, 1320, kRowTop[0], 630, 315);
    ui::place(&Label7, 1990, kRowTop[0] + 45, 540, 240);
    ui::place(&Label8, 105, kRowTop[1] + 45, 1200, 240);
    ui::place(&Text5, 1320, kRowTop[1], 630, 315);
    ui::place(&Label9, 1990, kRowTop[1] + 45, 540, 240);
    ui::place(&Label10, 105, kRowTop[2] + 45, 1000, 240);
    ui::place(&Text6, 1320, kRowTop[2], 630, 315);
    ui::place(&Label11, 1990, kRowTop[2] + 45, 540, 240);
    ui::place(&Command1, 720, 1665, 1410, 465);
    ui::place(&Command2, 2925, 1665, 1365, 465);
    ui::place(&Command4, 720, 2520, 1410, 465);
}

void form21::Command4_Click() {
    // The window is only hidden, so its boxes keep their values for the next time it is shown.
    hide();
}

}  // namespace edition2
