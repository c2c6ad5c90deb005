// Kelvora V2's segment file and input backup carry the segment ids as typed, Chinese ones included: written
// in GB18030 as the Windows programs write them, and read back as written. "水" and "一" are written as
// bytes that are valid UTF-8 too, where they would read as "ˮ" and "һ".
#include "edition2/form13.h"
#include "segment_lists_test.h"

namespace edition2::testing {
namespace {

class SegmentFileEncodingTest : public SegmentListsTest {
  protected:
    static QString backupPath() { return textfile::dataPath(QStringLiteral("c:\\storm_in_temp.txt")); }

    // Imports the file into emptied lists and returns the ids read.
    QStringList idsImportedFrom(const QString& path) {
        dlg().answers = {vb::No};
        dlg().paths = {path};
        data().导入->trigger();
        return listEntries(0);
    }
};

constexpr std::initializer_list<Entered> kChineseIds = {{"水", "40", "1500", "0.65"},
                                                        {"一", "55", "2100", "0.7"}};

TEST_F(SegmentFileEncodingTest, ExportedIdsImportAsTheyWere) {
    Form14& d = data();
    d.show();
    add(kChineseIds);
    const QString file = pathIn("storm_in.txt");
    dlg().paths = {file};
    d.导出->trigger();
    ASSERT_EQ(bytesOf(file), QByteArray::fromHex("cbae") + "\r\n40\r\n1500\r\n0.65\r\n" +
                                 QByteArray::fromHex("d2bb") + "\r\n55\r\n2100\r\n0.7\r\n")
        << "written in GB18030";
    EXPECT_EQ(idsImportedFrom(file), QStringList({"水", "一"}));
    EXPECT_EQ(listEntries(1), QStringList({"40", "55"}));
    EXPECT_EQ(listEntries(3), QStringList({"0.65", "0.7"}));
    EXPECT_EQ(prompts(), QStringList{"现有数据列表是否保留？"});
}

TEST_F(SegmentFileEncodingTest, TheInputBackupOfARunImportsWithItsIds) {
    form13& f = forms::get<form13>();
    f.Option4.setValue(true);
    f.show();
    click(f.Command3);
    add(kChineseIds);
    click(f.Command1);
    processEvents();
    ASSERT_TRUE(dlg().messages.empty()) << dlg().messages[0].prompt.toStdString();
    EXPECT_EQ(idsImportedFrom(backupPath()), QStringList({"水", "一"}));
    EXPECT_EQ(listEntries(2), QStringList({"1500", "2100"}));
}

}  // namespace
}  // namespace edition2::testing
