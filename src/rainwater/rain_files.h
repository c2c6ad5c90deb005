#pragma once
// Writing the rainwater files (segment data, input backup, reports) as Windows text files, and telling
// the user when a write failed: which file, and why.

#include <QString>
#include <QStringList>
#include <string>

#include "platform/dialogs.h"

namespace rainwater {

// Writes the text (lines separated by "\n", UTF-8) in the Chinese code page with CR LF line ends, whole or
// not at all. Empty on success, else the system's reason.
QString writeRainFile(const QString& path, const std::string& text);

// One message for a failed save: the path and the reason.
void reportFailedSave(const QString& path, const QString& reason);
// One message for the fixed files of a run that could not be written ("path：reason" each).
void reportFailedFixedFiles(const QStringList& failures);

// The file dialog of the segment data and report files: the program's folder, the default name and
// the filter.
dialogs::FileDialogOptions rainFileDialog(const QString& fileName, const QString& filter,
                                          bool overwritePrompt);

}  // namespace rainwater
