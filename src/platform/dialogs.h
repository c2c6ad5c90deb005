#pragma once
// The one door to message boxes, file dialogs, starting other programs and ending the program.
// The real service shows Qt dialogs; tests install a scripted one.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vb {
// Message box styles and answers, with the values the windows were designed with.
enum MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}  // namespace vb

class QDateTime;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace dialogs {

inline const QString kAppTitle = QStringLiteral("Kelvora");
// The titles of the file dialogs, as the designs' platform titles a Save As and an Open dialog.
inline const QString kSaveTitle = QStringLiteral("另存为");
inline const QString kOpenTitle = QStringLiteral("打开");

struct FileDialogOptions {
    QString title;  // empty: kSaveTitle or kOpenTitle
    QString initialFolder;
    QString fileName;     // default name, may be empty
    QString filter;       // "(*.txt)|*.txt|(*.dat)|*.dat": description|pattern pairs
    int filterIndex = 1;  // 1-based, as designed
    bool overwritePrompt = false;
};

enum class Program { Calculator, TextEditor };

class Service {
  public:
    virtual ~Service() = default;
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> openFileDialog(const FileDialogOptions& options) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString& executable, const QStringList& arguments) = 0;
    // Ends the program at once, without unloading any window.
    virtual void endProgram() = 0;
};

// The service in use; the Qt one unless a test installed another.
Service& service();
// Installs a service (ownership taken); nullptr restores the Qt service.
void install(std::unique_ptr<Service> replacement);
// A new instance of the Qt service, the one users get (tests answer its real boxes by timer).
std::unique_ptr<Service> makeQtService();

// The answer of a message box's default button (Enter), by its style.
int defaultAnswer(int style);

// The Qt message box that the service shows (developer tools and the layout checks render it as users see
// it): the style's icon and buttons with Chinese texts, the default and Esc buttons, and a blank around its
// text. answerOf gives the answer once the box is closed.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& prompt, int style, const QString& title,
                                            QWidget* parent);
int answerOf(const QMessageBox& box);

// The Qt dialog that the service shows for a file dialog (developer tools render it as users see it):
// Chinese texts, the file list in detail view with sizes and dates in the Chinese form and columns wide
// enough for them.
std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogOptions& options, bool save, QWidget* parent);
// A file's size and time as the file dialogs show them ("51 KB", "2024/12/17 9:44").
QString fileSize(qint64 bytes);
QString fileDate(const QDateTime& time);

// Shortcuts used by the windows.
int msgBox(const QString& prompt, int style = vb::OKOnly, const QString& title = kAppTitle);
std::optional<QString> saveFileDialog(const FileDialogOptions& options);
std::optional<QString> openFileDialog(const FileDialogOptions& options);
void endProgram();

// Starts the desktop's calculator or text editor, found on the PATH from a list of common ones.
// When none can be started the user is told so in a message box. Returns whether one started.
bool startProgram(Program program);
// The candidates searched, in order (exposed for the tests).
QStringList programCandidates(Program program);

}  // namespace dialogs
