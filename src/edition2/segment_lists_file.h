#pragma once
// Kelvora V2's segment data file: four lines per segment (id, length in m, own area in m², runoff
// coefficient), each the list entry as it stands. The input backup of its runs has the same layout. No Qt.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rainwater/segment_design.h"

namespace edition2 {

inline constexpr int kLinesPerSegment = 4;

// The file's text, lines separated by "\n" (each line, the last one included, ends with one).
std::string segmentListsText(std::span<const rainwater::SegmentRow> segments);

struct SegmentListsFile {
    std::vector<rainwater::SegmentRow> segments;
    int lineCount = 0;  // lines of the whole segments read
    int linesRead = 0;  // every line of the file
    int badLine = -1;   // index of the first length, area or runoff line that is neither empty nor a number
    int incompleteFrom = -1;  // index of the first line of a last segment cut short; -1: whole segments
};

// The segments of a file. A line ends at a line feed or a carriage return (CR LF is one end); a final
// line break adds no empty line. Empty lines left over after the last whole segment are dropped; any
// other leftover marks the file as cut short.
SegmentListsFile readSegmentLists(std::string_view text);

}  // namespace edition2
