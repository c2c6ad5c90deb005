/*
 * A calculator for a stack of drainage fittings. Each of six fitting groups pairs a drawing, a
 * size list for the current material and two dimension boxes, L1 and L2. Choosing a size fills
 * those boxes from fittingDimensions. Double-clicking a drawing (a single click for group 6)
 * appends an entry to List1 and its L1 and L2 to the hidden List2. List2 therefore holds two
 * entries per List1 entry, at indices 2i and 2i+1. Command3 passes both lists to checkStack, shows
 * each warning it reports and adds up the lengths it counts into Text11.
 */
#include "accessories/form8.h"

#include <string>

#include "accessories/drawings.h"
#include "accessories/fitting_stack.h"
#include "accessories/list_text.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"

namespace accessories {
namespace {

const QString kSizePrompt = QStringLiteral("请选择管件规格");
const QString kErrorTitle = QStringLiteral("错误！");
const QString kChooseSize = QStringLiteral("请选择管件规格！");
const QString kCheckConnection = QStringLiteral("请确认管件连接！");
const QString kZero = QStringLiteral("0");
const QString kNotice =
    QStringLiteral("重要说明：使用本管件连接程序前请务必查看菜单中使用提示！依次选择管件及规格！");
const QColor kNoticeBlue(0, 0, 255);
const QColor kNoticeRed(255, 0, 0);

const QString kUsage = QStringLiteral(
    "本程序以各管件纵向排列为基础设计。选定管件规格后双击图片，即添至列表，请按管件实际连接方式由上至下依次添"
    "加！"
    "列表中不需要的项目可以通过双击删除。计算结果为立管上下相距最远的水平管道中心高差，即：当第一管件为管件1"
    "、2、4、"
    "5时不考虑L1，当最后一个管件为管件1、2、3时不考虑L2。");

// Builds the tag that addFitting puts before the "&" of a list entry, for example 管件3 for kind 3.
QString tagOf(int kind) {
    return QStringLiteral("管件%1").arg(kind);
}

QString warningText(StackWarning w) {
    switch (w) {
        case StackWarning::SizeMismatch:
            return QStringLiteral("请确认管件规格！");
        case StackWarning::ReducerSameSize:
            return QStringLiteral("请确认管件规格");
        case StackWarning::Connection:
            return kCheckConnection;
    }
    return {};
}

// Text that does not parse reads as 0, which addFitting treats the same as a missing size.
double boxValue(const ui::TextBox& box) {
    return num::parseNumber(box.text()).value_or(0);
}

}  // namespace

Form8::Form8() : ui::Form(QString::fromLatin1(kName), QStringLiteral("排水管件连接计算"), 7485, 5655) {
    // Wider than designed by 60 twips, so that the last "mm" keeps clear of the window's edge; the fitting
    // captions and the notice keep 2 px from the edges, the notice centred in its line.
    setWindowIcon(fittingsIcon());
    // Group 6 uses Text13 and Text14, because Text11 holds the result and Text12 holds the blink
    // counter.
    groups_ = {{
        {1, &Picture1, &Combo1, &Text1, &Text2},
        {2, &Picture2, &Combo2, &Text3, &Text4},
        {3, &Picture3, &Combo3, &Text5, &Text6},
        {4, &Picture4, &Combo4, &Text7, &Text8},
        {5, &Picture5, &Combo5, &Text9, &Text10},
        {6, &Picture6, &Combo6, &Text13, &Text14},
    }};
    const Drawing drawings[] = {Drawing::Fitting1, Drawing::Fitting2, Drawing::Fitting3, Drawing::Fitting4,
                                Drawing::Fitting5};
    for (const Group& g : groups_) {
        g.sizes->setText(kSizePrompt);
        g.sizes->Click = [this, kind = g.kind] { sizeChosen(kind); };
        for (ui::TextBox* box : {g.l1, g.l2}) box->setLocked(true);
        // Only kinds 1 to 5 get a fixed drawing and a double-click; group 6 shows the reducer of
        // the current material and reacts to a single click.
        if (g.kind <= 5) {
            // Each drawing is rendered at the picture's inner size rather than at a fixed size.
            g.picture->setPicture(drawing(drawings[g.kind - 1], g.picture->contentsRect().size()));
            g.picture->DblClick = [this, kind = g.kind] { addFitting(kind); };
        }
        // "L1：" and "L2：" at the left of the boxes, the unit at their right.
        const int left = ui::leftTw(g.l1) - 450;
        for (ui::TextBox* box : {g.l1, g.l2}) {
            const int top = ui::topTw(box);
            // Each box adds two labels, so halving the count numbers the boxes: 0 and 1 for group
            // 1, up to 11 for group 6's L2.
            const int index = static_cast<int>(dimensionLabels_.size()) / 2;
            dimensionLabels_.push_back(std::make_unique<ui::Label>(
                client(), ui::arrayName("Label40", index), left, top + 45, 450, 240,
                box == g.l1 ? QStringLiteral("L1：") : QStringLiteral("L2：")));
            dimensionLabels_.push_back(std::make_unique<ui::Label>(client(), ui::arrayName("Label41", index),
                                                                   left + 1455, top + 45, 330, 240,
                                                                   QStringLiteral("mm")));
        }
    }
    Picture6.Click = [this] { Picture6_Click(); };
    Picture7.setPicture(drawing(Drawing::PvcuReducer, Picture7.contentsRect().size()));
    Picture8.setPicture(drawing(Drawing::CastIronReducer, Picture8.contentsRect().size()));
    // Picture7 and Picture8 only store the two reducer drawings, and List2 and Text12 are working
    // storage.
    for (QWidget* hidden : std::initializer_list<QWidget*>{&Picture7, &Picture8, &List2, &Text12})
        hidden->setVisible(false);

    Option1.setValue(true);  // the design state; no handler runs before the load
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    setDefaultButton(&Command3);
    setCancelButton(&Command4);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Label32.setCaption(kNotice);
    Label32.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setForeColor(&Label32, kNoticeBlue);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
}

void Form8::Form_Load() {
    app::appendVersionSuffix(*this);
    // Picture6 starts on the PVC-U reducer, which matches the preset Option1.
    Picture6.setPicture(Picture7.picture());
    fillSizeLists(PipeMaterial::PvcU);
}

void Form8::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form8::fillSizeLists(PipeMaterial m) {
    for (const Group& g : groups_) {
        // Clearing the list drops the items of the previous material before the prompt is written
        // again.
        g.sizes->clear();
        g.sizes->setText(kSizePrompt);
        for (std::string_view size : fittingSizes(m, g.kind)) g.sizes->addItem(ui::toQString(size));
    }
}

void Form8::switchMaterial(PipeMaterial m) {
    Picture6.setPicture(m == PipeMaterial::PvcU ? Picture7.picture() : Picture8.picture());
    // The dimension boxes are zeroed, so a size looked up for the other material cannot be added
    // until a size is picked again.
    for (ui::TextBox* box :
         {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13})
        box->setText(kZero);
    fillSizeLists(m);
}

void Form8::Option1_Click() {
    switchMaterial(PipeMaterial::PvcU);
}

void Form8::Option2_Click() {
    switchMaterial(PipeMaterial::CastIron);
}

void Form8::sizeChosen(int kind) {
    const Group& g = group(kind);
    // Kind 1 maps to entry 0 of the kind table, which tells whether this kind has an L1 or an L2
    // at all.
    const FittingKindInfo info = kFittingKindInfo[static_cast<std::size_t>(kind - 1)];
    const std::optional<FittingDimensions> dims =
        fittingDimensions(material(), kind, g.sizes->text().toStdString());
    // A size missing from the table, such as the prompt itself, writes 0 into the box.
    if (info.hasL1) g.l1->setText(dims ? num::fullPrecision(dims->l1) : kZero);
    if (info.hasL2) g.l2->setText(dims ? num::fullPrecision(dims->l2) : kZero);
}

void Form8::addFitting(int kind) {
    const Group& g = group(kind);
    const FittingKindInfo info = kFittingKindInfo[static_cast<std::size_t>(kind - 1)];
    // A needed dimension that is 0 or not a number stops the add, so each entry carries looked-up
    // sizes.
    if ((info.hasL1 && boxValue(*g.l1) == 0) || (info.hasL2 && boxValue(*g.l2) == 0)) {
        dialogs::msgBox(kChooseSize, vb::OKOnly, kErrorTitle);
        return;
    }
    // Only the fitting listed last is compared, and the first fitting of a stack is never checked.
    if (const int n = List1.listCount(); n > 0) {
        if (!mayFollow(kind, fittingKind(List1.list(n - 1).toStdU32String()))) {
            dialogs::msgBox(kCheckConnection, vb::OKOnly, kErrorTitle);
            return;
        }
    }
    // The dimensions are kept as looked up; which of them count is decided at each calculation.
    List2.addItem(g.l1->text());
    List2.addItem(g.l2->text());
    List1.addItem(tagOf(kind) + QStringLiteral("&") + g.sizes->text());
}

void Form8::List1_DblClick() {
    const int i = List1.listIndex();
    if (i < 0 || i >= List1.listCount()) return;
    // After the L1 at 2i is removed, the L2 moves into 2i, so removing 2i twice removes both. For
    // example, i = 1 removes entries 2 and 3.
    List2.removeItem(2 * i);
    List2.removeItem(2 * i);
    List1.removeItem(i);
}

void Form8::Command1_Click() {
    Text11.setText(kZero);
    // The chosen sizes and dimension boxes stay, so the stack can be rebuilt without picking them
    // again.
    List1.clear();
    List2.clear();
}

void Form8::Command2_Click() {
    List1.clear();
    List2.clear();
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
                             &Text11, &Text13, &Text14})
        box->setText(kZero);
    // showPrompt clears the selection, so picking the same size again still fires and refills the
    // boxes.
    for (const Group& g : groups_) showPrompt(*g.sizes, kSizePrompt);
}

