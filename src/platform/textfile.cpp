#include "platform/textfile.h"

#include <iconv.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace textfile {
namespace {

// Converts bytes between two encodings with the C library's iconv; nothing on invalid input.
std::optional<QByteArray> convert(const QByteArray& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    QByteArray out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    bool ok = true;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                const auto used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = static_cast<size_t>(out.size() - used);
                continue;
            }
            ok = false;
            break;
        }
    }
    const auto used = dst - out.data();
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(used);
    return out;
}

// The end of a run of ASCII without line ends, eight bytes at a time where it can be.
const char* plainRunEnd(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        if ((w & kHighs) != 0 || hasZeroByte(w ^ (kOnes * '\r')) || hasZeroByte(w ^ (kOnes * '\n'))) break;
        p += 8;
    }
    while (p < end && static_cast<unsigned char>(*p) < 0x80 && *p != '\r' && *p != '\n') ++p;
    return p;
}

}  // namespace

QByteArray encodeWindowsText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return encodeWindowsTextUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QByteArray encodeWindowsTextUtf8(std::string_view utf8) {
    // At most two bytes for each one in (a lone line end becomes CR LF), written straight into the buffer.
    QByteArray out(static_cast<qsizetype>(utf8.size() * 2), Qt::Uninitialized);
    char* dst = out.data();
    // ASCII is the same bytes in GB18030: only the runs of other characters go through the converter,
    // which keeps long reports of numbers cheap. GB18030 has no shift state, so runs convert alone.
    const char* src = utf8.data();
    const char* const end = src + utf8.size();
    while (src < end) {
        const char c = *src;
        if (static_cast<unsigned char>(c) >= 0x80) {
            const char* runEnd = src;
            while (runEnd < end && static_cast<unsigned char>(*runEnd) >= 0x80) ++runEnd;
            const QByteArray run(src, static_cast<qsizetype>(runEnd - src));
            // GB18030 covers every Unicode character: only text that is no valid UTF-8 fails, and
            // goes as it is.
            const QByteArray converted = convert(run, "GB18030", "UTF-8").value_or(run);
            const auto written = dst - out.data();
            if (converted.size() > run.size()) {  // a few characters take four bytes in GB18030
                out.resize(out.size() + converted.size() - run.size());
                dst = out.data() + written;
            }
            dst = std::copy(converted.constBegin(), converted.constEnd(), dst);
            src = runEnd;
        } else if (c == '\r' || c == '\n') {
            *dst++ = '\r';
            *dst++ = '\n';
            src += (c == '\r' && src + 1 < end && src[1] == '\n') ? 2 : 1;
        } else {
            const char* runEnd = plainRunEnd(src, end);
            dst = std::copy(src, runEnd, dst);
            src = runEnd;
        }
    }
    out.resize(dst - out.data());
    return out;
}

QString decodeText(const QByteArray& bytes) {
    QString s;
    if (const auto u = convert(bytes, "UTF-8", "UTF-8"))
        s = QString::fromUtf8(*u);
    else if (const auto g = convert(bytes, "UTF-8", "GB18030"))
        s = QString::fromUtf8(*g);
    else
        s = QString::fromLatin1(bytes);
    s.replace("\r\n", "\n");
    return s;
}

namespace {

class SaveFileSink final : public FileSink {
  public:
    explicit SaveFileSink(const QString& path) : file_(path) {}
    // Unbuffered: an error of the device shows at the write that meets it, not later.
    bool open() override { return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    qint64 write(const char* data, qint64 size) override { return file_.write(data, size); }
    bool flush() override { return file_.flush(); }
    bool commit() override { return file_.commit(); }
    void cancel() override { file_.cancelWriting(); }
    QString errorString() const override { return file_.errorString(); }

  private:
    QSaveFile file_;
};

FileSinkFactory& sinkFactory() {
    static FileSinkFactory factory;
    return factory;
}

std::unique_ptr<FileSink> makeSink(const QString& path) {
    if (sinkFactory()) return sinkFactory()(path);
    return std::make_unique<SaveFileSink>(path);
}

}  // namespace

FileSinkFactory setFileSinkFactory(FileSinkFactory factory) {
    return std::exchange(sinkFactory(), std::move(factory));
}

WriteResult writeWindowsText(const QString& path, const QString& text) {
    return writeBytes(path, encodeWindowsText(text));
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // Renaming a temporary file over a device, a pipe or a folder would replace it by a plain file.
    if (info.exists() && !info.isFile()) return {false, QStringLiteral("目标不是普通文件，不能写入")};
    // A read-only file stays as it is: its mark is the owner's, and only a caller whose user asked for
    // it clears the mark first (makeWritable).
    if (info.exists() && (isReadOnly(path) || !info.isWritable()))
        return {false, QStringLiteral("文件为只读，不能写入")};
    std::unique_ptr<FileSink> sink = makeSink(path);
    if (!sink->open()) return {false, sink->errorString()};
    auto fail = [&](const QString& reason) {
        const QString system = sink->errorString();
        sink->cancel();
        return WriteResult{false, system.isEmpty() || system == QLatin1String("Unknown error")
                                      ? reason
                                      : reason + QStringLiteral("（") + system + QStringLiteral("）")};
    };
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = sink->write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) return fail(QStringLiteral("只写入了 %1 / %2 字节").arg(written).arg(bytes.size()));
        written += n;
    }
    if (!sink->flush()) return fail(QStringLiteral("写入磁盘失败"));
    if (!sink->commit()) return {false, sink->errorString()};
    return {true, {}};
}

bool isReadOnly(const QString& path) {
    return QFileInfo(path).isFile() && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

void makeWritable(const QString& path) {
    if (!isReadOnly(path)) return;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

std::optional<QString> readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return decodeText(f.readAll());
}

QString dataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + "/.local/share/kelvora";
    QDir().mkpath(dir);
    return dir;
}

QString dataPath(const QString& windowsPath) {
    QString name = windowsPath;
    name.replace('\\', '/');
    name = name.section('/', -1);  // only the file name: the design's folder is always the root of c:
    return dataFolder() + "/" + name;
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace textfile
