#include "app/shell.h"

#include "app/form0.h"
#include "app/form9.h"
#include "app/help_texts.h"
#include "platform/dialogs.h"

namespace app {

QString versionText() {
    return forms::get<Form0>().Label3.caption().mid(3, 20);
}

void appendVersionSuffix(ui::Form& window, const QString& separator) {
    window.setCaption(window.caption() + separator + versionText());
}

void showMainWindow() {
    forms::get<Form0>().show();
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
        labels[i]->setCaption(lines.value(i));
        ui::setFont(labels[i], QStringLiteral("宋体"), 9);
    }
}

void startCalculator() {
    dialogs::startProgram(dialogs::Program::Calculator);
}

void showUsageTip(const QString& hint, const QString& title) {
    dialogs::msgBox(hint, vb::OKOnly, title);
}

ui::Form* openTool(const QString& name) {
    if (!forms::find(name) && !forms::hasFactory(name)) {
        dialogs::msgBox(QStringLiteral("该功能尚未完成，暂不可用，敬请期待。"), vb::OKOnly | vb::Information,
                        QStringLiteral("提示"));
        return nullptr;
    }
    forms::get<Form0>().hide();
    ui::Form* tool = forms::byName(name);
    tool->show();
    return tool;
}

}  // namespace app
