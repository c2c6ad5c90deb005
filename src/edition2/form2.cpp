#include "edition2/form2.h"

#include "edition2/form13.h"
#include "edition2/rain_tables.h"
#include "edition2/storm_table.h"

namespace edition2 {

namespace {
constexpr int kClientWidth = 4710;
constexpr int kClientHeight = 5625;
constexpr int kHeightWithoutCheck = 6930;  // outer height, twips
}  // namespace

form2::form2() {
    setCaption(QStringLiteral("雨水管道水力计算"));
    setClientSizeTw(kClientWidth, kClientHeight);
    Option3.setText(QStringLiteral("自动计算"));
    ui::setWidthTw(&Option3, 1200);  // clear of the wider option beside it
    Option4.setText(QStringLiteral("手工逐段计算"));
    ui::place(&Option4, 1440, 315, 1920, ui::heightTw(&Option4));
    Command3.setCaption(QStringLiteral("查 看"));

    // No rain check: the results take three rows, the slope beside the flow per pipe.
    Check1.setVisible(false);
    Check1.Click = nullptr;
    ui::setHeightTw(&Frame1, 1230);
    ui::place(&Text10, 930, 555, 1680, 300);
    ui::place(&Label35, 2640, 600, 300, 240);
    ui::place(&Label8, 2970, 600, 810, 240);
    ui::place(&Text3, 3780, 555, 840, 300);
    ui::place(&Text4, 930, 870, 1680, 300);
    ui::place(&Label18, 2640, 915, 300, 240);
    ui::place(&Label20, 2970, 915, 810, 240);
    ui::place(&Text5, 3780, 870, 540, 300);
    ui::place(&Label30, 4350, 915, 300, 240);

    ui::setTopTw(&Frame7, 4680);
    ui::setTopTw(&Command1, 4770);
    ui::setTopTw(&Command3, 4770);
    ui::setTopTw(&Command2, 5220);

    // The pipe check, below the visible area.
    ui::place(&Frame2, 0, 6120, 4500, 645);
    ui::place(&Combo2, 2835, 6390, 1545, 300);
    ui::place(&Frame5, 0, 6795, 4500, 600);
    ui::place(&Command4, 2700, 7470, 825, 690);
    ui::place(&Command6, 3600, 7470, 870, 330);
    ui::place(&Command5, 3600, 7830, 870, 330);

    // Two menu items: no self-test, there being no storm intensity service.
    clearMenus();
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
    检测 = nullptr;
}

const rainwater::StormProvider& form2::stormProvider() const {
    return stormTable();
}

// No caption version; the pipe check's lists are filled too.
void form2::Form_Load() {
    fillLists(kSizeChains, kCheckSlopes);
    stormProvider().loadProvinces(cityChoice());
}

void form2::Option1_Click() {
    writeSiteDefaults(kSizeChains, rainwater::CatchmentMode::roof, QStringLiteral("5"),
                      QStringLiteral("1.0"));
}

void form2::Option2_Click() {
    writeSiteDefaults(kSizeChains, rainwater::CatchmentMode::outdoor, QStringLiteral("20"),
                      QStringLiteral("0.65"));
}

void form2::Command1_Click() {
    startCalculation();
    // t = 0 is a duration where the formula's time term stays positive (t + b); the formula decides.
    if (!showStormIntensity(ui::NumberRule::nonNegative)) return;
    const auto catchment = checkedCatchment();
    if (!catchment) return;
    // A typed material that names no pipe of the site is refused before any flow is shown.
    if (!rainwater::findSizeChain(kSizeChains, mode(), Combo5.text().toStdString()))
        return ui::refuseInput(Combo5, QStringLiteral("请选择管材"), QStringLiteral("确认数据完整性"));
    if (!writeFlows(*catchment)) return;
    writePipeSize(kSizeChains);
}

void form2::Command5_Click() {
    setHeightTw(kHeightWithoutCheck);
}

void form2::Option4_Click() {
    switchToSegmentCalculator(*this, Option3);
}

}  // namespace edition2
