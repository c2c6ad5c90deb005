#pragma once
// Look-up by key in the catalogue tables: the list item's text against the rows' keys.

#include <array>
#include <cstddef>
#include <string_view>

namespace catalogues {

// The first row whose key has exactly these characters (same case, nothing trimmed), or nullptr.
template <typename Row, std::size_t N>
constexpr const Row* findByKey(const std::array<Row, N>& table, std::string_view key) {
    for (const Row& row : table)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace catalogues
