#include "edition2/form5.h"

namespace edition2 {

namespace {
// The dry-powder sizes are the rows before the carbon-dioxide extinguisher, which Kelvora V2 lacks.
constexpr std::size_t kDryPowderSizes = 8;
static_assert(fire::kExtinguishers.size() == kDryPowderSizes + 1 && !fire::kExtinguishers.back().classA);
}  // namespace

Form5::Form5() {
    Combo1.setComboStyle(ui::ComboStyle::DropdownCombo);
    Combo1.setText(QStringLiteral("4kg磷酸铵盐干粉灭火器"));
    Command2.setCaption(QStringLiteral("查 看"));
}

// The design text stands in the list until the user picks or types a size.
void Form5::Form_Load() {
    writeDefaults();
}

void Form5::Combo1_Click() {}

std::span<const fire::ExtinguisherRow> Form5::extinguishers() const {
    return std::span(fire::kExtinguishers).first(kDryPowderSizes);
}

}  // namespace edition2
