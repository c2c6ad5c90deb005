#include "rainwater/form15.h"

#include <algorithm>

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/rain_files.h"

namespace rainwater {
namespace {

// The row area: 20 rows of 315 twips from the top of the first row down to 7290.
constexpr int kFirstRowTop = 990;
constexpr int kRowPitch = 315;
constexpr int kCellHeight = 300;
// Totals line: its labels 675 twips below the last row's top, its boxes 45 twips higher. Under the last
// row of a full page that would reach into the paging panel; there the line rises to stand just above the
// panel, which begins below the row area by the height of the line.
constexpr int kTotalsBelowRow = 675;
constexpr int kTotalsBoxRaise = 45;
constexpr int kTotalsGap = 30;
constexpr int kLowestTotalsBoxTop = Form15::kPanelTop - kTotalsGap - kCellHeight;
static_assert(kFirstRowTop + kRowPitch * (Form15::kSlots - 1) + kCellHeight < kLowestTotalsBoxTop,
              "the totals line of a full page stands below its last row");

// The cells, in the window font: each column as wide as the values it shows ("9999-10000" in the segment
// column, the largest own area a segment takes, areas of ten thousand segments, capacities of five whole
// digits), 15 twips apart, with a margin at the window's right edge. The window is wider than designed
// (11445 twips) for them.
constexpr std::array<int, kColumnCount> kCellWidths{1110, 810, 990, 990, 990, 870, 750, 750,
                                                    690,  690, 750, 870, 690, 690, 690, 990};
constexpr int kFirstCellLeft = 90;
constexpr int kCellGap = 15;
constexpr int kRightMargin = 90;

constexpr int cellLeft(int column) {
    int left = kFirstCellLeft;
    for (int c = 0; c < column; ++c) left += kCellWidths[static_cast<std::size_t>(c)] + kCellGap;
    return left;
}
constexpr int cellWidth(int column) {
    return kCellWidths[static_cast<std::size_t>(column)];
}
constexpr int kClientWidth = cellLeft(kColumnCount - 1) + cellWidth(kColumnCount - 1) + kRightMargin;
constexpr int kClientHeight = Form15::kPanelTop + Form15::kPanelHeight;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kDisabledCellText(0x50, 0x50, 0x50);
const QColor kDisabledCellBack(0xf0, 0xf0, 0xf0);

QColor colorOf(CellColor c, const QPalette& designed) {
    switch (c) {
        case CellColor::buttonText:
            return designed.color(QPalette::Active, QPalette::ButtonText);
        case CellColor::red:
            return kRed;
        case CellColor::blue:
            return kBlue;
        case CellColor::design:
            break;
    }
    return designed.color(QPalette::Active, QPalette::Text);
}

// A cell's text colour while enabled; a disabled cell shows the dark grey of disabled cells.
void setCellColor(QWidget& box, const QColor& color) {
    QPalette p = box.palette();
    if (p.color(QPalette::Active, QPalette::Text) == color) return;
    p.setColor(QPalette::Active, QPalette::Text, color);
    p.setColor(QPalette::Inactive, QPalette::Text, color);
    box.setPalette(p);
}

}  // namespace

Form15::Form15()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水计算输出程序"), kClientWidth, kClientHeight) {
    ui::setWidthTw(&Frame2, kClientWidth);
    ui::setWidthTw(&Label4, kClientWidth - 180);
    ui::setWidthTw(&Frame1, kClientWidth);
    const int headingTops[3] = {90, 315, 540};
    ui::ControlArray<ui::Label>* headings[3] = {&Label1, &Label2, &Label3};
    for (int line = 0; line < 3; ++line) {
        for (int c = 0; c < kColumnCount; ++c) {
            const auto& words = kColumns[static_cast<std::size_t>(c)].heading;
            auto& label = headings[line]->add(std::make_unique<ui::Label>(
                &Frame2, ui::arrayName(QStringLiteral("Label%1").arg(line + 1), c), cellLeft(c),
                headingTops[line], cellWidth(c), 225, ui::toQString(words[static_cast<std::size_t>(line)])));
            label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    Label4.setFrameShape(QFrame::HLine);
    Label4.setFrameShadow(QFrame::Plain);

    // Cells with a thin border and no padding; a disabled cell keeps its numbers dark enough to read on
    // its grey (7:1), unlike the pale grey of disabled boxes.
    client()->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #a0a0a0; padding: 0px; }"
                                           "QLineEdit:disabled { color: %1; background-color: %2; }")
                                .arg(kDisabledCellText.name(), kDisabledCellBack.name()));
    for (int c = 0; c < kColumnCount; ++c) {
        for (int s = 0; s < kSlots; ++s) {
            auto& box = Text[static_cast<std::size_t>(c)].add(std::make_unique<ui::TextBox>(
                client(), ui::arrayName(QStringLiteral("Text%1").arg(c + 1), s), cellLeft(c),
                kFirstRowTop + kRowPitch * s, cellWidth(c), kCellHeight));
            box.setReadOnly(c != colSegment);
            box.setVisible(s == 0);
            box.setEnabled(c == colSegment);
            if (c == colSegment) {
                setCellColor(box, kBlue);
                box.Change = [this, s, &box] {
                    if (showing_ || rowOfSlot(s) >= results_.rowCount()) return;
                    // An id is one field of one report line.
                    results_.setText(rowOfSlot(s), colSegment, oneLineCell(box.text()).toStdString());
                    markUnsaved();
                };
            }
        }
    }
    for (int s = 0; s < kSlots; ++s) {
        Text[colDiameter][s].Click = [this, s] { Text13_Click(rowOfSlot(s)); };
        Text[colSlope][s].Click = [this, s] { Text14_Click(rowOfSlot(s)); };
    }
    for (ui::TextBox* total : {&Text19, &Text20}) total->setEnabled(false);
    for (ui::Label* page : {&Label6, &Label10}) {
        page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui::setForeColor(page, kBlue);
    }
    Text22.setVisible(false);
    Command3.setVisible(false);
    results_.pipeTimeChanged = [this](int row) { Text7_Change(row); };

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    保存 = addTopMenuItem(QStringLiteral("保存"), QStringLiteral("保存数据(&S)"));
    保存->Click = [this] { 保存_Click(); };
    调整 = addTopMenuItem(QStringLiteral("调整"), QStringLiteral("手动调整(&M)"));
    调整->Click = [this] { 调整_Click(); };
    返回 = addTopMenuItem(QStringLiteral("返回"), QStringLiteral("返回程序(&R)"));
    返回->Click = [this] { 返回_Click(); };
    showPage();
}

