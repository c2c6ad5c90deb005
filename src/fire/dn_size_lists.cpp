/*
 * Fills the visible nominal-size list and the hidden inner-diameter list from one DN table, so the
 * same position holds the matching size and diameter.
 */
#include "fire/dn_size_lists.h"

#include "app/pipe_materials.h"
#include "platform/numtext.h"

namespace fire {

void fillDnSizeLists(ui::ComboBox& sizes, ui::ComboBox& innerDiameters) {
    const auto table = app::dnInnerDiameters();
    for (const app::PipeSize& s : table) sizes.addItem(ui::toQString(s.label));
    for (const app::PipeSize& s : table) innerDiameters.addItem(ui::toQString(s.innerDiameter));
}

std::optional<double> selectedInnerDiameter(const ui::ComboBox& innerDiameters) {
    const auto d = num::parseNumber(innerDiameters.text());
    // An unparsable, zero or negative diameter gives nothing, which keeps zero out of the area and
    // velocity division.
    if (!d || *d <= 0) return std::nullopt;
    return d;
}

}  // namespace fire
