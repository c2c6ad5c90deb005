#pragma once
// The segment data file: three lines per segment grid row (length in m, area in m², runoff coefficient),
// empty rows included, no segment ids. The input backup of every run has the same layout. No Qt.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rainwater/segment_design.h"

namespace rainwater {

// The file's text, lines separated by "\n" (each line, the last one included, ends with one).
std::string segmentFileText(std::span<const SegmentRow> rows);

struct SegmentFileLines {
    std::vector<std::string> lines;  // as read, in order
    int badLine = -1;                // index of the first line that is neither empty nor a number
};

// The lines of a segment data file. A line ends at a line feed or a carriage return; a final line
// break adds no empty line. Every line must be empty or a number.
SegmentFileLines readSegmentFile(std::string_view text);

}  // namespace rainwater
