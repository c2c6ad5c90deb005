#pragma once
// The segment data file: a group of lines per segment, no header. Kelvora V3's grid writes three lines per
// grid row (length in m, area in m², runoff coefficient), empty rows included, no segment ids; Kelvora V2's
// lists write four, the segment id first. The input backup of every run has the layout of its program.
// No Qt.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rainwater/segment_design.h"

namespace rainwater {

// The lines of a segment in a segment data file.
struct SegmentFileLayout {
    bool idLine;                 // the segment id on a line of its own, before the three values
    std::string_view lineNames;  // the lines of a segment as messages name them
    constexpr int linesPerSegment() const { return idLine ? 4 : 3; }
};

// The segment grid's file: length, area and runoff coefficient of each grid row.
inline constexpr SegmentFileLayout kGridFile{false, "长度、面积、径流系数"};

// The most segments a segment data window holds, and so the most a run designs and an import reads: a run
// of this many takes well under a second and some 40 MB, its import about a fifth of a second.
inline constexpr int kMaxSegments = 100'000;
// The longest text of a segment's field (id, length, area, runoff coefficient), in characters as a box
// counts them (a character beyond the basic plane counts twice): an id longer than any naming scheme, a
// number with more digits than a double holds. Bounding the fields bounds every file the program writes.
inline constexpr int kMaxFieldChars = 40;
// The characters of a UTF-8 text as a box counts them.
int boxLength(std::string_view utf8);

// The file's text, lines separated by "\n" (each line, the last one included, ends with one).
std::string segmentFileText(std::span<const SegmentRow> rows, const SegmentFileLayout& layout = kGridFile);

// Whether a cell text can be written as one line of the file and read back as it is: empty, or a number.
bool isSegmentCellText(std::string_view text);

struct SegmentFileRead {
    // The whole segments, in order, ids empty without an id line; at most the limit (empty segments past
    // it are dropped).
    std::vector<SegmentRow> segments;
    int usedSegments = 0;  // the segments up to the last one that holds any text
    bool tooMany = false;  // a segment past the limit holds text: the reading stopped there
    int linesRead = 0;     // the lines read
    int badLine = -1;      // index of the first value line that is neither empty nor a number
    std::string badText;   // that line
    int longLine = -1;     // index of the first line longer than kMaxFieldChars
    // Index of the first line of a last segment the file cuts short (not all its lines are there);
    // -1 when the lines make whole segments.
    int incompleteFrom = -1;
    // Lines of the whole segments read.
    int lineCount(const SegmentFileLayout& layout) const {
        return static_cast<int>(segments.size()) * layout.linesPerSegment();
    }
};

// The segments of a segment data file. A line ends at a line feed or a carriage return (CR LF is one end);
// a final line break adds no empty line. Every value line (length, area, runoff coefficient) must be empty
// or a number, and the lines must make whole segments: empty lines left over after the last whole segment
// are dropped, any other leftover marks the file as cut short. No more than kMaxSegments are kept: the
// reading stops at the first segment past them that holds text.
SegmentFileRead readSegmentFile(std::string_view text, const SegmentFileLayout& layout = kGridFile);

}  // namespace rainwater
