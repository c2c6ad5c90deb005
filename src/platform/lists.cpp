#include "platform/lists.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>

#include "platform/control_events.h"

namespace ui {
using namespace detail;

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent, const QString& name, ComboStyle style, int left, int top, int width,
                   int height)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(style == ComboStyle::DropdownCombo);
    setMaxVisibleItems(kMaxVisibleRows);
    place(this, left, top, width, height);
    // A pick is an item chosen from the open list, or an arrow key or the wheel on the closed list. Typing
    // an item's text is no pick, whether the focus then leaves or Enter is pressed.
    connect(this, &QComboBox::activated, this, [this] {
        if (!editFinishing_) runIf(Click);
    });
    // The closed list keeps its designed width; its whole current text is always at hand.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& t) { setToolTip(t); });
    if (isEditable()) setUpEditField();
}

void ComboBox::setUpEditField() {
    // What the user types stays as typed: no completion from the items, no item added on Enter.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { runIf(Change); });
}

void ComboBox::setComboStyle(ComboStyle style) {
    const bool editable = style == ComboStyle::DropdownCombo;
    if (editable == isEditable()) return;
    // The text field is made afresh for an editable list (it shows the chosen item) and dropped for a
    // pick-only one; switching runs no handler.
    setEditable(editable);
    if (editable) {
        setUpEditField();
        lineEdit()->setCursorPosition(0);
        if (displayOnly_) lineEdit()->setVisible(false);
    }
}

void ComboBox::addItem(const QString& item) {
    const int before = currentIndex();
    const QString typed = isEditable() ? currentText() : QString();
    QComboBox::addItem(item);
    // Adding never selects: a new list has no position until one is chosen.
    if (before < 0 && currentIndex() >= 0) {
        QComboBox::setCurrentIndex(-1);
        if (isEditable()) setEditText(typed);
    }
}

void ComboBox::removeItem(int index) {
    QComboBox::removeItem(index);
}

void ComboBox::clear() {
    QComboBox::clear();
    if (isEditable()) setEditText(QString());
}

void ComboBox::setListIndex(int index) {
    QComboBox::setCurrentIndex(index);
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
    runIf(Click);
}

void ComboBox::setDisplayOnly(bool on) {
    displayOnly_ = on;
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    if (QLineEdit* edit = lineEdit()) edit->setVisible(!on);
    update();
}

namespace {
QStyleOptionFrame displayPanel(const ComboBox& list) {
    QStyleOptionFrame panel;
    panel.initFrom(&list);
    panel.rect = list.rect();
    panel.lineWidth = list.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &list);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    return panel;
}
// The gap a text box leaves between its frame and its text.
constexpr int kTextMargin = 2;
}  // namespace

QRect ComboBox::textRect() const {
    if (displayOnly_) {
        const QStyleOptionFrame panel = displayPanel(*this);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .adjusted(kTextMargin, 0, -kTextMargin, 0);
    }
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
}

int ComboBox::itemWidthNeeded(int index) const {
    // An item of the open list is drawn by the list's delegate: its text plus the delegate's margins.
    QAbstractItemView* v = view();
    QStyleOptionViewItem item;
    item.initFrom(v);
    item.font = v->font();
    item.fontMetrics = QFontMetrics(v->font());
    item.decorationSize = v->iconSize();
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QModelIndex i = model()->index(index, modelColumn(), rootModelIndex());
    return v->itemDelegate()->sizeHint(item, i).width();
}

int ComboBox::popupWidthNeeded() const {
    QAbstractItemView* v = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, itemWidthNeeded(i));
    int width = widest + 2 * v->frameWidth();
    if (count() > maxVisibleItems()) width += v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    return width;
}

void ComboBox::showPopup() {
    if (displayOnly_) return;
    view()->setMinimumWidth(popupWidthNeeded());
    QComboBox::showPopup();
}

void ComboBox::paintEvent(QPaintEvent* e) {
    if (!displayOnly_) return QComboBox::paintEvent(e);
    QPainter p(this);
    const QStyleOptionFrame panel = displayPanel(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void ComboBox::mousePressEvent(QMouseEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::mousePressEvent(e);
}

void ComboBox::mouseReleaseEvent(QMouseEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::mouseReleaseEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    if (displayOnly_) return e->ignore();
    QComboBox::wheelEvent(e);
}

QString ComboBox::text() const {
    return isEditable() ? currentText() : (currentIndex() < 0 ? QString() : currentText());
}

bool ComboBox::setText(const QString& t) {
    if (isEditable()) {
        if (currentText() == t) return true;
        setEditText(t);
        lineEdit()->setCursorPosition(0);
        runIf(Change);
        return true;
    }
    const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    setListIndex(i);
    return true;
}

void ComboBox::userPick(int index) {
    QComboBox::setCurrentIndex(index);
    if (QLineEdit* edit = lineEdit()) edit->setCursorPosition(0);
    runIf(Click);
}

void ComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    runIf(GotFocus);
}

void ComboBox::focusOutEvent(QFocusEvent* e) {
    const QScopedValueRollback finishing(editFinishing_, true);
    QComboBox::focusOutEvent(e);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (displayOnly_) return e->ignore();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QScopedValueRollback finishing(editFinishing_, editFinishing_ || enter);
    if (KeyPress && !windowTakesKey(this, e)) {
        int k = keyAsciiOf(e);
        if (k != 0) {
            KeyPress(k);
            if (k == 0) {
                e->accept();
                return;
            }
        }
    }
    // Arrow keys on a closed list pick as a mouse pick does (Qt reports it as activated).
    QComboBox::keyPressEvent(e);
}

// ---- ListBox ----

ListBox::ListBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
    : QListWidget(parent) {
    setObjectName(name);
    place(this, left, top, width, height);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!programmatic_) runIf(Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { runIf(DblClick); });
}

void ListBox::addItem(const QString& item) {
    programmatic_ = true;
    const int before = currentRow();
    QListWidget::addItem(item);
    rememberSize(*QListWidget::item(count() - 1));
    if (before < 0) setCurrentRow(-1);
    programmatic_ = false;
}

void ListBox::rememberSize(QListWidgetItem& line) {
    ensurePolished();  // the style sheet sets the font lines are measured in
    line.setData(Qt::SizeHintRole, QVariant());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    line.setData(Qt::SizeHintRole, itemDelegate()->sizeHint(option, indexFromItem(&line)));
}

void ListBox::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    // A new font or style measures lines differently.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        for (int i = 0; i < count(); ++i) rememberSize(*QListWidget::item(i));
}

void ListBox::removeItem(int index) {
    programmatic_ = true;
    delete takeItem(index);
    programmatic_ = false;
}

void ListBox::clear() {
    programmatic_ = true;
    QListWidget::clear();
    programmatic_ = false;
}

QString ListBox::list(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int index) {
    programmatic_ = true;
    setCurrentRow(index);
    programmatic_ = false;
    runIf(Click);
}

QString ListBox::text() const {
    return list(currentRow());
}

}  // namespace ui
