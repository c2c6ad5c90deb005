#include "platform/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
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

// Fusion, except for the icon of the menu bar's overflow button, drawn here: Qt's own is a picture file,
// and reading it loads every image plugin and the SVG library as soon as the first menu bar is made.
class ProgramStyle final : public QProxyStyle {
  public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) return overflowIcon();
        return QProxyStyle::standardIcon(which, option, widget);
    }

  private:
    // Two chevrons pointing on along the bar, in the text colour.
    static QIcon overflowIcon() {
        static const QIcon icon = [] {
            QPixmap p(16, 16);
            p.fill(Qt::transparent);
            QPainter painter(&p);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
            for (int x : {4, 9})
                painter.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
            painter.end();
            return QIcon(p);
        }();
        return icon;
    }
};

// Faces the designs name that this desktop may lack, each with the installed face that shows its Latin
// letters as this desktop always has; its Chinese characters come from the window font unless that face
// has them.
struct StandIn {
    const char* designed;
    const char* latin;
};
constexpr StandIn kStandIns[] = {
    {"宋体", "DejaVu Sans"},
    {"SimSun", "DejaVu Serif"},
    {"Times New Roman", "DejaVu Serif"},
    // The splash title's decorative face: the serif of the product name beneath it.
    {"华文彩云", "DejaVu Serif"},
    // The clerical script of a back button: the serif Chinese face, nearer to it than the window font.
    {"隶书", "Noto Serif CJK SC"},
};

}  // namespace

bool applyLook(QApplication& app) {
    // Ours over the program's Fusion (its own menu bar icon) over Fusion.
    QApplication::setStyle(new LookStyle(new ProgramStyle));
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

QStringList installedFaces(const QString& family) {
    const QString windowFont = QString::fromLatin1(kDefaultFontFamily);
    for (const StandIn& s : kStandIns) {
        if (family != QString::fromUtf8(s.designed)) continue;
        // Asked once: the fonts installed do not change while the program runs.
        static const QStringList installed = QFontDatabase::families();
        if (installed.contains(family)) break;
        return {QString::fromUtf8(s.latin), windowFont};
    }
    // Naming the window font after the face means no search for a fallback when the face lacks a
    // character.
    return family == windowFont ? QStringList{family} : QStringList{family, windowFont};
}

}  // namespace ui
