#pragma once
// Segment data window: the grid of pipe segments of the pipe-by-pipe rainwater design, with the entry
// row that appends a segment, editing in place, and export, import and clearing of the segment data.

#include <vector>

#include "platform/form.h"
#include "rainwater/segment_file.h"

namespace rainwater {

// The segment grid: row 0 and column 0 are fixed (headers and segment ids); clicking a cell makes it
// current, typing never edits the grid itself (the window's cell editor does).
class SegmentGrid : public ui::Grid {
    Q_OBJECT
  public:
    SegmentGrid(QWidget* parent, const QString& name, int left, int top, int width, int height, int rows,
                int cols);
    ui::Handler MouseDown;
    // Makes a row fixed (row 0) or a segment row with its id cell fixed.
    void setUpRow(int row);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyboardSearch(const QString&) override {}

  private:
    ui::CellLook fixed_;  // headers and segment ids
};

// The off-screen box that holds the text of the cell being edited; the arrow keys do nothing in it.
class CellEditor : public ui::TextBox {
    Q_OBJECT
  public:
    using ui::TextBox::TextBox;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class Form14 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form14";
    static constexpr int kDesignRows = 13;
    // The header and the most segments a run takes: the grid grows no further.
    static constexpr int kMaxRows = kMaxSegments + 1;
    Form14();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();  // "添  加"
    void Grid1_MouseDown();
    void Grid1_EnterCell();
    void Grid1_LeaveCell();
    void Text4_Change();
    void 导出_Click();
    void 导入_Click();
    void 清除_Click();
    void 返回_Click();

    int rows() const { return Grid1.rowCount(); }
    QString cell(int row, int col) const { return Grid1.textMatrix(row, col); }
    // The segment rows (row 1 on) with their ids, as held in the grid.
    std::vector<SegmentRow> segmentRows() const;

    ui::Frame Frame2{client(), "Frame2", 0, 45, 5010, 1140, QStringLiteral("数据输入")};
    ui::Label Label2{&Frame2, "Label2", 150, 270, 1000, 240, QStringLiteral("管段长度m")};
    ui::TextBox Text1{&Frame2, "Text1", 150, 675, 1000, 350};
    ui::Label Label3{&Frame2, "Label3", 1395, 270, 1000, 240, QStringLiteral("汇水面积m2")};
    ui::TextBox Text2{&Frame2, "Text2", 1395, 675, 1000, 350};
    ui::Label Label4{&Frame2, "Label4", 2670, 270, 1000, 240, QStringLiteral("径流系数Ψ")};
    ui::TextBox Text3{&Frame2, "Text3", 2670, 675, 1000, 350};
    ui::CommandButton Command1{&Frame2, "Command1", 3825, 675, 1000, 350, QStringLiteral("添  加")};

    ui::Frame Frame1{client(), "Frame1", 0, 1260, 5010, 3255, QStringLiteral("数据列表")};
    SegmentGrid Grid1{&Frame1, "Grid1", 120, 225, 4830, 2940, kDesignRows, 4};

    // Hidden: the cell editor, the segment count of the last run and the import line counter.
    CellEditor Text4{client(), "Text4", 5400, 120, 900, 285, QStringLiteral("TEXT4")};
    ui::TextBox Text5{client(), "Text5", 5400, 480, 900, 285, QStringLiteral("0")};
    ui::TextBox tongji{client(), "tongji", 5400, 840, 900, 285, QStringLiteral("统计")};

    ui::MenuItem* 导入;
    ui::MenuItem* 导出;
    ui::MenuItem* 清除;
    ui::MenuItem* 返回;

  private:
    // Appends empty rows with their segment ids until the grid has this many rows.
    void growTo(int rowCount);
    void emptyRows();
    int lastUsedRow() const;
    void paintCell(int row, int col, Qt::GlobalColor background, Qt::GlobalColor foreground);
    // Writes a cell as the user typed it, on one line.
    void setCell(int row, int col, const QString& text);

    int editedRow_ = -1, editedCol_ = -1;  // the cell painted as current
};

}  // namespace rainwater
