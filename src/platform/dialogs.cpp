#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>

namespace dialogs {
namespace {

// Turns the designed filter "(*.txt)|*.txt|(*.dat)|*.dat" into Qt's "(*.txt);;(*.dat)" form.
QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        const QString pattern = parts[i + 1];
        if (!desc.contains(pattern)) desc += " (" + QString(pattern).replace(';', ' ') + ")";
        out << desc;
    }
    return out;
}

class QtService final : public Service {
  public:
    int msgBox(const QString& prompt, int style, const QString& title) override {
        const std::unique_ptr<QMessageBox> box =
            makeMessageBox(prompt, style, title, QApplication::activeWindow());
        box->exec();
        return answerOf(*box);
    }

    std::optional<QString> saveFileDialog(const FileDialogOptions& o) override {
        return run(*makeFileDialog(o, true, QApplication::activeWindow()));
    }

    std::optional<QString> openFileDialog(const FileDialogOptions& o) override {
        return run(*makeFileDialog(o, false, QApplication::activeWindow()));
    }

    bool startProgram(const QString& executable, const QStringList& arguments) override {
        return QProcess::startDetached(executable, arguments);
    }

    void endProgram() override {
        // Ends the event loop; main() returns and every window goes with the process.
        QCoreApplication::exit(0);
    }

  private:
    static std::optional<QString> run(QFileDialog& dlg) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles().first();
    }
};

std::unique_ptr<Service>& current() {
    static std::unique_ptr<Service> s = makeQtService();
    return s;
}

}  // namespace

namespace {

// The file list's size and date columns as a Chinese desktop writes them: Qt's file model writes them in
// the form of the locale the program was started in ("17 Dec …9:44:06", "50.03 KiB").
class ChineseFileColumns final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(source)) return fileSize(files->size(source));
        if (index.column() == kDateColumn) return fileDate(files->lastModified(source));
        return QIdentityProxyModel::data(index, role);
    }
    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;
};

// The columns of the detail view wide enough for the widest size, type and date they show.
void sizeColumns(QFileDialog& dlg) {
    auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column :
         {ChineseFileColumns::kSizeColumn, ChineseFileColumns::kTypeColumn, ChineseFileColumns::kDateColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Qt's file dialog restores the column widths a dialog last had (from any program) as it is shown; the
// columns are sized again once it is.
class ColumnSizer final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dlg = qobject_cast<QFileDialog*>(watched)) sizeColumns(*dlg);
        return false;
    }
};

}  // namespace

QString fileSize(qint64 bytes) {
    // Whole kilobytes, rounded up, with grouping: "1 KB", "51 KB", "1,234 KB".
    const qint64 kilobytes = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
    return QLocale(QLocale::Chinese, QLocale::China).toString(kilobytes) + QStringLiteral(" KB");
}

QString fileDate(const QDateTime& time) {
    return QLocale(QLocale::Chinese, QLocale::China).toString(time, QStringLiteral("yyyy/M/d H:mm"));
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogOptions& o, bool save, QWidget* parent) {
    auto dlg = std::make_unique<QFileDialog>(parent, o.title, o.initialFolder);
    // Qt's own dialog on every desktop, so that its texts, columns and title are the ones set here.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    // One title for each kind of dialog, as the designs' platform titles them, unless a window names one.
    dlg->setWindowTitle(!o.title.isEmpty() ? o.title : save ? kSaveTitle : kOpenTitle);
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dlg->setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
    else
        dlg->setFileMode(QFileDialog::ExistingFile);
    dlg->setProxyModel(new ChineseFileColumns(dlg.get()));
    dlg->setViewMode(QFileDialog::Detail);
    sizeColumns(*dlg);
    dlg->installEventFilter(new ColumnSizer(dlg.get()));
    const QStringList filters = qtFilters(o.filter);
    dlg->setNameFilters(filters);
    if (o.filterIndex >= 1 && o.filterIndex <= filters.size())
        dlg->selectNameFilter(filters[o.filterIndex - 1]);
    if (!o.fileName.isEmpty()) dlg->selectFile(o.fileName);
    return dlg;
}

