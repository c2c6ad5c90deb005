#pragma once
// The export and import of the segment data windows of both programs. A window gives its segments, the
// layout of its file and the captions of its fields; the checks, the file dialogs and the messages are
// these, one for both windows.

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "rainwater/segment_file.h"

namespace rainwater {

// Writes the segments to a file the user chooses. A value the import would refuse is named first (the
// segment, the field by its caption, the text) and nothing is written; a failed write is told.
void exportSegments(std::span<const SegmentRow> segments, const SegmentFileLayout& layout,
                    const std::array<QString, 3>& fieldCaptions);

// The first steps of an import: the file the user chooses, read and checked whole. Nothing when the dialog
// was cancelled or the file is refused (the user is told why); the window has not changed by then.
std::optional<SegmentFileRead> readChosenSegmentFile(const SegmentFileLayout& layout);

// The menu bar of a segment data window, the same in both programs: "导入数据", "导出数据", "清除数据" and
// "返回程序", each bound to the window's handler of that name.
template <class Window>
void addSegmentDataMenus(Window& w) {
    w.导入 = w.addTopMenuItem(QStringLiteral("导入"), QStringLiteral("导入数据"));
    w.导入->Click = [&w] { w.导入_Click(); };
    w.导出 = w.addTopMenuItem(QStringLiteral("导出"), QStringLiteral("导出数据"));
    w.导出->Click = [&w] { w.导出_Click(); };
    w.清除 = w.addTopMenuItem(QStringLiteral("清除"), QStringLiteral("清除数据"));
    w.清除->Click = [&w] { w.清除_Click(); };
    w.返回 = w.addTopMenuItem(QStringLiteral("返回"), QStringLiteral("返回程序"));
    w.返回->Click = [&w] { w.返回_Click(); };
}

// The file's segments after `kept` segments the window keeps: refused with a message (false) when together
// they pass the limit; else the file's empty segments past the limit are dropped.
bool fitBesideKept(SegmentFileRead& read, int kept);
// A window that holds `held` segments takes no more once it holds the most it may: the user is told (true).
bool refuseSegmentPastLimit(int held);

enum class KeepAnswer { keep, replace, cancel };
// The question before a file's segments come into a window that holds segments.
KeepAnswer askKeepSegments();

}  // namespace rainwater
