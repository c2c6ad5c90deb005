#include "platform/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

#include "platform/look_style.h"
#include "platform/qt_texts.h"

namespace ui {
namespace {

// A frame is a 1 px line whose top runs 6 px below the frame's top; its caption sits on that line,
// raised so that its glyphs stay above the first row of controls (placed from 14 px down in the designs).
const char* const kStyleSheet =
    "QGroupBox { border: 1px solid #a0a0a0; border-radius: 0px; margin-top: 6px; padding: 0px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; top: -3px;"
    " padding: 0px 2px; }"
    // A frame without a caption has its line at its top.
    "QGroupBox[captioned=\"false\"] { margin-top: 0px; }";

// Our own catalogue of the stock texts Qt's lacks, asked before Qt's (the last installed is asked first).
void installOwnQtTexts(QApplication& app) {
    static OwnQtTexts* texts = nullptr;
    if (texts) return;
    texts = new OwnQtTexts(&app);
    QApplication::installTranslator(texts);
}

}  // namespace

bool applyLook(QApplication& app) {
    QApplication::setStyle(new LookStyle);
    QFont font(QString::fromLatin1(kDefaultFontFamily));
    font.setPointSizeF(kDefaultPointSize);
    QApplication::setFont(font);
    app.setStyleSheet(QString::fromLatin1(kStyleSheet));
    // Dates and names in Qt's dialogs as a Chinese desktop shows them; the windows' own numbers do not
    // depend on the locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // QApplication took the user's locale for the C library as well; numbers the library reads or
    // writes (in Qt's own code too) keep the "." of the designs whatever that locale is.
    std::setlocale(LC_NUMERIC, "C");

    // Qt's own texts (file dialog, the text boxes' context menu, stock buttons) in Chinese, from the
    // translations Qt ships; there is one translator for the whole program.
    static QTranslator* translator = nullptr;
    if (!translator) {
        translator = new QTranslator(&app);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                              QStringLiteral("_"), folder)) {
            delete translator;
            translator = nullptr;
            installOwnQtTexts(app);
            return false;
        }
        QApplication::installTranslator(translator);
    }
    installOwnQtTexts(app);
    return true;
}

}  // namespace ui
