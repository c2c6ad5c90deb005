#pragma once
// The text viewer: shows a block of text handed in by a calculator and saves it to a file.

#include "platform/dialogs.h"
#include "platform/form.h"

namespace app {

class Form9 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form9";
    Form9();

    void Form_Load() override;
    void Form_Resize() override;
    void 保存_Click();
    void 退出_Click();
    void 返回_Click();

    // The Save As dialog of "保存".
    static dialogs::FileDialogOptions saveDialogOptions();

    // The caption the load gives the viewer; each use starts again from it.
    const QString& baseCaption() const { return baseCaption_; }

    ui::TextArea Text1{client(), "Text1", 0, 0, 6255, 4620};
    ui::MenuItem* 保存;
    ui::MenuItem* 退出;
    ui::MenuItem* 返回;

  private:
    QString baseCaption_;
};

}  // namespace app
