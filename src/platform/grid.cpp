/*
 * Holds a grid's cells as plain data in a table model and shows them through a QTableView.
 * GridModel keeps each cell's UTF-8 text and a small look number in two row-major vectors, and the
 * distinct looks in a shared table whose first entry is the default. Grid forwards its reads and
 * writes to the model. item() hands out GridCellItem proxies, kept in a map by cell, whose text
 * and colours go straight to the model, while their flags are copies refreshed by item() and
 * setCellLook().
 */
#include "platform/grid.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <cstdint>

namespace ui {

// The cells of a grid: per cell its text (UTF-8, short texts kept inside the string itself) and the
// number of its look in a table of the few looks the grid uses.
class GridModel final : public QAbstractTableModel {
  public:
    // Negative sizes become 0; the default look takes slot 0 first, so every cell that resize()
    // adds, with id 0, shows it.
    GridModel(int rows, int cols, QObject* parent) : QAbstractTableModel(parent), cols_(std::max(cols, 0)) {
        looks_.emplace_back();
        resize(std::max(rows, 0));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    bool holds(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // Row-major offset: with 5 columns, cell (2, 3) is at 2 × 5 + 3 = 13.
    std::size_t at(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    // The view points into the stored string, so it holds only until that cell is written or the
    // row count changes; outside the grid it is empty.
    std::string_view text(int row, int col) const {
        return holds(row, col) ? std::string_view(texts_[at(row, col)]) : std::string_view();
    }
    const CellLook& look(int row, int col) const {
        return looks_[holds(row, col) ? lookIds_[at(row, col)] : 0];
    }

    // Writing the text a cell already holds emits nothing, so views repaint only on a real change.
    void setText(int row, int col, std::string text) {
        if (!holds(row, col)) return;
        std::string& cell = texts_[at(row, col)];
        if (cell == text) return;
        cell = std::move(text);
        changed(row, col);
    }
    void setLook(int row, int col, const CellLook& look) {
        if (!holds(row, col)) return;
        const std::uint16_t id = lookId(look);
        std::uint16_t& cell = lookIds_[at(row, col)];
        if (cell == id) return;
        cell = id;
        changed(row, col);
    }

    // Growing from 3 to 5 rows announces rows 3 to 4 as inserted, and shrinking from 5 to 2
    // announces rows 2 to 4 as removed, so attached views and the selection follow.
    void setRowCount(int rows) {
        rows = std::max(rows, 0);
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            resize(rows);
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            resize(rows);
            endRemoveRows();
        }
    }

    // What a table item of this cell would hold in each role.
    QVariant cellData(int row, int col, int role) const {
        if (!holds(row, col)) return {};
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole: {
                const std::string& t = texts_[at(row, col)];
                if (t.empty()) return {};
                return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
            }
            case Qt::BackgroundRole:
                return brush(look(row, col).background);
            case Qt::ForegroundRole:
                return brush(look(row, col).foreground);
            default:
                return {};
        }
    }
    bool setCellData(int row, int col, int role, const QVariant& value) {
        if (!holds(row, col)) return false;
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                setText(row, col, value.toString().toStdString());
                return true;
            case Qt::BackgroundRole:
            case Qt::ForegroundRole: {
                CellLook l = look(row, col);
                // An invalid value sets no brush, which brush() reads back as no value, so the
                // cell returns to the view's own colours.
                const QBrush b = value.isValid() ? qvariant_cast<QBrush>(value) : QBrush();
                (role == Qt::BackgroundRole ? l.background : l.foreground) = b;
                setLook(row, col, l);
                return true;
            }
            default:
                return false;
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() ? cellData(index.row(), index.column(), role) : QVariant();
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        return index.isValid() && setCellData(index.row(), index.column(), role, value);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // The root index is only drop-enabled; a cell's flags come from its look.
        return index.isValid() ? look(index.row(), index.column()).flags : Qt::ItemIsDropEnabled;
    }

  private:
    static QVariant brush(const QBrush& b) { return b.style() == Qt::NoBrush ? QVariant() : QVariant(b); }

    std::uint16_t lookId(const CellLook& look) {
        for (std::size_t i = 0; i < looks_.size(); ++i)
            if (looks_[i] == look) return static_cast<std::uint16_t>(i);
        // A grid uses a handful of looks; should one ever use more, the last is reused rather than wrapped.
        if (looks_.size() > UINT16_MAX) {
            // With 65,536 looks held (ids 0 to 65,535), a new look overwrites the last slot, and
            // cells already on id 65,535 take it too.
            looks_.back() = look;
            return UINT16_MAX;
        }
        looks_.push_back(look);
        return static_cast<std::uint16_t>(looks_.size() - 1);
    }
    void resize(int rows) {
        rows_ = rows;
        texts_.resize(at(rows, 0));
        lookIds_.resize(at(rows, 0));
        // After shrinking, say from 100,000 rows to 1,000, the spare capacity is returned;
        // shrinking to 0 rows keeps it.
        if (rows > 0 && texts_.capacity() > 2 * texts_.size()) {
            texts_.shrink_to_fit();
            lookIds_.shrink_to_fit();
        }
    }
    void changed(int row, int col) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }

    int rows_ = 0;
    const int cols_;
    std::vector<std::string> texts_;
    std::vector<std::uint16_t> lookIds_;
    std::vector<CellLook> looks_;  // looks_[0]: the default
};

// A table item standing for one cell of a grid: what is read from it or written to it is the cell's.
class GridCellItem final : public QTableWidgetItem {
  public:
    GridCellItem(GridModel& model, int row, int col) : model_(model), row_(row), col_(col) {}
    QVariant data(int role) const override { return model_.cellData(row_, col_, role); }
    void setData(int role, const QVariant& value) override { model_.setCellData(row_, col_, role, value); }

  private:
    GridModel& model_;
    const int row_, col_;
};

namespace {
void runIf(const Handler& h) {
    if (h) h();
}
}  // namespace

Grid::Grid(QWidget* parent, const QString& name, int left, int top, int width, int height, int rows, int cols)
    : QTableView(parent), model_(new GridModel(rows, cols, this)) {
    setObjectName(name);
    setModel(model_);
    place(this, left, top, width, height);
    connect(this, &QAbstractItemView::clicked, this, [this] { runIf(Click); });
    // LeaveCell runs before EnterCell, and both run after the current cell has changed, so either
    // handler reads the new cell through currentRow().
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        runIf(LeaveCell);
        runIf(EnterCell);
    });
}

// Defined here, where GridCellItem is complete: destroying the map of unique_ptr needs the full
// type.
Grid::~Grid() = default;

int Grid::rowCount() const {
    return model_->rowCount();
}

int Grid::columnCount() const {
    return model_->columnCount();
}

void Grid::setRowCount(int rows) {
    model_->setRowCount(rows);
    // Items of removed rows are destroyed, so pointers that item() gave for them must not be used
    // again.
    std::erase_if(items_, [&](const auto& cell) { return cell.first.first >= model_->rowCount(); });
}

int Grid::currentRow() const {
    // -1 when no cell is current.
    return currentIndex().row();
}

int Grid::currentColumn() const {
    return currentIndex().column();
}

QString Grid::textMatrix(int row, int col) const {
    const std::string_view t = model_->text(row, col);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

void Grid::setTextMatrix(int row, int col, const QString& t) {
    model_->setText(row, col, t.toStdString());
}

std::string_view Grid::cellText(int row, int col) const {
    return model_->text(row, col);
}

void Grid::setCellText(int row, int col, std::string_view utf8) {
    model_->setText(row, col, std::string(utf8));
}

const CellLook& Grid::cellLook(int row, int col) const {
    return model_->look(row, col);
}

void Grid::setCellLook(int row, int col, const CellLook& look) {
    model_->setLook(row, col, look);
    // A handed-out item keeps its own copy of the flags, so it is updated as well.
    if (auto it = items_.find({row, col}); it != items_.end()) it->second->setFlags(look.flags);
}

// Made on first request and kept, so later calls for the cell give the same pointer while its row
// exists; the grid owns it, and the caller must not delete it.
QTableWidgetItem* Grid::item(int row, int col) const {
    if (!model_->holds(row, col)) return nullptr;
    std::unique_ptr<GridCellItem>& item = items_[{row, col}];
    if (!item) item = std::make_unique<GridCellItem>(*model_, row, col);
    // Flags are copied anew on each call.
    item->setFlags(model_->look(row, col).flags);
    return item.get();
}

}  // namespace ui
