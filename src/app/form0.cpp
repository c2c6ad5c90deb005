#include "app/form0.h"

#include <QKeySequence>
#include <cmath>

#include "app/caidan.h"
#include "app/form9.h"
#include "app/help_texts.h"
#include "app/hydraulics.h"
#include "app/logo.h"
#include "app/pipe_materials.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace app {
namespace {

const QString kCheckTitle = QStringLiteral("确认数据正确性");

const PipeMaterial* materialNamed(const QString& name) {
    for (const PipeMaterial& m : kPipeMaterials)
        if (ui::toQString(m.name) == name) return &m;
    return nullptr;
}

}  // namespace

Form0::Form0()
    : ui::Form(kName, QStringLiteral("给水管道水力计算"), 7410, 4080,
               {ui::Border::FixedSingle, true, false, true, true}) {
    // Whenever the last visible window goes, this one comes back.
    forms::setMainWindow(kName);
    const QColor blue(0, 0, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{&Frame4, &Frame5, &Label2, &Label24, &Label3, &Label7})
        ui::setForeColor(w, blue);
    Label2.setWordWrap(true);
    for (ui::Label* l : {&Label24, &Label3, &Label7}) ui::setFont(l, QStringLiteral("Times New Roman"), 9);
    showContactLines(Label4, Label5, Label6);
    Label16.setTextFormat(Qt::RichText);
    Text7.setEnabled(false);
    Text8.setVisible(false);
    Label22.setVisible(false);

    setDefaultButton(&Command1);
    setCancelButton(&Command2);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Change = [this] { Combo5_Change(); };
    Text1.DblClick = [this] { Text1_DblClick(); };
    Text2.DblClick = [this] { Text2_DblClick(); };
    Text3.Click = [this] { Text3_Click(); };
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->selectAllOnFocus();
        t->numericOnly();
    }
    buildMenu();
}

