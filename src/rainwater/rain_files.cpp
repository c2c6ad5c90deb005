#include "rainwater/rain_files.h"

#include <algorithm>
#include <string_view>

#include "platform/textfile.h"

namespace rainwater {

namespace {

// The file's bytes: lines of plain ASCII (the numbers of a report or a segment list, nearly all of it)
// are the same bytes in the Chinese code page and go as they are; every other line goes through the
// text file encoder. Every line ends with CR LF.
QByteArray windowsBytes(const std::string& text) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(text.size() + text.size() / 8 + 16));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii)
            bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        else
            bytes.append(textfile::encodeWindowsText(
                QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))));
        if (end < text.size()) bytes.append("\r\n");
        start = end + 1;
    }
    return bytes;
}

}  // namespace

QString writeRainFile(const QString& path, const std::string& text) {
    const auto result = textfile::writeBytes(path, windowsBytes(text));
    if (result.ok) return {};
    return result.error.isEmpty() ? QStringLiteral("未知错误") : result.error;
}

void reportFailedSave(const QString& path, const QString& reason) {
    dialogs::msgBox(QStringLiteral("文件保存失败：%1\r\n%2").arg(path, reason), vb::OKOnly | vb::Critical,
                    QStringLiteral("提示"));
}

void reportFailedFixedFiles(const QStringList& failures) {
    if (failures.isEmpty()) return;
    dialogs::msgBox(
        QStringLiteral("以下文件保存失败，计算结果不受影响：\r\n") + failures.join(QStringLiteral("\r\n")),
        vb::OKOnly | vb::Critical, QStringLiteral("提示"));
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
