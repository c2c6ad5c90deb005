#pragma once
// Text files as the Windows programs wrote them: Chinese text in GB18030, lines ending in CR LF.
// Reading accepts GB18030/GBK and UTF-8.

#include <QByteArray>
#include <QString>
#include <optional>

namespace textfile {

// Encodes text as GB18030 with every line break as CR LF.
QByteArray encodeWindowsText(const QString& text);
// Decodes bytes: UTF-8 when they are valid UTF-8, else GB18030. CR LF becomes LF.
QString decodeText(const QByteArray& bytes);

struct WriteResult {
    bool ok = false;
    QString error;  // the system's reason when not ok
};

// Writes the whole text (encoded as above) to path, replacing the file. The file is complete
// or the result says why not; a read-only file is made writable first.
WriteResult writeWindowsText(const QString& path, const QString& text);
// Reads the whole file, or nothing when it cannot be read.
std::optional<QString> readText(const QString& path);

// The per-user data folder that stands in for the root of drive C: in the designed fixed paths
// ("c:\storm_in_temp.txt" → <data folder>/storm_in_temp.txt). The folder is created on first use.
QString dataFolder();
QString dataPath(const QString& windowsPath);

// The program's own folder (settings file, start folder of file dialogs).
QString programFolder();

}  // namespace textfile
