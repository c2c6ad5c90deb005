#include "supply/register.h"

namespace supply {
void registerFixtureForms() {}
}  // namespace supply
