#include "catalogues/form7.h"

#include <algorithm>

#include "app/shell.h"
#include "catalogues/casing_tables.h"
#include "catalogues/drawings.h"
#include "platform/numtext.h"
#include "platform/twips.h"

namespace catalogues {
namespace {

// Dimensions are written as plain decimal text ("60", "75.5", "3.75"); a blank entry as "".
QString mm(double value) {
    return num::fullPrecision(value);
}
QString mm(std::optional<double> value) {
    return value ? mm(*value) : QString();
}

// Unit labels stand this far right of the left edge of the last shown column (55 twips after the steel
// column's boxes, as designed).
constexpr int kSteelUnitOffset = 670;
constexpr int kCastIronUnitOffset = 750;
// Pixels between the unit labels and the right edge of their frame.
constexpr int kClearOfLine = 5;

}  // namespace

form7::form7() : ui::Form(QString::fromLatin1(kName), QStringLiteral("防水套管"), 4515, 3270) {
    ui::setFont(&Command1, QStringLiteral("SimSun"), 12);
    for (ui::Label* l : {&Label12, &Label13, &Label14, &Label15})
        l->resize(l->sizeHint().width(), l->height());
    Option4.setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label4, &Text7, &Text6, &Text5, &Text8})
        w->setVisible(false);
    for (ui::TextBox* box : {&Text2, &Text6}) ui::setForeColor(box, QColor(0, 0, 255));
    showDrawing(Picture1, QStringLiteral("casing.svg"));

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    setCancelButton(&Command1);
    计算器 = addTopMenuItem("计算器", QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
}

void form7::Form_Load() {
    app::appendVersionSuffix(*this);
    fillSizeList(false);
    placeUnitLabels(ui::leftTw(&Text1) + kSteelUnitOffset);
}

void form7::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form7::fillSizeList(bool castIron) {
    Combo1.clear();
    if (castIron)
        for (const CastIronCasingRow& r : kCastIronCasings) Combo1.addItem(ui::toQString(r.key));
    else
        for (const SteelCasingRow& r : kSteelCasings) Combo1.addItem(ui::toQString(r.key));
    Combo1.setText(Combo1.list(0));
}

void form7::showColumns(bool castIron) {
    Label2.setCaption(castIron ? QStringLiteral("铸铁管") : QStringLiteral("钢 管"));
    for (QWidget* w : std::initializer_list<QWidget*>{&Label4, &Text5, &Text6, &Text7, &Text8})
        w->setVisible(castIron);
    placeUnitLabels(castIron ? ui::leftTw(&Text5) + kCastIronUnitOffset
                             : ui::leftTw(&Text1) + kSteelUnitOffset);
}

void form7::placeUnitLabels(int left) {
    // A few pixels clear of the frame's right line, as a text keeps clear of any line beside it.
    const int lastFit = Frame1.width() - kClearOfLine - Label12.width();
    ui::setLeftTw(&Label12, std::min(left, twips::fromPx(lastFit)));
    for (ui::Label* l : {&Label13, &Label14, &Label15}) ui::setLeftTw(l, ui::leftTw(&Label12));
}

void form7::Option1_Click() {
    fillSizeList(false);
    showColumns(false);
}

void form7::Option2_Click() {
    fillSizeList(true);
    showColumns(true);
}

void form7::Option3_Click() {
    fillSizeList(true);
    showColumns(true);
}

void form7::Option4_Click() {
    fillSizeList(false);
    showColumns(false);
}

void form7::Combo1_Click() {
    const std::string key = Combo1.text().toStdString();
    if (Option1.value() || Option4.value()) {
        const SteelCasingRow* r = findByKey(kSteelCasings, key);
        if (!r) return;
        const CasingDims& c = Option1.value() ? r->rigidA : r->flexibleA;
        Text1.setText(mm(c.d1));
        Text2.setText(mm(c.d2));
        Text3.setText(mm(c.d3));
        Text4.setText(mm(c.d));
        return;
    }
    if (!Option2.value() && !Option3.value()) return;
    if (const CastIronCasingRow* r = findByKey(kCastIronCasings, key)) {
        const CasingRing& ring = Option2.value() ? r->rigidB : r->rigidC;
        Text1.setText(mm(r->castIronD1));
        Text7.setText(mm(r->ductileIronD1));
        Text2.setText(mm(ring.d2));
        Text3.setText(mm(ring.d3));
        Text4.setText(mm(r->d));
    }
    // The ductile iron column always repeats the first column's D2, D3 and d.
    Text6.setText(Text2.text());
    Text5.setText(Text3.text());
    Text8.setText(Text4.text());
}

void form7::Command1_Click() {
    app::backToMainWindow(*this);
}

void form7::计算器_Click() {
    app::startCalculator();
}

}  // namespace catalogues
