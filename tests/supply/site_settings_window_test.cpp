// The settings file kelvora.ini next to the program, as the residential calculator reads it.
// This executable lives in a folder of its own so that no other test sees its settings file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/textfile.h"
#include "supply/site_settings.h"
#include "supply_window_fixture.h"

namespace {
using namespace testing_support;
using supply::Form3;
using supply_testing::SupplyWindowTest;

class SettingsFile : public SupplyWindowTest {
  protected:
    void TearDown() override {
        QFile::remove(supply::settingsFilePath());
        SupplyWindowTest::TearDown();
    }
    static void write(const QByteArray& bytes) {
        QFile f(supply::settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

TEST_F(SettingsFile, CategoryTwoQuotaFollowsSiteMarker) {
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
        const char* quota;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "250"},
        {"empty file", QByteArray(), "250"},
        {"marker on line 1", QByteArray("tianjin\r\n"), "90"},
        {"marker on line 2", QByteArray("beijing\r\ntianjin\r\n"), "90"},
        {"marker on line 2, LF only", QByteArray("x\ntianjin"), "90"},
        {"marker in other case", QByteArray("TianJin\r\n"), "250"},
        {"marker with leading blank", QByteArray(" tianjin\r\n"), "250"},
        {"marker on line 3", QByteArray("a\r\nb\r\ntianjin\r\n"), "250"},
        {"a folder in its place", std::nullopt, "250"},
    };
    for (const auto& c : cases) {
        QFile::remove(supply::settingsFilePath());
        const bool folder = QString(c.what).contains("folder");
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(supply::settingsFilePath()));
        }
        if (c.file) write(*c.file);
        Form3& w = forms::get<Form3>();
        EXPECT_EQ(w.Text1.text(), c.quota) << c.what;
        EXPECT_EQ(w.Text4.text(), "3.5");
        EXPECT_EQ(w.Text3.text(), "2.5");
        // Read again at every pick of the category.
        pick(w.Combo1, 0);
        EXPECT_EQ(w.Text1.text(), "130");
        pick(w.Combo1, 1);
        EXPECT_EQ(w.Text1.text(), c.quota) << c.what;
        EXPECT_TRUE(dlg().messages.empty()) << "a missing or odd file is not reported";
        w.unload();
        processEvents();
        if (folder) QDir(supply::settingsFilePath()).removeRecursively();
    }
}

// Only a regular file of sane size is read: a pipe in its place is not waited for, and a huge file is not
// read; either counts as no file, as a folder does.
TEST_F(SettingsFile, APipeOrAHugeFileCountsAsNoFile) {
    const QString path = supply::settingsFilePath();
    for (bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "huge file");
        QFile::remove(path);
        std::optional<testing_support::PipeUnblocker> unblocker;
        if (pipe) {
            ASSERT_TRUE(testing_support::makeFifo(path));
            unblocker.emplace(path);
        } else {
            write("tianjin\r\n");
            ASSERT_TRUE(QFile::resize(path, textfile::kMaxReadBytes + 1));
        }
        Form3& w = forms::get<Form3>();
        EXPECT_EQ(w.Text1.text(), "250");
        if (unblocker) {
            EXPECT_FALSE(unblocker->letAReaderGo()) << "the window waited for the pipe";
        }
        EXPECT_TRUE(dlg().messages.empty());
        w.unload();
        processEvents();
    }
}

TEST_F(SettingsFile, FileIsNextToTheProgram) {
    EXPECT_EQ(supply::settingsFilePath(), QCoreApplication::applicationDirPath() + "/kelvora.ini");
}

}  // namespace
