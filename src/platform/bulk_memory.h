#pragma once
// Large tables (a hundred thousand result rows, tens of MB) touched for the first time: the system then
// maps and clears memory a small page at a time, and on this kind of machine that is what a big run
// mostly waits for. Asking for huge pages on such a block before it is first written makes those
// mappings 512 times fewer. Only whole huge pages inside the block are asked for, so the memory used
// stays the same; where the system has none to give, nothing changes.

#include <cstddef>
#include <vector>

namespace bulk {

// Blocks smaller than this are left to the ordinary pages.
inline constexpr std::size_t kHugePage = 2 * 1024 * 1024;

void preferHugePages(const void* data, std::size_t bytes);

// Reserves room for n elements and asks for huge pages under the part not yet written.
template <class T>
void reserveLarge(std::vector<T>& v, std::size_t n) {
    v.reserve(n);
    preferHugePages(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

}  // namespace bulk
