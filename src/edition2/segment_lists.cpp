#include "edition2/segment_lists.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "platform/twips.h"

namespace edition2 {
namespace {

using rainwater::SegmentRow;

// Rows of one height in every list, whatever a row holds: the height of a line with Chinese text, digits
// and the Greek of "Ψ", so that row i of each list lies level with row i of the others. Rows are as wide as
// the list, so an entry too long for it is elided rather than scrolled sideways, and its tooltip shows it
// whole.
class SegmentItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = QStringLiteral("管段编号0-9.Ψ");
        const QWidget* w = opt.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        return {1, style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w).height()};
    }

    // Whether the list draws the entry cut short, in the room the style leaves its text (inside the focus
    // frame's margins, as the style draws it).
    bool cutShort(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).width() - 2 * margin;
        return opt.fontMetrics.horizontalAdvance(opt.text) > room;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        if (cutShort(option, index))
            QToolTip::showText(event->globalPos(), index.data().toString(), view, option.rect);
        else
            QToolTip::hideText();
        return true;
    }
};

}  // namespace

// ---- SegmentListModel ----

int SegmentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SegmentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

const std::string& SegmentListModel::field(const SegmentRow& s, int column) {
    switch (column) {
        case 0:
            return s.id;
        case 1:
            return s.length;
        case 2:
            return s.area;
        default:
            return s.runoff;
    }
}

QVariant SegmentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    return QString::fromStdString(field(rows_[static_cast<std::size_t>(index.row())], index.column()));
}

void SegmentListModel::append(SegmentRow s) {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(s));
    endInsertRows();
}

void SegmentListModel::append(std::vector<SegmentRow> more) {
    if (more.empty()) return;
    const int at = rowCount();
    beginInsertRows({}, at, at + static_cast<int>(more.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    endInsertRows();
}

void SegmentListModel::replace(int row, SegmentRow s) {
    rows_.at(static_cast<std::size_t>(row)) = std::move(s);
    emit dataChanged(index(row, 0), index(row, 3));
}

void SegmentListModel::remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void SegmentListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// ---- SegmentList ----

SegmentList::SegmentList(QWidget* parent, const QString& name, int column, SegmentListModel* model, int left,
                         int top, int width, int height)
    : QListView(parent) {
    setObjectName(name);
    setModel(model);
    setModelColumn(column);
    setItemDelegate(new SegmentItemDelegate(this));
    // Rows of one height: ten thousand segments lay out at once.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::place(this, left, top, width, height);
}

int SegmentList::listCount() const {
    return model()->rowCount();
}

QString SegmentList::list(int index) const {
    return model()->index(index, modelColumn()).data().toString();
}

int SegmentList::listIndex() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void SegmentList::setListIndex(int index) {
    if (index == listIndex()) return;
    if (index < 0 || index >= listCount())
        selectionModel()->clear();
    else
        setCurrentIndex(model()->index(index, modelColumn()));
}

QString SegmentList::tipFor(int row) const {
    const QModelIndex index = model()->index(row, modelColumn());
    const auto* delegate = dynamic_cast<const SegmentItemDelegate*>(itemDelegate());
    if (!index.isValid() || !delegate) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return delegate->cutShort(option, index) ? list(row) : QString();
}

void SegmentList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (current != previous && Click) Click();
}

// ---- SegmentListGroup ----

SegmentListGroup::SegmentListGroup(std::vector<SegmentList*> lists, QObject* parent)
    : QObject(parent), lists_(std::move(lists)) {
    for (SegmentList* list : lists_) {
        if (list != lists_.back()) list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QScrollBar* bar = list->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this](int top) { follow(top); });
        // Each list lays out its rows anew on its own (rows added or removed, the list shown): it takes the
        // others' top row, within its range; one that loses the top row to its range takes the others along.
        connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) { follow(std::min(top(), max)); });
        // The lists go with their window, before this: nothing is followed once one has gone.
        connect(list, &QObject::destroyed, this, [this] { lists_.clear(); });
    }
}

int SegmentListGroup::top() const {
    // The list that scrolled last shows it; one whose range was too short to follow shows a row above it.
    int top = 0;
    for (const SegmentList* list : lists_) top = std::max(top, list->verticalScrollBar()->value());
    return top;
}

void SegmentListGroup::follow(int top) {
    if (following_) return;
    following_ = true;
    for (SegmentList* list : lists_)
        if (list->verticalScrollBar()->value() != top) list->verticalScrollBar()->setValue(top);
    following_ = false;
}

}  // namespace edition2
