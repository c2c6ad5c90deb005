#pragma once
// The windows' lists are filled from the built-in tables, which keep their texts as UTF-8 views.

#include <QString>
#include <string_view>

#include "platform/controls.h"

namespace drainage {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Appends every text of a table column to the list, in table order.
template <typename Texts>
void fillList(ui::ComboBox& list, const Texts& texts) {
    for (std::string_view text : texts) list.addItem(toQString(text));
}

}  // namespace drainage
