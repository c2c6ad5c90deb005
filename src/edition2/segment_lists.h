#pragma once
// The four lists of Kelvora V2's segment data window: the segments as one table, a list box over each of
// its columns, and the group that keeps the four lists on the same rows, so that a row across them is
// always one segment.

#include <QAbstractTableModel>
#include <QListView>
#include <vector>

#include "platform/controls.h"
#include "rainwater/segment_design.h"

namespace edition2 {

// The segments, one row each, in the order they were added or imported; column k is list k.
class SegmentListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit SegmentListModel(QObject* parent) : QAbstractTableModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const std::vector<rainwater::SegmentRow>& segments() const { return rows_; }
    static const std::string& field(const rainwater::SegmentRow& s, int column);
    void append(rainwater::SegmentRow s);
    void append(std::vector<rainwater::SegmentRow> more);
    void replace(int row, rainwater::SegmentRow s);
    void remove(int row);
    void clear();

  private:
    std::vector<rainwater::SegmentRow> rows_;
};

// One of the four lists: a column of the segments, with the list box's vocabulary. Selecting a row, by
// the user or by code, runs Click once the selection has changed; -1 selects none. Its rows are all of one
// height and as wide as the list: an entry too long for it ends in "…" and shows whole in its tooltip.
class SegmentList : public QListView {
    Q_OBJECT
  public:
    SegmentList(QWidget* parent, const QString& name, int column, SegmentListModel* model, int left, int top,
                int width, int height);
    ui::Handler Click;
    int listCount() const;
    QString list(int index) const;
    int listIndex() const;
    void setListIndex(int index);
    // The tooltip of a row: its whole entry when the list shows it cut short, else nothing.
    QString tipFor(int row) const;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// Keeps the lists showing the same rows: only the last list shows a vertical scroll bar, the others' are
// hidden, and whichever list scrolls (by its bar, the wheel, keys or a selection) the others follow.
class SegmentListGroup : public QObject {
  public:
    SegmentListGroup(std::vector<SegmentList*> lists, QObject* parent);

  private:
    // The top row the lists show together.
    int top() const;
    void follow(int top);

    std::vector<SegmentList*> lists_;
    bool following_ = false;  // set while the lists are brought to one top row
};

}  // namespace edition2
