/*
 * Writes the rainwater files through the platform text-file writer and turns its result into a
 * message: empty on success, the writer's reason, or a fixed fallback when the writer gave no
 * reason. The report is handed to the writer as a producer over RainReportLines, so it is made in
 * pieces of about 56 KB as the writer asks for them and is never held whole. Failed saves are
 * shown as critical message boxes. The smaller helpers flatten a cell to one line, shorten text
 * quoted in messages and fill the file dialog options.
 */
#include "rainwater/rain_files.h"

#include <malloc.h>

#include "platform/textfile.h"

namespace rainwater {

QString writeRainFile(const QString& path, const std::string& text) {
    const auto result = textfile::writeWindowsTextUtf8(path, text);
    if (result.ok) return {};
    // An empty string means success to callers, so a failure with no reason from the writer still
    // gets a non-empty fallback text.
    return result.error.isEmpty() ? QStringLiteral("未知错误") : result.error;
}

QString writeRainReport(const QString& path, const ReportHeader& header, const ResultTable& table,
                        DistrictLine district) {
    // A hundred thousand rows make a report of 13 MB: it is written as it is made, a piece at a time.
    constexpr std::size_t kPiece = 56 * 1024;
    RainReportLines lines(header, table, district);
    // The producer calls next, which appends whole lines totalling at least kPiece bytes each
    // time, unless only the final rows are left. It returns false after the totals line. The
    // lambda holds lines by reference, and lines lives until the writer returns.
    const auto result = textfile::writeWindowsTextUtf8(
        path, textfile::Utf8Producer([&lines](std::string& text) { return lines.next(text, kPiece); }));
    if (result.ok) return {};
    return result.error.isEmpty() ? QStringLiteral("未知错误") : result.error;
}

void releaseFreedMemory() {
    // Asks the C library to give free heap memory back to the system; the 0 keeps no spare room at
    // the top of the heap.
    malloc_trim(0);
}

void reportFailedSave(const QString& path, const QString& reason) {
    dialogs::msgBox(QStringLiteral("文件保存失败：%1\r\n%2").arg(path, reason), vb::OKOnly | vb::Critical,
                    QStringLiteral("提示"));
}

void reportFailedFixedFiles(const QStringList& failures) {
    // An empty list shows no message at all.
    if (failures.isEmpty()) return;
    dialogs::msgBox(
        QStringLiteral("以下文件保存失败，计算结果不受影响：\r\n") + failures.join(QStringLiteral("\r\n")),
        vb::OKOnly | vb::Critical, QStringLiteral("提示"));
}

QString oneLineCell(const QString& text) {
    QString out = text;
    // The replacement is made in place, one unit for one unit, so the length never changes. For
    // example, "A\tB\r\n" becomes "A B  ". Tab, CR and LF are Other_Control.
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return out;
}

QString quotedForMessage(std::string_view utf8) {
    constexpr qsizetype kQuoted = 40;
    // Four bytes are enough for any character: a long line is never decoded whole.
    const std::string_view head = utf8.substr(0, kQuoted * 4);
    QString text = oneLineCell(QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size())));
    // The text is cut when the decoded head is longer than 40, or when bytes were left off. For
    // example, 200 ASCII bytes give a 160-byte head, which is cut to 40 with "…". A 30-character
    // text is left as it is.
    if (text.size() > kQuoted || head.size() < utf8.size()) {
        text.truncate(kQuoted);
        text += QStringLiteral("…");
    }
    return text;
}

dialogs::FileDialogOptions rainFileDialog(const QString& fileName, const QString& filter,
                                          bool overwritePrompt) {
    dialogs::FileDialogOptions o;
    o.initialFolder = textfile::programFolder();
    o.fileName = fileName;
    o.filter = filter;
    o.filterIndex = 1;
    o.overwritePrompt = overwritePrompt;
    return o;
}

}  // namespace rainwater
