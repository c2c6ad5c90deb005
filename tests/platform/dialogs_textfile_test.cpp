#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixture.h"
#include "platform/textfile.h"

namespace {
using namespace testing_support;

TEST(TextFile, WritesGb18030WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    ASSERT_TRUE(textfile::writeWindowsText(path, QString::fromUtf8("给水\n第二行\r\nA")).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 给 = B8 F8, 水 = CB AE, 第 = B5 DA, 二 = B6 FE, 行 = D0 D0 in GB18030.
    EXPECT_EQ(f.readAll(), QByteArray::fromHex("b8f8cbae0d0ab5dab6fed0d00d0a41"));
}

TEST(TextFile, EncodesMixedRunsAndEveryLineBreak) {
    struct Case {
        const char* utf8;
        QByteArray expected;
    };
    const Case cases[] = {
        {"", ""},
        {"12.5  3", "12.5  3"},
        {"a\nb\rc\r\nd\n", "a\r\nb\r\nc\r\nd\r\n"},
        // 给水 = B8 F8 CB AE; ASCII between the Chinese runs passes unchanged.
        {"给水 DN100 给水", QByteArray::fromHex("b8f8cbae20444e31303020b8f8cbae")},
        {"水\n", QByteArray::fromHex("cbae0d0a")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textfile::encodeWindowsTextUtf8(c.utf8), c.expected) << c.utf8;
        EXPECT_EQ(textfile::encodeWindowsText(QString::fromUtf8(c.utf8)), c.expected) << c.utf8;
    }
}

TEST(TextFile, ReadsBothEncodings) {
    EXPECT_EQ(textfile::decodeText(QByteArray::fromHex("b8f8cbae0d0a41")), QString::fromUtf8("给水\nA"));
    EXPECT_EQ(textfile::decodeText(QString::fromUtf8("给水\r\nA").toUtf8()), QString::fromUtf8("给水\nA"));
}

TEST(TextFile, FailedWriteIsReportedAndLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/out.txt");
    const auto r = textfile::writeWindowsText(path, "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextFile, ReadOnlyFileIsKeptUnlessMadeWritable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ro.txt");
    ASSERT_TRUE(textfile::writeWindowsText(path, "old").ok);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const auto before = QFile::permissions(path);
    const auto refused = textfile::writeWindowsText(path, "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(textfile::readText(path).value_or(""), "old");
    EXPECT_EQ(QFile::permissions(path), before);

    textfile::makeWritable(path);
    ASSERT_TRUE(textfile::writeWindowsText(path, "new").ok);
    EXPECT_EQ(textfile::readText(path).value_or(""), "new");
}

TEST(TextFile, FixedRootPathsGoToTheDataFolder) {
    const QString p = textfile::dataPath("c:\\storm_in_temp.txt");
    EXPECT_TRUE(p.endsWith("/storm_in_temp.txt"));
    EXPECT_TRUE(p.startsWith(textfile::dataFolder()));
    EXPECT_TRUE(QDir(textfile::dataFolder()).exists());
    EXPECT_FALSE(p.contains("c:"));
}

class StartProgram : public WindowTest {};

TEST_F(StartProgram, ReportsWhenNothingCanBeStarted) {
    {
        ScopedPath none;
        EXPECT_FALSE(dialogs::startProgram(dialogs::Program::Calculator));
    }
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.contains(QString::fromUtf8("计算器")));
    EXPECT_TRUE(dlg().startedPrograms.isEmpty());
}

TEST_F(StartProgram, StartsTheFirstCandidateOnThePath) {
    const QStringList candidates = dialogs::programCandidates(dialogs::Program::TextEditor);
    ScopedPath path({candidates.at(1), candidates.at(2)});
    EXPECT_TRUE(dialogs::startProgram(dialogs::Program::TextEditor));
    EXPECT_EQ(dlg().startedPrograms, QStringList{path.program(candidates.at(1))});
    EXPECT_TRUE(dlg().messages.empty());
}

}  // namespace
