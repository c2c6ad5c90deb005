#include "edition2/form14.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "edition2/segment_lists_file.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "rainwater/form13.h"
#include "rainwater/rain_files.h"
#include "rainwater/segment_file.h"

namespace edition2 {
namespace {

using rainwater::SegmentRow;

const QString kAdd = QStringLiteral("确  定");
const QString kUpdate = QStringLiteral("更  新");
const QString kShowList = QStringLiteral("查  看");
const QString kBack = QStringLiteral("返  回");
const QString kNewId = QStringLiteral("0-0");
const QString kFileName = QStringLiteral("storm_in.txt");
const QString kWarning = QStringLiteral("警告");
const QString kNotice = QStringLiteral("提示");

std::string utf8(const QString& s) {
    return s.toStdString();
}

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
        auto* list = new SegmentList(&Frame1, ui::arrayName(QStringLiteral("List1"), k), k, model_,
                                     ui::leftTw(over[k]), 525, ui::widthTw(over[k]), 4200);
        list->Click = [this, k] { List1_Click(k); };
        List1.push_back(list);
    }
    new SegmentListGroup(List1, this);
    for (ui::TextBox* box : {&Text0, &Text1, &Text2, &Text3}) box->selectAllOnFocus();
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->numericOnly();
    tongji.setVisible(false);

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    setDefaultButton(&Command1);
    setCancelButton(&Command3);

    导入 = addTopMenuItem(QStringLiteral("导入"), QStringLiteral("导入数据"));
    导入->Click = [this] { 导入_Click(); };
    导出 = addTopMenuItem(QStringLiteral("导出"), QStringLiteral("导出数据"));
    导出->Click = [this] { 导出_Click(); };
    清除 = addTopMenuItem(QStringLiteral("清除"), QStringLiteral("清除数据"));
    清除->Click = [this] { 清除_Click(); };
    返回 = addTopMenuItem(QStringLiteral("返回"), QStringLiteral("返回程序"));
    返回->Click = [this] { 返回_Click(); };

    QWidget* order[] = {&Text0, &Text1, &Text2, &Text3, &Command1, &Command2, &Command3};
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
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    move(x(), s->geometry().top() + (s->geometry().height() - frameGeometry().height()) / 2);
}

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
        for (const ui::TextBox* box : {&Text1, &Text2, &Text3, &Text0})
            if (box->text().isEmpty()) return;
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

void Form14::Command3_Click() {
    if (compactView()) {
        hide();
        return;
    }
    const int row = selectedRow();
    if (row >= 0) fillBoxes(row);
}

bool Form14::askDestructive(const QString& prompt) {
    return dialogs::msgBox(prompt, vb::OKCancel | vb::Critical | vb::DefaultButton2, kWarning) != vb::Cancel;
}

void Form14::Command5_Click() {
    const int row = selectedRow();
    if (row < 0) return;
    if (!askDestructive(QStringLiteral("本操作将清除选定的数据！是否继续？"))) return;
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
    for (int d = 1; d <= 3; ++d) List1[static_cast<std::size_t>((k + d) % 4)]->setListIndex(row);
    syncing_ = false;
    fillBoxes(row);
}

bool Form14::refuseUnreadableEntry() {
    const ui::Label* captions[] = {&Label6, &Label7, &Label8};
    for (const SegmentRow& s : segments()) {
        for (int c = 1; c <= 3; ++c) {
            const std::string& text = SegmentListModel::field(s, c);
            if (rainwater::isSegmentCellText(text)) continue;
            dialogs::msgBox(QStringLiteral("管段 %1 的%2“%3”不是数字，导出后将无法导入。请修改后重新导出！")
                                .arg(rainwater::quotedForMessage(s.id), captions[c - 1]->caption(),
                                     rainwater::quotedForMessage(text)),
                            vb::OKOnly | vb::Exclamation, kNotice);
            return true;
        }
    }
    return false;
}

void Form14::导出_Click() {
    // Only what the import reads back is written.
    if (refuseUnreadableEntry()) return;
    const auto path = dialogs::saveFileDialog(
        rainwater::rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*"), true));
    if (!path) return;
    const QString failure = rainwater::writeRainFile(*path, segmentListsText(segments()));
    if (!failure.isEmpty()) rainwater::reportFailedSave(*path, failure);
}

void Form14::导入_Click() {
    tongji.setText(QStringLiteral("0"));
    const auto path = dialogs::openFileDialog(
        rainwater::rainFileDialog(kFileName, QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat"), false));
    if (!path) return;
    if (!QFileInfo::exists(*path)) {
        dialogs::msgBox(QStringLiteral("您选择的文件并不存在，请重新选择！"), vb::OKOnly, kNotice);
        return;
    }
    // The file is read and checked whole before the lists change or anything is asked.
    const textfile::ReadResult file = textfile::readFile(*path);
    if (!file.text) {
        dialogs::msgBox(QStringLiteral("文件读取失败：%1\r\n%2").arg(*path, file.error),
                        vb::OKOnly | vb::Critical, kNotice);
        return;
    }
    SegmentListsFile read = readSegmentLists(file.text->toStdString());
    if (read.badLine >= 0) {
        const SegmentRow& s = read.segments[static_cast<std::size_t>(read.badLine / kLinesPerSegment)];
        dialogs::msgBox(QStringLiteral("文件“%1”不是管段数据文件：第%2行“%3”不是数字。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.badLine + 1)
                            .arg(rainwater::quotedForMessage(
                                SegmentListModel::field(s, read.badLine % kLinesPerSegment))),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return;
    }
    if (read.incompleteFrom >= 0) {
        dialogs::msgBox(QStringLiteral("文件“%1”的最后一个管段不完整：第%2行起只有%3行，每个管段应有%4行"
                                       "（编号、长度、面积、径流系数）。管段数据未作改动。")
                            .arg(*path)
                            .arg(read.incompleteFrom + 1)
                            .arg(read.linesRead - read.incompleteFrom)
                            .arg(kLinesPerSegment),
                        vb::OKOnly | vb::Exclamation, kNotice);
        return;
    }
    if (segmentCount() > 0) {
        const int answer = dialogs::msgBox(QStringLiteral("现有数据列表是否保留？"),
                                           vb::YesNoCancel | vb::Question | vb::DefaultButton1, kWarning);
        if (answer == vb::Cancel) return;
        if (answer == vb::No) clearSegments();
    }
    model_->append(std::move(read.segments));
    tongji.setText(QString::number(read.lineCount));
    showListView();
}

void Form14::返回_Click() {
    forms::get<rainwater::form13>().show();
    hide();
}

}  // namespace edition2