void Form15::Form_Load() {
    app::appendVersionSuffix(*this);
}

void Form15::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    // The table is never unloaded: its rows and marks stay until the next calculation.
    cancel = 1;
    if (mayLeave()) leave();
}

void Form15::Command1_Click() {
    if (results_.previousPage()) showPage();
}

void Form15::Command2_Click() {
    if (results_.nextPage()) showPage();
}

void Form15::Command3_Click() {
    saveReport();
}

void Form15::保存_Click() {
    Command3.press();
}

void Form15::调整_Click() {
    for (int i = 0; i < results_.rowCount(); ++i) {
        results_.setMark(i, colDiameter, CellColor::blue, true);
        results_.setMark(i, colSlope, CellColor::blue, true);
    }
    showPage();
}

void Form15::返回_Click() {
    if (mayLeave()) leave();
}

void Form15::Text13_Click(int row) {
    forms::get<Form10>().openForRow(row, Form10::Focus::diameter);
}

void Form15::Text14_Click(int row) {
    forms::get<Form10>().openForRow(row, Form10::Focus::slope);
}

void Form15::Text7_Change(int /*row*/) {
    markUnsaved();
}

void Form15::markUnsaved() {
    // Once is enough: a design changes the flow time of every row.
    if (Text22.text() != QLatin1String("0")) Text22.setText(QStringLiteral("0"));
}

