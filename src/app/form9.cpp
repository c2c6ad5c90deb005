#include "app/form9.h"

#include <QKeySequence>

#include "app/shell.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"
#include "platform/twips.h"

namespace app {

namespace {
// The smallest outer size the viewer keeps, in twips.
constexpr int kMinWidth = 4000;
constexpr int kMinHeight = 2000;
}  // namespace

Form9::Form9()
    : ui::Form(kName, QStringLiteral("Kelvora"), 6375, 5400, {ui::Border::Sizable, false, true, true, true}) {
    ui::setFont(&Text1, QStringLiteral("宋体"), 12);
    QMenu* 文件 = addMenu("文件", QStringLiteral("文件(&F)"));
    保存 = addMenuItem(文件, "保存", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    退出 = addMenuItem(文件, "退出", QStringLiteral("退出(&X)"), QKeySequence(Qt::Key_F4));
    返回 = addTopMenuItem("返回", QStringLiteral("返回(&X)"));
    保存->Click = [this] { 保存_Click(); };
    退出->Click = [this] { 退出_Click(); };
    返回->Click = [this] { 返回_Click(); };
    setMinimumSize(twips::toPx(kMinWidth), twips::toPx(kMinHeight));
    setClientSizeTw(6375, 5400);
}

void Form9::Form_Load() {
    // The version comes from where the program keeps it (its main window's or its splash's label).
    setCaption(caption() + QStringLiteral(" V") + editionPolicy().viewerVersion());
    baseCaption_ = caption();
}

void Form9::Form_Resize() {
    // The box fills the client area below the menu bar; the window never shrinks below its minimum
    // (the minimum size above keeps it resizable instead of fixing the border).
    Text1.setGeometry(client()->rect());
}

dialogs::FileDialogOptions Form9::saveDialogOptions() {
    dialogs::FileDialogOptions o;
    o.initialFolder = textfile::programFolder();
    o.fileName = QString();
    o.filter = QStringLiteral("(*.txt)|*.txt|(*.dat)|*.dat");
    o.filterIndex = 1;
    o.overwritePrompt = true;
    return o;
}

void Form9::保存_Click() {
    const auto path = dialogs::saveFileDialog(saveDialogOptions());
    if (!path) return;
    // The user chose this file to be replaced, read-only or not.
    textfile::makeWritable(*path);
    const auto result = textfile::writeWindowsText(*path, Text1.text() + QStringLiteral("\r\n"));
    if (!result.ok)
        dialogs::msgBox(QStringLiteral("文件保存失败：%1\r\n%2").arg(*path, result.error),
                        vb::OKOnly | vb::Critical, QStringLiteral("提示"));
}

void Form9::退出_Click() {
    unload();
}

void Form9::返回_Click() {
    unload();
}

}  // namespace app
