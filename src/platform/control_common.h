#pragma once
// What every control shares: the handler types, geometry in twips, colours and fonts as the designs give
// them, the numeric key filter, control arrays and the texts of the built-in tables.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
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

}  // namespace ui
