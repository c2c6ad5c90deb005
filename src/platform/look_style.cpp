/*
 * Draws texts that hold a ‰ sign in a separate symbol font. drawnInSymbolFont picks the
 * characters, symbolFont builds the matching font, and textWidth measures a text as drawItemText
 * draws it. LookStyle sits over a base style, Fusion unless one is given. It answers two style
 * hints itself and leaves the rest to the base style. drawItemText lays out texts with symbols on
 * its own and passes every other text on.
 */
#include "platform/look_style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleFactory>
#include <QTextLayout>

namespace ui {
namespace {

// symbolFont uses this face only when the font database resolves to exactly this family.
const QString kSymbolFamily = QStringLiteral("DejaVu Sans");

bool hasSymbol(const QString& text) {
    for (QChar c : text)
        if (drawnInSymbolFont(c.unicode())) return true;
    return false;
}

// The text as drawn: access-key marks removed ("&&" stays one "&"), line breaks as the layout takes them.
QString withoutMnemonics(const QString& text, int flags) {
    QString out;
    out.reserve(text.size());
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // "&F" keeps "F" and "&&" keeps one "&". A trailing "&" stays as it is, and marks are left
        // alone unless the flags ask for mnemonics.
        if (mnemonics && c == QLatin1Char('&') && i + 1 < text.size()) c = text.at(++i);
        // QTextLayout breaks a line at U+2028, so each '\n' becomes one to keep the base style's
        // line breaks.
        out += c == QLatin1Char('\n') ? QChar(QChar::LineSeparator) : c;
    }
    return out;
}

}  // namespace

bool drawnInSymbolFont(char32_t c) {
    return c == U'\u2030';  // ‰
}

QFont symbolFont(const QFont& textFont) {
    QFont f(kSymbolFamily);
    // A font sized in pixels reports no point size, so the symbol font copies whichever unit the
    // text font uses.
    if (textFont.pixelSize() > 0)
        f.setPixelSize(textFont.pixelSize());
    else
        f.setPointSizeF(textFont.pointSizeF());
    f.setWeight(textFont.weight());
    f.setItalic(textFont.italic());
    // The returned text font compares equal in drawItemText, which then hands the whole text to
    // the base style.
    if (QFontInfo(f).family() != kSymbolFamily) return textFont;
    return f;
}

int textWidth(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    int width = fm.horizontalAdvance(text);
    // Each symbol adds the difference of its two advances: an 8 px ‰ in the text font and 11 px in
    // the symbol font makes the text 3 px wider.
    if (!hasSymbol(text)) return width;
    const QFontMetrics symbols(symbolFont(font));
    for (QChar c : text)
        if (drawnInSymbolFont(c.unicode())) width += symbols.horizontalAdvance(c) - fm.horizontalAdvance(c);
    return width;
}

LookStyle::LookStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {}

int LookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void LookStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                             bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    if (!hasSymbol(text))
        return QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    const QFont symbols = symbolFont(painter->font());
    if (symbols == painter->font())
        return QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);

    // As the base style draws a text, with the symbols formatted in the symbol font.
    const QString shown = withoutMnemonics(text, flags);
    QTextCharFormat symbolFormat;
    symbolFormat.setFont(symbols);
    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < shown.size(); ++i)
        if (drawnInSymbolFont(shown.at(i).unicode())) ranges.append({i, 1, symbolFormat});
    QTextLayout layout(shown, painter->font());
    layout.setFormats(ranges);
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // Every line keeps the text font's baseline, even one of symbols alone.
    const QFontMetricsF fm(painter->font());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        // With a line ascent of 10 and a text-font ascent of 12, the line is placed 2 px lower, so
        // its baseline sits 12 px below the line's top.
        const qreal ascent = std::max(line.ascent(), fm.ascent());
        line.setPosition(QPointF(0, height + ascent - line.ascent()));
        height += ascent + std::max(line.descent(), fm.descent());
    }
    layout.endLayout();
    qreal top = rect.top();
    // Centring and bottom alignment use the summed line heights; any other vertical flag draws
    // from the rect's top.
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - height;

    painter->save();
    // Only the brush is taken from the role; the painter's pen width is kept.
    if (textRole != QPalette::NoRole) painter->setPen(QPen(pal.brush(textRole), painter->pen().widthF()));
    if (!(flags & Qt::TextDontClip)) painter->setClipRect(rect, Qt::IntersectClip);
    layout.draw(painter, QPointF(rect.left(), top));
    painter->restore();
}

}  // namespace ui
