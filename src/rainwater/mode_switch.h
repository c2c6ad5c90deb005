#pragma once
// The mode switch of the rainwater calculators: the simplified calculator and the segment calculator
// hand over to each other in the place where the user left the one.

#include <QString>

namespace ui {
class Form;
class OptionButton;
}  // namespace ui

namespace rainwater {

// Shows the window named `to` where `from` stands, with its option button named `toOption` chosen,
// and hides `from`. Where that window is not available, the user is told so and `ownOption` is chosen
// again, so that `from` stays in its mode.
void switchMode(ui::Form& from, const QString& to, const QString& toOption, ui::OptionButton& ownOption);

}  // namespace rainwater
