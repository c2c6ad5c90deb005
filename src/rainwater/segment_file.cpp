#include "rainwater/segment_file.h"

#include "rainwater/shown_number.h"

namespace rainwater {
namespace {

// The lines of a segment in file order: the id first where the layout has it.
std::string* lineOf(SegmentRow& s, const SegmentFileLayout& layout, int k) {
    std::string* lines[] = {&s.id, &s.length, &s.area, &s.runoff};
    return lines[layout.idLine ? k : k + 1];
}

}  // namespace

std::string segmentFileText(std::span<const SegmentRow> rows, const SegmentFileLayout& layout) {
    std::string out;
    out.reserve(rows.size() * (layout.idLine ? 28 : 24));
    for (const SegmentRow& r : rows) {
        if (layout.idLine) {
            out.append(r.id);
            out.push_back('\n');
        }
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

int boxLength(std::string_view utf8) {
    int n = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++n;  // a character starts
        if (b >= 0xF0) ++n;           // beyond the basic plane: two UTF-16 units
    }
    return n;
}

SegmentFileRead readSegmentFile(std::string_view text, const SegmentFileLayout& layout) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    const int perSegment = layout.linesPerSegment();
    SegmentFileRead out;
    SegmentRow segment;
    int segmentsRead = 0;      // whole segments, kept or not
    int inSegment = 0;         // lines of the segment being read
    bool segmentEmpty = true;  // the lines of that segment so far are all empty
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const bool valueLine = !(layout.idLine && inSegment == 0);
        if (valueLine && out.badLine < 0 && !isSegmentCellText(line)) {
            out.badLine = out.linesRead;
            out.badText = line;
        }
        if (out.longLine < 0 && static_cast<int>(line.size()) > kMaxFieldChars &&
            boxLength(line) > kMaxFieldChars)
            out.longLine = out.linesRead;
        if (inSegment == 0) segmentEmpty = true;
        segmentEmpty = segmentEmpty && line.empty();
        if (segmentsRead < kMaxSegments) lineOf(segment, layout, inSegment)->assign(line);
        ++out.linesRead;
        if (++inSegment == perSegment) {
            inSegment = 0;
            if (!segmentEmpty) {
                // A segment past the limit: nothing after it is read.
                if (segmentsRead >= kMaxSegments) {
                    out.tooMany = true;
                    return out;
                }
                out.usedSegments = segmentsRead + 1;
            }
            if (segmentsRead < kMaxSegments) {
                out.segments.push_back(std::move(segment));
                segment = SegmentRow{};
            }
            ++segmentsRead;
        }
        // CR LF is one line end.
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    if (inSegment > 0 && !segmentEmpty) out.incompleteFrom = out.linesRead - inSegment;
    return out;
}

}  // namespace rainwater
