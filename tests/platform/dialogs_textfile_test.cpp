/*
 * Tests the text-file helpers and the platform dialogs. The text-file tests cover writing GB18030
 * with CRLF line ends, decoding GB18030 or UTF-8 back to LF text, failed and read-only writes, and
 * moving drive-root paths into the data folder. The dialog tests build a Save As dialog and poll
 * its asynchronously filled file model for the Chinese sizes, dates, types and column widths. The
 * program-start tests use WindowTest's dlg() record of messages and started programs, with
 * ScopedPath limiting which candidates can be found.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <iterator>
#include <string>

#include "fixture.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

namespace {
using namespace testing_support;

// The expected bytes start directly with the first character and end at the final 'A', so no
// prefix and no trailing line end are added; both the lone LF and the CRLF become one CRLF.
TEST(TextFile, WritesGb18030WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    // ASSERT stops the test here, so the read below never runs against a file that was not
    // written.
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
    // Empty input gives empty output and ASCII, including doubled spaces, passes through; a lone
    // LF, a lone CR and a CRLF each become exactly one CRLF, never two.
    const Case cases[] = {
        {"", ""},
        {"12.5  3", "12.5  3"},
        {"a\nb\rc\r\nd\n", "a\r\nb\r\nc\r\nd\r\n"},
        // 给水 = B8 F8 CB AE; ASCII between the Chinese runs passes unchanged.
        {"给水 DN100 给水", QByteArray::fromHex("b8f8cbae20444e31303020b8f8cbae")},
        {"水\n", QByteArray::fromHex("cbae0d0a")},
    };
    for (const Case& c : cases) {
        // Both entry points must give identical bytes; streaming c.utf8 names the failing case.
        EXPECT_EQ(textfile::encodeWindowsTextUtf8(c.utf8), c.expected) << c.utf8;
        EXPECT_EQ(textfile::encodeWindowsText(QString::fromUtf8(c.utf8)), c.expected) << c.utf8;
    }
}

// Long texts as the reports are: plain runs of every length around line ends and Chinese, characters
// that take four bytes in GB18030, and bytes that are no UTF-8, against a character-by-character
// encoding of the same text.
TEST(TextFile, EncodesLongMixedTextsAsCharacterByCharacter) {
    // Reference encoder: ASCII is copied byte by byte, each CR, LF or CRLF becomes one CRLF, and
    // each maximal run of bytes at or above 0x80 goes to the encoder whole, so no multi-byte
    // sequence is split.
    auto oneByOne = [](const std::string& utf8) {
        QByteArray out;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0x80) {
                std::size_t end = i;
                while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
                out += textfile::encodeWindowsTextUtf8(utf8.substr(i, end - i));
                i = end;
            } else if (c == '\r' || c == '\n') {
                out += "\r\n";
                // A CR directly followed by LF consumes both, so "\r\r\n\n" yields three CRLFs:
                // lone CR, then CRLF, then lone LF.
                i += (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ? 2 : 1;
            } else {
                out += static_cast<char>(c);
                ++i;
            }
        }
        return out;
    };
    const std::string pieces[] = {
        "0.65", "  12.345",         "\r\n",     "\n",      "\r", "管段", "‰", "\xc2\x80", "\xff\xfe",
        "a",    "1234567890abcdef", "水力坡度", "\r\r\n\n"};
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        // The index walks all 13 pieces with a changing order, e.g. i=0 gives piece 0, i=1 gives
        // piece 7, i=13 gives (91+1)%13 = 1.
        text += pieces[(i * 7 + i / 13) % std::size(pieces)];
        const QByteArray expected = oneByOne(text);
        // Comparing at lengths i=0, 97, …, 2910 and at the final 2999 samples the growing text
        // across its whole range.
        if (i % 97 == 0 || i == 2999) {
            ASSERT_EQ(textfile::encodeWindowsTextUtf8(text), expected) << i;
        }
    }
    EXPECT_EQ(textfile::encodeWindowsTextUtf8("\xc2\x80"), QByteArray::fromHex("81308130"));  // U+0080
}

// GB18030 bytes and UTF-8 bytes both decode to the same text, with CRLF turned back into LF.
TEST(TextFile, ReadsBothEncodings) {
    EXPECT_EQ(textfile::decodeText(QByteArray::fromHex("b8f8cbae0d0a41")), QString::fromUtf8("给水\nA"));
    EXPECT_EQ(textfile::decodeText(QString::fromUtf8("给水\r\nA").toUtf8()), QString::fromUtf8("给水\nA"));
}

// The parent folder does not exist, so the write must fail with an error text and must not create
// the file.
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
    // With only owner-read permission the write below must be refused, leave "old" in place and
    // leave the permissions as they were.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const auto before = QFile::permissions(path);
    const auto refused = textfile::writeWindowsText(path, "new");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    // value_or("") makes a failed read compare unequal instead of throwing.
    EXPECT_EQ(textfile::readText(path).value_or(""), "old");
    EXPECT_EQ(QFile::permissions(path), before);

    textfile::makeWritable(path);
    // Only after makeWritable does the same write succeed.
    ASSERT_TRUE(textfile::writeWindowsText(path, "new").ok);
    EXPECT_EQ(textfile::readText(path).value_or(""), "new");
}

// A drive-root path keeps its file name, is placed under dataFolder(), loses the drive prefix, and
// the folder exists afterwards.
TEST(TextFile, FixedRootPathsGoToTheDataFolder) {
    const QString p = textfile::dataPath("c:\\storm_in_temp.txt");
    EXPECT_TRUE(p.endsWith("/storm_in_temp.txt"));
    EXPECT_TRUE(p.startsWith(textfile::dataFolder()));
    EXPECT_TRUE(QDir(textfile::dataFolder()).exists());
    EXPECT_FALSE(p.contains("c:"));
}

class FileDialogLook : public WindowTest {};

// The Save As dialog as a Chinese desktop shows it: the title every save dialog has, sizes in whole
// kilobytes, dates in the Chinese form, folders named 文件夹, and columns wide enough for all of them.
TEST_F(FileDialogLook, ChineseSizesDatesAndTypesInWholeColumns) {
    QTemporaryDir dir;
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 51234 bytes must show below as the whole number "51 KB".
    file.write(QByteArray(51234, 'x'));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("子目录")));
    dialogs::FileDialogOptions o;
    o.initialFolder = dir.path();
    o.filter = QStringLiteral("(*.txt)|*.txt");
    // true builds the save dialog titled 另存为; false builds the open dialog titled 打开.
    auto dlg = dialogs::makeFileDialog(o, true, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("另存为"));
    EXPECT_EQ(dialogs::makeFileDialog(o, false, nullptr)->windowTitle(), QStringLiteral("打开"));
    dlg->show();
    auto* view = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* m = view->model();
    // The file list is gathered in a thread of Qt's file model.
    auto rowOf = [&](const QString& name) {
        for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
            if (m->index(r, 0, view->rootIndex()).data().toString() == name) return r;
        return -1;
    };
    auto text = [&](int row, int column) {
        return m->index(row, column, view->rootIndex()).data().toString();
    };
    // Both rows must exist and have their type column (2) filled, because the model fills rows and
    // details later; row presence alone could leave columns empty.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const int f = rowOf(QStringLiteral("a.txt")), d = rowOf(QStringLiteral("子目录"));
        return f >= 0 && d >= 0 && !text(f, 2).isEmpty() && !text(d, 2).isEmpty();
    }));
    // The rows are found again because the lambda's f and d are local to it.
    const int f = rowOf(QStringLiteral("a.txt")), d = rowOf(QStringLiteral("子目录"));
    EXPECT_EQ(text(f, 1), QStringLiteral("51 KB"));
    // Date as year/month/day hour:minute, with month, day and hour allowed one or two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$"))
                    .match(text(f, 3))
                    .hasMatch())
        << text(f, 3).toStdString();
    EXPECT_EQ(text(d, 2), QStringLiteral("文件夹"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("大小"));
    // The columns take their width once the view has laid out the rows the model gave it.
    const auto narrowColumns = [&] {
        QStringList narrow;
        for (int column : {1, 2, 3}) {
            // sizeHintForColumn is protected in QTreeView, so the call goes through the public
            // base; virtual dispatch still reaches the tree view's override.
            const int need = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
            if (view->header()->sectionSize(column) < need)
                narrow << QStringLiteral("%1: %2 < %3")
                              .arg(column)
                              .arg(view->header()->sectionSize(column))
                              .arg(need);
        }
        return narrow;
    };
    // Widths settle only after layout, so this polls; on timeout the narrow list is recomputed for
    // the message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return narrowColumns().isEmpty(); }))
        << narrowColumns().join(QStringLiteral("; ")).toStdString();
}

class StartProgram : public WindowTest {};

// While no program is findable, the start fails; afterwards exactly one message naming 计算器 is
// recorded and nothing was started.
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
    // Only the second and third candidates are findable, so the second one, the first found in
    // order, must be started.
    ScopedPath path({candidates.at(1), candidates.at(2)});
    EXPECT_TRUE(dialogs::startProgram(dialogs::Program::TextEditor));
    // Exactly one entry, so the third candidate is not started as well, and success shows no
    // message.
    EXPECT_EQ(dlg().startedPrograms, QStringList{path.program(candidates.at(1))});
    EXPECT_TRUE(dlg().messages.empty());
}

}  // namespace
