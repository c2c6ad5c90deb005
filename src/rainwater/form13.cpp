/*
 * The precise rainwater calculator window collects the design parameters, pipe material, ground
 * type and storm city, and drives the pipe-by-pipe design. The segments come from the segment data
 * window (Form14) and the results go into the result table (Form15). The input button opens the
 * segment window. The calculate button checks the grid, takes a RunSnapshot, writes the input
 * backup and runs designSegments. It then either explains the stop, or shows the table in place of
 * this window and writes the report. The hidden roughness list Combo7 and the hidden size lists
 * Combo1 follow kSegmentMaterials' order, so Combo5's index picks the entry in both. File-write
 * failures are gathered in one list and reported at the end of each path.
 */
#include "rainwater/form13.h"

#include <QApplication>
#include <algorithm>

#include "app/help_texts.h"
#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/ground_types.h"
#include "rainwater/mode_switch.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_file.h"
#include "rainwater/segment_materials.h"
#include "rainwater/shown_number.h"
#include "rainwater/storm_city_choice.h"
#include "stormdb/form29.h"
#include "stormdb/storm_formulas.h"

namespace rainwater {
namespace {

const QString kMissingTitle = QStringLiteral("确认数据完整性");
const QString kWrongTitle = QStringLiteral("确认数据正确性");
const QString kUsageTip = QStringLiteral("选择好设计参数后请点击“输入”进行各段数据输入，完成后点击“计算”。");
// Both fixed files are Windows-style paths; textfile::dataPath maps them before each write, and
// the mapped path heads any failure line.
const QString kBackupFile = QStringLiteral("c:\\storm_in_temp.txt");
const QString kReportFile = QStringLiteral("c:\\storm_out_temp.txt");

// The storm intensity window, which the self-test drives through its own boxes and button.
stormdb::Form29& service() {
    return forms::get<stormdb::Form29>();
}

// Snapshot, header and segment fields are std::string, and toStdString gives UTF-8.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// The segment grid of the segment data window, read through its public functions.
class GridSegments final : public SegmentSource {
  public:
    // One SegmentRow for each data row of the grid (the header row left out), including rows still
    // empty.
    std::vector<SegmentRow> rows() const override { return forms::get<Form14>().segmentRows(); }
    QString fieldCaption(Column c) const override {
        const Form14& data = forms::get<Form14>();
        // colLength maps to Label2, colOwnArea to Label3, and any other column to Label4; these
        // labels also head the grid's columns, so a message names a field as the user sees it.
        return (c == colLength ? data.Label2 : c == colOwnArea ? data.Label3 : data.Label4).caption();
    }
    // The window is shown before the focus is set. Length and area are cleared, and the runoff box
    // gets the calculator's runoff as the default for the first segment.
    void openForFirstSegment(const QString& runoff) override {
        Form14& data = forms::get<Form14>();
        data.show();
        data.Text1.setFocus(Qt::OtherFocusReason);
        data.Text3.setText(runoff);
        data.Text1.setText(QString());
        data.Text2.setText(QString());
    }
    void hide() override { forms::get<Form14>().hide(); }
    // The hidden count box holds one less than the segments taken; for example, 5 segments are
    // written as "4".
    void runTook(int segments) override { forms::get<Form14>().Text5.setText(QString::number(segments - 1)); }
};

}  // namespace

form13::form13() : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水水力计算"), 4890, 4440) {
    // This window is the precise mode, so its option starts checked.
    Option4.setChecked(true);
    for (ui::Label* centred : {&Label6, &Label29}) centred->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setFont(&Label10, QApplication::font().family(), 7.5);
    Label10.setVisible(false);
    ui::setFont(&Command1, QApplication::font().family(), 12);
    const QStringList contact = app::contactPanelLines();
    ui::Label* contactLabels[] = {&Label7, &Label8, &Label9};
    // QStringList::value gives an empty caption when fewer than three contact lines exist.
    for (int i = 0; i < 3; ++i) contactLabels[i]->setCaption(contact.value(i));
    // One hidden size list per material, stacked 360 twips apart outside the client area; list k
    // belongs to kSegmentMaterials[k] and to Combo5's item k.
    for (std::size_t k = 0; k < kSegmentMaterials.size(); ++k) {
        auto& list = Combo1.add(std::make_unique<ui::ComboBox>(
            client(), ui::arrayName(QStringLiteral("Combo1"), k), ui::ComboStyle::DropdownList, 4900,
            480 + 360 * static_cast<int>(k), 900, 315));
        list.setVisible(false);
    }
    Combo7.setVisible(false);

