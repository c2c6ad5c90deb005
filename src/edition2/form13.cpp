/*
 * Runs the rainwater pipe hydraulic calculation over segments kept by the segment data window,
 * with storm intensity taken from the built-in city table. ListSegments adapts that window to the
 * base class's segment source, and TableRunStorm turns a city's formula into intensities. A run
 * goes through form13::Command1_Click: with no segments it only opens the segment window;
 * otherwise every check passes before the table is reset, a backup written and the design run
 * started.
 */
#include "edition2/form13.h"

#include "edition2/form14.h"
#include "edition2/segment_lists_file.h"
#include "edition2/storm_table.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "rainwater/form15.h"
#include "rainwater/mode_switch.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_materials.h"
#include "stormdb/storm_formula.h"

namespace edition2 {
namespace {

using rainwater::Column;
using rainwater::SegmentRow;

const QString kWrongTitle = QStringLiteral("确认数据正确性");

// The design's slope list: "2.0" to "5.0", the upper part of the edit dialog's slopes.
constexpr std::size_t kFirstSlope = 10;
constexpr auto kSlopes = rainwater::kEditSlopes.subspan(kFirstSlope);
// Fails the build if the edit dialog's slopes change so that index 10 is no longer "2.0" or the
// tail is not exactly 31 items.
static_assert(rainwater::kEditSlopes[kFirstSlope] == "2.0" && kSlopes.size() == 31);

Form14& segmentWindow() {
    return forms::get<Form14>();
}

// The four lists of the segment data window.
class ListSegments final : public rainwater::SegmentSource {
  public:
    // Reads the window afresh on each call; nothing is cached here.
    std::vector<SegmentRow> rows() const override { return segmentWindow().segments(); }
    // Length maps to Label2, own area to Label3 and every other column to Label4.
    QString fieldCaption(Column c) const override {
        const Form14& d = segmentWindow();
        return (c == rainwater::colLength    ? d.Label2
                : c == rainwater::colOwnArea ? d.Label3
                                             : d.Label4)
            .caption();
    }
    // Shows the window before moving focus into Text1, then seeds the first segment as "0-0" with
    // the runoff in Text3.
    void openForFirstSegment(const QString& runoff) override {
        Form14& d = segmentWindow();
        d.showCompactView();
        d.show();
        d.Text1.setFocus(Qt::OtherFocusReason);
        d.Text3.setText(runoff);
        d.Text0.setText(QStringLiteral("0-0"));
        d.Text1.setText(QString());
        d.Text2.setText(QString());
    }
    void hide() override { segmentWindow().hide(); }
    void showSegment(int row, Column c) override {
        segmentWindow().showSegment(row, c == rainwater::colLength ? 1 : c == rainwater::colOwnArea ? 2 : 3);
    }
};

// The city's built-in formula, evaluated for every duration; nothing outside its domain.
class TableRunStorm final : public rainwater::RunStorm {
  public:
    explicit TableRunStorm(std::optional<stormdb::StormFormula> f) : formula_(std::move(f)) {}
    std::optional<double> intensity(const rainwater::RunSnapshot& s, double durationMin) override {
        // An unknown city has no formula, so every duration gets no intensity.
        if (!formula_) return std::nullopt;
        return stormdb::stormIntensity(*formula_, s.returnPeriod, durationMin);
    }
    bool toldUser() const override { return false; }

