/*
 * Runs the pipe-segment entry window. Four text boxes feed one shared SegmentListModel, and four
 * SegmentList views show it side by side, one column each. The captions of Command1 and Command2
 * hold the window's modes: add or update, and compact or list view. Selecting a row in any list
 * copies that index to the other three while syncing_ is set, then loads the row into the boxes.
 * Import and export go through the rainwater segment-file helpers with kListsFile.
 */
#include "edition2/form14.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "edition2/segment_lists_file.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "rainwater/form13.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_exchange.h"

namespace edition2 {
namespace {

using rainwater::SegmentRow;

// These captions are the mode state: addMode and compactView compare the button captions with
// these strings, so any caption set elsewhere also changes the mode.
const QString kAdd = QStringLiteral("确  定");
const QString kUpdate = QStringLiteral("更  新");
const QString kShowList = QStringLiteral("查  看");
const QString kBack = QStringLiteral("返  回");
const QString kNewId = QStringLiteral("0-0");
const QString kWarning = QStringLiteral("警告");

std::string utf8(const QString& s) {
    return s.toStdString();
}

// Read on every reset, so a new segment takes whatever runoff coefficient the rainwater
// calculator's Text4 holds at that moment.
QString defaultRunoff() {
    return forms::get<rainwater::form13>().Text4.text();
}

}  // namespace

// ---- Form14 ----

Form14::Form14()
    : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水管道水力计算"), 5115, 7335,
               ui::FormStyle{ui::Border::FixedSingle, false, false, true, true}),
      model_(new SegmentListModel(this)) {
    // Each list under its entry box, as wide.
    const ui::TextBox* over[] = {&Text0, &Text1, &Text2, &Text3};
    for (int k = 0; k < 4; ++k) {
        // List k shows column k of the shared model, placed under entry box k with the same left
        // edge and width.
        auto* list = new SegmentList(&Frame1, ui::arrayName(QStringLiteral("List1"), k), k, model_,
                                     ui::leftTw(over[k]), 525, ui::widthTw(over[k]), 4200);
        list->Click = [this, k] { List1_Click(k); };
        List1.push_back(list);
    }
    new SegmentListGroup(List1, this);
    // An entry is one line of the segment file: no longer than the import reads.
    for (ui::TextBox* box : {&Text0, &Text1, &Text2, &Text3}) {
        box->selectAllOnFocus();
        box->setMaxLength(rainwater::kMaxFieldChars);
    }
    // Text0 is left free-form because ids such as "0-0" contain a dash.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->numericOnly();
    tongji.setVisible(false);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command3);

    rainwater::addSegmentDataMenus(*this);

    QWidget* order[] = {&Text0, &Text1, &Text2, &Text3, &Command1, &Command2, &Command3};
    // Chains each control to the one before it, giving Tab the order Text0 through Command3.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form14::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    // Never closed: the segments stay for the whole run of the program.
    cancel = 1;
}

bool Form14::addMode() const {
    return Command1.caption() == kAdd;
}

bool Form14::compactView() const {
    return Command2.caption() == kShowList;
}

int Form14::selectedRow() const {
    return List1[0]->listIndex();
}

void Form14::selectRow(int row) {
    // The first list's selection runs the others' as the user's click does.
    List1[0]->setListIndex(row);
    // A -1 on the first list alone does not clear the others, since List1_Click returns on a
    // negative row. Each list is therefore cleared directly, with syncing_ set so the handler
    // ignores the changes.
    if (row < 0) {
        syncing_ = true;
        for (SegmentList* list : List1) list->setListIndex(-1);
        syncing_ = false;
    }
}

SegmentRow Form14::boxes() const {
    // Each entry is one line of the segment file.
    return {utf8(rainwater::oneLineCell(Text0.text())), utf8(rainwater::oneLineCell(Text1.text())),
            utf8(rainwater::oneLineCell(Text2.text())), utf8(rainwater::oneLineCell(Text3.text()))};
}

void Form14::fillBoxes(int row) {
    // at() throws on a bad index, so callers pass only a selected row or one already checked
    // against segmentCount.
    const SegmentRow& s = segments().at(static_cast<std::size_t>(row));
    Text0.setText(QString::fromStdString(s.id));
    Text1.setText(QString::fromStdString(s.length));
    Text2.setText(QString::fromStdString(s.area));
    Text3.setText(QString::fromStdString(s.runoff));
}

void Form14::resetBoxes() {
    Text3.setText(defaultRunoff());
    Text2.setText(QString());
    Text1.setText(QString());
    Text0.setText(kNewId);
    Text0.setFocus(Qt::OtherFocusReason);
}

void Form14::centreVertically() {
    // Falls back to the primary screen before the window has one, and does nothing if neither
    // exists. Example: screen height 1080 and frame height 600 give a top of 240.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    move(x(), s->geometry().top() + (s->geometry().height() - frameGeometry().height()) / 2);
}

