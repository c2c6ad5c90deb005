/*
 * Builds the main window: it widens the calculator panel laid out by the base window, colours and
 * sets fonts on the notice and version panels, and wires a menu whose items mostly open another
 * window by name. On load the material combo is filled from the pipe material table. Choosing a
 * material refills the size list with a parallel inner-diameter list, and the temperature list
 * with a parallel factor list whose chosen factor lands in the factor box. A hidden counter box
 * counts clicks on the author item and opens the picture window on the twelfth.
 */
#include "app/form0.h"

#include <QKeySequence>

#include "app/caidan.h"
#include "app/form9.h"
#include "app/help_texts.h"
#include "app/logo.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace app {

Form0::Form0() : MainWindow(7035 + kWider, 4080) {
    widenCalculator();
    const QColor blue(0, 0, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame4, &Frame5, &Label2, &Label24, &Label3, &Label7})
        ui::setForeColor(w, blue);
    Label2.setWordWrap(true);
    for (ui::Label* l : {&Label24, &Label3, &Label7}) ui::setFont(l, QStringLiteral("Times New Roman"), 9);
    // Text8 holds the click counter that 作者_Click reads and writes; it and its label stay hidden.
    Text8.setVisible(false);
    Label22.setVisible(false);
    buildMenu();
}

void Form0::widenCalculator() {
    // The material list shows every material whole in the window font ("PP-R冷水管PN1.25MPa"), and the unit
    // of the unit head loss stands to the right of its box. The columns right of the lists, the buttons and
    // the panels move with it.
    ui::place(&Frame3, 45, 3105, 3400 + kWider, 915);
    for (ui::Label* line : {&Label4, &Label5, &Label6}) ui::setWidthTw(line, 3200 + kWider);
    ui::place(&Frame1, 45, 45, 4400 + kWider, 1545);
    ui::place(&Combo1, 120, 495, 1950 + kWider, 315);
    ui::place(&Combo2, 120, 1125, 1950 + kWider, 315);
    for (QWidget* moved :
         std::initializer_list<QWidget*>{&Label11, &Text1, &Label12, &Text2, &Label14, &Text3, &Label15,
                                         &Combo4, &Command1, &Command2, &Command3})
        ui::setLeftTw(moved, ui::leftTw(moved) + kWider);
    ui::place(&Frame2, 45, 1665, 4400 + kWider, 1365);
    // The results' right column: the factor, and the unit head loss with "mH2O/m" after its box.
    ui::place(&Label17, 2400, 300, 1150, 240);
    ui::place(&Text7, 3600, 270, 930, 315);
    ui::place(&Label19, 2400, 660, 800, 240);
    placeUnitHeadLossBox(3240, 930);
}

void Form0::buildMenu() {
    auto open = [this](ui::MenuItem* item, const char* window) {
        // window points to a string literal, so the captured pointer stays valid; each click opens
        // the tool of that name.
        item->Click = [window] { openTool(QString::fromLatin1(window)); };
    };
    QMenu* 给水 = addMenu("给水", QStringLiteral("给水(&J)"));
    open(室内给水 = addMenuItem(给水, "室内给水", QStringLiteral("室内给水")), "form18");
    open(热水 = addMenuItem(给水, "热水", QStringLiteral("热水设计")), "form23");
    open(水池补水 = addMenuItem(给水, "水池补水", QStringLiteral("水池补水")), "form21");
    QMenu* 排水 = addMenu("排水", QStringLiteral("排水(&P)"));
    open(室内排水 = addMenuItem(排水, "室内排水", QStringLiteral("室内排水")), "form16");
    open(室外排水 = addMenuItem(排水, "室外排水", QStringLiteral("室外排水")), "Form1");
    open(排水沟 = addMenuItem(排水, "排水沟", QStringLiteral("排水沟渠")), "Form30");
    雨水计算 = addMenuItem(排水, "雨水计算", QStringLiteral("雨水计算"));
    // The rainwater calculator always opens in simplified mode.
    雨水计算->Click = [] {
        // With neither a registered factory nor an existing window, the missing window is left to
        // openTool.
        if (!forms::hasFactory("form2") && !forms::find("form2")) {
            openTool("form2");  // reports that the window is not available
            return;
        }
        Form0& main = forms::get<Form0>();
        // The main window hides before the rainwater window appears. Option3 is set only if that
        // child exists, and the window shows either way.
        main.hide();
        ui::Form* f = forms::byName("form2");
        if (auto* simplified = f->findChild<ui::OptionButton*>("Option3")) simplified->setValue(true);
        f->show();
    };
    open(排水管件 = addMenuItem(排水, "排水管件", QStringLiteral("排水管件")), "Form8");
    open(化粪池 = addMenuItem(排水, "化粪池", QStringLiteral("化粪池选型")), "form12");
    open(溢流口 = addMenuItem(排水, "溢流口", QStringLiteral("屋面溢流口")), "Form20");
    open(排水标高 = addMenuItem(排水, "排水标高", QStringLiteral("排水高程计算器")), "Form26");
    QMenu* 消防 = addMenu("消防", QStringLiteral("消防(&F)"));
    open(消火栓 = addMenuItem(消防, "消火栓", QStringLiteral("消火栓")), "Form11");
    open(灭火器 = addMenuItem(消防, "灭火器", QStringLiteral("灭火器")), "Form5");
    open(气体灭火 = addMenuItem(消防, "气体灭火", QStringLiteral("气体灭火")), "form24");
    open(减压孔板 = addMenuItem(消防, "减压孔板", QStringLiteral("减压孔板")), "Form27");
    open(喷淋 = addMenuItem(消防, "喷淋", QStringLiteral("喷淋水量计算")), "Form22");
    open(喷淋管道 = addMenuItem(消防, "喷淋管道", QStringLiteral("喷淋管道水力计算")), "Form28");
    QMenu* 人防菜单 = addMenu("人防菜单", QStringLiteral("人防(&A)"));
    open(人防 = addMenuItem(人防菜单, "人防", QStringLiteral("人防设计")), "form25");
    QMenu* 其它 = addMenu("其它", QStringLiteral("其它(&O)"));
    open(阀门井 = addMenuItem(其它, "阀门井", QStringLiteral("阀门井")), "form19");
    open(钢制管件 = addMenuItem(其它, "钢制管件", QStringLiteral("钢制管件")), "Form6");
    open(防水套管 = addMenuItem(其它, "防水套管", QStringLiteral("防水套管")), "form7");
    open(阀门规格 = addMenuItem(其它, "阀门规格", QStringLiteral("阀门规格")), "form4");
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器(&C)"));
    计算器->Click = [this] { 计算器_Click(); };
    记事本 = addTopMenuItem("记事本", QStringLiteral("记事本(&N)"));
    记事本->Click = [this] { 记事本_Click(); };
    QMenu* 关于 = addMenu("关于", QStringLiteral("帮助(&H)"));
    说明 = addMenuItem(关于, "说明", QStringLiteral("关于软件"), QKeySequence(Qt::Key_F1));
    说明->Click = [this] { 说明_Click(); };
    依据 = addMenuItem(关于, "依据", QStringLiteral("设计依据"), QKeySequence(Qt::Key_F9));
    依据->Click = [this] { 依据_Click(); };
    更新 = addMenuItem(关于, "更新", QStringLiteral("更新日志"), QKeySequence(Qt::Key_F11));
    更新->Click = [this] { 更新_Click(); };
    作者 = addMenuItem(关于, "作者", QStringLiteral("关于作者"), QKeySequence(Qt::Key_F12));
    作者->Click = [this] { 作者_Click(); };
    帮助 = addMenuItem(关于, "帮助", QStringLiteral("软件帮助"));
    // 帮助 gets no Click handler and stays disabled.
    帮助->setEnabled(false);
}

