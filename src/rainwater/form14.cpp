/*
 * The segment data window keeps one pipe segment per grid row: its length, own catchment area and
 * runoff coefficient. Row 0 holds captions, and column 0 holds ids such as "2-3". Segments enter
 * through the three boxes and the add button, through import, or by typing into a cell. Typing
 * works through the hidden editor Text4: entering a cell marks it and loads its text into Text4,
 * and each change of Text4 is written back to the marked cell. The window refuses to unload, so
 * the calculator can read segmentRows at any time.
 */
#include "rainwater/form14.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/shell.h"
#include "platform/bulk_memory.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "rainwater/form13.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_exchange.h"

namespace rainwater {
namespace {

constexpr int kColumnWidths[] = {1000, 1150, 1150, 1150};  // twips
constexpr int kRowHeight = 300;                            // twips
const QString kWarning = QStringLiteral("警告");

QString segmentId(int row) {
    // Row r is labelled "r-1" to "r"; for example, row 3 reads "2-3".
    return QStringLiteral("%1-%2").arg(row - 1).arg(row);
}

}  // namespace

// ---- SegmentGrid ----

SegmentGrid::SegmentGrid(QWidget* parent, const QString& name, int left, int top, int width, int height,
                         int rows, int cols)
    : ui::Grid(parent, name, left, top, width, height, rows, cols) {
    // Headers are hidden because row 0 and column 0 act as the header cells. Cells are not
    // editable in place, since typing goes through Text4.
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
    // The fixed-cell look is built on the first call from the widget palette, then reused. Row 0
    // is fixed across every column; other rows only in column 0, the id.
    if (fixed_.background.style() == Qt::NoBrush)
        fixed_ = {Qt::NoItemFlags, QBrush(palette().color(QPalette::Button)), QBrush(QColor(Qt::black))};
    const int fixedColumns = row == 0 ? columnCount() : 1;
    for (int c = 0; c < fixedColumns; ++c) setCellLook(row, c, fixed_);
}

void SegmentGrid::mousePressEvent(QMouseEvent* e) {
    // The base handling runs first, then the hook moves the focus into the hidden editor.
    ui::Grid::mousePressEvent(e);
    if (MouseDown) MouseDown();
}

// ---- CellEditor ----

void CellEditor::keyPressEvent(QKeyEvent* e) {
    // Arrow keys are accepted and dropped, so they move neither the caret nor anything around the
    // editor.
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
    // The three entry boxes take numbers only and select their whole text on focus.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    // A cell is one line of the segment file: no longer than the import reads.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, static_cast<ui::TextBox*>(&Text4)})
        box->setMaxLength(kMaxFieldChars);
    // Text5 holds the segment count the calculator writes; tongji holds the line count of the last
    // import. Neither is shown.
    Text5.setVisible(false);
    tongji.setVisible(false);
    Command1.Click = [this] { Command1_Click(); };
    Grid1.MouseDown = [this] { Grid1_MouseDown(); };
    Grid1.EnterCell = [this] { Grid1_EnterCell(); };
    Grid1.LeaveCell = [this] { Grid1_LeaveCell(); };
    Text4.Change = [this] { Text4_Change(); };
    setDefaultButton(&Command1);

    addSegmentDataMenus(*this);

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
    // Column captions come from the same labels the calculator uses to name fields in its
    // messages.
    for (int c = 1; c <= 3; ++c) Grid1.setTextMatrix(0, c, captions[c - 1]->caption());
    for (int r = 1; r < rows(); ++r) Grid1.setTextMatrix(r, 0, segmentId(r));
}

void Form14::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    // Closing is refused every time, so the grid's segments stay loaded.
    cancel = 1;
}

void Form14::growTo(int rowCount) {
    // Never grows past kMaxRows and never shrinks; a count at or below the current one changes
    // nothing.
    rowCount = std::min(rowCount, kMaxRows);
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
    // Scans from the bottom up and returns the last row with any data cell filled, or 0 when every
    // data row is empty.
    for (int r = rows() - 1; r >= 1; --r)
        for (int c = 1; c <= 3; ++c)
            if (!Grid1.cellText(r, c).empty()) return r;
    return 0;
}

