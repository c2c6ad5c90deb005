#pragma once
// The application's look, set in one place for both programs and for the tests, so that a test sees
// what a user sees: style, font, style sheet and Qt's own Chinese texts for its stock dialogs and menus.

#include <QStringList>

class QApplication;

namespace ui {

// Sets the style (LookStyle), the default font, the style sheet (frame captions on the frame line, the
// controls of the first row clear of it) and installs Qt's zh_CN translations, then our own catalogue of
// the stock texts they lack. Returns false when Qt's translations could not be loaded (the program still
// runs, with most of Qt's stock texts in English).
bool applyLook(QApplication& app);

// The installed faces that show a face a window names, in order: a face this desktop lacks is shown as
// the installed face that stands in for it. Chinese characters the face lacks come from the window font.
QStringList installedFaces(const QString& family);

// The family and point size of the default font.
inline constexpr const char* kDefaultFontFamily = "Noto Sans CJK SC";
inline constexpr double kDefaultPointSize = 9;

}  // namespace ui
