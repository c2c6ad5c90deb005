#pragma once
// The grid control: a table of text cells with a fixed header row.

#include <QBrush>
#include <QTableView>
#include <QTableWidgetItem>
#include <map>
#include <string_view>

#include "platform/control_common.h"

namespace ui {

// How a cell takes the user's clicks and the colours it shows. The default look is that of a table
// item: an editable cell in the view's own colours.
inline constexpr Qt::ItemFlags kEditableCell = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                                               Qt::ItemIsEnabled | Qt::ItemIsEditable |
                                               Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
struct CellLook {
    Qt::ItemFlags flags = kEditableCell;
    QBrush background;  // no brush: the view's own
    QBrush foreground;
    bool operator==(const CellLook& o) const {
        return flags == o.flags && background == o.background && foreground == o.foreground;
    }
};

class GridModel;
class GridCellItem;

// A grid of text cells. The cells are held as data, a text and a look each, so that a grid of a hundred
// thousand rows stays a few dozen bytes a cell; the view asks only for the cells it paints.
class Grid : public QTableView {
    Q_OBJECT
  public:
    Grid(QWidget* parent, const QString& name, int left, int top, int width, int height, int rows, int cols);
    ~Grid() override;
    Handler Click, EnterCell, LeaveCell;

    int rowCount() const;
    int columnCount() const;
    // Rows added are empty, in the default look.
    void setRowCount(int rows);
    int currentRow() const;
    int currentColumn() const;

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& t);
    // The cell's text as held (UTF-8), for reading and writing many cells without converting each.
    std::string_view cellText(int row, int col) const;
    void setCellText(int row, int col, std::string_view utf8);
    const CellLook& cellLook(int row, int col) const;
    void setCellLook(int row, int col, const CellLook& look);

    // The cell as a table item, for code that reads cells as Qt's table items: its text and colours are
    // read from and written to the cell; its flags are the cell's as of this call.
    QTableWidgetItem* item(int row, int col) const;

  private:
    GridModel* model_;
    mutable std::map<std::pair<int, int>, std::unique_ptr<GridCellItem>> items_;
};

}  // namespace ui
