#pragma once
// The text of the files: Chinese text in GB18030 with lines ending in CR LF, as the Windows programs wrote
// it; read back from GB18030/GBK or UTF-8.

#include <QByteArray>
#include <QString>
#include <string_view>

namespace textfile {

// Encodes text as GB18030 with every line break (LF, CR or CR LF) as CR LF.
QByteArray encodeWindowsText(const QString& text);
// The same for text held as UTF-8 bytes.
QByteArray encodeWindowsTextUtf8(std::string_view utf8);
// The same into out, replacing what it held; its room is reused (a long text written a piece at a time).
void encodeWindowsTextInto(std::string_view utf8, QByteArray& out);
// Decodes bytes: GB18030 when they are no valid UTF-8. Bytes valid in both are read as the one whose
// reading is Chinese text (ideographs, Chinese punctuation, full-width forms, the marks the programs
// write) and whose ideographs are the more common, GB18030 when both read alike: so every text the
// programs write reads back as written, and a UTF-8 file of Chinese from another editor reads as UTF-8.
// A byte order mark means UTF-8. CR LF becomes LF. Linear in the size.
QString decodeText(const QByteArray& bytes);

}  // namespace textfile
