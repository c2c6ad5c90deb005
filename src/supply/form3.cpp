/*
 * Residential water-supply calculation: the outflow probability U0, the coefficient αc and the
 * design flow Q, worked out either from the window's own inputs or by combining stored segment
 * records, then shown and handed on to form18, whose calculate button is pressed. Command1 picks
 * one of the two calculations by Check1. Both read each intermediate value back as its shown text,
 * refuse unusable results before anything is written, and end in handOff. records_ and List1 are
 * kept index for index: add appends to both, modify overwrites the selected record, clear erases
 * the same index from both, and a click loads a record back into the boxes. Text11 holds the next
 * record number.
 */
#include "supply/form3.h"

#include <cmath>

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/residential_categories.h"
#include "supply/residential_flow.h"
#include "supply/site_settings.h"
#include "supply/supply_table_input.h"
#include "supply/supply_units.h"

namespace supply {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kTooLarge = QStringLiteral("输入数值过大，无法计算！");
const QString kRecordPrefix = QStringLiteral("计算管段");
// Stored as a record's inputMode; List1_Click treats any value other than kManualMode as table
// input.
const QString kManualMode = QStringLiteral("0");
const QString kTableMode = QStringLiteral("1");

std::optional<double> numberOf(const QString& text) {
    return num::parseNumber(text);
}
// Falls back to 0 for text that is no number, so it is used only on texts already checked or on
// result texts this code wrote.
double valueOf(const QString& text) {
    return num::parseNumber(text).value_or(0.0);
}
// A value as a later step reads it back from the box it was written into.
double readBack(double value) {
    return valueOf(num::fullPrecision(value));
}

// Results are long full-precision numbers: a box shows their beginning, not their end.
void showResult(ui::TextBox& box, double value) {
    box.setText(num::fullPrecision(value));
    box.setCursorPosition(0);
}

// A stored record as numbers, nothing when a text is no number or a value would divide by zero.
std::optional<ResidentialSegment> segmentOf(const Form3::SegmentRecord& r) {
    const auto q0 = numberOf(r.quota), t = numberOf(r.hours), kh = numberOf(r.hourlyCoefficient),
               m = numberOf(r.persons), ng1 = numberOf(r.householdEquivalent), n = numberOf(r.households);
    if (!q0 || !t || !kh || !m || !ng1 || !n) return std::nullopt;
    // Hours, household equivalent and households must be above zero. Quota, coefficient and
    // persons need only parse, so a zero or negative value there passes this check.
    if (*t <= 0 || *ng1 <= 0 || *n <= 0) return std::nullopt;
    return ResidentialSegment{*q0, *t, *kh, *m, *ng1, *n};
}

}  // namespace

// Starts in manual, single-segment mode: Option1 checked, and the add button and record frame
// disabled until Check1 is ticked. Text7, Text8 and Text12 are locked result boxes. Text9 and
// Text11 lie below the visible area and take no focus.
Form3::Form3()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("住宅给水水力计算"), 3735, 5640,
               {ui::Border::FixedSingle, false, false, true, true}) {
    Option1.setChecked(true);
    Option2.setToolTip(QStringLiteral("双击本项输入数据"));
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text10}) box->selectAllOnFocus();
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
        box->numericOnly();
    for (ui::TextBox* box : {&Text7, &Text12, &Text8}) box->setLocked(true);
    Command6.setEnabled(false);
    Frame2.setEnabled(false);
    Text9.setFocusPolicy(Qt::NoFocus);
    Text11.setFocusPolicy(Qt::NoFocus);

    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option2.DblClick = [this] { Option2_DblClick(); };
    Check1.Click = [this] { Check1_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    List1.Click = [this] { List1_Click(); };
    // Enter in any box presses 计算.
    setDefaultButton(&Command1);
    buildMenu();
}

