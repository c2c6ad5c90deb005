#pragma once
// The valve look-up: what a kind's frame shows for a picked size.

#include <optional>
#include <string>
#include <string_view>

#include "catalogues/valve_tables.h"

namespace catalogues {

struct ValveShown {
    std::optional<int> l1;                  // nullopt: the L1 box is emptied
    std::string model;                      // the model box's new text
    std::optional<std::string_view> label;  // the kind label's new text; nullopt leaves it
};

// The look-up of a kind for the list item `item` at list position `position`. The model and maker
// follow the position (the kind's switch position), L1 the item's text (first equal key); on an
// untabulated size both boxes are emptied and some kinds set their label back to the plain name.
ValveShown lookUpValve(ValveKindIndex kind, std::string_view item, int position);

}  // namespace catalogues
