/*
 * Dialog for choosing a pipe size and slope by hand for one row of the results table kept by
 * Form15. openForRow fills both lists for the run's material, selects the row's current values,
 * inserting any that are not listed, and records the row. Command1_Click checks the choice and
 * applies it through applyPipeEdit with the run's storm intensity. It then reports an edited row
 * that still overflows, a stop, or downstream rows that were redesigned or overflow.
 */
#include "rainwater/form10.h"

#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "rainwater/form15.h"
#include "rainwater/segment_design.h"
#include "rainwater/segment_materials.h"

namespace rainwater {
namespace {

const QString kTitle = QStringLiteral("提示");
constexpr int kListedRows = 10;

// "0-1、1-2、2-3" (the first ten, then how many in all).
QString segmentList(const ResultTable& table, const std::vector<int>& rows) {
    QStringList ids;
    for (std::size_t i = 0; i < rows.size() && i < kListedRows; ++i)
        ids << ui::toQString(table.text(rows[i], colSegment));
    QString out = ids.join(QStringLiteral("、"));
    if (rows.size() > kListedRows) out += QStringLiteral("等%1段").arg(rows.size());
    return out;
}

}  // namespace

Form10::Form10()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水数据修改"), 3375, 1440,
               ui::FormStyle{ui::Border::FixedDialog, false, false, true, true}) {
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Text1.selectAllOnFocus();
    Text2.selectAllOnFocus();
    // The row index is the dialog's own record: typing into it would edit another row than the one
    // clicked.
    Text3.setFocusPolicy(Qt::NoFocus);
    Text3.setReadOnly(true);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command2);
}

void Form10::Combo1_Click() {
    Text1.setText(Combo1.text());
}

void Form10::Combo2_Click() {
    Text2.setText(Combo2.text());
}

void Form10::Command2_Click() {
    hide();
}

void Form10::fillLists(int materialIndex) {
    Combo1.clear();
    Combo2.clear();
    // Material index 0 takes the first size list; any other index takes the second.
    const auto index = static_cast<std::size_t>(materialIndex == 0 ? 0 : 1);
    ui::fillList(Combo1, kSegmentMaterials[index].sizes);
    ui::fillList(Combo2, kEditSlopes);
}

// An empty value clears the selection. A value not in the list is inserted before the first item
// whose number is not smaller, so "2.5" in 1.0, 2.0, 3.0 lands at index 2; text that is no number
// counts as 0.
void Form10::selectValue(ui::ComboBox& list, const QString& value) {
    if (value.isEmpty()) {
        list.setListIndex(-1);
        return;
    }
    int at = list.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        // A slope above 5.0 ‰ from the design, or a size of another list: offered where it belongs.
        const double v = num::parseNumber(value).value_or(0);
        at = 0;
        while (at < list.listCount() && num::parseNumber(list.list(at)).value_or(0) < v) ++at;
        list.insertItem(at, value);
    }
    list.setListIndex(at);
}

// A row outside the results leaves both fields empty; the row is still recorded and shown.
void Form10::openForRow(int row, Focus focus) {
    show();
    Form15& table = forms::get<Form15>();
    // Without a run snapshot the first material's sizes are offered.
    fillLists(table.snapshot() ? table.snapshot()->materialIndex : 0);
    const ResultTable& results = table.results();
    const bool exists = row >= 0 && row < results.rowCount();
    const QString diameter = exists ? ui::toQString(results.text(row, colDiameter)) : QString();
    const QString slope = exists ? ui::toQString(results.text(row, colSlope)) : QString();
    selectValue(Combo1, diameter);
    selectValue(Combo2, slope);
    Text1.setText(diameter);
    Text2.setText(slope);
    (focus == Focus::diameter ? Text1 : Text2).setFocus(Qt::OtherFocusReason);
    row_ = row;
    Text3.setText(QString::number(row));
}

void Form10::Command1_Click() {
    if (Text1.text().isEmpty() || Combo1.text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("请输入管径！"), vb::OKOnly, kTitle);
        return;
    }
    if (Text2.text().isEmpty() || Combo2.text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("请输入坡度！"), vb::OKOnly, kTitle);
        return;
    }
    Form15& table = forms::get<Form15>();
    ResultTable& results = table.results();
    // The row recorded by openForRow is used, never the text of Text3.
    const int row = row_;
    // The edit needs a snapshot, a row in range and a design flow already computed for that row.
    if (!table.snapshot() || row < 0 || row >= results.rowCount() ||
        results.text(row, colDesignFlow).empty()) {
        dialogs::msgBox(QStringLiteral("该管段尚无计算结果，请先进行计算！"), vb::OKOnly, kTitle);
        return;
    }
    const RunSnapshot& run = *table.snapshot();

    // A pipe chosen by hand is a change of the results, whether or not a flow time changes with it.
    table.markUnsaved();
    // The dialog hides before the edit and shows again only when the edited row still overflows,
    // so the user can choose again.
    hide();
    SnapshotIntensity intensity(run);
    const EditOutcome out = applyPipeEdit(run.design, results, row, Combo1.text().toStdString(),
                                          Combo2.text().toStdString(), intensity.function());
    // The table page is shown again before any message, whether or not the edit stopped.
    table.showPage();
    if (out.editedRowOverflows) {
        dialogs::msgBox(QStringLiteral("最大允许流量小于设计流量，请重新确认管径及坡度！"), vb::OKOnly,
                        kTitle);
        show();
        return;
    }
    if (out.stop) {
        // Without a storm intensity the service has told the user already.
        if (out.stop.reason == StopReason::outOfRange)
            dialogs::msgBox(QStringLiteral("管段 %1 的计算结果超出数值范围，请检查所选管径及坡度！")
                                .arg(ui::toQString(results.text(out.stop.row, colSegment))),
                            vb::OKOnly, kTitle);
        else if (out.stop.reason != StopReason::noIntensity)
            dialogs::msgBox(QStringLiteral("该管段尚无计算结果，请先进行计算！"), vb::OKOnly, kTitle);
        return;
    }
    // settle runs only after an edit that neither overflowed nor stopped.
    intensity.settle();

    // Nothing the designer did is replaced or left too small without a word.
    QStringList notes;
    if (!out.redesignedHandRows.empty())
        notes << QStringLiteral("下游管段%1此前手动调整的管径及坡度已按自动选型重新计算。")
                     .arg(segmentList(results, out.redesignedHandRows));
    if (!out.overflowingRows.empty())
        notes << QStringLiteral("下游管段%1的最大允许流量小于设计流量，请手动调整其管径及坡度！")
                     .arg(segmentList(results, out.overflowingRows));
    if (!notes.isEmpty()) dialogs::msgBox(notes.join(QStringLiteral("\r\n")), vb::OKOnly, kTitle);
}

}  // namespace rainwater
