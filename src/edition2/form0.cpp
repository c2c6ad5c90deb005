#include "edition2/form0.h"

#include <QKeySequence>

#include "app/shell.h"
#include "edition2/about.h"
#include "edition2/help_texts.h"
#include "edition2/logo.h"
#include "edition2/pipe_materials.h"
#include "edition2/poem_window.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace edition2 {

// The window is kWider twips wider than designed (see placeControls).
Form0::Form0() : app::MainWindow(4605 + kWider, 4095) {
    // All five lists take typing; only a pick from a list runs its Click handler.
    for (ui::ComboBox* list : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5})
        list->setComboStyle(ui::ComboStyle::DropdownCombo);
    Combo1.setText(QStringLiteral("钢衬塑复合管"));
    Combo2.setText(QStringLiteral("DN15"));
    Combo3.setText(QStringLiteral("12.8"));
    Combo4.setText(QStringLiteral("10"));
    Combo5.setText(QStringLiteral("1.0"));
    placeControls();
    buildMenu();
}

void Form0::placeControls() {
    ui::place(&Frame1, 45, 45, 4480, 1545);
    Label11.setCaption(QStringLiteral("流量"));
    ui::place(&Label11, 2175, 255, 700, 240);
    ui::place(&Text1, 2175, 495, 800, 315);
    Label12.setCaption(QStringLiteral("T/h"));
    ui::place(&Label12, 4150, 540, 300, 240);
    ui::place(&Text2, 3330, 495, 800, 315);
    Label14.setCaption(QStringLiteral("管段长度"));
    ui::place(&Text3, 2175, 1125, 800, 315);
    ui::place(&Label15, 3330, 885, 1000, 240);
    ui::place(&Combo4, 3330, 1125, 1000, 315);

    ui::place(&Frame2, 45, 1665, 4480, 1365);
    Label18.setCaption(QStringLiteral("流速"));
    ui::place(&Label18, 120, 660, 500, 240);
    ui::place(&Text4, 660, 630, 1000, 315);
    Label19.setCaption(QStringLiteral("单位水头损失i"));
    Label20.setCaption(QStringLiteral("沿程水头损失iL"));
    ui::place(&Label20, 120, 1020, 1300, 240);
    ui::place(&Text5, 1440, 990, 1000, 315);
    ui::place(&Label23, 2490, 1020, 700, 240);

    ui::place(&Frame3, 45, 3105, 3525, 915);
    ui::place(&Command1, 3645, 3195, 870, 375);
    Command1.setCaption(QStringLiteral("计 算"));
    ui::place(&Command2, 3645, 3645, 870, 375);
    Command2.setCaption(QStringLiteral("退 出"));
    // Below the visible client area: the clear button, the flow input mode and the hidden lists.
    ui::place(&Command3, 3645, 5400, 870, 375);
    ui::place(&Text10, 120, 5400, 690, 315);
    ui::place(&Combo3, 900, 5400, 900, 315);
    ui::place(&Combo5, 1900, 5400, 900, 315);

    // Wider than designed, so that the material list shows every material whole in the window font
    // ("PP-R冷水管PN1.25MPa") and the unit of the unit head loss stands to the right of its box: the lists,
    // the frames and what stands right of the lists.
    for (QWidget* frame : std::initializer_list<QWidget*>{&Frame1, &Frame2, &Frame3})
        ui::setWidthTw(frame, ui::widthTw(frame) + kWider);
    for (QWidget* list : std::initializer_list<QWidget*>{&Combo1, &Combo2})
        ui::setWidthTw(list, ui::widthTw(list) + kWider);
    for (QWidget* moved :
         std::initializer_list<QWidget*>{&Label11, &Text1, &Label25, &Label12, &Text2, &Label14, &Text3,
                                         &Label27, &Label15, &Combo4, &Command1, &Command2, &Command3})
        ui::setLeftTw(moved, ui::leftTw(moved) + kWider);
    // The results' right column: the factor, and the unit head loss, its caption right after the velocity's
    // unit, with "mH2O/m" after its box.
    ui::place(&Label17, 2775, 300, 1100, 240);
    ui::place(&Text7, 3885, 270, 840, 315);
    ui::place(&Label19, 2130, 660, 1150, 240);
    placeUnitHeadLossBox(3300, 975);
}

