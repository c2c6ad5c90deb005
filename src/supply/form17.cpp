/*
 * Runs the fixture equivalents table window: each row holds a fixture's equivalent, flow, quantity
 * and usage coefficient, and the buttons turn them into an equivalent sum and the largest flow in
 * use. The caller mode in Text7 picks which calculator gets the results. 当量计算 keeps the current
 * sum in Text9 and the largest flow in Text12, and 当量累计 adds them into Text10 and Text13. The 结果返回
 * buttons or 返回(&R) then write them into the caller's boxes, found by name. Each calculation
 * checks all rows first and refuses an overflowing sum before any box is written, and steps pass
 * their values on as box texts that are read back.
 */
#include "supply/form17.h"

#include <cmath>
#include <iterator>

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "supply/fixture_sums.h"

namespace supply {

namespace {

// Row i's boxes sit at kRowTop + kRowPitch·i twips, so the row with index 2 starts at 270 + 630 =
// 900; the pitch is 30 more than the height, which leaves a gap between rows.
constexpr int kRowTop = 270;
constexpr int kRowPitch = 315;
constexpr int kRowHeight = 285;

// Left edges of Command2 and Command1 in each layout, used by applyLayout; the wide layout puts
// Command2 where the narrow one has Command1.
constexpr int kNarrowClearLeft = 2790;
constexpr int kNarrowReturnLeft = 3960;
constexpr int kWideClearLeft = 3960;
constexpr int kWideReturnLeft = 5040;

const QString kCheckTitle = QStringLiteral("提示");
const QString kTooLarge = QStringLiteral("输入数值过大，无法计算！");

// Empty or non-numeric text gives nothing, which the callers below treat either as a refusal or,
// through value_or, as zero.
std::optional<double> numberOf(const ui::TextBox& box) {
    return num::parseNumber(box.text());
}

// The caller boxes that receive the sum and the largest flow, by caller mode.
struct CallerBoxes {
    const char* window;
    const char* sum;
    const char* flow;
};
// Callers by index, which is also their caller mode.
enum Caller : int { kNoCaller = -1, kIndoorSupplyCaller = 0, kDrainageCaller = 1, kResidentialCaller = 2 };
// Ordered to match the Caller enum, because callerIndex's result indexes this array directly; the
// static_assert keeps the count in step with the enum.
constexpr CallerBoxes kCallers[] = {
    {"form18", "Text1", "Text2"},
    {"form16", "Text1", "Text2"},
    {"Form3", "Text5", "Text9"},
};
static_assert(std::size(kCallers) == kResidentialCaller + 1);

// The caller for a mode, or kNoCaller for a mode no caller has.
int callerIndex(std::optional<double> mode) {
    for (int caller : {kIndoorSupplyCaller, kDrainageCaller, kResidentialCaller})
        if (mode && *mode == caller) return caller;
    return kNoCaller;
}

}  // namespace

// Trace: candidate "1.50" against current "0.33" gives true; candidate "abc" gives false at once;
// candidate "0.10" against current "" gives true, because the current text is no number.
bool flowExceeds(const QString& candidate, const QString& current) {
    const auto c = num::parseNumber(candidate);
    if (!c) return false;
    const auto cur = num::parseNumber(current);
    if (!cur) return true;
    return *c > *cur;
}

// Builds one row of six boxes for each given row, so rows() later equals rows.rows.size(); the row
// number is shown counting from 1, while every array index counts from 0.
Form17::Form17(const FixtureTableRows& rows)
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("卫生器具当量表"), 6075, 8865),
      flushValveRow_(rows.flushValveRow) {
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const int i = static_cast<int>(r);
        const int top = kRowTop + kRowPitch * i;
        const FixtureTableRow& row = rows.rows[r];
        auto& number = Text1.add(std::make_unique<ui::TextBox>(client(), ui::arrayName("Text1", i), 45, top,
                                                               400, kRowHeight, QString::number(i + 1)));
        auto& name = Text2.add(std::make_unique<ui::TextBox>(client(), ui::arrayName("Text2", i), 465, top,
                                                             2200, kRowHeight, QString::fromUtf8(row.name)));
        auto& equivalent =
            Text3.add(std::make_unique<ui::TextBox>(client(), ui::arrayName("Text3", i), 2685, top, 520,
                                                    kRowHeight, QString::fromUtf8(row.equivalent)));
        auto& flow = Text4.add(std::make_unique<ui::TextBox>(client(), ui::arrayName("Text4", i), 3225, top,
                                                             1200, kRowHeight, QString::fromUtf8(row.flow)));
        auto& quantity = Text5.add(std::make_unique<ui::TextBox>(
            client(), ui::arrayName("Text5", i), 4440, top, 510, kRowHeight, QStringLiteral("0.00")));
        auto& coefficient = Text6.add(std::make_unique<ui::TextBox>(
            client(), ui::arrayName("Text6", i), 4980, top, 1060, kRowHeight, QStringLiteral("1.00")));
        // Row number and name boxes take focus only by click, which keeps them out of keyboard
        // navigation; the flow box is disabled because 当量计算 rewrites it.
        number.setFocusPolicy(Qt::ClickFocus);
        name.setFocusPolicy(Qt::ClickFocus);
        flow.setEnabled(false);
        flow.setFocusPolicy(Qt::NoFocus);
        // Select-all on focus; of a column only the focused row's box shows a selection.
        equivalent.selectAllOnFocus();
        quantity.selectAllOnFocus();
        coefficient.selectAllOnFocus();
        // Long names show their beginning, not the end where setting the text leaves the cursor.
        name.setCursorPosition(0);
        QObject::connect(&name, &QLineEdit::cursorPositionChanged, &name, [&name] {
            if (!name.hasFocus()) name.setCursorPosition(0);
        });
        // The name column is narrower than the longest names: the whole name shows on hovering.
        name.setToolTip(name.text());
        QObject::connect(&name, &QLineEdit::textChanged, &name, &QWidget::setToolTip);
        quantity.numericOnly();
        coefficient.numericOnly();
    }

    // Each column header stands centred over its column.
    for (ui::Label* header : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6})
        header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scratch boxes, flags and keyboard-only buttons below the visible area never take
    // keyboard focus, so Tab cannot land on a control the user cannot see.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{&Text7, &Text12, &Text13, &Text14, &Text15, &Option1, &Option2,
                                         &Command1, &Command2, &Frame1, &Frame2})
        hidden->setFocusPolicy(Qt::NoFocus);
    // The three result buttons start disabled; any press of 当量计算 enables them.
    Command3.setEnabled(false);
    Command5.setEnabled(false);
    Command6.setEnabled(false);

    // Handlers are bound here; Command1 is the default button, so Enter performs the direct
    // return.
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Frame2.MouseDown = [this](int, int, int, int) { Frame2_Click(); };
    setDefaultButton(&Command1);
    setTabOrder();
}

