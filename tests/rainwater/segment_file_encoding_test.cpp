// Kelvora V3's segment file holds numbers only. A file of Chinese text picked by mistake (one that this
// program or a Windows one wrote in GB18030, such as a Kelvora V2 segment file with its ids) is refused
// with its first line quoted as the file holds it: "水" and "一" are written as bytes that are valid UTF-8
// too, where they would read as "ˮ" and "һ".
#include <QDir>

#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

using SegmentFileEncodingTest = SegmentWindowTest;

TEST_F(SegmentFileEncodingTest, AChineseLineIsQuotedAsWritten) {
    form13& f = open();
    click(f.Command3);
    Form14& d = data();
    for (const char* id : {"水", "一"}) {
        SCOPED_TRACE(id);
        dlg().messages.clear();
        const QString path = QDir(textfile::dataFolder()).filePath(QStringLiteral("ids.txt"));
        ASSERT_TRUE(
            textfile::writeWindowsText(path, QString::fromUtf8(id) + QStringLiteral("\n40\n1500\n0.65\n"))
                .ok);
        dlg().paths.push_back(path);
        d.导入->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt,
                  QStringLiteral("文件“%1”不是管段数据文件：第1行“%2”不是数字。管段数据未作改动。")
                      .arg(path, QString::fromUtf8(id)));
        EXPECT_EQ(d.cell(1, 1), "");
    }
}

}  // namespace
}  // namespace rainwater::testing
