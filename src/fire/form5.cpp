/*
 * Sizes the fire extinguishers for a protected area. The option buttons write the fire class, the
 * hazard level and two factors as text into hidden boxes, and Command1 reads those texts back. It
 * then looks up the chosen extinguisher and the hazard row and works out the rating each set point
 * needs, the extinguishers per set point, the installed rating and the total. Results are written
 * only after every input and result passes its check; warnings colour boxes but still let the
 * results through. Command2 builds the text report from the boxes as shown, only when
 * calculated_.readyToReport() allows it.
 */
#include "fire/form5.h"

#include <QApplication>
#include <QPalette>
#include <iterator>

#include "app/shell.h"
#include "fire/extinguisher.h"
#include "fire/extinguishing_common.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"

namespace fire {

namespace {
const QString kCheckTitle = QStringLiteral("确认数据完整性");
const QString kClassA = QStringLiteral("A类火灾");
const QString kClassB = QStringLiteral("B类火灾");
const QString kOverCodeRemark = QStringLiteral("（超过规范规定【GBJ50140-2005-6.1.2】，不推荐采用）");
const QString kTooManyPerSetPoint =
    QStringLiteral("每处设置的灭火器数量超过规范规定【GBJ50140-2005-6.1.2】！") +
    QStringLiteral("请增加设置点数量或改变灭火器规格！");
const QString kNotForClassA = QStringLiteral("二氧化碳灭火器不适于A类火灾");
const QColor kWarningPink(255, 192, 255);
}  // namespace

Form5::Form5() : ui::Form(QString::fromLatin1(kName), QStringLiteral("灭火器配置计算"), 8400, 5940) {
    // These hidden boxes carry the option choices as text between the handlers and Command1_Click,
    // and hold the report remark.
    for (ui::TextBox* box : {&Text10, &Text11, &Text13, &Text14, &Text15, &Text35}) box->setVisible(false);
    // The result boxes are locked so that only the calculation writes them.
    for (ui::TextBox* box : {&Text2, &Text4, &Text36, &Text9, &Text8, &Text7, &Text12, &Text3})
        box->setLocked(true);
    // The design's choices; they run no handler.
    Option1.setChecked(true);
    Option6.setChecked(true);
    Option4.setChecked(true);
    Option9.setChecked(true);
    for (ui::TextBox* box : {&Text1, &Text5}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    Text1.DblClick = [this] { Text1_DblClick(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Option8.Click = [this] { Option8_Click(); };
    Option9.Click = [this] { Option9_Click(); };
    Option10.Click = [this] { Option10_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command3);
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    QWidget* order[] = {&Text1,   &Text5,    &Combo1,   &Option1,  &Option2,  &Option4,
                        &Option3, &Option5,  &Option6,  &Option7,  &Option10, &Option9,
                        &Option8, &Option11, &Option12, &Command1, &Command2, &Command3};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form5::Form_Load() {
    app::appendVersionSuffix(*this);
    writeDefaults();
    // Setting the index needs the items that writeDefaults has just added to the list.
    Combo1.setListIndex(kDefaultExtinguisher);
}

void Form5::writeDefaults() {
    // These defaults match the options checked in the constructor: class A, medium hazard, 0.9 for
    // Option9 and 1 for Option4.
    Text10.setText(kClassA);
    Text11.setText(QStringLiteral("中危险级"));
    Text13.setText(QStringLiteral("地上建筑"));
    Text14.setText(QStringLiteral("0.9"));
    Text15.setText(QStringLiteral("1"));
    for (const ExtinguisherRow& row : extinguishers()) Combo1.addItem(ui::toQString(row.item));
}

void Form5::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void Form5::Combo1_Click() {
    const int last = Combo1.listCount() - 1;
    // The warning keys on the last list position, so the order of extinguishers() decides which
    // entry draws it. It only informs; Command1_Click refuses that case separately.
    if (Combo1.listIndex() == last && Option1.value()) dialogs::msgBox(kNotForClassA);
}

void Form5::chooseFireClass(const QString& fireClass, const QString& letter) {
    Text10.setText(fireClass);
    Label20.setCaption(QStringLiteral("平米/") + letter);
    // These captions are the rating units. The report reads Label20, Label29 and Label33 back, so
    // they must follow the class.
    for (ui::Label* unit : {&Label22, &Label29, &Label33}) unit->setCaption(letter);
}

void Form5::Option1_Click() {
    chooseFireClass(kClassA, QStringLiteral("A"));
}
void Form5::Option2_Click() {
    chooseFireClass(kClassB, QStringLiteral("B"));
}
void Form5::Option3_Click() {
    Text15.setText(QStringLiteral("1.3"));
}
void Form5::Option4_Click() {
    Text15.setText(QStringLiteral("1"));
}
void Form5::Option5_Click() {
    Text11.setText(QStringLiteral("严重危险级"));
}
void Form5::Option6_Click() {
    Text11.setText(QStringLiteral("中危险级"));
}
void Form5::Option7_Click() {
    Text11.setText(QStringLiteral("轻危险级"));
}
void Form5::Option8_Click() {
    Text14.setText(QStringLiteral("0.7"));
}
void Form5::Option9_Click() {
    Text14.setText(QStringLiteral("0.9"));
}
void Form5::Option10_Click() {
    Text14.setText(QStringLiteral("1"));
}
void Form5::Option11_Click() {
    Text14.setText(QStringLiteral("0.5"));
}
void Form5::Option12_Click() {
    Text14.setText(QStringLiteral("0.3"));
}

void Form5::mark(ui::TextBox& box, bool flagged) {
    // An unflagged box gets the palette's highlighted-text colour rather than keeping its previous
    // colour, which clears any pink left by an earlier calculation.
    ui::setBackColor(&box, flagged ? kWarningPink : QApplication::palette().color(QPalette::HighlightedText));
}

void Form5::Command1_Click() {
    const auto setPoints =
        ui::checkedNumber(Text5, ui::Quantity::count, ui::NumberRule::positive, QStringLiteral("设置点数量"),
                          QStringLiteral("请输入设置点数量！"), kCheckTitle);
    if (!setPoints) return;
    const auto area =
        ui::checkedNumber(Text1, ui::Quantity::area, ui::NumberRule::nonNegative, QStringLiteral("保护面积"),
                          QStringLiteral("请输入保护面积！"), kCheckTitle);
    if (!area) return;
    // Any text other than the class A text counts as class B.
    const FireClass fireClass = Text10.text() == kClassA ? FireClass::A : FireClass::B;
    const ExtinguisherRow* extinguisher = findExtinguisher(extinguishers(), Combo1.text().toStdString());
    if (!extinguisher) return ui::refuseInput(Combo1, QStringLiteral("请选择灭火器！"), kCheckTitle);
    // The carbon-dioxide extinguisher has no class A rating: no count is worked out for it.
    const std::optional<int> rating = ratingFor(*extinguisher, fireClass);
    if (!rating) return ui::refuseInput(Combo1, kNotForClassA, dialogs::kAppTitle);
    const HazardLevelRow* hazard = findHazardLevel(fireClass, Text11.text().toStdString());
    // An unknown hazard level stops the calculation without a message.
    if (!hazard) return;

    const double required = asWritten(requiredRatingPerSetPoint(boxValue(Text14), boxValue(Text15), *area,
                                                                *setPoints, hazard->areaPerUnit));
    const double perSetPoint = extinguishersPerSetPoint(required / *rating);
    // For example, a rating of 3 with 2 per set point gives an installed rating of 6, and 4 set
    // points then need 2 × 4 = 8 in total.
    const double installed = *rating * perSetPoint;
    if (!ui::allFinite(required, perSetPoint, installed))
        return ui::refuseInput(Text1, QStringLiteral("保护面积数值超出计算范围，无法计算！"), kCheckTitle);
    const double total = *setPoints * perSetPoint;
    // Checked apart from the other results so that an overflow caused only by the set point count
    // is blamed on Text5.
    if (!ui::allFinite(total))
        return ui::refuseInput(Text5, QStringLiteral("设置点数量数值超出计算范围，无法计算！"), kCheckTitle);

    const QString letter = fireClass == FireClass::A ? QStringLiteral("A") : QStringLiteral("B");
    Label37.setCaption(letter);
    Text3.setText(QString::number(*rating));
    Text36.setText(QString::number(hazard->minimumRating));
    Text2.setText(num::fullPrecision(hazard->areaPerUnit));
    Text4.setText(num::fullPrecision(hazard->maximumDistance));
    Text9.setText(num::fullPrecision(required));
    Text8.setText(num::fullPrecision(perSetPoint));

    const bool belowMinimum = *rating < hazard->minimumRating;
    // Too many per set point takes precedence: Text8 is marked and one message is shown, while
    // Text3 is marked for a too-small rating without a second message. Each branch sets both
    // marks, so no mark survives from the previous run.
    if (perSetPoint > kMaximumPerSetPoint) {
        mark(Text8, true);
        mark(Text3, belowMinimum);
        dialogs::msgBox(kTooManyPerSetPoint, vb::OKOnly, QStringLiteral("警告！"));
    } else if (belowMinimum) {
        mark(Text3, true);
        mark(Text8, false);
        dialogs::msgBox(QStringLiteral("灭火器规格偏小，不能没满足规范最小配置级别要求！"), vb::OKOnly,
                        QStringLiteral("警告"));
    } else {
        mark(Text3, false);
        mark(Text8, false);
    }
    // The results are written even after a warning; only the refusals above stop the calculation.
    Text7.setText(num::fullPrecision(installed));
    Text12.setText(num::fullPrecision(total));
    // Recorded last, after every result box is written, as the snapshot the report is checked
    // against.
    calculated_.record();
}

void Form5::Command2_Click() {
    // An empty per-set-point box means no calculation has written results yet.
    if (Text8.text().isEmpty()) return sayNothingToReport();
    if (!calculated_.readyToReport()) return;
    // The remark is cleared when it is not needed, so a remark from an earlier report cannot carry
    // over.
    Text35.setText(boxValue(Text8) > kMaximumPerSetPoint ? kOverCodeRemark : QString());
    // The report joins the boxes' texts as shown; only the required rating per set point is
    // reformatted, with the picture ##.##.
    app::showInTextViewer(
        QStringLiteral("建筑面积为") + Text1.text() + QStringLiteral("平方米，危险等级为") + Text11.text() +
        QStringLiteral(",火灾种类为") + Text10.text() + QStringLiteral("，配置基准为") + Text2.text() +
        Label20.caption() + QStringLiteral("，灭火器设置点为") + Text5.text() +
        QStringLiteral("处，每处灭火级别为") + num::formatPicture(boxValue(Text9), "##.##") +
        Label33.caption() + QStringLiteral("，选用") + Combo1.text() + Text8.text() +
        QStringLiteral("具，实际配置级别为") + Text7.text() + Label29.caption() +
        QStringLiteral("，共需配置灭火器") + Text12.text() + QStringLiteral("具") + Text35.text() +
        QStringLiteral("。"));
}

void Form5::Command3_Click() {
    app::backToMainWindow(*this);
}

void Form5::Text1_DblClick() {
    Text1.clear();
}

void Form5::计算器_Click() {
    app::startCalculator();
}

}  // namespace fire
