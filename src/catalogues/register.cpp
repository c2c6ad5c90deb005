#include "catalogues/register.h"

namespace catalogues {
void registerForms() {}
}  // namespace catalogues
