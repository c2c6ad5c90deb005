/*
 * Hidden storm intensity window that other windows drive through its controls. Picking a province
 * refills Combo2 with its cities and picks the first one. Picking a city copies its label and
 * formula texts into Text3, Text1 and Text2. Pressing Command1 reads P and t from Text4 and Text5
 * and writes q to Text6; when it cannot, it tells the user why, sets Check1 and empties Text6.
 */
#include "stormdb/form29.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "stormdb/storm_cities.h"
#include "stormdb/storm_formulas.h"

namespace stormdb {

namespace {

const QString kInputTitle = QStringLiteral("确认数据正确性");

}  // namespace

Form29::Form29() : ui::Form(kName, QStringLiteral("暴雨强度数据"), 5280, 3360) {
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    setDefaultButton(&Command1);
}

void Form29::Form_Load() {
    for (const ProvinceRow& province : provinces()) Combo1.addItem(ui::toQString(province.text));
    Combo1.setText(QStringLiteral("天津市"));
}

// Matches the chosen text to a province row, whose position picks its cities; a text with no
// matching row leaves Combo2 as it was.
void Form29::Combo1_Click() {
    const std::string chosen = Combo1.text().toStdString();
    const auto list = provinces();
    for (int p = 0; p < static_cast<int>(list.size()); ++p) {
        if (list[p].text != chosen) continue;
        Combo2.clear();
        for (const CityRow& city : citiesOf(p)) Combo2.addItem(ui::toQString(city.text));
        Combo2.setListIndex(0);
        return;
    }
}

void Form29::Combo2_Click() {
    const std::string city = Combo2.text().toStdString();
    const CityRow* row = findCity(city);
    // An unknown city falls back to the q label.
    Text3.setText(QString::fromLatin1(labelText(row ? row->label : FormulaLabel::q)));
    // A city whose published formula is not in the table yet shows its label with empty texts.
    const CityFormula* formula = findCityFormula(city);
    Text1.setText(formula ? ui::toQString(formula->numerator) : QString());
    Text2.setText(formula ? ui::toQString(formula->denominator) : QString());
}

void Form29::Command1_Click() {
    // Cleared at every press, so that a result after a refusal is not reported as missing.
    Check1.setValue(0);
    const CityFormula* row = findCityFormula(Combo2.text().toStdString());
    if (row == nullptr) {
        dialogs::msgBox(QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！"), vb::OKOnly,
                        QStringLiteral("出错啦！"));
        refuseCalculation();
        return;
    }
    const auto p = num::parseNumber(Text4.text());
    const auto t = num::parseNumber(Text5.text());
    if (!p || !t) {
        dialogs::msgBox(QStringLiteral("请输入正确的重现期和降雨历时！"), vb::OKOnly | vb::Critical,
                        kInputTitle);
        refuseCalculation();
        return;
    }
    // An empty result is taken to mean that P or t lies outside the formula's range.
    const auto q = stormIntensity(row->formula, *p, *t);
    if (!q) {
        dialogs::msgBox(QStringLiteral("重现期或降雨历时超出该城市暴雨强度公式的适用范围！"),
                        vb::OKOnly | vb::Critical, kInputTitle);
        refuseCalculation();
        return;
    }
    // Full-precision text, which callers read back as the number.
    Text6.setText(num::fullPrecision(*q));
}

void Form29::refuseCalculation() {
    Check1.setValue(1);
    Text6.setText(QString());
}

}  // namespace stormdb