  private:
    std::optional<stormdb::StormFormula> formula_;
};

}  // namespace

form13::form13() {
    setCaption(QStringLiteral("雨水管道水力计算"));
    Option3.setText(QStringLiteral("自动计算"));
    Option4.setText(QStringLiteral("手工逐段计算"));
    Command3.setCaption(QStringLiteral("输 入"));
    Combo2.setVisible(false);
    // The self-test checks the storm intensity service, which Kelvora V2 does not have.
    clearMenus();
    计算器 = addTopMenuItem(QStringLiteral("计算器"), QStringLiteral("计算器"));
    计算器->Click = [this] { 计算器_Click(); };
    提示 = addTopMenuItem(QStringLiteral("提示"), QStringLiteral("使用提示"));
    提示->Click = [this] { 提示_Click(); };
    检测 = nullptr;
}

void form13::Form_Load() {
    // Filled and set to its first item, "2.0", before the base load runs, so that load finds the
    // hidden list already chosen.
    ui::fillList(Combo2, kSlopes);
    Combo2.setListIndex(0);
    rainwater::form13::Form_Load();
}

const rainwater::StormProvider& form13::stormProvider() const {
    return stormTable();
}

rainwater::SegmentSource& form13::segmentSource() {
    // One adapter for the whole program, built on first call; it holds no state and reads the
    // segment window on each call.
    static ListSegments lists;
    return lists;
}

std::shared_ptr<rainwater::RunStorm> form13::runStorm(const rainwater::RunSnapshot& run) {
    // A fresh storm per run, with the formula looked up once for the run's city.
    return std::make_shared<TableRunStorm>(stormProvider().formula(run.header.city));
}

std::string form13::backupText(std::span<const SegmentRow> segments) const {
    return rainwater::segmentFileText(segments, kListsFile);
}

void form13::Command3_Click() {
    Form14& d = segmentWindow();
    // An empty window opens compact; unlike the first-segment prompt, focus goes to the name box
    // Text0.
    if (d.segmentCount() >= 1)
        d.showListView();
    else
        d.showCompactView();
    d.Text0.setText(QStringLiteral("0-0"));
    d.show();
    d.Text0.setFocus(Qt::OtherFocusReason);
    d.Text3.setText(Text4.text());
    d.Text1.setText(QString());
    d.Text2.setText(QString());
}

bool form13::checkCity(const rainwater::RunSnapshot& run) {
    const auto f = stormProvider().formula(run.header.city);
    if (!f) {
        dialogs::msgBox(QStringLiteral("您所在城市暴雨强度数据暂未完成！抱歉！"), vb::OKOnly,
                        QStringLiteral("出错啦！"));
        Combo3.setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The first segment's duration is t1; later ones are longer.
    switch (stormdb::evaluateStorm(*f, run.returnPeriod, run.design.initialTime).fault) {
        // Each fault refuses the box that caused it and returns false, so the run stops.
        case stormdb::StormFault::returnPeriod:
            ui::refuseInput(Text1, QStringLiteral("重现期P超出本城市暴雨强度公式的适用范围，请重新输入！"),
                            kWrongTitle);
            return false;
        case stormdb::StormFault::duration:
            ui::refuseInput(Text3,
                            QStringLiteral("起点汇流时间t1超出本城市暴雨强度公式的适用范围，请重新输入！"),
                            kWrongTitle);
            return false;
        case stormdb::StormFault::none:
            break;
    }
    return true;
}

void form13::Command1_Click() {
    rainwater::Form15& table = forms::get<rainwater::Form15>();
    rainwater::SegmentSource& source = segmentSource();
    const std::vector<SegmentRow> segments = source.rows();
    // With no segments nothing is calculated: the table is emptied and shown and the segment
    // window opens.
    if (segments.empty()) {
        table.results().reset();
        table.showPage();
        source.openForFirstSegment(Text4.text());
        return;
    }
    // Everything the run reads is checked before the table, the saved flag or a file changes.
    std::optional<rainwater::RunSnapshot> run = checkedRun();
    if (!run || !checkCity(*run)) return;
    if (const rainwater::Stop stop = rainwater::checkSegments(segments)) {
        reportStop(stop, segments, *run);
        return;
    }
    run->savedDistrict = rainwater::DistrictLine::provinceAndCity;

    table.results().reset();
    table.showPage();
    source.hide();
    // Backup failures are gathered here and handed on to the design run.
    QStringList failures;
    writeBackup(segments, failures);
    designRun(std::move(*run), segments, failures);
}

void switchToSegmentCalculator(ui::Form& from, ui::OptionButton& ownOption) {
    // Segments are cleared before switching, so the segment calculator opens with an empty list;
    // Option4 is its manual segment-by-segment option.
    segmentWindow().clearSegments();
    rainwater::switchMode(from, QString::fromLatin1(form13::kName), QStringLiteral("Option4"), ownOption);
}

}  // namespace edition2
