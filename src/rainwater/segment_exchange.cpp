#include "rainwater/segment_exchange.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "rainwater/rain_files.h"

namespace rainwater {
namespace {

// The largest file either window writes, an export or the input backup of a run: the most segments, four
// lines each of the longest field, every character as a box counts them four bytes at most (in GB18030 as
// in UTF-8), CR LF ends. The import reads every one of them.
constexpr qint64 kLargestSegmentFile = qint64{kMaxSegments} * 4 * (kMaxFieldChars * 4 + 2);
static_assert(kLargestSegmentFile <= textfile::kMaxReadBytes);

const QString kFileName = QStringLiteral("storm_in.txt");
const QString kNotice = QStringLiteral("提示");

QString utf8Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Tells which value the import would refuse, so that what is exported is always read back; false when
// there is none.
bool refuseUnreadableValue(std::span<const SegmentRow> segments, const std::array<QString, 3>& captions) {
    for (const SegmentRow& s : segments) {
        const std::string* values[] = {&s.length, &s.area, &s.runoff};
        for (int c = 0; c < 3; ++c) {
            if (isSegmentCellText(*values[c])) continue;
            dialogs::msgBox(QStringLiteral("管段 %1 的%2“%3”不是数字，导出后将无法导入。请修改后重新导出！")
                                .arg(quotedForMessage(s.id), captions[static_cast<std::size_t>(c)],
                                     quotedForMessage(*values[c])),
                            vb::OKOnly | vb::Exclamation, kNotice);
            return true;
        }
    }
    return false;
}

}  // namespace

void exportSegments(std::span<const SegmentRow> segments, const SegmentFileLayout& layout,
                    const std::array<QString, 3>& fieldCaptions) {
    // Only what the import reads back is written: the file never holds a segment the program refuses.
    if (refuseUnreadableValue(segments, fieldCaptions)) return;
    const auto path = dialogs::saveFileDialog(
        rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*"), true));
    if (!path) return;
    const QString failure = writeRainFile(*path, segmentFileText(segments, layout));
    if (!failure.isEmpty()) reportFailedSave(*path, failure);
}

std::optional<SegmentFileRead> readChosenSegmentFile(const SegmentFileLayout& layout) {
    const auto path = dialogs::openFileDialog(
        rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat"), false));
    if (!path) return std::nullopt;
    if (!QFileInfo::exists(*path)) {
        dialogs::msgBox(QStringLiteral("您选择的文件并不存在，请重新选择！"), vb::OKOnly, kNotice);
        return std::nullopt;
    }
    // The file is read and checked whole before the window changes or anything is asked.
    const textfile::ReadResult file = textfile::readFile(*path);
    if (!file.text) {
        dialogs::msgBox(QStringLiteral("文件读取失败：%1\r\n%2").arg(*path, file.error),
                        vb::OKOnly | vb::Critical, kNotice);
        return std::nullopt;
    }
    SegmentFileRead read = readSegmentFile(file.text->toStdString(), layout);
    if (read.badLine >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”不是管段数据文件：第%2行“%3”不是数字。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.badLine + 1)
                            .arg(quotedForMessage(read.badText)),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return std::nullopt;
    }
    if (read.longLine >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”不是管段数据文件：第%2行超过%3个字符。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.longLine + 1)
                            .arg(kMaxFieldChars),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return std::nullopt;
    }
    if (read.tooMany) {
        dialogs::msgBox(QStringLiteral("文件“%1”中的管段超过%2段的上限，无法导入。管段数据未作改动。")
                            .arg(*path)
                            .arg(kMaxSegments),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return std::nullopt;
    }
    if (read.incompleteFrom >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”的最后一个管段不完整：第%2行起只有%3行，每个管段应有%4行"
                                       "（%5）。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.incompleteFrom + 1)
                            .arg(read.linesRead - read.incompleteFrom)
                            .arg(layout.linesPerSegment())
                            .arg(utf8Text(layout.lineNames)),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return std::nullopt;
    }
    if (read.usedSegments == 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”中没有管段数据。管段数据未作改动。").arg(*path),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return std::nullopt;
    }
    return read;
}

bool fitBesideKept(SegmentFileRead& read, int kept) {
    const int room = std::max(kMaxSegments - kept, 0);
    if (read.usedSegments > room) {
        dialogs::msgBox(
            QStringLiteral("现有%1段管段加上文件中的%2段，超过%3段的上限，无法导入。管段数据未作改动。")
                .arg(kept)
                .arg(read.usedSegments)
                .arg(kMaxSegments),
            vb::OKOnly | vb::Exclamation, kNotice);
        return false;
    }
    // What lies past the room is empty.
    if (static_cast<int>(read.segments.size()) > room) read.segments.resize(static_cast<std::size_t>(room));
    return true;
}

bool refuseSegmentPastLimit(int held) {
    if (held < kMaxSegments) return false;
    dialogs::msgBox(QStringLiteral("管段已达%1段的上限，不能再添加！").arg(kMaxSegments),
                    vb::OKOnly | vb::Exclamation, kNotice);
    return true;
}

KeepAnswer askKeepSegments() {
    const int answer =
        dialogs::msgBox(QStringLiteral("现有数据列表是否保留？"),
                        vb::YesNoCancel | vb::Question | vb::DefaultButton1, QStringLiteral("警告"));
    if (answer == vb::Cancel) return KeepAnswer::cancel;
    return answer == vb::No ? KeepAnswer::replace : KeepAnswer::keep;
}

}  // namespace rainwater