void Form0::buildMenu() {
    auto open = [this](ui::MenuItem* item, const char* window) {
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
        if (!forms::hasFactory("form2") && !forms::find("form2")) {
            openTool("form2");  // reports that the window is not available
            return;
        }
        Form0& main = forms::get<Form0>();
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
    帮助->setEnabled(false);
}

void Form0::Form_Load() {
    Label2.setCaption(noticeText());
    appendVersionSuffix(*this);
    Combo1.clear();
    for (const PipeMaterial& m : kPipeMaterials) Combo1.addItem(ui::toQString(m.name));
    Combo1.setListIndex(kDefaultMaterial);
}

// ---- material table lists ----

void Form0::Combo1_Click() {
    Text7.setText(QStringLiteral("1.0"));
    const PipeMaterial* m = materialNamed(Combo1.text());
    if (!m) return;
    Text9.setText(ui::toQString(m->c));
    Combo2.clear();
    Combo3.clear();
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
    Combo4.setEnabled(m->temperatures->choosable);
    Combo2.setListIndex(0);
    const int def = m->temperatures->defaultPosition;
    Combo4.setListIndex(def);
    Combo5.setListIndex(def);
    Text7.setText(Combo5.text());
}

void Form0::Combo2_Click() {
    Combo3.setListIndex(Combo2.listIndex());
}

void Form0::Combo4_Click() {
    Combo5.setListIndex(Combo4.listIndex());
    Text7.setText(Combo5.text());
}

void Form0::Combo5_Change() {
    Text7.setText(Combo5.text());
}

// ---- pipe calculator ----

void Form0::Text1_DblClick() {
    Text1.setText(QString());
    Text2.setText(QStringLiteral("0"));
    Text10.setText(QStringLiteral("1"));
}

void Form0::Text2_DblClick() {
    Text2.setText(QString());
    Text1.setText(QStringLiteral("0"));
    Text10.setText(QStringLiteral("2"));
}

void Form0::Text3_Click() {
    Text3.setText(QString());
}

void Form0::Command3_Click() {
    for (ui::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) t->setText(QStringLiteral("0"));
    Text7.setText(QStringLiteral("1.0"));
    Combo2.setListIndex(0);
}

void Form0::clearResults() {
    for (ui::TextBox* t : {&Text4, &Text5, &Text6}) t->setText(QStringLiteral("0"));
}

void Form0::refuse(QWidget& box, const QString& prompt) {
    clearResults();
    ui::refuseInput(box, prompt, kCheckTitle, vb::OKOnly | vb::Critical);
}

// A calculation that writes no results leaves the three result boxes at "0"; one that does writes each
// box once.
void Form0::Command1_Click() {
    const bool litrePerSecond = num::parseNumber(Text10.text()).value_or(0) == 1;
    ui::TextBox& input = litrePerSecond ? Text1 : Text2;
    const QString missingFlow = QStringLiteral("请输入流量！");
    // Text that is not a non-negative number is refused before anything is written from it.
    const auto flow = num::parseNumber(input.text());
    if (!flow || !ui::numberAllowed(*flow, ui::NumberRule::nonNegative)) return refuse(input, missingFlow);
    const auto c = num::parseNumber(Text9.text());
    if (!c || !ui::numberAllowed(*c, ui::NumberRule::positive))
        return refuse(Text9, QStringLiteral("请输入正确的海澄-威廉系数C！"));
    std::optional<double> length;
    if (!Text3.text().isEmpty()) {
        length = num::parseNumber(Text3.text());
        if (!length || !ui::numberAllowed(*length, ui::NumberRule::nonNegative))
            return refuse(Text3, QStringLiteral("请输入正确的管段长度！"));
    }
    // The factor comes from the temperature list kept below the visible area, which takes typing.
    const auto k = num::parseNumber(Text7.text());
    if (!k || !ui::numberAllowed(*k, ui::NumberRule::positive))
        return refuse(Combo5, QStringLiteral("请输入正确的温度修正系数！"));
    const auto dj = num::parseNumber(Combo3.text());
    if (!dj || *dj <= 0) return clearResults();  // the lists always hold numbers; nothing without a size

    // Every text is formed before any box is written, so that a value out of the range of numbers
    // leaves the window as it was.
    ui::ResultTexts texts;
    const QString litres = litrePerSecond ? input.text() : texts.full(*flow / 3.6);
    const QString tonnes = litrePerSecond ? texts.full(*flow * 3.6) : input.text();
    if (!texts.finite()) return refuse(input, ui::kOutOfRangePrompt);
    const double q = num::parseNumber(tonnes).value_or(0);
    // A coefficient so small that its power overflows is the coefficient's fault, not the flow's.
    if (!std::isfinite(hazenWilliamsUnitLoss(*k, *c, *dj, 1)))
        return refuse(std::isfinite(std::pow(*c, -1.85)) ? static_cast<QWidget&>(Combo5) : Text9,
                      ui::kOutOfRangePrompt);
    const QString unitLoss = texts.picture(hazenWilliamsUnitLoss(*k, *c, *dj, q), "0.0#####");
    const QString velocity = texts.picture(pipeVelocity(q, *dj), "0.0##");
    if (!texts.finite()) return refuse(input, ui::kOutOfRangePrompt);
    // The total loss uses the unit loss as displayed, rounded to six decimals.
    const QString headLoss =
        length ? texts.full(*length * num::parseNumber(unitLoss).value_or(0)) : QStringLiteral("0");
    if (!texts.finite()) return refuse(Text3, ui::kOutOfRangePrompt);

    Text1.setText(litres);
    Text2.setText(tonnes);
    Text6.setText(unitLoss);
    Text4.setText(velocity);
    Text5.setText(headLoss);
}

// ---- exit ----

bool Form0::confirmExit() {
    return dialogs::msgBox(QStringLiteral("程序即将结束运行，请检查数据是否保存。确认退出？"),
                           vb::YesNo | vb::Question | vb::DefaultButton1, QStringLiteral("提示")) == vb::Yes;
}

void Form0::Command2_Click() {
    if (confirmExit()) dialogs::endProgram();
}

void Form0::Form_Unload(int& cancel) {
    if (confirmExit())
        dialogs::endProgram();
    else
        cancel = 1;
}

// ---- menu commands ----

void Form0::计算器_Click() {
    startCalculator();
}

void Form0::记事本_Click() {
    dialogs::startProgram(dialogs::Program::TextEditor);
}

void Form0::说明_Click() {
    forms::get<logo>().show();
}

void Form0::依据_Click() {
    dialogs::msgBox(designReferences().join(QStringLiteral("\r\n\r\n")), vb::OKOnly);
}

void Form0::更新_Click() {
    Form9& viewer = forms::get<Form9>();
    viewer.Text1.setText(updateLog());
    viewer.show();
    // Starts from the viewer's own caption, so a second opening does not append the ending twice.
    viewer.setCaption(viewer.baseCaption() + QStringLiteral("(更新日志)"));
}

void Form0::作者_Click() {
    const int count = num::parseNumber(Text8.text()).value_or(0) + 1;
    Text8.setText(QString::number(count));
    dialogs::msgBox(authorMessage(), vb::OKOnly);
    if (num::parseNumber(Text8.text()).value_or(0) == 12) {
        forms::get<CAIDAN>().show();
        Text8.setText(QStringLiteral("0"));
    }
}

}  // namespace app
