/*
 * Shows the dimensions of four steel pipe fittings (elbow, tee, concentric and eccentric reducer)
 * at the size picked in each fitting's list, next to the fitting's drawing. The tee and the two
 * reducer frames are built in the constructor as control arrays (Frame2, Text4 to Text9): index 0
 * is the tee, 1 the concentric reducer and 2 the eccentric one. Clicking a list looks its text up
 * by key in the fitting tables and writes the row's dimensions into the boxes. When no row
 * matches, or when the user types in a list, that fitting's boxes are cleared.
 */
#include "catalogues/form6.h"

#include "app/shell.h"
#include "catalogues/drawings.h"
#include "catalogues/fitting_tables.h"
#include "platform/numtext.h"

namespace catalogues {
namespace {

// Dimensions are written as plain decimal text: "300", "4.5".
QString mm(double value) {
    return num::fullPrecision(value);
}

// The table keys are string views, so the list text is converted to a std::string for the look-up.
std::string key(const ui::ComboBox& list) {
    return list.text().toStdString();
}

}  // namespace

Form6::Form6() : ui::Form(QString::fromLatin1(kName), QStringLiteral("钢制管件"), 8025, 5925) {
    // The elbow's three rows get only their captions and units here.
    addRowLabels(Frame1, 0, QStringLiteral("La="));
    addRowLabels(Frame1, 1, QStringLiteral("d="));
    addRowLabels(Frame1, 2, QStringLiteral("D="));

    // The order of this array decides which owner frame receives index 0, 1 and 2 of every control
    // array.
    ui::Frame* owners[] = {&Frame4, &Frame6, &Frame5};
    for (int i = 0; i < 3; ++i) {
        ui::Frame& frame = Frame2.add(std::make_unique<ui::Frame>(
            owners[i], ui::arrayName("Frame2", i), 2430, 225, 1400, 2550, QStringLiteral("管件参数")));
        // The tee has six values and the reducers four, so Text5 and Text9 only ever get an
        // element 0 and may only be used for the tee.
        if (i == 0) {
            Text4.add(valueBox(frame, "Text4", i, 0, QStringLiteral("L1=")));
            Text5.add(valueBox(frame, "Text5", i, 1, QStringLiteral("L2=")));
            Text6.add(valueBox(frame, "Text6", i, 2, QStringLiteral("d1=")));
            Text9.add(valueBox(frame, "Text9", i, 3, QStringLiteral("d2=")));
            Text8.add(valueBox(frame, "Text8", i, 4, QStringLiteral("D2=")));
            Text7.add(valueBox(frame, "Text7", i, 5, QStringLiteral("D1=")));
        } else {
            Text4.add(valueBox(frame, "Text4", i, 0, QStringLiteral("L1=")));
            Text6.add(valueBox(frame, "Text6", i, 1, QStringLiteral("d =")));
            Text7.add(valueBox(frame, "Text7", i, 2, QStringLiteral("D1=")));
            Text8.add(valueBox(frame, "Text8", i, 3, QStringLiteral("D2=")));
        }
    }

    // Each drawing is rendered once, at the picture box's size at construction.
    showDrawing(Picture1, QStringLiteral("elbow.svg"));
    showDrawing(Picture2, QStringLiteral("tee.svg"));
    showDrawing(Picture3, QStringLiteral("concentric_reducer.svg"));
    showDrawing(Picture4, QStringLiteral("eccentric_reducer.svg"));

    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    // Typing a size runs no look-up, so the boxes must not go on showing the size picked before.
    Combo1.Change = [this] { clearElbow(); };
    Combo2.Change = [this] { clearTee(); };
    Combo3.Change = [this] { clearReducer(1); };
    Combo4.Change = [this] { clearReducer(2); };

    Command1.Click = [this] { Command1_Click(); };
    setCancelButton(&Command1);
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem("提示", QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
}

void Form6::addRowLabels(ui::Frame& frame, int row, const QString& caption) {
    // Captions sit 15 twips below their box's top.
    const int top = rowTop(row) + 15;
    // Each call adds two labels, numbered on from those already made, so names stay unique across
    // all frames.
    const auto n = static_cast<int>(labels_.size());
    labels_.push_back(std::make_unique<ui::Label>(&frame, QStringLiteral("Label%1").arg(n + 1), 45, top, 345,
                                                  255, caption));
    // The unit a little right of the design, clear of the box in the window font.
    labels_.push_back(std::make_unique<ui::Label>(&frame, QStringLiteral("Label%1").arg(n + 2), 975, top, 345,
                                                  255, QStringLiteral("mm")));
}

std::unique_ptr<ui::TextBox> Form6::valueBox(ui::Frame& frame, const QString& name, int index, int row,
                                             const QString& caption) {
    // The row's caption and unit are added first; the box is returned for the caller to add to its
    // control array.
    addRowLabels(frame, row, caption);
    return std::make_unique<ui::TextBox>(&frame, ui::arrayName(name, index), kBoxLeft, rowTop(row), kBoxWidth,
                                         kBoxHeight);
}

void Form6::Form_Load() {
    app::appendVersionSuffix(*this);
    fillSizeLists();
}

void Form6::fillSizeLists() {
    for (const ElbowRow& r : kElbows) Combo1.addItem(ui::toQString(r.key));
    Combo1.setText(Combo1.list(0));
    for (const TeeRow& r : kTees) Combo2.addItem(ui::toQString(r.key));
    Combo2.setText(Combo2.list(0));
    // Both reducer lists take all 33 sizes, including the four that have no reducer row.
    ui::fillList(Combo3, kReducerSizes);
    Combo3.setText(Combo3.list(0));
    ui::fillList(Combo4, kReducerSizes);
    Combo4.setText(Combo4.list(0));
}

void Form6::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form6::Combo1_Click() {
    const ElbowRow* r = findByKey(kElbows, key(Combo1));
    // An unknown key, such as text that was typed in, clears the elbow boxes instead of leaving
    // old values.
    if (!r) {
        clearElbow();
        return;
    }
    Text1.setText(mm(r->la));
    Text2.setText(mm(r->wall));
    Text3.setText(mm(r->outside));
}

void Form6::Combo2_Click() {
    const TeeRow* r = findByKey(kTees, key(Combo2));
    if (!r) {
        clearTee();
        return;
    }
    // Index 0 is the tee frame; the boxes are written in the order their rows are shown.
    Text4[0].setText(mm(r->l1));
    Text5[0].setText(mm(r->l2));
    Text6[0].setText(mm(r->runWall));
    Text9[0].setText(mm(r->branchWall));
    Text7[0].setText(mm(r->runOutside));
    Text8[0].setText(mm(r->branchOutside));
}

void Form6::Combo3_Click() {
    showReducer(1, false, Combo3.text());
}

void Form6::Combo4_Click() {
    // Index 2 is the eccentric reducer, which reads the eccentric length from the same row.
    showReducer(2, true, Combo4.text());
}

void Form6::showReducer(int index, bool eccentric, const QString& size) {
    const ReducerRow* r = findByKey(kReducers, size.toStdString());
    // Four listed DN450 sizes have no reducer: an empty frame, never the size picked before.
    if (!r) {
        clearReducer(index);
        return;
    }
    // DN100X80 gives 340 when eccentric and 312 when concentric; the wall and both diameters are
    // shared.
    Text4[index].setText(mm(eccentric ? r->l1Eccentric : r->l1Concentric));
    Text6[index].setText(mm(r->wall));
    Text7[index].setText(mm(r->largeOutside));
    Text8[index].setText(mm(r->smallOutside));
}

void Form6::clearElbow() {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->clear();
}

void Form6::clearTee() {
    for (ui::TextBox* box : {&Text4[0], &Text5[0], &Text6[0], &Text9[0], &Text8[0], &Text7[0]}) box->clear();
}

void Form6::clearReducer(int index) {
    // Text5 and Text9 are left out, since the reducer frames have no such boxes.
    for (ui::TextBox* box : {&Text4[index], &Text6[index], &Text7[index], &Text8[index]}) box->clear();
}

void Form6::Command1_Click() {
    app::backToMainWindow(*this);
}

void Form6::计算器_Click() {
    app::startCalculator();
}

void Form6::提示_Click() {
    // Tells the user that the drawn dimensions are those of a flanged pipe connection.
    app::showUsageTip(QStringLiteral("图中尺寸为管道法兰连接时的尺寸。"));
}

}  // namespace catalogues