void Form0::Form_Load() {
    Label2.setCaption(noticeText());
    appendVersionSuffix(*this);
    Combo1.clear();
    // Items follow the order of materials(), and the default is then chosen by position.
    for (const PipeMaterial& m : materials()) Combo1.addItem(ui::toQString(m.name));
    Combo1.setListIndex(kDefaultMaterial);
}

// ---- material table lists ----

void Form0::Combo1_Click() {
    // The box is reset first, so a name not found in the table leaves the factor at 1.0 with the
    // other lists untouched.
    Text7.setText(QStringLiteral("1.0"));
    const PipeMaterial* m = materialNamed(Combo1.text());
    if (!m) return;
    Text9.setText(ui::toQString(m->c));
    Combo2.clear();
    Combo3.clear();
    // Combo2 and Combo3 are filled in step, so the same index pairs a size label with its inner
    // diameter.
    for (const PipeSize& s : m->sizes) {
        Combo2.addItem(ui::toQString(s.label));
        Combo3.addItem(ui::toQString(s.innerDiameter));
    }
    Combo4.clear();
    Combo5.clear();
    for (const WaterTemperature& t : m->temperatures->rows) {
        Combo4.addItem(ui::toQString(t.temperature));
        Combo5.addItem(ui::toQString(t.factor));
    }
    // A fixed temperature table still gets its default row below; only the user can no longer
    // change it.
    Combo4.setEnabled(m->temperatures->choosable);
    Combo2.setListIndex(0);
    const int def = m->temperatures->defaultPosition;
    // Both lists take the same default position, which keeps each temperature paired with its
    // factor.
    Combo4.setListIndex(def);
    Combo5.setListIndex(def);
    Text7.setText(Combo5.text());
}

void Form0::Combo4_Click() {
    // Keeps the factor list on the row of the chosen temperature and shows that factor.
    Combo5.setListIndex(Combo4.listIndex());
    Text7.setText(Combo5.text());
}

// ---- menu commands ----

void Form0::记事本_Click() {
    dialogs::startProgram(dialogs::Program::TextEditor);
}

void Form0::说明_Click() {
    forms::get<logo>().show();
}

void Form0::依据_Click() {
    showDesignReferences();
}

void Form0::更新_Click() {
    Form9& viewer = forms::get<Form9>();
    viewer.Text1.setText(updateLog());
    viewer.show();
    // Starts from the viewer's own caption, so a second opening does not append the ending twice.
    viewer.setCaption(viewer.baseCaption() + QStringLiteral("(更新日志)"));
}

void Form0::作者_Click() {
    // An empty or unreadable counter counts as 0, so the first click gives 1.
    const int count = num::parseNumber(Text8.text()).value_or(0) + 1;
    Text8.setText(QString::number(count));
    dialogs::msgBox(authorMessage(), vb::OKOnly);
    // This is checked after the message box closes. The twelfth click shows the picture window and
    // restarts the count at 0; any count other than exactly 12 does nothing.
    if (num::parseNumber(Text8.text()).value_or(0) == 12) {
        forms::get<CAIDAN>().show();
        Text8.setText(QStringLiteral("0"));
    }
}

}  // namespace app