// Entering compact view also resets Command1 to add, so an update caption left from a selection
// does not carry over.
void Form14::showCompactView() {
    setHeightTw(kCompactHeight);
    Command2.setCaption(kShowList);
    Command1.setCaption(kAdd);
}

void Form14::showListView() {
    setHeightTw(kListHeight);
    centreVertically();
    Command2.setCaption(kBack);
}

// Rows out of range are ignored. The column is clamped, so 7 focuses Text3 and -1 focuses Text0.
void Form14::showSegment(int row, int column) {
    if (row < 0 || row >= segmentCount()) return;
    showListView();
    show();
    selectRow(row);
    List1[0]->scrollTo(model_->index(row, 0));
    ui::TextBox* box[] = {&Text0, &Text1, &Text2, &Text3};
    box[std::clamp(column, 0, 3)]->setFocus(Qt::OtherFocusReason);
}

void Form14::Command1_Click() {
    if (addMode()) {
        // Any empty box makes the click do nothing, with no message.
        for (const ui::TextBox* box : {&Text1, &Text2, &Text3, &Text0})
            if (box->text().isEmpty()) return;
        if (rainwater::refuseSegmentPastLimit(segmentCount())) return;
        model_->append(boxes());
        resetBoxes();
        return;
    }
    // Update: without a selected row there is nothing to overwrite.
    const int row = selectedRow();
    if (row < 0) return;
    model_->replace(row, boxes());
}

void Form14::Command2_Click() {
    if (compactView()) {
        showListView();
        return;
    }
    showCompactView();
    resetBoxes();
}

// In compact view Cancel hides the window. In list view it puts the selected row's stored values
// back into the boxes, dropping any edits.
void Form14::Command3_Click() {
    if (compactView()) {
        hide();
        return;
    }
    const int row = selectedRow();
    if (row >= 0) fillBoxes(row);
}

bool Form14::askDestructive(const QString& prompt) {
    // Cancel is the default button, so Enter does not clear anything. Any answer other than Cancel
    // counts as consent.
    return dialogs::msgBox(prompt, vb::OKCancel | vb::Critical | vb::DefaultButton2, kWarning) != vb::Cancel;
}

void Form14::Command5_Click() {
    const int row = selectedRow();
    if (row < 0) return;
    if (!askDestructive(QStringLiteral("本操作将清除选定的数据！是否继续？"))) return;
    // syncing_ covers the removal so that selection changes caused by the shifting rows do not
    // fill the boxes. The selection is then cleared.
    syncing_ = true;
    model_->remove(row);
    syncing_ = false;
    selectRow(-1);
}

void Form14::clearSegments() {
    syncing_ = true;
    model_->clear();
    syncing_ = false;
    selectRow(-1);
}

void Form14::Command4_Click() {
    if (askDestructive(QStringLiteral("本操作将清除数据列表！是否继续？"))) clearSegments();
}

void Form14::清除_Click() {
    Command4_Click();
}

void Form14::List1_Click(int k) {
    if (syncing_) return;
    const int row = List1[static_cast<std::size_t>(k)]->listIndex();
    if (row < 0) return;
    Command1.setCaption(kUpdate);
    syncing_ = true;
    // (k + d) % 4 visits the other three lists. For example, k = 2 visits lists 3, 0 and 1.
    for (int d = 1; d <= 3; ++d) List1[static_cast<std::size_t>((k + d) % 4)]->setListIndex(row);
    syncing_ = false;
    fillBoxes(row);
}

void Form14::导出_Click() {
    // The header is taken from Label6 to Label8 only; the id column's label is not passed.
    rainwater::exportSegments(segments(), kListsFile, {Label6.caption(), Label7.caption(), Label8.caption()});
}

void Form14::导入_Click() {
    // Reset first, so an import that is cancelled or refused leaves the counter at 0.
    tongji.setText(QStringLiteral("0"));
    std::optional<rainwater::SegmentFileRead> read = rainwater::readChosenSegmentFile(kListsFile);
    if (!read) return;
    if (segmentCount() > 0) {
        const rainwater::KeepAnswer answer = rainwater::askKeepSegments();
        if (answer == rainwater::KeepAnswer::cancel) return;
        if (answer == rainwater::KeepAnswer::replace) clearSegments();
    }
    // Checked after any clearing, so a replace measures the file against zero kept rows.
    if (!rainwater::fitBesideKept(*read, segmentCount())) return;
    tongji.setText(QString::number(read->lineCount(kListsFile)));
    model_->append(std::move(read->segments));
    showListView();
}

// Hiding keeps the segments, because this window is never closed.
void Form14::返回_Click() {
    forms::get<rainwater::form13>().show();
    hide();
}

}  // namespace edition2
