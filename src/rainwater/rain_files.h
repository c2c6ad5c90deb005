#pragma once
// Writing the rainwater files (segment data, input backup, reports) as Windows text files, and telling
// the user when a write failed: which file, and why.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "rainwater/rain_report.h"

namespace rainwater {

// Writes the text (lines separated by "\n", UTF-8) in the Chinese code page with CR LF line ends, whole or
// not at all. Empty on success, else the system's reason.
QString writeRainFile(const QString& path, const std::string& text);
// The same for the rainwater report, made as it is written.
QString writeRainReport(const QString& path, const ReportHeader& header, const ResultTable& table,
                        DistrictLine district);

// One message for a failed save: the path and the reason.
void reportFailedSave(const QString& path, const QString& reason);
// One message for the fixed files of a run that could not be written ("path：reason" each).
void reportFailedFixedFiles(const QStringList& failures);
// Gives the memory freed by a large run or report (tens of MB of text for a hundred thousand segments)
// back to the system: the C library would keep it in the process.
void releaseFreedMemory();

// A cell's text on one line: line breaks and other control characters, pasted with it, become blanks
// (each cell is one line of the segment file and one field of the report).
QString oneLineCell(const QString& text);
// A text to quote in a message: its first 40 characters at most ("…" after a cut), control characters
// as blanks.
QString quotedForMessage(std::string_view utf8);

// The file dialog of the segment data and report files: the program's folder, the default name and
// the filter.
dialogs::FileDialogOptions rainFileDialog(const QString& fileName, const QString& filter,
                                          bool overwritePrompt);

}  // namespace rainwater
