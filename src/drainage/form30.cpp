#include "drainage/form30.h"

#include <cmath>

#include "app/shell.h"
#include "drainage/channel_flow.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace drainage {

namespace {
const QString kConcreteRoughness = QStringLiteral("0.013");
const QString kOpenChannelRoughness = QStringLiteral("0.025");
const QString kOutOfRange = QStringLiteral("输入数据超出计算范围，请检查沟宽、水深、边坡和粗糙系数");
}  // namespace

Form30::Form30() : ui::Form(QString::fromLatin1(kName), QStringLiteral("排水沟渠水力计算"), 5700, 3780) {
    Option1.setValue(true);  // the design state; no handler runs at load
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->selectAllOnFocus();
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void Form30::Form_Load() {
    app::appendVersionSuffix(*this);
}

// Closed by its close box the window also returns to the main window, as its back button does;
// otherwise no window of the program would be left on screen.
void Form30::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form30::presetSection(const QString& roughness) {
    Text3.setText(QStringLiteral("0"));
    Text5.setText(roughness);
}

void Form30::Option1_Click() {
    presetSection(kConcreteRoughness);
}
void Form30::Option2_Click() {
    presetSection(kConcreteRoughness);
}
void Form30::Option3_Click() {
    presetSection(kOpenChannelRoughness);
}

void Form30::refuse(ui::TextBox& box, const QString& prompt) {
    dialogs::msgBox(prompt, vb::OKOnly);
    box.setFocus();
    box.selectAllText();
}

void Form30::Command1_Click() {
    // A slope of 0 is allowed (it gives no flow); width, depth and roughness must be above 0.
    // Text that is no number, or a negative value, is refused with the same message as a missing one.
    const std::optional<double> slope = num::parseNumber(Text1.text());
    if (!slope || *slope < 0) return refuse(Text1, QStringLiteral("请输入坡度"));
    const std::optional<double> width = num::parseNumber(Text2.text());
    if (!width || *width <= 0) return refuse(Text2, QStringLiteral("请输入沟宽"));
    const std::optional<double> depth = num::parseNumber(Text4.text());
    if (!depth || *depth <= 0) return refuse(Text4, QStringLiteral("请输入水深"));
    const std::optional<double> roughness = num::parseNumber(Text5.text());
    if (!roughness || *roughness <= 0) return refuse(Text5, QStringLiteral("请输入粗糙系数"));

    ChannelSection section;
    double sideSlope = 0;
    if (Option1.value()) {
        section = ChannelSection::FullRectangle;
    } else if (Option2.value()) {
        section = ChannelSection::OpenRectangle;
    } else if (Option3.value()) {
        section = ChannelSection::OpenTrapezoid;
        const std::optional<double> m = num::parseNumber(Text3.text());
        if (!m || *m < 0) return refuse(Text3, QStringLiteral("请输入边坡"));
        sideSlope = *m;
    } else {
        return;
    }

    // Sizes or a roughness so far out that the numbers overflow (or the section vanishes below the
    // smallest number) give no result: the engineer is sent back to the sizes.
    const double radius = channelHydraulicRadius(section, *width, *depth, sideSlope);
    const double velocity = channelVelocity(radius, *slope, *roughness);
    if (!(radius > 0 && std::isfinite(radius) && std::isfinite(velocity))) return refuse(Text2, kOutOfRange);
    const QString velocityText = num::fullPrecision(velocity);
    // The flow is worked out from the velocity as displayed.
    const double flow =
        channelFlow(section, *width, *depth, sideSlope, num::parseNumber(velocityText).value_or(0));
    if (!std::isfinite(flow)) return refuse(Text2, kOutOfRange);
    Text6.setText(velocityText);
    Text7.setText(num::fullPrecision(flow));
}

void Form30::Command2_Click() {
    app::backToMainWindow(*this);
}

void Form30::计算器_Click() {
    app::startCalculator();
}

}  // namespace drainage
