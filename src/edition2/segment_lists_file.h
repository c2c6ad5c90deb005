#pragma once
// Kelvora V2's segment data file: four lines per segment (id, length in m, own area in m², runoff
// coefficient), each the list entry as it stands. The input backup of its runs has the same layout. No Qt.

#include "rainwater/segment_file.h"

namespace edition2 {

inline constexpr rainwater::SegmentFileLayout kListsFile{true, "编号、长度、面积、径流系数"};

}  // namespace edition2
