#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/text_encoding.h"

namespace textfile {

QString reasonOf(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return QStringLiteral("文件或文件夹不存在");
        case ENOTDIR:
            return QStringLiteral("路径中有一段不是文件夹");
        case EISDIR:
            return QStringLiteral("这是一个文件夹，不是文件");
        case ENAMETOOLONG:
            return QStringLiteral("文件名过长");
        case EACCES:
        case EPERM:
            return QStringLiteral("没有访问权限");
        case EROFS:
            return QStringLiteral("所在磁盘只能读取，不能写入");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case EFBIG:
            return QStringLiteral("文件过大");
        case EIO:
            return QStringLiteral("磁盘或设备读写出错");
        case ELOOP:
            return QStringLiteral("符号链接层数过多");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("同时打开的文件过多");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("文件正被占用");
        case EEXIST:
            return QStringLiteral("文件已存在");
        case EXDEV:
            return QStringLiteral("不能跨磁盘替换文件");
        case EINVAL:
            return QStringLiteral("文件名无效");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("设备不存在");
        case ENOMEM:
            return QStringLiteral("内存不足");
        case EAGAIN:
            return QStringLiteral("文件暂时无法使用");
        case 0:
            return QStringLiteral("未知错误");
        default:
            return QStringLiteral("系统错误（错误码 %1）").arg(errorNumber);
    }
}

namespace {

// Why a file that is not a regular file is neither read nor written.
QString notRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("这是一个文件夹，不是文件");
    if (S_ISFIFO(mode)) return QStringLiteral("这是一个管道，不是普通文件");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("这是一个设备，不是普通文件");
    if (S_ISSOCK(mode)) return QStringLiteral("这是一个套接字，不是普通文件");
    if (S_ISLNK(mode)) return QStringLiteral("这是一个符号链接，为免改动它所指的文件，不通过它写入");
    return QStringLiteral("不是普通文件");
}

QString tooLargeReason() {
    return QStringLiteral("文件过大（超过 %1 MB），不是本程序的数据文件").arg(kMaxReadBytes / (1024 * 1024));
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The bytes go to a temporary file in the target's folder, which a rename makes the target: the rename
// replaces a name, never what a link points to, and a failure before it leaves the target untouched.
class AtomicFileSink final : public FileSink {
  public:
    explicit AtomicFileSink(const QString& path) : target_(QFile::encodeName(path).toStdString()) {}
    ~AtomicFileSink() override { cancel(); }
    AtomicFileSink(const AtomicFileSink&) = delete;
    AtomicFileSink& operator=(const AtomicFileSink&) = delete;

    bool open() override {
        const auto slash = target_.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : target_.substr(0, slash);
        const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
        constexpr std::size_t kNameMax = 255, kSuffix = 7;  // ".XXXXXX"
        temp_ =
            folder + '/' + (name.size() + kSuffix <= kNameMax ? name : std::string("kelvora")) + ".XXXXXX";
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            temp_.clear();
            return false;
        }
        // The replaced file keeps its permissions; a new one gets what the user's mask allows.
        struct stat st {};
        mode_t mode;
        if (::lstat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd_, mode);
        return true;
    }

    qint64 write(const char* data, qint64 size) override {
        for (;;) {
            const ssize_t n = ::write(fd_, data, static_cast<std::size_t>(size));
            if (n >= 0) return n;
            if (errno == EINTR) continue;
            error_ = errno;
            return -1;
        }
    }

    bool flush() override {
        // A file system that cannot sync (EINVAL) has nothing more to write.
        if (::fsync(fd_) == 0 || errno == EINVAL || errno == ENOTSUP) return true;
        error_ = errno;
        return false;
    }

    bool commit() override {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) {
            error_ = errno;
            cancel();
            return false;
        }
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
            error_ = errno;
            cancel();
            return false;
        }
        temp_.clear();
        return true;
    }

    void cancel() override {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
        if (!temp_.empty()) ::unlink(temp_.c_str());
        temp_.clear();
    }

    int error() const override { return error_; }

  private:
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    int error_ = 0;
};

FileSinkFactory& sinkFactory() {
    static FileSinkFactory factory;
    return factory;
}

std::unique_ptr<FileSink> makeSink(const QString& path) {
    if (sinkFactory()) return sinkFactory()(path);
    return std::make_unique<AtomicFileSink>(path);
}

}  // namespace

FileSinkFactory setFileSinkFactory(FileSinkFactory factory) {
    return std::exchange(sinkFactory(), std::move(factory));
}

WriteResult writeWindowsText(const QString& path, const QString& text) {
    return writeBytes(path, encodeWindowsText(text));
}