    Combo6.Click = [this] { Combo6_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    // The four parameter boxes accept numbers only and select their whole text on focus.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) {
        box->selectAllOnFocus();
        box->numericOnly();
    }
    Text1.DblClick = [this] { Text1_DblClick(); };
    // Esc presses the return button.
    setCancelButton(&Command2);

    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
    检测 = addTopMenuItem(QStringLiteral("检测"), QStringLiteral("检测"));
    检测->Click = [this] { 检测_Click(); };

    QWidget* order[] = {&Combo6, &Combo3, &Option3, &Option4,  &Text1,    &Text2,    &Text3,
                        &Text4,  &Combo4, &Combo5,  &Command1, &Command2, &Command3, &Command7};
    // Chains each control to the next, so Tab follows the array from the province list to the
    // overflow button.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Fills every list in material order, so Combo5, Combo7 and Combo1 agree by index. Each size list
// and Combo5 start on their first item. The runoff is reset, and Enter presses the input button.
void form13::Form_Load() {
    app::appendVersionSuffix(*this);
    for (std::size_t k = 0; k < kSegmentMaterials.size(); ++k) {
        ui::fillList(Combo1[static_cast<int>(k)], kSegmentMaterials[k].sizes);
        Combo1[static_cast<int>(k)].setListIndex(0);
    }
    for (const GroundType& g : kGroundTypes) Combo4.addItem(ui::toQString(g.name));
    for (const SegmentMaterial& m : kSegmentMaterials) Combo5.addItem(ui::toQString(m.name));
    Combo5.setListIndex(0);
    // The storm provider fills the province list through the controls that cityChoice bundles.
    stormProvider().loadProvinces(cityChoice());
    for (const SegmentMaterial& m : kSegmentMaterials) Combo7.addItem(num::fullPrecision(roughnessOf(m)));
    Combo7.setListIndex(0);
    Text4.setText(QStringLiteral("0.65"));
    setDefaultButton(&Command3);
    Combo6.setFocus(Qt::OtherFocusReason);
}

// The cancel flag is left untouched, so unloading always goes ahead and the main window comes
// back.
void form13::Form_Unload(int& /*cancel*/) {
    app::showMainWindow();
}

void form13::Combo6_Click() {
    stormProvider().provincePicked(cityChoice());
}

void form13::Combo3_Click() {
    stormProvider().cityPicked(cityChoice());
}

// A fresh bundle of the province and city lists and the three formula labels, built on each call.
StormCityChoice form13::cityChoice() {
    return {Combo6, Combo3, Label5, Label6, Label29};
}

// Keeps the roughness list on the material's index. An index outside Combo7's range, such as -1
// with nothing picked, clears its selection, and takeSnapshot then falls back to the material's
// own roughness.
void form13::Combo5_Click() {
    const int k = Combo5.listIndex();
    Combo7.setListIndex(k >= 0 && k < Combo7.listCount() ? k : -1);
}

void form13::Combo4_Click() {
    // An unknown ground type name leaves the runoff box as it was.
    if (const GroundType* g = findGroundType(utf8(Combo4.text()))) Text4.setText(ui::toQString(g->runoff));
}

void form13::Option3_Click() {
    // The simplified calculator, reached by name.
    switchMode(*this, QStringLiteral("form2"), QStringLiteral("Option3"), Option4);
}

void form13::Command2_Click() {
    app::backToMainWindow(*this);
}

SegmentSource& form13::segmentSource() {
    // Constructed on first use and kept for the program's life; it holds no state and reads Form14
    // on each call.
    static GridSegments grid;
    return grid;
}

std::shared_ptr<RunStorm> form13::runStorm(const RunSnapshot& run) {
    // The formula is looked up by the city name stored in the snapshot's header.
    return std::make_shared<ServiceRunStorm>(stormdb::findCityFormula(run.header.city));
}

std::string form13::backupText(std::span<const SegmentRow> segments) const {
    return segmentFileText(segments);
}

void form13::Command3_Click() {
    Form14& data = forms::get<Form14>();
    data.show();
    // The segment window gets this window's runoff as the default for the next segment it takes.
    data.Text3.setText(Text4.text());
    data.Text1.setFocus(Qt::OtherFocusReason);
}

void form13::Command7_Click() {
    // The gutter overflow calculator, reached by name; this window stays shown.
    const QString overflow = QStringLiteral("Form20");
    // byName is only reached when the window exists already or can be built.
    if (!forms::find(overflow) && !forms::hasFactory(overflow)) {
        app::openTool(overflow);  // reports that the window is not available
        return;
    }
    forms::byName(overflow)->show();
}

void form13::Text1_DblClick() {
    // A double-click clears the return period so a new value can be typed.
    Text1.setText(QString());
}

void form13::计算器_Click() {
    app::startCalculator();
}

void form13::提示_Click() {
    app::showUsageTip(kUsageTip);
}

void form13::检测_Click() {
    // The self-test checks the city shown, the one the calculation computes with.
    chooseShownCity(cityChoice());
    // Fills two boxes of the service window and presses its calculate button; success is announced
    // only when Check1 then reads 0, otherwise this window says nothing.
    stormdb::Form29& svc = service();
    svc.Text4.setText(QStringLiteral("2"));
    svc.Text5.setText(QStringLiteral("5"));
    svc.Command1.press();
    if (svc.Check1.value() == 0) dialogs::msgBox(QStringLiteral("检测成功！"));
}

std::optional<RunSnapshot> form13::takeSnapshot() {
    // The three boxes are checked in order, and the first one refused ends the snapshot with
    // nothing, leaving the later boxes unchecked.
    const auto p =
        ui::checkedNumber(Text1, ui::Quantity::returnPeriod, ui::NumberRule::any, QStringLiteral("重现期P"),
                          QStringLiteral("重现期P不是有效的数字，请重新输入！"), kWrongTitle);
    if (!p) return std::nullopt;
    // A negative number is refused with its range, which says what is wrong with it.
    const auto m =
        ui::checkedNumber(Text2, ui::Quantity::factor, ui::NumberRule::any, QStringLiteral("折减系数"),
                          QStringLiteral("折减系数不是有效的数字，请重新输入！"), kWrongTitle);
    if (!m) return std::nullopt;
    const auto t1 =
        ui::checkedNumber(Text3, ui::Quantity::minutes, ui::NumberRule::any, QStringLiteral("起点汇流时间t1"),
                          QStringLiteral("起点汇流时间t1不是有效的数字，请重新输入！"), kWrongTitle);
    if (!t1) return std::nullopt;

    RunSnapshot s;
    s.header = {utf8(Combo6.text()),    utf8(Combo3.text()),     utf8(Label5.caption()),
                utf8(Label6.caption()), utf8(Label29.caption()), utf8(Text1.text()),
                utf8(Text2.text()),     utf8(Text3.text()),      utf8(Combo5.text())};
    // An unselected material (-1) becomes 0, so indexing kSegmentMaterials and Combo1 stays in
    // range.
    s.materialIndex = std::clamp(Combo5.listIndex(), 0, static_cast<int>(kSegmentMaterials.size()) - 1);
    const SegmentMaterial& material = kSegmentMaterials[static_cast<std::size_t>(s.materialIndex)];
    s.design.reduction = *m;
    s.design.initialTime = *t1;
    // An empty or non-numeric roughness falls back to the material's own value.
    s.design.roughness = num::parseNumber(Combo7.text()).value_or(roughnessOf(material));
    const ui::ComboBox& sizes = Combo1[s.materialIndex];
    // Sizes keep both their text, used for messages, and their number. An item that does not parse
    // becomes 0.
    for (int i = 0; i < sizes.listCount(); ++i) {
        s.design.sizeTexts.push_back(utf8(sizes.list(i)));
        s.design.sizes.push_back(num::parseNumber(sizes.list(i)).value_or(0));
    }
    s.returnPeriodText = Text1.text();
    s.returnPeriod = *p;
    s.provinceIndex = Combo6.listIndex();
    s.cityIndex = Combo3.listIndex();
    // Taken last, because runStorm reads the city from the header filled above.
    s.storm = runStorm(s);
    return s;
}

// Emptiness is tested only for the return period and the concentration time, under the "missing
// data" title. The other checks happen in takeSnapshot under the "wrong data" title.
std::optional<RunSnapshot> form13::checkedRun() {
    if (Text1.text().isEmpty()) {
        ui::refuseInput(Text1, QStringLiteral("请输入重现期"), kMissingTitle);
        return std::nullopt;
    }
    if (Text3.text().isEmpty()) {
        ui::refuseInput(Text3, QStringLiteral("请输入地面集水时间"), kMissingTitle);
        return std::nullopt;
    }
    return takeSnapshot();
}

void form13::writeFixedFile(const QString& windowsPath, const std::string& text, QStringList& failures) {
    const QString path = textfile::dataPath(windowsPath);
    // An empty failure text means the write succeeded; otherwise "path：message" is added to the
    // list.
    const QString failure = writeRainFile(path, text);
    if (!failure.isEmpty()) failures << QStringLiteral("%1：%2").arg(path, failure);
}

void form13::writeBackup(std::span<const SegmentRow> segments, QStringList& failures) {
    writeFixedFile(kBackupFile, backupText(segments), failures);
}

void form13::reportStop(const Stop& stop, std::span<const SegmentRow> segments, const RunSnapshot& run,
                        bool stormToldUser) {
    // stop.row indexes the segments given, so it must lie within them.
    const SegmentRow& row = segments[static_cast<std::size_t>(stop.row)];
    const QString id = QString::fromStdString(row.id);
    QString prompt;
    switch (stop.reason) {
        case StopReason::emptyCell:
        case StopReason::notANumber: {
            // For an empty or non-numeric cell, the message quotes the grid's column caption and,
            // for a non-number, the cell's text.
            const QString caption = segmentSource().fieldCaption(stop.column);
            const std::string& text = stop.column == colLength    ? row.length
                                      : stop.column == colOwnArea ? row.area
                                                                  : row.runoff;
            prompt = stop.reason == StopReason::emptyCell
                         ? QStringLiteral("管段 %1 的%2为空，请补全数据后重新计算！").arg(id, caption)
                         : QStringLiteral("管段 %1 的%2“%3”不是有效的数字，请修改后重新计算！")
                               .arg(id, caption, QString::fromStdString(text));
            break;
        }
        case StopReason::beyondRange: {
            const QString field = stop.column == colLength    ? QStringLiteral("管段长度")
                                  : stop.column == colOwnArea ? QStringLiteral("汇水面积")
                                                              : QStringLiteral("径流系数");
            // The range text comes from ui::rangePrompt for the kind of value in that column.
            prompt = ui::rangePrompt(QStringLiteral("管段 %1 的").arg(id) + field, segmentKind(stop.column));
            break;
        }
        case StopReason::noIntensity:
            // When the storm intensity code already told the user, no second message is shown and
            // the segment is not selected.
            if (stormToldUser) return;
            prompt = QStringLiteral("管段 %1 的降雨历时超出暴雨强度公式的适用范围，请检查设计参数！").arg(id);
            break;
        case StopReason::zeroArea:
            prompt =
                QStringLiteral("管段 %1 的累计汇水面积为0，无法计算平均径流系数，请检查汇水面积！").arg(id);
            break;
        case StopReason::outOfRange:
            prompt = QStringLiteral("管段 %1 的计算结果超出数值范围，请检查该管段的数据及设计参数！").arg(id);
            break;
        case StopReason::noPipe:
            // Quotes the segment's design flow from the result table and the largest size, which
            // is the last size text; it is empty when the material has no sizes.
            prompt =
                QStringLiteral(
                    "管段 %1 的设计流量%2L/s过大，%3mm管道在最大试算坡度下也不能满足，"
                    "请调整管段划分后重新计算！")
                    .arg(id, ui::toQString(forms::get<Form15>().results().text(stop.row, colDesignFlow)),
                         QString::fromStdString(run.design.sizeTexts.empty() ? std::string()
                                                                             : run.design.sizeTexts.back()));
            break;
        default:
            // Any other reason returns without a message and without moving to the segment.
            return;
    }
    dialogs::msgBox(prompt, vb::OKOnly, kWrongTitle);
    // After the message, the segment window shows the offending row and column.
    segmentSource().showSegment(stop.row, stop.column);
}

void form13::designRun(RunSnapshot run, std::span<const SegmentRow> segments, QStringList& failures) {
    Form15& table = forms::get<Form15>();
    // The snapshot moves into the table and is used from there, so the intensities and the report
    // see the copy the table keeps.
    table.setSnapshot(std::move(run));
    const RunSnapshot& taken = *table.snapshot();
    SnapshotIntensity intensity(taken);
    const Stop stop = designSegments(taken.design, segments, intensity.function(), table.results());
    // The page is shown before the stop is checked, so rows designed before a stop stay visible.
    table.showPage();
    if (stop) {
        // On a stop, no report file is written and this window stays open.
        reportStop(stop, segments, taken, intensity.toldUser());
        reportFailedFixedFiles(failures);
        return;
    }
    intensity.settle();
    table.Text22.setText(QStringLiteral("0"));
    table.show();
    hide();
    // Only a run that went through writes the report, with the province and city line.
    const QString reportPath = textfile::dataPath(kReportFile);
    const QString failure =
        writeRainReport(reportPath, taken.header, table.results(), DistrictLine::provinceAndCity);
    if (!failure.isEmpty()) failures << QStringLiteral("%1：%2").arg(reportPath, failure);
    releaseFreedMemory();
    reportFailedFixedFiles(failures);
}

void form13::Command1_Click() {
    Form15& table = forms::get<Form15>();
    SegmentSource& source = segmentSource();
    const std::vector<SegmentRow> grid = source.rows();
    // No segment at all: the grid is empty or its first row has no length.
    const bool noSegment = grid.empty() || grid.front().length.empty();
    // A segment without its area in the middle of the data: the segments below it would be dropped
    // without a word. The run stops before it changes anything (the first row's own gap is told below).
    if (!noSegment) {
        if (const int gap = rowMissingItsArea(grid); gap >= 1) {
            // The gap check runs before results are reset, so a refused grid leaves the previous
            // results in place; the empty snapshot is enough because an empty-cell stop does not
            // read it.
            reportStop({StopReason::emptyCell, gap, colOwnArea}, grid, RunSnapshot{});
            return;
        }
    }
    table.results().reset();
    table.showPage();
    // With no segment, the run goes no further than opening the segment window for the first
    // segment.
    if (noSegment) {
        source.openForFirstSegment(Text4.text());
        return;
    }
    std::optional<RunSnapshot> run = checkedRun();
    if (!run) return;
    source.hide();

    const int n = segmentCount(grid);
    source.runTook(n);
    QStringList failures;
    // The backup holds the whole grid, including rows past the segments counted.
    writeBackup(grid, failures);
    if (n == 0) {
        // No segment counted means the first row lacks its area, so the stop points there.
        reportStop({StopReason::emptyCell, 0, colOwnArea}, grid, *run);
        reportFailedFixedFiles(failures);
        return;
    }
    // Only the first n rows are designed.
    designRun(std::move(*run), std::span(grid).first(static_cast<std::size_t>(n)), failures);
}

}  // namespace rainwater