namespace {
// The answer a button of a message box gives, kept on the button.
const char* const kAnswer = "vbAnswer";
// The blank a message box's text keeps, in pixels, above and right of it beyond the box's own margins, as
// wide as the blank left of it: Qt's box sets its text close to its top and right edges.
constexpr int kMessageTopMargin = 8;
constexpr int kMessageRightMargin = 10;
}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int style, const QString& title,
                                            QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(prompt);
    switch (style & 0x70) {
        case vb::Critical:
            box->setIcon(QMessageBox::Critical);
            break;
        case vb::Question:
            box->setIcon(QMessageBox::Question);
            break;
        case vb::Exclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case vb::Information:
            box->setIcon(QMessageBox::Information);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
            break;
    }
    struct B {
        QMessageBox::StandardButton qt;
        int answer;
        QString text;
    };
    std::vector<B> buttons;
    const QString ok = QStringLiteral("确定"), cancel = QStringLiteral("取消");
    switch (style & 0x7) {
        case vb::OKCancel:
            buttons = {{QMessageBox::Ok, vb::OK, ok}, {QMessageBox::Cancel, vb::Cancel, cancel}};
            break;
        case vb::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vb::Abort, QStringLiteral("中止")},
                       {QMessageBox::Retry, vb::Retry, QStringLiteral("重试")},
                       {QMessageBox::Ignore, vb::Ignore, QStringLiteral("忽略")}};
            break;
        case vb::YesNoCancel:
            buttons = {{QMessageBox::Yes, vb::Yes, QStringLiteral("是")},
                       {QMessageBox::No, vb::No, QStringLiteral("否")},
                       {QMessageBox::Cancel, vb::Cancel, cancel}};
            break;
        case vb::YesNo:
            buttons = {{QMessageBox::Yes, vb::Yes, QStringLiteral("是")},
                       {QMessageBox::No, vb::No, QStringLiteral("否")}};
            break;
        case vb::RetryCancel:
            buttons = {{QMessageBox::Retry, vb::Retry, QStringLiteral("重试")},
                       {QMessageBox::Cancel, vb::Cancel, cancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, vb::OK, ok}};
            break;
    }
    for (const B& b : buttons) {
        QPushButton* button = box->addButton(b.qt);
        button->setText(b.text);
        button->setProperty(kAnswer, b.answer);
    }
    const int def = (style & 0x300) >> 8;
    if (def < static_cast<int>(buttons.size())) box->setDefaultButton(buttons[def].qt);
    // Esc answers Cancel where there is one, else the only button.
    for (const B& b : buttons)
        if (b.answer == vb::Cancel || buttons.size() == 1) box->setEscapeButton(b.qt);
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setContentsMargins(0, kMessageTopMargin, kMessageRightMargin, 0);
    return box;
}

int answerOf(const QMessageBox& box) {
    if (const QAbstractButton* clicked = box.clickedButton(); clicked && clicked->property(kAnswer).isValid())
        return clicked->property(kAnswer).toInt();
    // Closed without a button (the window's close box): the Esc answer.
    const QList<QAbstractButton*> buttons = box.buttons();
    return buttons.size() == 1 ? buttons.front()->property(kAnswer).toInt() : vb::Cancel;
}

int defaultAnswer(int style) {
    // The buttons of each style, in order; the default button is the first unless the style says otherwise.
    static const int table[6][3] = {{vb::OK, vb::OK, vb::OK},           {vb::OK, vb::Cancel, vb::Cancel},
                                    {vb::Abort, vb::Retry, vb::Ignore}, {vb::Yes, vb::No, vb::Cancel},
                                    {vb::Yes, vb::No, vb::No},          {vb::Retry, vb::Cancel, vb::Cancel}};
    const int buttons = style & 0x7;
    const int def = (style & 0x300) >> 8;
    return table[buttons < 6 ? buttons : 0][def < 3 ? def : 0];
}

Service& service() {
    return *current();
}

void install(std::unique_ptr<Service> replacement) {
    current() = replacement ? std::move(replacement) : makeQtService();
}

std::unique_ptr<Service> makeQtService() {
    return std::make_unique<QtService>();
}

int msgBox(const QString& prompt, int style, const QString& title) {
    return service().msgBox(prompt, style, title);
}
std::optional<QString> saveFileDialog(const FileDialogOptions& o) {
    return service().saveFileDialog(o);
}
std::optional<QString> openFileDialog(const FileDialogOptions& o) {
    return service().openFileDialog(o);
}
void endProgram() {
    service().endProgram();
}

QStringList programCandidates(Program program) {
    if (program == Program::Calculator)
        return {"gnome-calculator", "kcalc",        "galculator", "mate-calc",
                "qalculate-gtk",    "qalculate-qt", "xcalc"};
    return {"gnome-text-editor", "gedit",  "kate", "kwrite", "mousepad", "pluma", "xed",
            "featherpad",        "leafpad"};
}

bool startProgram(Program program) {
    for (const QString& name : programCandidates(program)) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty() && service().startProgram(path, {})) return true;
    }
    msgBox(program == Program::Calculator ? QStringLiteral("未能启动计算器：本机未找到可用的计算器程序。")
                                          : QStringLiteral("未能启动记事本：本机未找到可用的文本编辑器。"),
           vb::OKOnly | vb::Exclamation, QStringLiteral("提示"));
    return false;
}

}  // namespace dialogs
