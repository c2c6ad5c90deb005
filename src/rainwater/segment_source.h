#pragma once
// Where the segment calculator takes the segments of a run from, and where it points the user at one of
// them: the segment data window of the program, whatever form its data takes there.

#include <QString>
#include <vector>

#include "rainwater/segment_design.h"

namespace rainwater {

class SegmentSource {
  public:
    virtual ~SegmentSource() = default;
    // Every row entered, in order, texts as typed.
    virtual std::vector<SegmentRow> rows() const = 0;
    // The caption of the field a segment cell (length, area or runoff coefficient) is typed into.
    virtual QString fieldCaption(Column c) const = 0;
    // The data window shown, ready for a first segment with this runoff coefficient preset.
    virtual void openForFirstSegment(const QString& runoff) = 0;
    // The data window out of the way while a run designs.
    virtual void hide() = 0;
    // A run took this many segments.
    virtual void runTook(int /*segments*/) {}
    // Points the user at a segment's cell that stopped a run.
    virtual void showSegment(int /*row*/, Column /*c*/) {}
};

}  // namespace rainwater
