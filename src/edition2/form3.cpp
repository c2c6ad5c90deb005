/*
 * Lays out the residential supply calculator inherited from supply::Form3 afresh and switches it
 * between a single-segment view and a segment-list view. The constructor places the inputs, moves
 * the three commands onto the client area and stacks the result labels and boxes. Form_Load sets
 * the single-segment view before the base load runs. showSegmentList and showSingleSegment each
 * move the results frame, show or hide the records frame and set the window width, so frame
 * positions and width change together.
 */
#include "edition2/form3.h"

#include "edition2/supply_table_input.h"
#include "supply/residential_categories.h"

namespace edition2 {

namespace {
// In the list view the records frame spans 4600 to 6055 twips and the results frame 6140 to 7595,
// inside the 7740-twip window. In the single view the results take the records' place at 4600 and
// end at 6055, inside 6200.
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
    // The commands are reparented to the client area so they lie below Frame1, which ends at 2355
    // twips. setParent hides a widget, hence the show().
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
    // Each pair takes 600 twips, with the label at top and its box 240 below, so the labels sit at
    // 240, 840, 1440 and 2040.
    const Result results[] = {{&Label9, &Text6}, {&Label10, &Text7}, {&Label11, &Text12}, {&Label12, &Text8}};
    int top = 240;
    for (const Result& r : results) {
        ui::place(r.label, 60, top, 1335, 240);
        ui::place(r.box, 60, top + 240, 1335, 300);
        top += 600;
    }
    ui::setWidthTw(&Text8, 1000);
    // After the loop top is 2640, so Label13 lands at 2310, level with the last box at 2280. It
    // sits at 1090, just right of Text8, which was narrowed to end at 1060.
    ui::place(&Label13, 1090, top - 600 + 270, 300, 240);
}

void Form3::Form_Load() {
    // The window starts narrow, with the records frame hidden and the add command off, before the
    // base class's load runs.
    showSingleSegment();
    supply::Form3::Form_Load();
}

Form3::CategoryDefaults Form3::categoryDefaults(int category) const {
    // Kelvora V2 reads no settings file: every category writes its table defaults.
    const supply::ResidentialCategory& c = supply::kResidentialCategories[static_cast<std::size_t>(category)];
    return {c.quota, c.persons, c.edition2HourlyCoefficient};
}

void Form3::Option2_Click() {
    // A single click only starts the household equivalent afresh; the table opens on a double-click.
    Option1_Click();
}

// Opens the fixture table through tableInput, then hides this calculator.
void Form3::Option2_DblClick() {
    tableInput();
    hide();
}

void Form3::writeTableRows(supply::Form17& table) {
    // The quantities stay as the table's last use left them, unless a selected record brings its own.
    writeSupplyFixtureRows(table);
}

void Form3::showSegmentList() {
    Command6.setEnabled(true);
    // The records frame goes back to kRecordsLeft and the results move right past it to 6140.
    ui::setLeftTw(&Frame2, kRecordsLeft);
    ui::setLeftTw(&Frame3, kResultsLeftWithRecords);
    Frame2.setVisible(true);
    setWidthTw(kSegmentListWidth);
}

void Form3::showSingleSegment() {
    Command6.setEnabled(false);
    ui::setLeftTw(&Frame3, kResultsLeftSingle);
    setWidthTw(kSingleSegmentWidth);
    Frame2.setVisible(false);
}

}  // namespace edition2
