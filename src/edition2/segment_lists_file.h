#pragma once
// Kelvora V2's segment data file: four lines per segment (id, length in m, own area in m², runoff
// coefficient), each the list entry as it stands. The input backup of its runs has the same layout. No Qt.

#include <span>
#include <string>

#include "rainwater/segment_file.h"

namespace edition2 {

inline constexpr rainwater::SegmentFileLayout kListsFile{true, "编号、长度、面积、径流系数"};

// The file's text, lines separated by "\n" (each line, the last one included, ends with one).
std::string segmentListsText(std::span<const rainwater::SegmentRow> segments);

}  // namespace edition2
