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
    // a link to a regular file writes that file
    const QString file = dir.filePath("file.txt");
    ASSERT_TRUE(textfile::writeWindowsText(file, "a").ok);
    const QString linkToFile = dir.filePath("filelink");
    ASSERT_TRUE(QFile::link(file, linkToFile));
    EXPECT_TRUE(textfile::writeWindowsText(linkToFile, "b").ok);
    EXPECT_EQ(textfile::readText(file).value_or(""), "b");
}

}  // namespace