namespace {

// Writes the pieces that next() gives, in order, until it gives none; total() is the size of them all,
// asked only for the message of a write that falls short.
WriteResult writePieces(const QString& path, const std::function<const QByteArray*()>& next,
                        const std::function<qint64()>& total) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0) {
        // Renaming a temporary file over a device, a pipe or a folder would replace it by a plain file;
        // writing through a link would replace a file the user never chose.
        if (!S_ISREG(st.st_mode)) return {false, notRegularReason(st.st_mode)};
        // A read-only file stays as it is: its mark is the owner's, and only a caller whose user asked for
        // it clears the mark first (makeWritable).
        if (isReadOnly(path) || ::access(name.constData(), W_OK) != 0)
            return {false, QStringLiteral("文件为只读，不能写入")};
    } else if (errno != ENOENT) {
        return {false, reasonOf(errno)};
    }
    std::unique_ptr<FileSink> sink = makeSink(path);
    if (!sink->open()) return {false, reasonOf(sink->error())};
    auto fail = [&](const QString& reason) {
        const int error = sink->error();
        sink->cancel();
        return WriteResult{
            false,
            error == 0 ? reason : reason + QStringLiteral("（") + reasonOf(error) + QStringLiteral("）")};
    };
    qint64 written = 0;
    while (const QByteArray* bytes = next()) {
        for (qint64 done = 0; done < bytes->size();) {
            const qint64 n = sink->write(bytes->constData() + done, bytes->size() - done);
            if (n <= 0) return fail(QStringLiteral("只写入了 %1 / %2 字节").arg(written).arg(total()));
            done += n;
            written += n;
        }
    }
    if (!sink->flush()) return fail(QStringLiteral("写入磁盘失败"));
    if (!sink->commit()) return fail(QStringLiteral("未能替换原文件"));
    return {true, {}};
}

}  // namespace

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    bool given = false;
    return writePieces(
        path, [&]() -> const QByteArray* { return std::exchange(given, true) ? nullptr : &bytes; },
        [&] { return static_cast<qint64>(bytes.size()); });
}

namespace {

// Pieces of about this many bytes, each ending after a line feed: no CR LF pair and no character is
// cut in two, and a long report never needs its whole encoded copy in memory.
constexpr std::size_t kPiece = 60 * 1024;

}  // namespace

WriteResult writeWindowsTextUtf8(const QString& path, std::string_view utf8) {
    std::size_t at = 0;
    qint64 encodedSoFar = 0;
    QByteArray piece;
    return writePieces(
        path,
        [&]() -> const QByteArray* {
            if (at >= utf8.size()) return nullptr;
            const std::size_t lineFeed = utf8.find('\n', std::min(at + kPiece, utf8.size()) - 1);
            const std::size_t end = lineFeed == std::string_view::npos ? utf8.size() : lineFeed + 1;
            encodeWindowsTextInto(utf8.substr(at, end - at), piece);
            at = end;
            encodedSoFar += piece.size();
            return &piece;
        },
        [&] { return encodedSoFar + encodeWindowsTextUtf8(utf8.substr(at)).size(); });
}

WriteResult writeWindowsTextUtf8(const QString& path, const Utf8Producer& produce) {
    std::string text;  // made and not yet written: a line not yet ended waits here for its end
    bool more = true;
    qint64 encodedSoFar = 0;
    QByteArray piece;
    return writePieces(
        path,
        [&]() -> const QByteArray* {
            while (more && (text.size() < kPiece || text.rfind('\n') == std::string::npos))
                more = produce(text);
            if (text.empty()) return nullptr;
            const std::size_t end = more ? text.rfind('\n') + 1 : text.size();
            encodeWindowsTextInto(std::string_view(text).substr(0, end), piece);
            text.erase(0, end);
            encodedSoFar += piece.size();
            return &piece;
        },
        [&] {
            while (more) more = produce(text);
            return encodedSoFar + encodeWindowsTextUtf8(text).size();
        });
}

bool isReadOnly(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           !(st.st_mode & S_IWUSR);
}

void makeWritable(const QString& path) {
    if (!isReadOnly(path)) return;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

ReadResult readFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Nothing but a regular file is opened: opening a device can have effects of its own, and a pipe
    // without a writer would keep the program waiting.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) return {std::nullopt, reasonOf(errno)};
    if (!S_ISREG(before.st_mode)) return {std::nullopt, notRegularReason(before.st_mode)};
    if (before.st_size > kMaxReadBytes) return {std::nullopt, tooLargeReason()};
    const FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {std::nullopt, reasonOf(errno)};
    // What was opened is what was checked (the name may have been replaced in between).
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return {std::nullopt, reasonOf(errno)};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, notRegularReason(st.st_mode)};
    if (st.st_size > kMaxReadBytes) return {std::nullopt, tooLargeReason()};

    // Read to the end, never past the bound, also when the file grows meanwhile.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > kMaxReadBytes) return {std::nullopt, tooLargeReason()};
            bytes.resize(std::min<qsizetype>(used * 2 + 4096, kMaxReadBytes + 1));
        }
        const ssize_t n =
            ::read(fd.get(), bytes.data() + used, static_cast<std::size_t>(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, reasonOf(errno)};
        }
        if (n == 0) break;
        used += n;
    }
    if (used > kMaxReadBytes) return {std::nullopt, tooLargeReason()};
    bytes.truncate(used);
    return {decodeText(bytes), {}};
}

std::optional<QString> readText(const QString& path) {
    return readFile(path).text;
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
