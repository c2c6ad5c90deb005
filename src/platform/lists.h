#pragma once
// Lists: the drop-down list (pick-only or editable) and the list box.

#include <QComboBox>
#include <QListWidget>

#include "platform/control_common.h"

namespace ui {

enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    ComboBox(QWidget* parent, const QString& name, ComboStyle style, int left, int top, int width,
             int height = 300);
    // The open list shows at most this many rows and scrolls the rest.
    static constexpr int kMaxVisibleRows = 12;
    Handler Click, Change, DblClick, GotFocus;
    KeyHandler KeyPress;

    void addItem(const QString& item);
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    int listIndex() const { return currentIndex(); }
    // Selects a position (−1 for none) and runs Click.
    void setListIndex(int index);
    QString text() const;
    // Pick-only list: selects the item with exactly this text (first match) and runs Click; a text that
    // is not an item changes nothing and returns false. Editable list: sets the typed text (Change runs
    // when it differs).
    bool setText(const QString& t);
    // What a user's pick from the drop-down does (tests and keyboard use).
    void userPick(int index);
    bool pickOnly() const { return !isEditable(); }
    // Switches between a pick-only list and an editable one after construction. Items, position and the
    // text of the chosen item stay; from then on the list raises the events of the kind it has become
    // (typing and setting its text run Change in an editable list; setting the text of a pick-only list
    // picks the item and runs Click).
    void setComboStyle(ComboStyle style);
    ComboStyle comboStyle() const {
        return isEditable() ? ComboStyle::DropdownCombo : ComboStyle::DropdownList;
    }

    // A list that only shows the value that other picks select: drawn as a read-only box, without an
    // arrow, and it takes no clicks, keys or focus. Its items and positions work as before.
    void setDisplayOnly(bool on);
    bool displayOnly() const { return displayOnly_; }
    // Where the closed list draws its current text.
    QRect textRect() const;
    // The width an item needs in the open list, and the width the open list needs to show every item whole.
    int itemWidthNeeded(int index) const;
    int popupWidthNeeded() const;

    // The open list is as wide as its longest item. (The windows give every closed list the width its
    // items need; its current text is also its tooltip.)
    void showPopup() override;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    // An editable list's text field: what the user types stays as typed and runs Change.
    void setUpEditField();
    bool displayOnly_ = false;
    // Set while the edit field finishes its text (the focus leaves, Enter is pressed): Qt then reports an
    // item whose text was typed as activated, but typing is not a pick.
    bool editFinishing_ = false;
};

class ListBox : public QListWidget {
    Q_OBJECT
  public:
    ListBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler Click, DblClick;
    void addItem(const QString& item);
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const;
    int listIndex() const { return currentRow(); }
    void setListIndex(int index);  // runs Click
    QString text() const;

  protected:
    void changeEvent(QEvent* e) override;

  private:
    // Each added line's size is measured once and kept with it: selecting a line lays every line out
    // again, and measuring them all anew at each selection grows with the list.
    void rememberSize(QListWidgetItem& line);
    bool programmatic_ = false;
};

// Appends every text of a table column to the list, in table order.
template <typename Texts>
void fillList(ComboBox& list, const Texts& texts) {
    for (std::string_view text : texts) list.addItem(toQString(text));
}

}  // namespace ui
