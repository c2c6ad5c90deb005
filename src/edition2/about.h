#pragma once
// Kelvora V2's about window: the product, its version (from the splash's version label), the notice
// and the contact panel, with the update log and the design references behind its two buttons.

#include "platform/form.h"

namespace edition2 {

class About : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "About";
    About();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdOK_Click();       // 更新日志(&R)
    void cmdSysInfo_Click();  // 设计依据(&I)

    ui::PictureBox picIcon{client(), "picIcon", 240, 145, 480, 480};
    ui::Label lblTitle{client(), "lblTitle", 1050, 145, 3525, 480, QStringLiteral("Kelvora")};
    ui::Label Label1{client(), "Label1", 1171, 540, 2490, 600, QStringLiteral("Kelvora")};
    ui::Label lblVersion{client(), "lblVersion", 3690, 810, 1950, 225, QStringLiteral("版本：")};
    ui::Label Description{client(), "Description", 240, 1140, 5265, 1155};
    ui::ControlArray<ui::Line> Line1;
    ui::Frame Frame1{client(), "Frame1", 240, 2430, 4110, 915, QStringLiteral("联系方式")};
    ui::Label Label2{&Frame1, "Label2", 120, 200, 3900, 225};
    ui::Label Label3{&Frame1, "Label3", 120, 410, 3900, 225};
    ui::Label Label4{&Frame1, "Label4", 120, 620, 3900, 225};
    ui::CommandButton cmdOK{client(), "cmdOK", 4446, 2505, 1180, 345, QStringLiteral("更新日志(&R)")};
    ui::CommandButton cmdSysInfo{
        client(), "cmdSysInfo", 4460, 2970, 1179, 345, QStringLiteral("设计依据(&I)")};
};

}  // namespace edition2
