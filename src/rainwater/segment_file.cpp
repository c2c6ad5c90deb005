#include "rainwater/segment_file.h"

#include "rainwater/shown_number.h"

namespace rainwater {

std::string segmentFileText(std::span<const SegmentRow> rows) {
    std::string out;
    out.reserve(rows.size() * 24);
    for (const SegmentRow& r : rows) {
        for (const std::string* cell : {&r.length, &r.area, &r.runoff}) {
            out.append(*cell);
            out.push_back('\n');
        }
    }
    return out;
}

bool isSegmentCellText(std::string_view text) {
    return text.empty() || readNumber(text).has_value();
}

SegmentFileLines readSegmentFile(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    SegmentFileLines out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (out.badLine < 0 && !isSegmentCellText(line)) out.badLine = static_cast<int>(out.lines.size());
        out.lines.emplace_back(line);
        // CR LF is one line end.
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    const std::size_t whole = out.lines.size() - out.lines.size() % kLinesPerRow;
    bool leftoverEmpty = true;
    for (std::size_t i = whole; i < out.lines.size(); ++i)
        leftoverEmpty = leftoverEmpty && out.lines[i].empty();
    if (leftoverEmpty)
        out.lines.resize(whole);
    else
        out.incompleteFrom = static_cast<int>(whole);
    return out;
}

}  // namespace rainwater
