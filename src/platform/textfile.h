#pragma once
// Text files as the Windows programs wrote them: Chinese text in GB18030, lines ending in CR LF.
// Reading accepts GB18030/GBK and UTF-8. The files are written safely and read only when sane; how their
// text is encoded and decoded is platform/text_encoding.h.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace textfile {

// Why a file could not be read or written, in Chinese, chosen from the C library's error number.
QString reasonOf(int errorNumber);

struct WriteResult {
    bool ok = false;
    QString error;  // the reason, in Chinese, when not ok
};

// Writes the whole text (encoded as above) to path, replacing the file. The file is complete
// or the result says why not; a read-only file is refused and left as it is. Only a regular file (or a new
// name) is written: a device, a pipe, a folder or a symbolic link is refused and left as it is, and so is
// whatever a link points to. The bytes go to a temporary file beside the target, every write is checked
// and flushed, and only then does the temporary file replace the target, so a failure leaves the old
// file as it was. The replaced file keeps its permissions.
WriteResult writeWindowsText(const QString& path, const QString& text);
WriteResult writeBytes(const QString& path, const QByteArray& bytes);
// The same for text held as UTF-8 (encodeWindowsTextUtf8), encoded and written a piece at a time.
WriteResult writeWindowsTextUtf8(const QString& path, std::string_view utf8);
// UTF-8 text made as it is written: each call appends the next part of the text (whole lines, best) to
// the string it is given and returns false once the text is complete. A long report is then never held
// whole, neither as text nor encoded.
using Utf8Producer = std::function<bool(std::string& text)>;
// The same as writeWindowsTextUtf8 for the text the producer makes, byte for byte, with the same checks.
WriteResult writeWindowsTextUtf8(const QString& path, const Utf8Producer& produce);
// Whether an existing regular file carries the read-only mark (its owner may not write it).
bool isReadOnly(const QString& path);
// Clears the read-only mark of an existing regular file (its other permissions stay), for a save whose
// user chose to replace that file; failures are ignored and show in the write that follows. A symbolic
// link is left alone, and so is what it points to.
void makeWritable(const QString& path);

// Where the bytes of a file go. The real one writes through a temporary file that replaces the target
// on commit; tests put in one that fails as a full disk or a broken device does.
class FileSink {
  public:
    virtual ~FileSink() = default;
    virtual bool open() = 0;
    // Returns the bytes taken, which may be fewer than given, or -1 on an error.
    virtual qint64 write(const char* data, qint64 size) = 0;
    virtual bool flush() = 0;
    // Makes the written bytes the file; false when that fails (the target then stays as it was).
    virtual bool commit() = 0;
    // Drops what was written; the target stays as it was.
    virtual void cancel() = 0;
    // The C library's error number of the step that failed; 0 when there is none.
    virtual int error() const = 0;
};
using FileSinkFactory = std::function<std::unique_ptr<FileSink>(const QString& path)>;
// Installs the factory every write uses; an empty one restores the real sink. Returns the previous one.
FileSinkFactory setFileSinkFactory(FileSinkFactory factory);
// The largest file the program reads: far above any file it writes itself (a segment file of
// a million segments is about 20 MB).
inline constexpr qint64 kMaxReadBytes = 64LL * 1024 * 1024;

struct ReadResult {
    std::optional<QString> text;  // the decoded text, when read
    QString error;                // the reason, in Chinese, when not
};
// Reads the whole file and decodes it (decodeText). Only a regular file of at most kMaxReadBytes is
// read: a folder, a device, a pipe or a larger file is refused before a byte is read, and opening never
// waits for a pipe's writer.
ReadResult readFile(const QString& path);
// The same, for a caller that needs no reason.
std::optional<QString> readText(const QString& path);

// The per-user data folder that stands in for the root of drive C: in the designed fixed paths
// ("c:\storm_in_temp.txt" → <data folder>/storm_in_temp.txt). The folder is created on first use.
QString dataFolder();
QString dataPath(const QString& windowsPath);

// The program's own folder (settings file, start folder of file dialogs).
QString programFolder();

}  // namespace textfile
