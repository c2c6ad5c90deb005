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
// The author message, its lines separated by blank lines: the team, and where the program shows the design
// references and the update log (each program says it in its own menu's words). No contact data is made up.
QString authorMessage(const QString& designReferencesAt, const QString& updateLogAt);
// Kelvora V3's.
QString authorMessage();

// Who made the program: the one line of the author's details that is true to publish.
QString teamLine();
// Main window notice text and the three lines of the maker's panel (the team, where help is found).
QString noticeText();
QStringList contactPanelLines();
// The splash window's rights notice and the line under it (where help is found).
QString rightsNotice();
QString contactLine();
// The last line of a calculator's maker card, where a user's questions and remarks are answered: the help
// menu of the main window.
QString feedbackLine();

}  // namespace app
