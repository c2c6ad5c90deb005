/*
 * Works out what a valve kind's frame shows for a picked size. The model and maker label follow
 * the list position against the kind's switch position. L1 follows the item's text in the length
 * table. An untabulated size empties the model and can set the label back to its plain name.
 */
#include "catalogues/valve_lookup.h"

#include "catalogues/keyed_table.h"

namespace catalogues {
namespace {

// "DN150" gives "150": the item from its third character on.
std::string_view sizeDigits(std::string_view item) {
    // Items of two characters or fewer give no digits, so a digit-suffixed model is then just its
    // prefix.
    return item.size() > 2 ? item.substr(2) : std::string_view{};
}

std::string modelFor(const ModelText& m, std::string_view item) {
    std::string text(m.text);
    if (m.withSizeDigits) text += sizeDigits(item);
    return text;
}

}  // namespace

ValveShown lookUpValve(ValveKindIndex kind, std::string_view item, int position) {
    const ValveKind& k = kValveKinds[static_cast<std::size_t>(kind)];
    ValveShown shown;

    // Model and maker by list position.
    const bool second = position >= k.switchPosition;
    if (!k.modelOnlyWhenTabulated) shown.model = modelFor(second ? k.modelFrom : k.modelBelow, item);
    shown.label = second ? k.labelFrom : k.labelBelow;

    // L1 by the item's text.
    const ValveLengthRow* row = findByKey(kValveLengths, item);
    const int l1 = row ? row->l1[static_cast<std::size_t>(kind)] : kNone;
    if (l1 != kNone) {
        shown.l1 = l1;
        if (k.modelOnlyWhenTabulated) shown.model = modelFor(k.modelBelow, item);
        return shown;
    }
    shown.model.clear();
    if (k.untabulatedLabel) shown.label = k.untabulatedLabel;
    return shown;
}

}  // namespace catalogues
