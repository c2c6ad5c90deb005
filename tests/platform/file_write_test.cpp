// Saving never loses a file: every write is checked, a failing device leaves the old file as it was and
// says why, and only regular files are replaced.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fixture.h"
#include "platform/textfile.h"

namespace {
using namespace testing_support;
using Fault = ScopedFailingDisk::Fault;

TEST(FileWrite, FailingDeviceKeepsTheOldFileAndSaysWhy) {
    const Fault faults[] = {Fault::WriteFails, Fault::ShortWrite, Fault::FlushFails, Fault::CommitFails};
    for (Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        ASSERT_TRUE(textfile::writeWindowsText(path, "old contents").ok);
        {
            ScopedFailingDisk disk(fault);
            const auto r = textfile::writeWindowsText(path, QString(5000, QChar('x')));
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_EQ(disk.attempts(), 1);
        }
        EXPECT_EQ(textfile::readText(path).value_or("?"), "old contents");
        // no temporary file is left beside it
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.txt"});
    }
}

TEST(FileWrite, FailingDeviceLeavesNoNewFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.txt");
    ScopedFailingDisk disk(Fault::ShortWrite);
    const auto r = textfile::writeWindowsText(path, "twelve bytes");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("6 / 12")) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// A long UTF-8 text is written a piece at a time: the file holds exactly the whole text's encoding
// (line ends and Chinese runs across every piece boundary), and a short write tells the whole size.
TEST(FileWrite, LongUtf8TextsAreWrittenAsTheirWholeEncoding) {
    const std::string pieces[] = {"0.65", "  12.345", "\r\n",     "\n",      "\r",
                                  "管段", "‰",        "\r\r\n\n", "水力坡度"};
    std::string text;
    for (int i = 0; text.size() < 1'200'000; ++i) text += pieces[(i * 7 + i / 13) % std::size(pieces)];
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    for (const std::string& t : {text, std::string(), std::string("12\n")}) {
        ASSERT_TRUE(textfile::writeWindowsTextUtf8(path, t).ok);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == textfile::encodeWindowsTextUtf8(t)) << t.size();
    }

    ScopedFailingDisk disk(Fault::ShortWrite);
    const auto r = textfile::writeWindowsTextUtf8(path, text);
    EXPECT_FALSE(r.ok);
    const qint64 whole = textfile::encodeWindowsTextUtf8(text).size();
    EXPECT_TRUE(r.error.contains(QStringLiteral(" / %1 ").arg(whole))) << r.error.toStdString();
}