void Form0::buildMenu() {
    auto open = [](ui::MenuItem* item, const char* window) {
        item->Click = [window] { app::openTool(QString::fromLatin1(window)); };
        return item;
    };
    QMenu* 给水 = addMenu("给水", QStringLiteral("给水(&J)"));
    室内给水 = open(addMenuItem(给水, "室内给水", QStringLiteral("室内给水")), "form18");
    水池补水 = open(addMenuItem(给水, "水池补水", QStringLiteral("水池补水")), "form21");
    QMenu* 排水 = addMenu("排水", QStringLiteral("排水(&P)"));
    化粪池 = open(addMenuItem(排水, "化粪池", QStringLiteral("化粪池")), "form12");
    室外排水 = open(addMenuItem(排水, "室外排水", QStringLiteral("室外排水")), "Form1");
    室内排水 = open(addMenuItem(排水, "室内排水", QStringLiteral("室内排水")), "form16");
    // The rainwater calculator opens with no calculation mode preset.
    雨水计算 = open(addMenuItem(排水, "雨水计算", QStringLiteral("雨水计算")), "form2");
    排水管件 = open(addMenuItem(排水, "排水管件", QStringLiteral("排水管件")), "Form8");
    溢流口 = open(addMenuItem(排水, "溢流口", QStringLiteral("溢流口设计")), "Form20");
    QMenu* 消防 = addMenu("消防", QStringLiteral("消防(&F)"));
    消火栓 = open(addMenuItem(消防, "消火栓", QStringLiteral("消火栓")), "Form11");
    灭火器 = open(addMenuItem(消防, "灭火器", QStringLiteral("灭火器")), "Form5");
    喷淋 = open(addMenuItem(消防, "喷淋", QStringLiteral("喷淋计算")), "Form22");
    QMenu* 其它 = addMenu("其它", QStringLiteral("其它(&O)"));
    计算器 = addMenuItem(其它, "计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    阀门井 = open(addMenuItem(其它, "阀门井", QStringLiteral("阀门井")), "form19");
    钢制管件 = open(addMenuItem(其它, "钢制管件", QStringLiteral("钢制管件")), "Form6");
    防水套管 = open(addMenuItem(其它, "防水套管", QStringLiteral("防水套管")), "form7");
    阀门规格 = open(addMenuItem(其它, "阀门规格", QStringLiteral("阀门规格")), "form4");
    QMenu* 关于 = addMenu("关于", QStringLiteral("帮助(&H)"));
    说明 = addMenuItem(关于, "说明", QStringLiteral("关于"), QKeySequence(Qt::Key_F1));
    说明->Click = [this] { 说明_Click(); };
    作者 = addMenuItem(关于, "作者", QStringLiteral("关于作者"), QKeySequence(Qt::Key_F12));
    作者->Click = [this] { 作者_Click(); };
    版本信息 = addMenuItem(关于, "版本信息", QStringLiteral("版本信息"));
    版本信息->Click = [this] { 版本信息_Click(); };
    更新 = addMenuItem(关于, "更新", QStringLiteral("更新日志"));
    更新->Click = [this] { 更新_Click(); };
    帮助 = addMenuItem(关于, "帮助", QStringLiteral("软件帮助"));
    帮助->setEnabled(false);
}

std::span<const app::PipeMaterial> Form0::materials() const {
    return pipeMaterials();
}

// The lists of the first material; nothing is picked and the design texts stand.
void Form0::Form_Load() {
    for (const app::PipeMaterial& m : materials()) Combo1.addItem(ui::toQString(m.name));
    const app::PipeMaterial& first = materials().front();
    for (const app::PipeSize& s : first.sizes) {
        Combo2.addItem(ui::toQString(s.label));
        Combo3.addItem(ui::toQString(s.innerDiameter));
    }
    for (const app::WaterTemperature& t : first.temperatures->rows) {
        Combo4.addItem(ui::toQString(t.temperature));
        Combo5.addItem(ui::toQString(t.factor));
    }
}

// A material pick writes the lists' texts and picks no item: the calculation uses the first size
// until the user picks one.
void Form0::Combo1_Click() {
    Text7.setText(QStringLiteral("1.0"));
    const app::PipeMaterial* m = materialNamed(Combo1.text());
    if (!m) return;
    Text9.setText(ui::toQString(m->c));
    Combo2.clear();
    Combo3.clear();
    Combo2.setText(ui::toQString(m->sizes.front().label));
    Combo3.setText(ui::toQString(m->sizes.front().innerDiameter));
    for (const app::PipeSize& s : m->sizes) {
        Combo2.addItem(ui::toQString(s.label));
        Combo3.addItem(ui::toQString(s.innerDiameter));
    }
    const app::TemperatureRange& temperatures = *m->temperatures;
    const QString temperature = ui::toQString(temperatures.rows[temperatures.defaultPosition].temperature);
    if (!temperatures.choosable) {
        // One temperature only: shown in a closed box; the factor stays the 1.0 written first.
        Combo4.setText(temperature);
        Combo4.setEnabled(false);
        return;
    }
    Combo4.clear();
    Combo4.setText(temperature);
    for (const app::WaterTemperature& t : temperatures.rows) Combo4.addItem(ui::toQString(t.temperature));
    Combo4.setEnabled(true);
    Combo5.clear();
    for (const app::WaterTemperature& t : temperatures.rows) Combo5.addItem(ui::toQString(t.factor));
    Combo5.setText(QStringLiteral("1.0"));
}

void Form0::Combo4_Click() {
    // The factor box follows through the factor list's Change handler.
    Combo5.setText(Combo5.list(Combo4.listIndex()));
}

void Form0::说明_Click() {
    forms::get<About>().show();
}

void Form0::版本信息_Click() {
    forms::get<logo>().show();
}

void Form0::更新_Click() {
    // Pressing the about window's button loads it hidden first; it stays hidden.
    forms::get<About>().cmdOK.press();
}

void Form0::作者_Click() {
    special& poem = forms::get<special>();
    poem.Text4.setText(num::fullPrecision(num::parseNumber(poem.Text4.text()).value_or(0) + 1));
    dialogs::msgBox(authorMessage(), vb::OKOnly);
    if (num::parseNumber(forms::get<special>().Text4.text()).value_or(0) > 8) {
        minimize();
        forms::get<special>().show();
    }
}

}  // namespace edition2