// Returns quietly when the counts match; otherwise qFatal ends the program, naming the caller's
// table and this window's class, e.g. a caller with 22 rows against a table of 23.
void Form17::expectRows(std::size_t callerRows, const char* callerTable) const {
    if (callerRows == static_cast<std::size_t>(rows())) return;
    qFatal("%s has %zu fixture rows, the fixture table window Form17 (%s) has %d", callerTable, callerRows,
           qPrintable(forms::classNameOf(typeid(*this))), rows());
}

// Tab goes through every quantity first, then each row's equivalent and coefficient in pairs, then
// the lower panel; each neighbouring pair in the chain is linked, so a chain of n widgets sets n −
// 1 orders.
void Form17::setTabOrder() {
    std::vector<QWidget*> chain;
    for (int i = 0; i < rows(); ++i) chain.push_back(&Text5[i]);
    for (int i = 0; i < rows(); ++i) {
        chain.push_back(&Text3[i]);
        chain.push_back(&Text6[i]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{&Text8, &Command4, &Command8, &Text9, &Command5,
                                                      &Command3, &Text10, &Command6, &Command9})
        chain.push_back(w);
    for (std::size_t k = 1; k < chain.size(); ++k) QWidget::setTabOrder(chain[k - 1], chain[k]);
}

// Row numbers and names are locked, so they show but cannot be edited; focus starts on the first
// quantity.
void Form17::Form_Load() {
    // The table stays above its caller (and every other window) while it is shown.
    setTopMost(true);
    app::appendVersionSuffix(*this);
    for (int i = 0; i < rows(); ++i) {
        Text1[i].setLocked(true);
        Text2[i].setLocked(true);
    }
    Text5[0].setFocus();
}

// Only the width and the two hidden buttons move; which columns show follows from the width
// cutting off the boxes on the right.
void Form17::applyLayout(FixtureLayout layout) {
    const bool wide = layout == FixtureLayout::Wide;
    setWidthTw(wide ? kWideWidth : kNarrowWidth);
    ui::setLeftTw(&Command2, wide ? kWideClearLeft : kNarrowClearLeft);
    ui::setLeftTw(&Command1, wide ? kWideReturnLeft : kNarrowReturnLeft);
}

std::optional<double> Form17::callerMode() const {
    return numberOf(Text7);
}

// A mode without a caller, or a caller window the program has no factory for, gives nullptr, and
// the returns then write nothing.
ui::Form* Form17::callerWindow(int caller) {
    if (caller == kNoCaller) return nullptr;
    // A program without that calculator has nothing to return to.
    const QString name = QString::fromLatin1(kCallers[caller].window);
    return forms::hasFactory(name) ? forms::byName(name) : nullptr;
}

// A box the caller does not have is skipped without a message.
void Form17::writeCallerBox(ui::Form& caller, const char* box, const QString& text) {
    if (auto* target = caller.findChild<ui::TextBox*>(QString::fromLatin1(box))) target->setText(text);
}

// On refusal the message names the value and focus moves to the box, so the user can correct it
// there.
bool Form17::requireNumber(ui::TextBox& box, const QString& what) {
    if (numberOf(box)) return true;
    dialogs::msgBox(QStringLiteral("请输入%1！").arg(what), vb::OKOnly, kCheckTitle);
    box.setFocus();
    return false;
}

// requireNumber runs first, so the dereference of numberOf below always has a value.
bool Form17::requireInRange(ui::TextBox& box, const QString& what, ui::Quantity kind) {
    if (!requireNumber(box, what)) return false;
    if (ui::withinRange(*numberOf(box), kind)) return true;
    ui::refuseInput(box, ui::rangePrompt(what, kind), kCheckTitle);
    return false;
}

// Checks the multiplier first when asked, then each row in the order equivalent, quantity,
// coefficient; the first failure stops with its message and focus, so the user sees one error at a
// time.
bool Form17::requireRowNumbers(bool checkMultiplier) {
    if (checkMultiplier && !requireInRange(Text8, QStringLiteral("相同管段数"), ui::Quantity::count))
        return false;
    for (int i = 0; i < rows(); ++i) {
        const QString row = QStringLiteral("第%1行的").arg(i + 1);
        if (!requireInRange(Text3[i], row + QStringLiteral("当量"), ui::Quantity::equivalent)) return false;
        if (!requireInRange(Text5[i], row + QStringLiteral("数量"), ui::Quantity::fixtures)) return false;
        if (!requireInRange(Text6[i], row + QStringLiteral("同时使用系数"), ui::Quantity::fraction))
            return false;
    }
    return true;
}

// Always returns false, so callers can return its result directly as a refusal.
bool Form17::refuseTooLarge(ui::TextBox& box) {
    dialogs::msgBox(kTooLarge, vb::OKOnly, kCheckTitle);
    box.setFocus();
    return false;
}

bool Form17::rowsSummable(const std::function<double(int)>& term) {
    // Numbers typed into the unfiltered equivalent and multiplier boxes can be too large to add
    // up; the sum is refused before any box is written rather than left as a text that is no
    // number. The focus goes to the equivalent of the largest row.
    double magnitude = 0;
    double largestTerm = 0;
    int largest = 0;
    // Adds up the absolute terms: with two terms of 1e308 the magnitude becomes infinite and the
    // sum is refused, with focus on the first of them, because an equal later term does not
    // replace it.
    for (int i = 0; i < rows(); ++i) {
        const double t = std::fabs(term(i));
        magnitude += t;
        // A term that is no number (an overflow times zero) counts as the largest.
        if (!std::isnan(largestTerm) && !(t <= largestTerm)) {
            largestTerm = t;
            largest = i;
        }
    }
    // An infinite or NaN magnitude fails isfinite and is refused; otherwise the terms can be
    // added, because the sum of their absolute values bounds every partial sum.
    return std::isfinite(magnitude) || refuseTooLarge(Text3[largest]);
}

// With a known caller, checks the multiplier and all rows, refuses an overflowing sum, then writes
// the sum to Text9, each row's flow to Text4 and the largest flow in use to Text12. Example:
// quantity 2, coefficient 1.00, equivalent 0.75 and multiplier 3 add 2·1·0.75·3 = 4.5 to the sum.
void Form17::Command4_Click() {
    const auto mode = callerMode();
    const int caller = callerIndex(mode);
    if (caller != kNoCaller) {
        if (!requireRowNumbers(true)) return;
        const bool drainage = caller == kDrainageCaller;
        // The drainage caller turns equivalents into flow with its own rate per equivalent; the
        // other callers use the supply rate.
        const double perEquivalent = drainage ? kDrainageFlowPerEquivalent : kSupplyFlowPerEquivalent;
        const double multiplier = *numberOf(Text8);
        if (!rowsSummable([&](int i) {
                return fixtureSumTerm(*numberOf(Text5[i]), *numberOf(Text6[i]), *numberOf(Text3[i]),
                                      multiplier);
            }))
            return;
        // Text9 is reset first, because each row adds its term to the number read back from it.
        Text9.setText(QStringLiteral("0"));
        for (int i = 0; i < rows(); ++i) {
            const double quantity = *numberOf(Text5[i]);
            const double coefficient = *numberOf(Text6[i]);
            const double equivalent = *numberOf(Text3[i]);
            // The running sum is kept in the box and read back from it for the next row.
            const double sum =
                numberOf(Text9).value_or(0.0) + fixtureSumTerm(quantity, coefficient, equivalent, multiplier);
            Text9.setText(num::fullPrecision(sum));
            Text4[i].setText(num::formatPicture(fixtureFlow(equivalent, perEquivalent), "0.00"));
        }
        // A flush valve draws 1.2 L/s whatever equivalent the table counts it with.
        if (!drainage) Text4[flushValveRow()].setText(QString::fromUtf8(kFlushValveFlowText));
        // Only rows with a nonzero quantity times flow compete, so an unused fixture with a large
        // flow never becomes the largest; Text12 starts at 0 and keeps the text of the numerically
        // largest flow.
        Text12.setText(QStringLiteral("0"));
        for (int i = 0; i < rows(); ++i) {
            const double inUse = *numberOf(Text5[i]) * numberOf(Text4[i]).value_or(0.0);
            if (inUse != 0 && flowExceeds(Text4[i].text(), Text12.text())) Text12.setText(Text4[i].text());
        }
    }
    // Reached after any press, including one with no known caller.
    Command6.setEnabled(true);
    Command5.setEnabled(true);
    Command3.setEnabled(true);
}

// Adds the current sum in Text9 into the cumulative Text10 and raises the cumulative largest flow
// in Text13 to Text12 when that is larger; a non-finite total is refused with focus on Text9, and
// Text10 stays as it was.
void Form17::Command3_Click() {
    if (!requireNumber(Text9, QStringLiteral("计算当量数"))) return;
    if (!requireNumber(Text10, QStringLiteral("累计当量数"))) return;
    const double total = *numberOf(Text9) + *numberOf(Text10);
    if (!std::isfinite(total)) return (void)refuseTooLarge(Text9);
    Text10.setText(num::fullPrecision(total));
    if (flowExceeds(Text12.text(), Text13.text())) Text13.setText(Text12.text());
}

// Returns straight to the caller without 当量计算: the terms have no multiplier, and the caller's own
// sum box holds the running total. A failed check or an overflow returns before hide and leaves
// the table open; with no caller the table just hides.
void Form17::Command1_Click() {
    const int caller = callerIndex(callerMode());
    ui::Form* window = nullptr;
    if (caller != kNoCaller) {
        if (!requireRowNumbers(false)) return;
        if (!rowsSummable([&](int i) {
                return fixtureDirectTerm(*numberOf(Text5[i]), *numberOf(Text6[i]), *numberOf(Text3[i]));
            }))
            return;
        window = callerWindow(caller);
    }
    if (window) {
        const CallerBoxes& boxes = kCallers[caller];
        // The caller is shown before its boxes are written; the residential caller's sum box also
        // receives focus.
        window->show();
        auto* sumBox = window->findChild<ui::TextBox*>(QString::fromLatin1(boxes.sum));
        if (caller == kResidentialCaller && sumBox) sumBox->setFocus();
        writeCallerBox(*window, boxes.sum, QStringLiteral("0"));
        for (int i = 0; i < rows(); ++i) {
            const double term =
                fixtureDirectTerm(*numberOf(Text5[i]), *numberOf(Text6[i]), *numberOf(Text3[i]));
            // Each row reads the caller's box back and adds its term, so after the loop the box
            // holds the whole sum; with no such box nothing is written and the sum is not kept.
            const double sum = (sumBox ? num::parseNumber(sumBox->text()).value_or(0.0) : 0.0) + term;
            writeCallerBox(*window, boxes.sum, num::fullPrecision(sum));
        }
        // The largest flow is chosen as in 当量计算, but from the Text4 flows as they stand now.
        QString largest = QStringLiteral("0");
        for (int i = 0; i < rows(); ++i) {
            const double inUse = *numberOf(Text5[i]) * numberOf(Text4[i]).value_or(0.0);
            if (inUse != 0 && flowExceeds(Text4[i].text(), largest)) largest = Text4[i].text();
        }
        writeCallerBox(*window, boxes.flow, largest);
    }
    hide();
}

// For the indoor supply caller the flush-valve quantity must be a number, because Command5 and
// Command6 copy it right after; a refusal stops before any caller box is written.
bool Form17::returnKeptResult(int caller, const ui::TextBox& sum, const ui::TextBox& flow) {
    // The indoor supply caller counts the flush valves of the row it reads back later.
    if (caller == kIndoorSupplyCaller &&
        !requireNumber(Text5[flushValveRow()], QStringLiteral("自闭式冲洗阀大便器的数量")))
        return false;
    if (ui::Form* window = callerWindow(caller)) {
        writeCallerBox(*window, kCallers[caller].sum, sum.text());
        writeCallerBox(*window, kCallers[caller].flow, flow.text());
    }
    return true;
}

// Returns the current sum and flow; for indoor supply, Text14 takes the flush-valve quantity and
// Option1 marks the current count as the one form18 reads.
void Form17::Command5_Click() {
    const int caller = callerIndex(callerMode());
    if (!returnKeptResult(caller, Text9, Text12)) return;
    if (caller == kIndoorSupplyCaller) {
        Text14.setText(Text5[flushValveRow()].text());
        Option1.setValue(true);
    }
    hide();
}

// Returns the cumulative values; for indoor supply the flush-valve quantity is added to Text15, so
// 2 and then 3 valves over two presses give 5, and Option2 marks the cumulative count.
void Form17::Command6_Click() {
    const int caller = callerIndex(callerMode());
    if (!returnKeptResult(caller, Text10, Text13)) return;
    if (caller == kIndoorSupplyCaller) {
        Text15.setText(
            num::fullPrecision(*numberOf(Text5[flushValveRow()]) + numberOf(Text15).value_or(0.0)));
        Option2.setValue(true);
    }
    hide();
}

// Resets quantities to 0.00 and coefficients to 1.00; equivalents, flows and the kept sums stay as
// they are.
void Form17::Command2_Click() {
    for (int i = 0; i < rows(); ++i) {
        Text5[i].setText(QStringLiteral("0.00"));
        Text6[i].setText(QStringLiteral("1.00"));
    }
}

// Clears every quantity, sets the multiplier to 1 and zeroes the kept sums, largest flows and
// flush-valve counts, but leaves coefficients, equivalents and flows.
void Form17::Command8_Click() {
    for (int i = 0; i < rows(); ++i) Text5[i].setText(QStringLiteral("0.00"));
    Text8.setText(QStringLiteral("1"));
    for (ui::TextBox* box : {&Text9, &Text10, &Text12, &Text13, &Text14, &Text15})
        box->setText(QStringLiteral("0"));
}

void Form17::Command9_Click() {
    hide();
}

// Maps the Windows-style path to a data path and writes the text; on failure it shows the path and
// the error, and false lets Frame2_Click stop.
bool Form17::dumpColumn(const QString& windowsPath, const QString& text) {
    const QString path = textfile::dataPath(windowsPath);
    const auto result = textfile::writeWindowsText(path, text);
    if (result.ok) return true;
    dialogs::msgBox(QStringLiteral("无法写入文件%1：%2").arg(path, result.error), vb::OKOnly | vb::Critical,
                    kCheckTitle);
    return false;
}

// Writes three files, of equivalents, flows and names, one line per row with indexes counting from
// 0; the first failed write stops the rest.
void Form17::Frame2_Click() {
    // Numbers are printed with a blank on each side, as the original dump printed them.
    QString equivalents, flows, names;
    for (int i = 0; i < rows(); ++i) {
        equivalents += QStringLiteral("form17.text3( %1 )=%2\n").arg(i).arg(Text3[i].text());
        flows += QStringLiteral("form17.text4( %1 )=%2\n").arg(i).arg(Text4[i].text());
        names += Text2[i].text() + QLatin1Char('\n');
    }
    if (!dumpColumn(QStringLiteral("c:\\a.txt"), equivalents)) return;
    if (!dumpColumn(QStringLiteral("c:\\b.txt"), flows)) return;
    dumpColumn(QStringLiteral("c:\\c.txt"), names);
}

}  // namespace supply