bool Form15::saveReport() {
    const auto path = dialogs::saveFileDialog(rainFileDialog(
        QStringLiteral("storm_out.txt"), QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*"), true));
    if (!path) return false;
    const ReportHeader header = snapshot_ ? snapshot_->header : ReportHeader{};
    const DistrictLine district = snapshot_ ? snapshot_->savedDistrict : DistrictLine::cityOnceIfSame;
    const QString failure = writeRainReport(*path, header, results_, district);
    releaseFreedMemory();
    if (!failure.isEmpty()) {
        reportFailedSave(*path, failure);
        return false;
    }
    Text22.setText(QStringLiteral("1"));
    return true;
}

bool Form15::mayLeave() {
    if (num::parseNumber(Text22.text()).value_or(0) != 0) return true;
    const int answer =
        dialogs::msgBox(QStringLiteral("是否保留现有数据列表？"),
                        vb::YesNoCancel | vb::Question | vb::DefaultButton1, dialogs::kAppTitle);
    if (answer == vb::Cancel) return false;
    if (answer == vb::Yes) return saveReport();
    return true;
}

void Form15::leave() {
    forms::get<form13>().show();
    hide();
}

ui::TextBox* Form15::cellBox(int row, Column column) {
    const int slot = row - results_.firstRowOfPage();
    if (row >= results_.rowCount() || slot < 0 || slot >= kSlots) return nullptr;
    return &Text[static_cast<std::size_t>(column)][slot];
}

void Form15::showPage() {
    showing_ = true;
    const QPalette designed = palette();
    const int first = results_.firstRowOfPage();
    int lastSlot = -1;
    for (int s = 0; s < kSlots; ++s) {
        const int row = first + s;
        const bool shown = row < results_.rowCount();
        if (shown) lastSlot = s;
        for (int c = 0; c < kColumnCount; ++c) {
            ui::TextBox& box = Text[static_cast<std::size_t>(c)][s];
            if (!shown) {
                box.setVisible(false);
                continue;
            }
            const auto column = static_cast<Column>(c);
            const QString text = ui::toQString(results_.text(row, column));
            if (box.text() != text) box.setText(text);
            box.setCursorPosition(0);
            box.setToolTip(box.fontMetrics().horizontalAdvance(text) > box.width() - 6 ? text : QString());
            setCellColor(box, colorOf(results_.color(row, column), designed));
            box.setEnabled(results_.enabled(row, column));
            box.setVisible(true);
        }
    }
    Label6.setCaption(QString::number(results_.page()));
    Label10.setCaption(QString::number(results_.pageCount()));
    Text19.setText(QString::fromStdString(results_.totalLength));
    Text20.setText(QString::fromStdString(results_.totalArea));
    const bool lastPage = results_.page() == results_.pageCount();
    placeTotals(lastPage ? lastSlot : -1);
    showing_ = false;
}

void Form15::placeTotals(int lastSlot) {
    ui::Label* labels[] = {&Label11, &Label12, &Label13, &Label14};
    ui::TextBox* boxes[] = {&Text19, &Text20};
    const bool visible = lastSlot >= 0;
    for (QWidget* w :
         {static_cast<QWidget*>(&Label11), static_cast<QWidget*>(&Label12), static_cast<QWidget*>(&Label13),
          static_cast<QWidget*>(&Label14), static_cast<QWidget*>(&Text19), static_cast<QWidget*>(&Text20)})
        w->setVisible(visible);
    if (!visible) return;
    const int boxTop = std::min(kFirstRowTop + kRowPitch * lastSlot + kTotalsBelowRow - kTotalsBoxRaise,
                                kLowestTotalsBoxTop);
    for (ui::Label* l : labels) {
        ui::setTopTw(l, boxTop + kTotalsBoxRaise);
        l->raise();
    }
    for (ui::TextBox* b : boxes) {
        ui::setTopTw(b, boxTop);
        b->raise();
    }
}

}  // namespace rainwater