void Form8::Command3_Click() {
    const int n = List1.listCount();
    std::vector<std::u32string> entries;
    std::vector<double> lengths;
    for (int i = 0; i < n; ++i) entries.push_back(List1.list(i).toStdU32String());
    for (int i = 0; i < List2.listCount(); ++i)
        lengths.push_back(num::parseNumber(List2.list(i)).value_or(0));

    const StackCheck check = checkStack(entries, lengths);
    for (StackWarning w : check.warnings) {
        // Each warning shows its own message and zeroes the result, but the sum is still worked
        // out after them.
        dialogs::msgBox(warningText(w), vb::OKOnly, kErrorTitle);
        Text11.setText(kZero);
    }
    // The running total passes through the box at full precision, as it is shown.
    Text11.setText(kZero);
    for (double length : check.counted)
        Text11.setText(num::fullPrecision(num::parseNumber(Text11.text()).value_or(0) + length));
    Text11.setText(num::formatPicture(num::parseNumber(Text11.text()).value_or(0), "0.000"));
    // The count covers every listed fitting, including any whose dimensions checkStack left out.
    Text15.setText(QString::number(n));
}

void Form8::Command4_Click() {
    app::backToMainWindow(*this);
}

void Form8::Timer1_Timer() {
    // toInt reads text that is not a number as 0, and the first tick gives 1, which shows the
    // notice in red.
    const int count = Text12.text().toInt() + 1;
    Text12.setText(QString::number(count));
    // Even counts show blue and odd counts show red, so the colour alternates on every tick.
    ui::setForeColor(&Label32, count % 2 == 0 ? kNoticeBlue : kNoticeRed);
}

void Form8::计算器_Click() {
    app::startCalculator();
}

void Form8::提示_Click() {
    app::showUsageTip(kUsage, QStringLiteral("使用说明"));
}

}  // namespace accessories
