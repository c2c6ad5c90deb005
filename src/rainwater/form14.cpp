#include "rainwater/form14.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/shell.h"
#include "platform/bulk_memory.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "rainwater/form13.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_file.h"

namespace rainwater {
namespace {

constexpr int kColumnWidths[] = {1000, 1150, 1150, 1150};  // twips
constexpr int kRowHeight = 300;                            // twips
const QString kFileName = QStringLiteral("storm_in.txt");
const QString kWarning = QStringLiteral("警告");
const QString kNotice = QStringLiteral("提示");

QString segmentId(int row) {
    return QStringLiteral("%1-%2").arg(row - 1).arg(row);
}

}  // namespace

// ---- SegmentGrid ----

SegmentGrid::SegmentGrid(QWidget* parent, const QString& name, int left, int top, int width, int height,
                         int rows, int cols)
    : ui::Grid(parent, name, left, top, width, height, rows, cols) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twips::toPx(kRowHeight));
    verticalHeader()->setMinimumSectionSize(twips::toPx(kRowHeight));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    for (int c = 0; c < cols; ++c) setColumnWidth(c, twips::toPx(kColumnWidths[c]));
    for (int r = 0; r < rows; ++r) setUpRow(r);
}

void SegmentGrid::setUpRow(int row) {
    if (fixed_.background.style() == Qt::NoBrush)
        fixed_ = {Qt::NoItemFlags, QBrush(palette().color(QPalette::Button)), QBrush(QColor(Qt::black))};
    const int fixedColumns = row == 0 ? columnCount() : 1;
    for (int c = 0; c < fixedColumns; ++c) setCellLook(row, c, fixed_);
}

void SegmentGrid::mousePressEvent(QMouseEvent* e) {
    ui::Grid::mousePressEvent(e);
    if (MouseDown) MouseDown();
}

// ---- CellEditor ----

void CellEditor::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            e->accept();
            return;
        default:
            ui::TextBox::keyPressEvent(e);
    }
}

// ---- Form14 ----

Form14::Form14()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水计算表"), 5055, 4605,
               ui::FormStyle{ui::Border::FixedSingle, false, false, true, true}) {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    Text5.setVisible(false);
    tongji.setVisible(false);
    Command1.Click = [this] { Command1_Click(); };
    Grid1.MouseDown = [this] { Grid1_MouseDown(); };
    Grid1.EnterCell = [this] { Grid1_EnterCell(); };
    Grid1.LeaveCell = [this] { Grid1_LeaveCell(); };
    Text4.Change = [this] { Text4_Change(); };
    setDefaultButton(&Command1);

    导入 = addTopMenuItem(QStringLiteral("导入"), QStringLiteral("导入数据"));
    导入->Click = [this] { 导入_Click(); };
    导出 = addTopMenuItem(QStringLiteral("导出"), QStringLiteral("导出数据"));
    导出->Click = [this] { 导出_Click(); };
    清除 = addTopMenuItem(QStringLiteral("清除"), QStringLiteral("清除数据"));
    清除->Click = [this] { 清除_Click(); };
    返回 = addTopMenuItem(QStringLiteral("返回"), QStringLiteral("返回程序"));
    返回->Click = [this] { 返回_Click(); };

    setTabOrder(&Text1, &Text2);
    setTabOrder(&Text2, &Text3);
    setTabOrder(&Text3, &Command1);
}

void Form14::Form_Load() {
    app::appendVersionSuffix(*this);
    // The cell editor works out of sight.
    ui::place(&Text4, -10000, -10000, twips::kPerPixel, twips::kPerPixel);
    Text4.setCursorPosition(0);
    const ui::Label* captions[] = {&Label2, &Label3, &Label4};
    Grid1.setTextMatrix(0, 0, QStringLiteral("管段编号"));
    for (int c = 1; c <= 3; ++c) Grid1.setTextMatrix(0, c, captions[c - 1]->caption());
    for (int r = 1; r < rows(); ++r) Grid1.setTextMatrix(r, 0, segmentId(r));
}

