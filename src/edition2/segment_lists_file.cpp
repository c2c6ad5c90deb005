/*
 * Writes segments as segment data file text, laid out by kListsFile.
 */
#include "edition2/segment_lists_file.h"

namespace edition2 {

std::string segmentListsText(std::span<const rainwater::SegmentRow> segments) {
    return rainwater::segmentFileText(segments, kListsFile);
}

}  // namespace edition2
