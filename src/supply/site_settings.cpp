/*
 * Locates kelvora.ini beside the program and checks its first two lines for the site marker.
 */
#include "supply/site_settings.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/textfile.h"
#include "supply/residential_categories.h"

namespace supply {

QString settingsFilePath() {
    return textfile::programFolder() + QStringLiteral("/kelvora.ini");
}

bool hasSiteMarker(const QString& settingsText) {
    QString text = settingsText;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    if (text.isEmpty()) return false;
    // CR LF is listed first so that it counts as one break, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    const QString marker = QString::fromLatin1(kSiteMarker);
    // A text ending in a line break has no further line after it.
    const qsizetype count = lines.size() - (lines.last().isEmpty() ? 1 : 0);
    if (count >= 1 && lines[0] == marker) return true;
    return count >= 2 && lines[1] == marker;
}

bool siteMarkerPresent() {
    const auto text = textfile::readText(settingsFilePath());
    return text && hasSiteMarker(*text);
}

}  // namespace supply
