#include "edition2/segment_lists_file.h"

#include "rainwater/segment_file.h"

namespace edition2 {

std::string segmentListsText(std::span<const rainwater::SegmentRow> segments) {
    std::string out;
    out.reserve(segments.size() * 28);
    for (const rainwater::SegmentRow& s : segments) {
        for (const std::string* line : {&s.id, &s.length, &s.area, &s.runoff}) {
            out.append(*line);
            out.push_back('\n');
        }
    }
    return out;
}

SegmentListsFile readSegmentLists(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }

    SegmentListsFile out;
    const std::size_t whole = lines.size() - lines.size() % kLinesPerSegment;
    for (std::size_t i = whole; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            out.incompleteFrom = static_cast<int>(whole);
            break;
        }
    }
    out.segments.reserve(whole / kLinesPerSegment);
    for (std::size_t i = 0; i < whole; i += kLinesPerSegment) {
        for (std::size_t k = 1; k < kLinesPerSegment && out.badLine < 0; ++k)
            if (!rainwater::isSegmentCellText(lines[i + k])) out.badLine = static_cast<int>(i + k);
        out.segments.push_back({std::string(lines[i]), std::string(lines[i + 1]), std::string(lines[i + 2]),
                                std::string(lines[i + 3])});
    }
    out.lineCount = static_cast<int>(whole);
    out.linesRead = static_cast<int>(lines.size());
    return out;
}

}  // namespace edition2
