#pragma once
// The style every window is drawn in: Fusion, with the few habits of the platform the windows were
// designed on where Fusion differs, and the symbols that the window font draws too small.

#include <QFont>
#include <QProxyStyle>

namespace ui {

class LookStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Over Fusion unless another base style is given (tests give one that asks for icons).
    explicit LookStyle(QStyle* base = nullptr);

    // Drop-down lists open as a list of at most a dozen rows with a scroll bar, not as a menu as tall as
    // the screen; dialog buttons are plain text, without the theme's icons.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    // Texts holding a symbol of the symbol font draw that symbol in it (see drawnInSymbolFont).
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// The window font's own ‰ is a condensed glyph, visibly smaller than the % and the digits beside it; the
// style draws it in one chosen symbol font instead, at the size of the text around it.
bool drawnInSymbolFont(char32_t c);
// The symbol font for a text in this font: same size, weight and slant. The text's own font when the
// symbol font is not installed.
QFont symbolFont(const QFont& textFont);
// The width of a text as the style draws it in this font, symbols included.
int textWidth(const QFont& font, const QString& text);

}  // namespace ui