// Text made as it is written gives the file the same bytes as the whole text would, however the maker
// cuts it: within a CR LF pair, within a Chinese character, in one part or in many. A short write tells
// the size of the whole text, including what was not made yet.
TEST(FileWrite, TextMadeAsItIsWrittenIsWrittenAsTheWholeText) {
    const std::string pieces[] = {"0.65", "  12.345", "\r\n",     "\n",      "\r",
                                  "管段", "‰",        "\r\r\n\n", "水力坡度"};
    std::string text;
    for (int i = 0; text.size() < 300'000; ++i) text += pieces[(i * 7 + i / 13) % std::size(pieces)];
    // A maker that hands out the text in parts of a given size.
    auto maker = [](const std::string& t, std::size_t part) {
        return textfile::Utf8Producer([&t, part, at = std::size_t{0}](std::string& out) mutable {
            const std::size_t n = std::min(part, t.size() - at);
            out.append(t, at, n);
            at += n;
            return at < t.size();
        });
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    const std::string texts[] = {text, std::string(), "12\n", "管段\r", std::string(70'000, 'x') + "\r\n末"};
    for (const std::string& t : texts) {
        for (std::size_t part :
             {std::size_t{1}, std::size_t{2}, std::size_t{1000}, std::size_t{65'537}, std::size_t{1} << 30}) {
            SCOPED_TRACE(testing::Message() << t.size() << " in parts of " << part);
            ASSERT_TRUE(textfile::writeWindowsTextUtf8(path, maker(t, part)).ok);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == textfile::encodeWindowsTextUtf8(t));
        }
    }

    ScopedFailingDisk disk(Fault::ShortWrite);
    const auto r = textfile::writeWindowsTextUtf8(path, maker(text, 5000));
    EXPECT_FALSE(r.ok);
    const qint64 whole = textfile::encodeWindowsTextUtf8(text).size();
    EXPECT_TRUE(r.error.contains(QStringLiteral(" / %1 ").arg(whole))) << r.error.toStdString();
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("只写入了 "))) << r.error.toStdString();
}

TEST(FileWrite, OnlyRegularFilesAreReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString linkToFifo = dir.filePath("link");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    for (const QString& target : {fifo, folder, linkToFifo}) {
        const auto r = textfile::writeWindowsText(target, "x");
        EXPECT_FALSE(r.ok) << target.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the pipe is still a pipe";
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(linkToFifo).isSymLink());
}

// A link is never written through: neither the link nor the file it points to changes, and the reason
// says what is in the way. The read-only mark of the file behind a link is not touched either.
TEST(FileWrite, SymbolicLinksAreRefusedAndWhatTheyPointToKept) {
    QTemporaryDir dir;
    const QString file = dir.filePath("file.txt");
    ASSERT_TRUE(textfile::writeWindowsText(file, "a").ok);
    const QString linkToFile = dir.filePath("filelink");
    ASSERT_TRUE(QFile::link(file, linkToFile));
    const QString dangling = dir.filePath("dangling");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere.txt"), dangling));

    for (const QString& link : {linkToFile, dangling}) {
        const auto r = textfile::writeWindowsText(link, "b");
        EXPECT_FALSE(r.ok) << link.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("符号链接"))) << r.error.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(textfile::readText(file).value_or(""), "a");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere.txt")));

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    textfile::makeWritable(linkToFile);
    EXPECT_EQ(QFile::permissions(file) & QFileDevice::WriteOwner, 0);
}

TEST(FileWrite, ReplacedFileKeepsItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.txt");
    ASSERT_TRUE(textfile::writeWindowsText(path, "a").ok);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(textfile::writeWindowsText(path, "b").ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(textfile::readText(path).value_or(""), "b");
}

bool hasLatinLetters(const QString& text) {
    for (QChar c : text)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

// Every failure the user is told about carries a Chinese reason chosen from the kind of error, never
// the system's English text.
TEST(FileWrite, ReasonsAreChineseAndFollowTheKindOfError) {
    QTemporaryDir dir;
    const QString file = dir.filePath("plain.txt");
    ASSERT_TRUE(textfile::writeWindowsText(file, "a").ok);
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {file + "/under-a-file.txt", QStringLiteral("路径中有一段不是文件夹")},
        {dir.filePath(QString(300, QChar('n')) + ".txt"), QStringLiteral("文件名过长")},
        {dir.filePath("missing-folder/out.txt"), QStringLiteral("文件或文件夹不存在")},
        {dir.path(), QStringLiteral("这是一个文件夹，不是文件")},
    };
    for (const Case& c : cases) {
        const auto written = textfile::writeWindowsText(c.path, "x");
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.error, c.reason) << c.path.left(60).toStdString();
        const auto read = textfile::readFile(c.path);
        EXPECT_FALSE(read.text.has_value());
        EXPECT_EQ(read.error, c.reason) << c.path.left(60).toStdString();
    }
    // Every error number the program can meet reads in Chinese.
    for (int e = 0; e < 134; ++e) EXPECT_FALSE(hasLatinLetters(textfile::reasonOf(e))) << e;
    {
        ScopedFailingDisk disk(Fault::WriteFails);
        const auto r = textfile::writeWindowsText(dir.filePath("full.txt"), "x");
        EXPECT_FALSE(hasLatinLetters(r.error)) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("磁盘空间不足"))) << r.error.toStdString();
    }
}

}  // namespace