void Form14::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    cancel = 1;
}

void Form14::growTo(int rowCount) {
    const int old = rows();
    if (rowCount <= old) return;
    Grid1.setRowCount(rowCount);
    for (int r = old; r < rowCount; ++r) {
        Grid1.setUpRow(r);
        Grid1.setTextMatrix(r, 0, segmentId(r));
    }
}

void Form14::emptyRows() {
    for (int r = 1; r < rows(); ++r)
        for (int c = 1; c <= 3; ++c) Grid1.setTextMatrix(r, c, QString());
}

int Form14::lastUsedRow() const {
    for (int r = rows() - 1; r >= 1; --r)
        for (int c = 1; c <= 3; ++c)
            if (!Grid1.cellText(r, c).empty()) return r;
    return 0;
}

std::vector<SegmentRow> Form14::segmentRows() const {
    std::vector<SegmentRow> out;
    bulk::reserveLarge(out, static_cast<std::size_t>(std::max(rows() - 1, 0)));
    for (int r = 1; r < rows(); ++r)
        out.push_back({std::string(Grid1.cellText(r, 0)), std::string(Grid1.cellText(r, 1)),
                       std::string(Grid1.cellText(r, 2)), std::string(Grid1.cellText(r, 3))});
    return out;
}

void Form14::setCell(int row, int col, const QString& text) {
    Grid1.setTextMatrix(row, col, oneLineCell(text));
}

void Form14::Command1_Click() {
    if (Text1.text().isEmpty() || Text2.text().isEmpty() || Text3.text().isEmpty()) return;
    int free = 1;
    while (free < rows() && !Grid1.cellText(free, 2).empty()) ++free;
    // No free row left (areas typed into every row): the segment goes into a new one.
    growTo(free + 1);
    setCell(free, 1, Text1.text());
    setCell(free, 2, Text2.text());
    setCell(free, 3, Text3.text());
    if (free > rows() - 3) growTo(rows() + 1);
    Text3.setText(forms::get<form13>().Text4.text());
    Text1.setFocus(Qt::OtherFocusReason);
    Text1.selectAllText();
}

void Form14::Grid1_MouseDown() {
    Text4.setFocus(Qt::MouseFocusReason);
}

void Form14::Grid1_EnterCell() {
    const int r = Grid1.currentRow(), c = Grid1.currentColumn();
    if (r < 1 || c < 1) return;
    paintCell(r, c, Qt::blue, Qt::white);
    editedRow_ = r;
    editedCol_ = c;
    Text4.setText(cell(r, c));
    // The whole text selected, the caret at its beginning: typing replaces it.
    Text4.setSelection(static_cast<int>(Text4.text().size()), -static_cast<int>(Text4.text().size()));
}

void Form14::Grid1_LeaveCell() {
    if (editedRow_ < 1 || editedRow_ >= rows()) return;
    paintCell(editedRow_, editedCol_, Qt::white, Qt::black);
    editedRow_ = editedCol_ = -1;
}

void Form14::paintCell(int row, int col, Qt::GlobalColor background, Qt::GlobalColor foreground) {
    ui::CellLook look = Grid1.cellLook(row, col);
    look.background = QBrush(QColor(background));
    look.foreground = QBrush(QColor(foreground));
    Grid1.setCellLook(row, col, look);
}

void Form14::Text4_Change() {
    if (editedRow_ < 1 || editedRow_ >= rows() || editedCol_ < 1) return;
    const QString text = oneLineCell(Text4.text());
    if (cell(editedRow_, editedCol_) != text) Grid1.setTextMatrix(editedRow_, editedCol_, text);
}

