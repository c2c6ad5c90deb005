/*
 * Implements the shell services every window calls. A single EditionPolicy, held in a
 * function-local static, decides caption suffixes, what happens to the main window while a tool is
 * open, and whether returning from a tool shows it again. The other services route through that
 * policy, the main window's version label, the text viewer and message boxes.
 */
#include "app/shell.h"

#include "app/form0.h"
#include "app/form9.h"
#include "app/help_texts.h"
#include "app/main_window.h"
#include "platform/dialogs.h"

namespace app {

namespace {
// Built on its first call, so the default policy exists before any window asks for it, whatever
// the order of static initialization.
EditionPolicy& currentPolicy() {
    static EditionPolicy policy = edition3Policy();
    return policy;
}
}  // namespace

EditionPolicy edition3Policy() {
    EditionPolicy p;
    // The lambda calls versionText each time, so the suffix reflects the label at the moment a
    // caption is built.
    p.toolCaptionSuffix = [] { return QStringLiteral("  V") + versionText(); };
    p.viewerVersion = versionText;
    p.mainWindowOnTool = EditionPolicy::MainWindowOnTool::Hide;
    p.toolReturnShowsMainWindow = true;
    return p;
}

const EditionPolicy& editionPolicy() {
    return currentPolicy();
}

void setEditionPolicy(EditionPolicy policy) {
    currentPolicy() = std::move(policy);
}

QString versionText() {
    // mid(3, 20) drops the first three characters and keeps at most twenty more: a 10-character
    // caption yields its last seven.
    return forms::get<Form0>().Label3.caption().mid(3, 20);
}

void appendVersionSuffix(ui::Form& window) {
    window.setCaption(window.caption() + editionPolicy().toolCaptionSuffix());
}

void showMainWindow() {
    if (editionPolicy().toolReturnShowsMainWindow) forms::get<MainWindow>().show();
}

void backToMainWindow(ui::Form& tool) {
    showMainWindow();
    tool.unload();
}

void showInTextViewer(const QString& text) {
    Form9& viewer = forms::get<Form9>();
    viewer.show();
    viewer.Text1.setText(text);
    // A result sentence is no update log, whatever the viewer showed before.
    viewer.setCaption(viewer.baseCaption());
}

void showContactLines(ui::Label& first, ui::Label& second, ui::Label& third) {
    const QStringList lines = contactPanelLines();
    ui::Label* labels[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        // value(i) gives an empty string when fewer than three lines exist, so the extra labels
        // are blanked rather than left stale.
        labels[i]->setCaption(lines.value(i));
        ui::setFont(labels[i], QStringLiteral("宋体"), 9);
    }
}

void showDesignReferences() {
    dialogs::msgBox(designReferences().join(QStringLiteral("\r\n\r\n")), vb::OKOnly);
}

void startCalculator() {
    dialogs::startProgram(dialogs::Program::Calculator);
}

void showUsageTip(const QString& hint, const QString& title) {
    dialogs::msgBox(hint, vb::OKOnly, title);
}

bool windowAvailable(const QString& name) {
    return forms::find(name) || forms::hasFactory(name);
}

void reportNotAvailable() {
    dialogs::msgBox(QStringLiteral("该功能尚未完成，暂不可用，敬请期待。"), vb::OKOnly | vb::Information,
                    QStringLiteral("提示"));
}

ui::Form* openTool(const QString& name) {
    if (!windowAvailable(name)) {
        reportNotAvailable();
        return nullptr;
    }
    MainWindow& main = forms::get<MainWindow>();
    // Any policy other than Minimise hides the main window.
    if (editionPolicy().mainWindowOnTool == EditionPolicy::MainWindowOnTool::Minimise)
        main.minimize();
    else
        main.hide();
    // byName creates and loads the window on first reference; windowAvailable above has already
    // checked that it exists or can be built.
    ui::Form* tool = forms::byName(name);
    tool->show();
    return tool;
}

void closeRequestSkipsSplash(int& cancel, int unloadMode, ui::CommandButton& skip) {
    // Only close requests from the control menu are intercepted; any other unload mode leaves
    // cancel untouched and proceeds.
    if (unloadMode != ui::FromControlMenu) return;
    cancel = 1;
    skip.press();
}

}  // namespace app