void Form3::buildMenu() {
    // A reference of the sanitary equipment of each category; its entries do nothing.
    QMenu* 类别 = addMenu(QStringLiteral("类别"), QStringLiteral("住宅类别"));
    QMenu* 普通 = 类别->addMenu(QStringLiteral("普通住宅"));
    普通->setObjectName(QStringLiteral("普通"));
    struct Entry {
        const char* name;
        const char* caption;
        const char* itemName;
        const char* itemCaption;
    };
    const Entry ordinary[] = {
        {"I类", "I类住宅", "IA类", "有大便器、洗涤盆"},
        {"II类", "II类住宅", "IIA类", "有大便器、洗脸盆、洗涤盆、洗衣机、热水器和淋浴设备"},
        {"III类", "III类住宅", "IIIA类",
         "有大便器、洗脸盆、洗涤盆、洗衣机、集中热水供应或家用热水机组）和沐浴设备"},
    };
    // Each category becomes its own submenu holding one item, whose caption is the equipment
    // description.
    for (const auto& e : ordinary) {
        QMenu* sub = 普通->addMenu(QString::fromUtf8(e.caption));
        sub->setObjectName(QString::fromUtf8(e.name));
        addMenuItem(sub, QString::fromUtf8(e.itemName), QString::fromUtf8(e.itemCaption));
    }
    QMenu* 别墅 = 类别->addMenu(QStringLiteral("别墅"));
    别墅->setObjectName(QStringLiteral("别墅"));
    addMenuItem(别墅, QStringLiteral("BIESHU"),
                QStringLiteral(
                    "有大便器、洗脸盆、洗涤盆、洗衣机、及其他设备（净身器等）、洒水栓、家用热水机组或集中热水"
                    "供应和沐浴设备"));
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void Form3::Form_Load() {
    app::appendVersionSuffix(*this);
    // The combo is filled in table order, so a list index is also the index categoryDefaults
    // reads.
    for (const auto& category : kResidentialCategories) Combo1.addItem(QString::fromUtf8(category.name));
    Combo1.setListIndex(kCategoryWithSiteQuota);
    // Record numbering starts at 0, so the first stored segment is listed as 计算管段0.
    Text11.setText(QStringLiteral("0"));
}

void Form3::Combo1_Click() {
    const int p = Combo1.listIndex();
    // -1 (no pick) or an index beyond the table writes nothing.
    if (p < 0 || p >= static_cast<int>(kResidentialCategories.size())) return;
    const CategoryDefaults defaults = categoryDefaults(p);
    Text1.setText(QString::fromUtf8(defaults.quota));
    Text4.setText(QString::fromUtf8(defaults.persons));
    Text3.setText(QString::fromUtf8(defaults.hourlyCoefficient));
}

Form3::CategoryDefaults Form3::categoryDefaults(int category) const {
    const ResidentialCategory& c = kResidentialCategories[static_cast<std::size_t>(category)];
    // The settings file is read at each pick of this category, so an edited file counts at once.
    const bool site = category == kCategoryWithSiteQuota && siteMarkerPresent();
    // Only the quota changes with the site marker; persons and the hourly coefficient always come
    // from the table.
    return {site ? kSiteQuota : c.quota, c.persons, c.hourlyCoefficient};
}

bool Form3::refuse(ui::TextBox& box, const QString& prompt) {
    dialogs::msgBox(prompt, vb::OKOnly, kTitle);
    box.setFocus();
    // Returning false lets every check end with a single `return refuse(...)`.
    return false;
}

bool Form3::checkInputs() {
    // The designed order: a zero equivalent, then no or zero households, then a total below one (which
    // is where a negative equivalent or household count ends up).
    const auto ng1 = numberOf(Text5.text());
    if (!ng1 || *ng1 == 0) return refuse(Text5, QStringLiteral("请输入当量数"));
    const auto n = numberOf(Text10.text());
    if (!n || *n == 0) return refuse(Text10, QStringLiteral("请输入相同户数"));
    // Example: an equivalent of 0.5 with 1 household gives 0.5 < 1 and is refused here. An
    // equivalent of -2 with -1 households gives 2, passes this line, and is caught below.
    if (*n * *ng1 < 1) return refuse(Text5, QStringLiteral("当量数过小，最小当量为1.0"));
    // Two negatives make a total of one or more; neither is a count of households or an equivalent.
    if (*ng1 < 0) return refuse(Text5, QStringLiteral("当量数过小，最小当量为1.0"));
    if (*n < 0) return refuse(Text10, QStringLiteral("请输入相同户数"));
    // The remaining inputs take part in U0: a missing or zero value would divide by zero.
    const struct {
        ui::TextBox* box;
        const char* prompt;
    } others[] = {
        {&Text1, "请输入用水定额"},
        {&Text2, "请输入用水时数"},
        {&Text3, "请输入小时系数"},
        {&Text4, "请输入户均人数"},
    };
    // Quota, hours, coefficient and persons must each be above zero; the first failure is reported
    // and focused.
    for (const auto& o : others) {
        const auto v = numberOf(o.box->text());
        if (!v || *v <= 0) return refuse(*o.box, QString::fromUtf8(o.prompt));
    }
    return true;
}

void Form3::Command1_Click() {
    if (Check1.value() == 1)
        calculateRecords();
    else
        calculateSingle();
}

// Example: 10 households at an equivalent of 1.5 give Ng = 15, used for Q and shown in Text12.
void Form3::calculateSingle() {
    if (!checkInputs()) return;
    const double q0 = valueOf(Text1.text()), t = valueOf(Text2.text()), kh = valueOf(Text3.text()),
                 m = valueOf(Text4.text()), ng1 = valueOf(Text5.text()), n = valueOf(Text10.text());
    const double u0 = outflowProbabilityPercent(q0, kh, m, n, t, ng1);
    const double alpha = alphaC(readBack(u0));
    const double q = residentialDesignFlow(n * ng1, readBack(alpha));
    // Checked before any box is written, so a refused result leaves the previous results on screen
    // and nothing is handed on.
    if (!resultUsable(readBack(u0), q, false)) return;
    showResult(Text6, u0);
    showResult(Text7, alpha);
    showResult(Text8, q);
    showResult(Text12, n * ng1);
    // Runs last because it reads the result texts just written.
    handOff();
}

void Form3::calculateRecords() {
    if (records_.empty()) {
        dialogs::msgBox(QStringLiteral("请输入管段数据"), vb::OKOnly, kTitle);
        return;
    }
    std::vector<ResidentialSegment> segments;
    for (const auto& r : records_) {
        const auto s = segmentOf(r);
        // One unreadable record aborts the whole calculation with nothing shown.
        if (!s) {
            dialogs::msgBox(QStringLiteral("管段数据不正确，请修改后重新计算"), vb::OKOnly, kTitle);
            return;
        }
        segments.push_back(*s);
    }
    const CombinedSegments combined = combineSegments(segments);
    const double alpha = alphaC(readBack(combined.outflowProbability));
    const double q = residentialDesignFlow(readBack(combined.equivalentTotal), readBack(alpha));
    if (!resultUsable(readBack(combined.outflowProbability), q, true)) return;
    showResult(Text12, combined.equivalentTotal);
    showResult(Text6, combined.outflowProbability);
    showResult(Text7, alpha);
    showResult(Text8, q);
    // The largest stored fixture flow, starting from what the box holds now.
    for (const auto& r : records_)
        if (flowExceeds(r.maxFlow, Text9.text())) Text9.setText(r.maxFlow);
    handOff();
}

bool Form3::resultUsable(double u0, double q, bool fromRecords) {
    const ResidentialFault fault = residentialResultFault(u0, q);
    if (fault == ResidentialFault::none) return true;
    // A flow too large gets the same message in both modes; only the out-of-range U0 message names
    // its source.
    const QString prompt = fault == ResidentialFault::flowTooLarge ? kTooLarge
                           : fromRecords ? QStringLiteral("出流概率超出计算范围，请检查管段数据")
                                         : QStringLiteral("出流概率超出计算范围，请检查输入数据");
    // Stored records have no box to focus, so only the message is shown.
    if (fromRecords) {
        dialogs::msgBox(prompt, vb::OKOnly, kTitle);
        return false;
    }
    // A U0 too high for αc comes from the quota; one below the range (and the flow it leaves at zero or
    // less), like a flow too large to calculate, most likely from the household equivalent.
    return refuse(fault == ResidentialFault::outflowProbabilityHigh ? Text1 : Text5, prompt);
}

// Passes the largest fixture flow, Ng and Q in L/s to form18. The m³/h value is computed from Q's
// shown text, so both form18 boxes agree.
void Form3::handOff() {
    form18& pipe = forms::get<form18>();
    pipe.Text2.setText(Text9.text());
    pipe.Text1.setText(Text12.text());
    pipe.Text3.setText(Text8.text());
    pipe.Text12.setText(num::fullPrecision(valueOf(Text8.text()) * kLitresPerSecondToCubicMetresPerHour));
    // Pressing form18's calculate button sizes the pipe at once, without the user switching
    // windows.
    pipe.Command1.press();
}

void Form3::Option1_Click() {
    // Both options reset the household equivalent, so checkInputs refuses until a new one is
    // entered.
    Text5.setText(QStringLiteral("0"));
}

void Form3::Option2_Click() {
    Text5.setText(QStringLiteral("0"));
    tableInput();
}

void Form3::tableInput() {
    Form17& table = forms::get<Form17>();
    // Puts the shared table in residential mode before its rows are written.
    table.Text7.setText(QString::fromLatin1(Form17::kModeResidential));
    writeTableRows(table);
    // The coefficient column is cut off in this layout, so coefficients another caller left
    // there must not weigh the household equivalent unseen.
    for (int i = 0; i < table.rows(); ++i) {
        table.Text6[i].setEnabled(false);
        table.Text6[i].setText(QStringLiteral("1.00"));
    }
    table.applyLayout(FixtureLayout::Narrow);
    // Quantities are restored only when a listed record is selected; otherwise the table keeps
    // whatever writeTableRows left.
    const int selected = List1.listIndex();
    if (selected >= 0 && selected < static_cast<int>(records_.size()))
        restoreQuantities(table, records_[static_cast<std::size_t>(selected)]);
    table.show();
    disableResultButtons(table);
}

void Form3::writeTableRows(Form17& table) {
    writeSupplyFixtureRows(table);
    table.Command8.press();
}

void Form3::Option2_DblClick() {
    // Only shows the table; rows and quantities are not rewritten, so entries made earlier stay.
    forms::get<Form17>().show();
}

void Form3::clearRecords() {
    records_.clear();
    List1.clear();
    // The counter restarts only here; single deletions leave it untouched, so names are not reused
    // until the list is cleared.
    Text11.setText(QStringLiteral("0"));
}

void Form3::Check1_Click() {
    if (Check1.value() == 1) {
        showSegmentList();
        return;
    }
    if (!records_.empty()) {
        const int answer = dialogs::msgBox(QStringLiteral("本操作将清除所有管段数据，是否继续"),
                                           vb::OKCancel | vb::Critical, QStringLiteral("警告"));
        // Cancel re-ticks the box and keeps every record and the list layout.
        if (answer != vb::OK) {
            Check1.setValue(1);
            return;
        }
        clearRecords();
    }
    showSingleSegment();
}

void Form3::showSegmentList() {
    Command6.setEnabled(true);
    Frame2.setEnabled(true);
}

void Form3::showSingleSegment() {
    Command6.setEnabled(false);
    Frame2.setEnabled(false);
}

void Form3::storeRecord(SegmentRecord& record) {
    // Texts are stored as typed and parsed only when records are combined, so List1_Click restores
    // them exactly.
    record.quota = Text1.text();
    record.hours = Text2.text();
    record.hourlyCoefficient = Text3.text();
    record.persons = Text4.text();
    record.householdEquivalent = Text5.text();
    record.households = Text10.text();
    record.maxFlow = Text9.text();
    record.category = Combo1.text();
}

void Form3::Command6_Click() {
    if (!checkInputs()) return;
    SegmentRecord record;
    Form17& table = forms::get<Form17>();
    if (Option2.value()) {
        takeQuantities(table, record);
        record.inputMode = kTableMode;
    } else {
        // A manual record still holds one quantity per table row, all "0.00", so restoreQuantities
        // finds a full set. Its max flow is reset to "0".
        record.quantities.assign(static_cast<std::size_t>(table.rows()), QStringLiteral("0.00"));
        record.inputMode = kManualMode;
        Text9.setText(QStringLiteral("0"));
    }
    List1.addItem(kRecordPrefix + Text11.text());
    // The name uses the counter before the increment. Example: "2.7" truncates to 2, the item is
    // 计算管段2.7, and the counter becomes 3.
    Text11.setText(num::fullPrecision(num::truncateToInt(valueOf(Text11.text())) + 1));
    storeRecord(record);
    records_.push_back(record);
}

void Form3::Command2_Click() {
    const int i = List1.listIndex();
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    if (!checkInputs()) return;
    SegmentRecord& record = records_[static_cast<std::size_t>(i)];
    storeRecord(record);
    record.inputMode = Option1.value() ? kManualMode : kTableMode;
    // Quantities are re-read from the table even when the record is switched to manual.
    takeQuantities(forms::get<Form17>(), record);
}

void Form3::takeQuantities(const Form17& table, SegmentRecord& record) {
    // Cleared first so a repeated modify replaces the quantities instead of appending to them.
    record.quantities.clear();
    for (int i = 0; i < table.rows(); ++i) record.quantities.push_back(table.Text5[i].text());
}

void Form3::restoreQuantities(Form17& table, const SegmentRecord& record) {
    table.expectRows(record.quantities.size(), "a segment record of Form3");
    for (int i = 0; i < table.rows(); ++i)
        table.Text5[i].setText(record.quantities[static_cast<std::size_t>(i)]);
}

void Form3::Command3_Click() {
    const int i = List1.listIndex();
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    const int answer =
        dialogs::msgBox(QStringLiteral("确定要清除所选择的数据吗？"), vb::OKCancel | vb::Critical, kTitle);
    if (answer != vb::OK) return;
    // Erased from both at the same index to keep records_ and List1 aligned.
    records_.erase(records_.begin() + i);
    List1.removeItem(i);
    List1.setCurrentRow(-1);
}

void Form3::List1_Click() {
    const int i = List1.listIndex();
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    const SegmentRecord record = records_[static_cast<std::size_t>(i)];
    // The option is set before the texts, since the option clicks write "0" into Text5.
    if (record.inputMode == kManualMode) {
        Option1.setValue(true);
    } else if (Option2.value()) {
        // The table input runs again for an option that is already selected.
        Option2_Click();
    } else {
        Option2.setValue(true);
    }
    // Written after the option handling so the stored equivalent overrides the reset.
    Combo1.setText(record.category);
    Text1.setText(record.quota);
    Text2.setText(record.hours);
    Text3.setText(record.hourlyCoefficient);
    Text4.setText(record.persons);
    Text5.setText(record.householdEquivalent);
    Text10.setText(record.households);
    Text9.setText(record.maxFlow);
}

void Form3::计算器_Click() {
    app::startCalculator();
}

}  // namespace supply
