#pragma once
// Controls with the vocabulary and event order the windows are designed in.
//
// Event order (one place for it, pinned by the tests): handlers run at once, nested inside the
// statement that triggers them, and finish before it returns:
//  - setting a box's text to a different text runs its Change handler;
//  - setting a list's position, or a pick-only list's text to one of its items, runs its Click handler;
//  - selecting an option button runs its Click handler only when it was not selected before;
//  - setting a check box's value to a different value runs its Click handler;
//  - pressing a button, from code or by the user, runs its Click handler.
// Geometry is given in twips relative to the parent (client area or frame).

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidgetItem>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& keyAscii)>;  // set keyAscii to 0 to swallow the key
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;  // x, y in twips

// Places a widget at a twips rectangle of its parent.
void place(QWidget* w, int left, int top, int width, int height);
int leftTw(const QWidget* w);
int topTw(const QWidget* w);
int widthTw(const QWidget* w);
int heightTw(const QWidget* w);
void setLeftTw(QWidget* w, int left);
void setTopTw(QWidget* w, int top);
void setWidthTw(QWidget* w, int width);
void setHeightTw(QWidget* w, int height);

// Colours and fonts as the designs give them.
void setForeColor(QWidget* w, const QColor& c);
QColor foreColor(const QWidget* w);
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
void setFont(QWidget* w, const QString& family, double pointSize, bool bold = false);

// The numeric key filter of the input boxes: Backspace, "." and the digits pass; every other
// character (minus, comma, letters, blanks, Ctrl+C/V/X, input-method text) is swallowed.
void numericKeyFilter(int& keyAscii);

// Single-line text box (multi-line boxes are TextArea).
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
            const QString& text = {});
    Handler Change, Click, DblClick, GotFocus, LostFocus;
    KeyHandler KeyPress;

    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    // A text written by code shows its beginning, however long it is (the cursor goes to the start).
    void setText(const QString& t);
    // Convenience for the two most common behaviours.
    void selectAllOnFocus();
    void numericOnly();
    // Types one character as the user would, through KeyPress (used by windows that forward keys).
    void selectAllText() { setSelection(0, text().length()); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Multi-line text box with a vertical scroll bar; lines wrap at the box's width.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    TextArea(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& text = {});
    Handler Change, GotFocus;
    QString text() const { return toPlainText(); }
    void setText(const QString& t);
    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

  protected:
    void focusInEvent(QFocusEvent* e) override;
};

// A label draws its plain text from the top of its rectangle as the designs' font did: the blank that the
// window font's tall line box leaves above its glyphs is taken off the top.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = {});
    Handler Click, DblClick;
    MouseHandler MouseDown;
    QString caption() const { return text(); }
    void setCaption(const QString& c);
    // A label that sizes itself to its text whenever the text changes.
    void setAutoSize(bool on);
    // How many pixels higher than QLabel the plain text is drawn, and the rectangle it is drawn in.
    int textRaise() const;
    QRect textRect() const;
    // A label one character wide whose characters stand one under the other, each row as high as the
    // glyphs' ink (a CJK face's line height would leave gaps the design does not have).
    void setStacked(bool on);
    bool stacked() const { return stacked_; }
    // The room the stacked characters need.
    QSize stackedSize() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    // Height of one stacked row and how far its baseline lies below the row's top, in pixels.
    std::pair<int, int> stackedRow() const;
    bool autoSize_ = false;
    bool stacked_ = false;
};

class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    CommandButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  const QString& caption);
    Handler Click;
    // Presses the button from code: its Click handler runs at once.
    void press();
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // The one colour that shows through the button's rounded corners, when all that lies under it is that
    // colour: no other control, no frame line or caption, no picture or styled background.
    std::optional<QColor> flatBackdrop() const;

  protected:
    // Qt repaints a button at once when it is pressed and again when it is released, and with it
    // everything under it: the window's background, the frames around it and their captions. While it
    // repaints for a press or a release, a button with a flat backdrop paints that colour itself and is
    // repainted alone; the pixels are the same.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    void changeEvent(QEvent* e) override;

  private:
    void beginOwnBackdrop();
    void endOwnBackdrop();
    // The button as drawn over its backdrop, for each look it was pressed or released in (up and down):
    // drawing its caption means laying the text out anew each time, and a press draws it twice.
    struct Picture {
        QStyle::State state;
        QRect rect;
        QString text;
        int features;
        qint64 palette;
        QFont font;
        qint64 icon;
        QSize iconSize;
        Qt::LayoutDirection direction;
        const QStyle* style;
        QRgb backdrop;
        qreal ratio;
        QImage::Format format;
        QImage image;
    };
    const QImage* picture(const QColor& backdrop);
    std::optional<QColor> backdrop_;
    std::vector<Picture> pictures_;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    CheckBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
             const QString& caption = {});
    Handler Click;
    int value() const;     // 0 unchecked, 1 checked, 2 greyed
    void setValue(int v);  // runs Click when the value changes
};

class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    OptionButton(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& caption = {});
    Handler Click, DblClick;
    bool value() const { return isChecked(); }
    // Selecting runs Click only when the option was not selected before; clearing runs nothing.
    void setValue(bool on);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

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

class Frame : public QGroupBox {
    Q_OBJECT
  public:
    Frame(QWidget* parent, const QString& name, int left, int top, int width, int height,
          const QString& caption = {});
    MouseHandler MouseDown;
    QString caption() const { return title(); }
    // A frame without a caption draws its line at its top (the style sheet asks "captioned").
    void setCaption(const QString& c);
    // Whether the frame draws nothing (no line, no caption) within this rectangle of its own.
    bool drawsNothingIn(const QRect& r) const;

  protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    // Where the caption is drawn, found through the style sheet (costly) and kept for the caption, size
    // and alignment it was found for; forgotten when the font or the style changes.
    struct CaptionPlace {
        QString caption;
        QSize size;
        Qt::Alignment alignment;
        QRect rect;
    };
    mutable std::optional<CaptionPlace> captionPlace_;
};

// A box that can show a picture and hold other controls.
class PictureBox : public QFrame {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
    Handler Click;
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QPixmap picture_;
};

// A straight line from (x1, y1) to (x2, y2), twips in the parent.
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2);
    void setEnds(int x1, int y1, int x2, int y2);
    void setColor(const QColor& c) {
        color_ = c;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int x1_, y1_, x2_, y2_;
    QColor color_ = Qt::black;
};

// Fires Timer every interval while enabled, on the UI thread.
class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject* parent, const QString& name, int intervalMs, bool enabled);
    Handler OnTimer;  // the tick handler
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Runs one tick now (tests drive timers this way instead of waiting).
    void tick();

  private:
    QTimer timer_;
    int interval_;
    bool enabled_;
};

// A grid of text cells with a fixed header row.
// ---- Grid ----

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

// A control array: controls of one kind indexed from 0.
template <class T>
class ControlArray {
  public:
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(items_.size()); }
    T& add(std::unique_ptr<T> c) {
        items_.push_back(std::move(c));
        return *items_.back();
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

// The object name of element i of a control array ("Text3(5)").
QString arrayName(const QString& name, int index);

// The built-in tables keep their texts as UTF-8 views; the controls show them as QString.
inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Appends every text of a table column to the list, in table order.
template <typename Texts>
void fillList(ComboBox& list, const Texts& texts) {
    for (std::string_view text : texts) list.addItem(toQString(text));
}

}  // namespace ui
