/*
 * Builds the valve catalogue window from one table-driven frame per valve kind, and runs a kind's
 * look-up when its size list is clicked. kLayout gives each kind's frame position and the control
 * names it keeps. ValveFrame builds the controls from that layout, and form4 holds the frames in
 * an array indexed by ValveKindIndex, also reaching them through named references. On load every
 * list gets the same sizes and a per-kind start position. lookUp passes the list's text and index
 * to lookUpValve and writes the L1, the model and, when one is returned, a new kind label.
 */
#include "catalogues/form4.h"

#include <algorithm>

#include "app/shell.h"
#include "catalogues/valve_lookup.h"
#include "platform/twips.h"

namespace catalogues {
namespace {

// Where each kind's frame stands and what its controls are called.
struct FrameLayout {
    // The frame's left and top in its parent, in twips.
    int left, top;
    bool raised;  // kind label and size list 45 twips higher
    // The model box's top; the third kind's box sits 30 twips lower than the others.
    int modelTop;
    // The object names given to the list, L1 box, model box and kind label; they do not follow
    // frame order (the second kind's L1 is Text4, its model Text3).
    const char* list;
    const char* l1;
    const char* model;
    const char* label;
};

constexpr int kFrameWidth = 1815, kFrameHeight = 1900;
// Columns step by 1890, the frame width of 1815 plus a 75 gap; rows step by 1935, the height of
// 1900 plus 35.
constexpr int kColumn[] = {45, 1935, 3825, 5715};
constexpr int kRow[] = {45, 1980, 3915};

// Rows are indexed by ValveKindIndex and must stay in that order, since form4.h binds Combo1 to
// kGateValve, Combo2 to kWaferButterflyValve and so on.
constexpr FrameLayout kLayout[kValveKindCount] = {
    {kColumn[0], kRow[0], true, 555, "Combo1", "Text1", "Text2", "Label2"},
    {kColumn[1], kRow[0], true, 555, "Combo2", "Text4", "Text3", "Label7"},
    {kColumn[2], kRow[0], true, 585, "Combo3", "Text6", "Text5", "Label11"},
    {kColumn[3], kRow[0], false, 555, "Combo4", "Text8", "Text7", "Label16"},
    {kColumn[0], kRow[1], false, 555, "Combo5", "Text9", "Text10", "Label20"},
    {kColumn[1], kRow[1], false, 555, "Combo6", "Text11", "Text12", "Label24"},
    {kColumn[2], kRow[1], true, 555, "Combo7", "Text13", "Text14", "Label25"},
    {kColumn[3], kRow[1], false, 555, "Combo8", "Text16", "Text15", "Label26"},
    {kColumn[0], kRow[2], false, 555, "Combo9", "Text18", "Text17", "Label33"},
    {kColumn[1], kRow[2], false, 555, "Combo10", "Text20", "Text19", "Label40"},
    {kColumn[2], kRow[2], false, 555, "Combo11", "Text22", "Text21", "Label44"},
    {kColumn[3], kRow[2], false, 555, "Combo12", "Text23", "Text24", "Label48"},
};

// The kind label keeps within its frame (the design's 2000 twips would reach past the window's edge in
// the right-hand column); the longest kind name needs far less.
constexpr int kKindLabelWidth = kFrameWidth - 90 - 45;
// The design height; the label's bottom edge stays where this height puts it.
constexpr int kKindLabelHeight = 195;
const QColor kL1Colour(255, 0, 255);
const QColor kModelColour(0, 0, 255);

QString name(const char* n) {
    return QString::fromLatin1(n);
}

}  // namespace

// Members are built in declaration order, so each frame exists before the controls that take its
// address as parent; reordering ValveFrame's fields would hand them an unbuilt parent.
ValveFrame::ValveFrame(QWidget* parent, ValveKindIndex kind)
    : frame(parent, ui::arrayName("ValveFrame", kind), kLayout[kind].left, kLayout[kind].top, kFrameWidth,
            kFrameHeight),
      parameters(&frame, ui::arrayName("ParameterFrame", kind), 90, 180, 1605, 960,
                 QStringLiteral("管件参数")),
      // The captions start a little left of the design and the boxes a little right of it, so that the
      // captions keep clear of the boxes in the window font.
      l1Caption(&parameters, ui::arrayName("L1Caption", kind), 60, 285, 390, 255, QStringLiteral("L1=")),
      l1(&parameters, name(kLayout[kind].l1), 465, 240, 630, 270),
      unit(&parameters, ui::arrayName("UnitLabel", kind), 1170, 270, 345, 255, QStringLiteral("mm")),
      modelCaption(&parameters, ui::arrayName("ModelCaption", kind), 60, 600, 390, 255,
                   QStringLiteral("型号")),
      model(&parameters, name(kLayout[kind].model), 465, kLayout[kind].modelTop, 1035, 270,
            ui::toQString(kValveKinds[kind].designModel)),
      kindLabel(&frame, name(kLayout[kind].label), 90, kLayout[kind].raised ? 1215 : 1260, kKindLabelWidth,
                kKindLabelHeight, ui::toQString(kValveKinds[kind].designLabel)),
      sizes(&frame, name(kLayout[kind].list), ui::ComboStyle::DropdownList, 90,
            kLayout[kind].raised ? 1440 : 1485, 1590, 300) {
    // L1 and model only show results, so they are locked.
    for (ui::TextBox* box : {&l1, &model}) box->setLocked(true);
    // The label ends where the design's 195-twip label ends, above the list, but is as high as its font.
    const int height = std::max(kKindLabelHeight, twips::fromPx(kindLabel.fontMetrics().lineSpacing()));
    ui::setTopTw(&kindLabel, ui::topTw(&kindLabel) + kKindLabelHeight - height);
    ui::setHeightTw(&kindLabel, height);
    ui::setForeColor(&l1, kL1Colour);
    ui::setForeColor(&model, kModelColour);
}

// Called from frames_'s initializer, which is declared before the named references, so every frame
// exists by the time they bind to it.
form4::ValveFrames form4::makeFrames(QWidget* parent) {
    ValveFrames frames;
    for (int k = 0; k < kValveKindCount; ++k)
        frames[static_cast<std::size_t>(k)] =
            std::make_unique<ValveFrame>(parent, static_cast<ValveKindIndex>(k));
    return frames;
}

form4::form4() : ui::Form(QString::fromLatin1(kName), QStringLiteral("阀门选型工具"), 7575, 5910) {
    ui::ComboBox* lists[] = {&Combo1, &Combo2, &Combo3, &Combo4,  &Combo5,  &Combo6,
                             &Combo7, &Combo8, &Combo9, &Combo10, &Combo11, &Combo12};
    void (form4::*handlers[])() = {&form4::Combo1_Click,  &form4::Combo2_Click,  &form4::Combo3_Click,
                                   &form4::Combo4_Click,  &form4::Combo5_Click,  &form4::Combo6_Click,
                                   &form4::Combo7_Click,  &form4::Combo8_Click,  &form4::Combo9_Click,
                                   &form4::Combo10_Click, &form4::Combo11_Click, &form4::Combo12_Click};
    // Lists and handlers are both in kind order, so list k calls handler k through the captured
    // member-function pointer.
    for (int k = 0; k < kValveKindCount; ++k) lists[k]->Click = [this, h = handlers[k]] { (this->*h)(); };
    Command1.Click = [this] { Command1_Click(); };
    setCancelButton(&Command1);
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void form4::Form_Load() {
    app::appendVersionSuffix(*this);
    for (int k = 0; k < kValveKindCount; ++k) {
        const auto kind = static_cast<ValveKindIndex>(k);
        // The start selection is a per-kind position taken from kValveKinds, not always the first
        // size.
        fillSizeList(kind, kValveKinds[kind].loadPosition);
    }
    Combo1.setFocus();
}

void form4::fillSizeList(ValveKindIndex kind, int position) {
    ui::ComboBox& list = frame(kind).sizes;
    for (const ValveLengthRow& r : kValveLengths) list.addItem(ui::toQString(r.key));
    // Selects by position in the list, not by text.
    list.setListIndex(position);
}

void form4::lookUp(ValveKindIndex kind) {
    ValveFrame& f = frame(kind);
    // lookUpValve gets the kind, the selected text and that item's position in the list.
    const ValveShown shown = lookUpValve(kind, f.sizes.text().toStdString(), f.sizes.listIndex());
    // A result without L1 leaves the box empty rather than showing 0.
    f.l1.setText(shown.l1 ? QString::number(*shown.l1) : QString());
    f.model.setText(QString::fromStdString(shown.model));
    // Without a label in the result, the kind label keeps its current caption.
    if (shown.label) f.kindLabel.setCaption(ui::toQString(*shown.label));
}

void form4::Combo1_Click() {
    lookUp(kGateValve);
}
void form4::Combo2_Click() {
    lookUp(kWaferButterflyValve);
}
void form4::Combo3_Click() {
    lookUp(kFlangedButterflyValve);
}
void form4::Combo4_Click() {
    lookUp(kRemoteFloatValve);
}
void form4::Combo5_Click() {
    lookUp(kYStrainer);
}
void form4::Combo6_Click() {
    lookUp(kBackflowPreventer);
}
void form4::Combo7_Click() {
    lookUp(kSilentCheckValve);
}
void form4::Combo8_Click() {
    lookUp(kFlexibleJoint);
}
void form4::Combo9_Click() {
    lookUp(kWaterMeter);
}
void form4::Combo10_Click() {
    lookUp(kPressureReducingValve);
}
void form4::Combo11_Click() {
    lookUp(kPressureSustainingValve);
}
void form4::Combo12_Click() {
    lookUp(kMultiFunctionValve);
}

void form4::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form4::Command1_Click() {
    app::backToMainWindow(*this);
}

void form4::计算器_Click() {
    app::startCalculator();
}

}  // namespace catalogues
