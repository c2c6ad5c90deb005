// Reading never freezes or exhausts the program: only regular files of a sane size are read, pipes and
// devices are refused before they are opened for good, and decoding keeps every line as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixture.h"
#include "platform/textfile.h"

namespace {
using namespace testing_support;

TEST(FileRead, RegularFilesAreReadWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("in.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("b8f8cbae0d0a41"));  // 给水 CR LF A in GB18030
    f.close();
    const auto read = textfile::readFile(path);
    EXPECT_EQ(read.text.value_or("?"), QString::fromUtf8("给水\nA"));
    EXPECT_TRUE(read.error.isEmpty());
    // a link to a regular file reads that file
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(textfile::readText(link).value_or("?"), QString::fromUtf8("给水\nA"));
}

TEST(FileRead, PipesDevicesFoldersAndHugeFilesAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_TRUE(makeFifo(fifo));
    const QString linkToFifo = dir.filePath("link-to-pipe");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    // A sparse file just over the bound: nothing of it is read.
    const QString huge = dir.filePath("huge.txt");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(textfile::kMaxReadBytes + 1));
    }
    struct Case {
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {fifo, QStringLiteral("这是一个管道，不是普通文件")},
        {linkToFifo, QStringLiteral("这是一个管道，不是普通文件")},
        {dir.path(), QStringLiteral("这是一个文件夹，不是文件")},
        {huge, QStringLiteral("文件过大（超过 64 MB），不是本程序的数据文件")},
        {dir.filePath("missing.txt"), QStringLiteral("文件或文件夹不存在")},
    };
    QString why;
    if (const auto device = makeZeroDevice(dir.path(), &why))
        cases.push_back({*device, QStringLiteral("这是一个设备，不是普通文件")});
    else
        ADD_FAILURE() << "device case not run: " << why.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        PipeUnblocker unblocker(fifo);
        const auto read = textfile::readFile(c.path);
        EXPECT_FALSE(read.text.has_value());
        EXPECT_EQ(read.error, c.reason);
        EXPECT_FALSE(unblocker.letAReaderGo()) << "the reader waited for the pipe";
    }
}

TEST(FileRead, DecodingTurnsOnlyCrLfIntoLf) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},        // a lone CR stays for the reader that ends lines at it
        {"a\r\r\nb", "a\r\nb"},  // the CR before a CR LF stays
        {"\r\n\r\n", "\n\n"},
        {"a\nb", "a\nb"},
        {"", ""},
        {QByteArray::fromHex("b8f8cbae0d0a0d0a"), QString::fromUtf8("给水\n\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::decodeText(c.bytes), c.text) << c.bytes.toHex().constData();
    // Many line ends in a large text come out all and in order.
    const QByteArray many = QByteArray("12.5\r\n").repeated(200000);
    const QString decoded = textfile::decodeText(many);
    EXPECT_EQ(decoded.size(), 5 * 200000);
    EXPECT_EQ(decoded.count(u'\n'), 200000);
    EXPECT_FALSE(decoded.contains(u'\r'));
}

}  // namespace
