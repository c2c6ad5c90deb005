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

// Lines per segment grid row: length, area, runoff coefficient.
inline constexpr int kLinesPerRow = 3;

// Whether a cell text can be written as one line of the file and read back as it is: empty, or a number.
bool isSegmentCellText(std::string_view text);

struct SegmentFileLines {
    std::vector<std::string> lines;  // as read, in order
    int badLine = -1;                // index of the first line that is neither empty nor a number
    // Index of the first line of a last segment the file cuts short (not all its lines are there);
    // -1 when the lines make whole segments.
    int incompleteFrom = -1;
};

// The lines of a segment data file. A line ends at a line feed or a carriage return; a final line
// break adds no empty line. Every line must be empty or a number, and the lines must make whole grid
// rows: empty lines left over after the last whole row are dropped, any other leftover marks the file
// as cut short.
SegmentFileLines readSegmentFile(std::string_view text);

}  // namespace rainwater