std::vector<SegmentRow> Form14::segmentRows() const {
    std::vector<SegmentRow> out;
    // One entry per data row; a grid with only its header row gives an empty list.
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
    // Nothing happens, and nothing is said, while any of the three boxes is empty.
    if (Text1.text().isEmpty() || Text2.text().isEmpty() || Text3.text().isEmpty()) return;
    int free = 1;
    while (free < rows() && !Grid1.cellText(free, 2).empty()) ++free;
    if (refuseSegmentPastLimit(free - 1)) return;
    // No free row left (areas typed into every row): the segment goes into a new one.
    growTo(free + 1);
    setCell(free, 1, Text1.text());
    setCell(free, 2, Text2.text());
    setCell(free, 3, Text3.text());
    // Keeps spare rows below the last segment. With 5 rows and the segment placed in row 3, 3 > 2,
    // so a sixth row "4-5" is added.
    if (free > rows() - 3) growTo(rows() + 1);
    // The runoff box falls back to the calculator's runoff for the next segment.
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
    // Remembers the cell being edited so the change handler knows where to write.
    editedRow_ = r;
    editedCol_ = c;
    Text4.setText(cell(r, c));
    // The whole text selected, the caret at its beginning: typing replaces it.
    Text4.setSelection(static_cast<int>(Text4.text().size()), -static_cast<int>(Text4.text().size()));
}

void Form14::Grid1_LeaveCell() {
    if (editedRow_ < 1 || editedRow_ >= rows()) return;
    paintCell(editedRow_, editedCol_, Qt::white, Qt::black);
    // Clearing the marks stops Text4_Change from writing anywhere until another cell is entered.
    editedRow_ = editedCol_ = -1;
}

void Form14::paintCell(int row, int col, Qt::GlobalColor background, Qt::GlobalColor foreground) {
    ui::CellLook look = Grid1.cellLook(row, col);
    look.background = QBrush(QColor(background));
    look.foreground = QBrush(QColor(foreground));
    Grid1.setCellLook(row, col, look);
}

void Form14::Text4_Change() {
    // Changes are ignored when no data cell is being edited.
    if (editedRow_ < 1 || editedRow_ >= rows() || editedCol_ < 1) return;
    const QString text = oneLineCell(Text4.text());
    // The text goes through the same one-line conversion as setCell, and is written only when it
    // differs from the cell.
    if (cell(editedRow_, editedCol_) != text) Grid1.setTextMatrix(editedRow_, editedCol_, text);
}

void Form14::导出_Click() {
    exportSegments(segmentRows(), kGridFile, {Label2.caption(), Label3.caption(), Label4.caption()});
}

void Form14::导入_Click() {
    // Reset first, so an import that is cancelled or fails leaves 0 in the line count.
    tongji.setText(QStringLiteral("0"));
    std::optional<SegmentFileRead> read = readChosenSegmentFile(kGridFile);
    if (!read) return;
    int start = 1;
    // Only the first row's length cell decides whether the grid holds data worth asking about.
    if (!cell(1, 1).isEmpty()) {
        const KeepAnswer answer = askKeepSegments();
        if (answer == KeepAnswer::cancel) return;
        if (answer == KeepAnswer::replace)
            emptyRows();
        else
            start = lastUsedRow() + 1;  // kept: the file's segments follow the last one in use
    }
    // Gets the number of segments kept, which is 0 after a replace.
    if (!fitBesideKept(*read, start - 1)) return;

    // One grid row per segment from the start row on; a segment in the grid's last row adds one after it.
    const int count = static_cast<int>(read->segments.size());
    // Repaints are held off while the cells are filled in one pass.
    Grid1.setUpdatesEnabled(false);
    // With 3 segments kept (start 4) and 5 imported, rows 4 to 8 are filled and the grid grows to
    // 10 rows, leaving row 9 empty.
    growTo(start + count + 1);
    for (int k = 0; k < count; ++k) {
        const SegmentRow& s = read->segments[static_cast<std::size_t>(k)];
        Grid1.setCellText(start + k, 1, s.length);
        Grid1.setCellText(start + k, 2, s.area);
        Grid1.setCellText(start + k, 3, s.runoff);
    }
    Grid1.setUpdatesEnabled(true);
    tongji.setText(QString::number(read->lineCount(kGridFile)));
}

void Form14::清除_Click() {
    // Cancel is the default button, and the rows are emptied only when OK is chosen.
    if (dialogs::msgBox(QStringLiteral("本操作将清除数据列表！是否继续？"),
                        vb::OKCancel | vb::Critical | vb::DefaultButton2, kWarning) == vb::OK)
        emptyRows();
}

void Form14::返回_Click() {
    // Only hides this window, so its segments stay for the next run.
    forms::get<form13>().show();
    hide();
}

}  // namespace rainwater
