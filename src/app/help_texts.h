#pragma once
// Fixed texts of the help menu.

#include <QString>
#include <QStringList>

namespace app {

// The design references, one per line as shown (two end with a blank).
QStringList designReferences();
// The version history, newest first, lines separated by CR LF, no line break at the end.
QString updateLog();
// The same from the entry of this version down (Kelvora V2 shows its own versions, "2.3" and older).
QString updateLogFrom(const QString& firstVersion);
// The author contact message: six lines separated by blank lines.
QString authorMessage();

// Main window notice text and the maker's contact panel lines.
QString noticeText();
QStringList contactPanelLines();
// The splash window's rights notice and contact line.
QString rightsNotice();
QString contactLine();

}  // namespace app