bool Form14::refuseUnreadableCell() {
    const ui::Label* captions[] = {&Label2, &Label3, &Label4};
    for (int r = 1; r < rows(); ++r) {
        for (int c = 1; c <= 3; ++c) {
            const std::string text(Grid1.cellText(r, c));
            if (isSegmentCellText(text)) continue;
            dialogs::msgBox(QStringLiteral("管段 %1 的%2“%3”不是数字，导出后将无法导入。请修改后重新导出！")
                                .arg(cell(r, 0), captions[c - 1]->caption(), quotedForMessage(text)),
                            vb::OKOnly | vb::Exclamation, kNotice);
            return true;
        }
    }
    return false;
}

void Form14::导出_Click() {
    // Only what the import reads back is written: the file never holds a segment the program refuses.
    if (refuseUnreadableCell()) return;
    const auto path = dialogs::saveFileDialog(
        rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*"), true));
    if (!path) return;
    const QString failure = writeRainFile(*path, segmentFileText(segmentRows()));
    if (!failure.isEmpty()) reportFailedSave(*path, failure);
}

void Form14::导入_Click() {
    tongji.setText(QStringLiteral("0"));
    const auto path = dialogs::openFileDialog(
        rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat"), false));
    if (!path) return;
    if (!QFileInfo::exists(*path)) {
        dialogs::msgBox(QStringLiteral("您选择的文件并不存在，请重新选择！"), vb::OKOnly, kNotice);
        return;
    }
    // The file is read and checked whole before anything in the grid changes.
    const textfile::ReadResult file = textfile::readFile(*path);
    if (!file.text) {
        dialogs::msgBox(QStringLiteral("文件读取失败：%1\r\n%2").arg(*path, file.error),
                        vb::OKOnly | vb::Critical, kNotice);
        return;
    }
    const SegmentFileLines read = readSegmentFile(file.text->toStdString());
    if (read.badLine >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”不是管段数据文件：第%2行“%3”不是数字。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.badLine + 1)
                            .arg(quotedForMessage(read.lines[static_cast<std::size_t>(read.badLine)])),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return;
    }
    if (read.incompleteFrom >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”的最后一个管段不完整：第%2行起只有%3行，每个管段应有%4行"
                                       "（长度、面积、径流系数）。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.incompleteFrom + 1)
                            .arg(static_cast<int>(read.lines.size()) - read.incompleteFrom)
                            .arg(kLinesPerRow),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return;
    }

    int start = 1;
    if (!cell(1, 1).isEmpty()) {
        const int answer = dialogs::msgBox(QStringLiteral("现有数据列表是否保留？"),
                                           vb::YesNoCancel | vb::Question | vb::DefaultButton1, kWarning);
        if (answer == vb::Cancel) return;
        if (answer == vb::No)
            emptyRows();
        else
            start = lastUsedRow() + 1;  // kept: the file's segments follow the last one in use
    }

    // Three lines per row from the start row on; a line that completes the grid's last row adds one.
    const int lineCount = static_cast<int>(read.lines.size());
    int rowCount = rows();
    for (int n = 0; n < lineCount; ++n) {
        const int r = start + n / kLinesPerRow;
        if (r >= rowCount) rowCount = r + 1;
        if (r == rowCount - 1 && n % kLinesPerRow == kLinesPerRow - 1) ++rowCount;
    }
    Grid1.setUpdatesEnabled(false);
    growTo(rowCount);
    for (int n = 0; n < lineCount; ++n)
        Grid1.setCellText(start + n / kLinesPerRow, 1 + n % kLinesPerRow,
                          read.lines[static_cast<std::size_t>(n)]);
    Grid1.setUpdatesEnabled(true);
    tongji.setText(QString::number(lineCount));
}

void Form14::清除_Click() {
    if (dialogs::msgBox(QStringLiteral("本操作将清除数据列表！是否继续？"),
                        vb::OKCancel | vb::Critical | vb::DefaultButton2, kWarning) == vb::OK)
        emptyRows();
}

void Form14::返回_Click() {
    forms::get<form13>().show();
    hide();
}

}  // namespace rainwater
