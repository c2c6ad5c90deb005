#pragma once
// Rainwater calculator, simplified mode: design rainwater flow and pipe size of one catchment, a roof
// drained by single outlets or an outdoor site, with the storm intensity of the chosen city from the
// program's storm provider. Below its visible area it carries a full-pipe check of a concrete sewer.

#include <optional>
#include <span>
#include <string_view>

#include "platform/calculated_inputs.h"
#include "platform/form.h"
#include "platform/input_check.h"
#include "rainwater/pipe_size_chains.h"
#include "rainwater/storm_provider.h"

namespace rainwater {

class form2 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form2";
    form2();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // City choice (the caller's side of the storm intensity service)
    virtual void Combo6_Click();
    virtual void Combo3_Click();
    // Catchment mode, ground type and calculation
    virtual void Option1_Click();
    virtual void Option2_Click();
    void Combo4_Click();
    virtual void Command1_Click();
    // Rain check hand-off, calculation mode switch, view summary, back, gutter overflow
    virtual void Check1_Click();
    virtual void Option4_Click();
    void Command3_Click();
    virtual void Command2_Click();
    void Command7_Click();
    // Pipe check
    void Combo1_Click();
    void Combo2_Click();
    void Command4_Click();
    virtual void Command5_Click();
    void Command6_Click();
    // Menu
    virtual void 检测_Click();
    void 计算器_Click();
    void 提示_Click();

    // ---- city and formula ----
    ui::Frame Frame3{client(), "Frame3", 0, 0, 4700, 1005, QStringLiteral("选择城市")};
    ui::ComboBox Combo6{&Frame3, "Combo6", ui::ComboStyle::DropdownList, 90, 225, 1275, 330};
    ui::ComboBox Combo3{&Frame3, "Combo3", ui::ComboStyle::DropdownList, 90, 585, 1275, 330};
    // A fixed text of the design that nothing changes. Wherever it is seen it reads as the exponent of
    // every city's formula (唐山's is 0.6), so it keeps its designed place and is never shown.
    ui::Label Label10{&Frame3, "Label10", 3060, 600, 465, 195, QStringLiteral("0.85")};
    ui::Label Label5{&Frame3, "Label5", 1590, 405, 240, 330, QStringLiteral("q=")};
    ui::Label Label6{&Frame3, "Label6", 1830, 270, 2775, 240, QStringLiteral("3841(1+0.85lgP)")};
    ui::Line Line1{&Frame3, "Line1", 1890, 540, 4540, 540};
    ui::Label Label29{&Frame3, "Label29", 1830, 630, 2775, 270, QStringLiteral("(t+17)^0.85")};

    // ---- calculation mode ----
    ui::Frame Frame6{client(), "Frame6", 0, 1035, 3750, 690, QStringLiteral("计算方式")};
    ui::OptionButton Option3{&Frame6, "Option3", 240, 315, 1400, 270, QStringLiteral("简化计算")};
    ui::OptionButton Option4{&Frame6, "Option4", 1800, 315, 1500, 270, QStringLiteral("精确计算")};
    ui::CommandButton Command7{client(), "Command7", 3825, 1125, 855, 600, QStringLiteral("溢流口")};

    // ---- design parameters ----
    ui::Frame Frame4{client(), "Frame4", 0, 1755, 4700, 1635, QStringLiteral("设计参数")};
    ui::Label Label1{&Frame4, "Label1", 90, 300, 1050, 240, QStringLiteral("重现期P")};
    ui::TextBox Text12{&Frame4, "Text12", 1140, 255, 660, 300, QStringLiteral("2")};
    ui::Label Label2{&Frame4, "Label2", 1860, 300, 540, 240, QStringLiteral("Year")};
    ui::Label Label3{&Frame4, "Label3", 2430, 300, 1110, 240, QStringLiteral("降水历时t")};
    ui::TextBox Text11{&Frame4, "Text11", 3540, 255, 660, 300, QStringLiteral("5")};
    ui::Label Label11{&Frame4, "Label11", 4230, 300, 420, 240, QStringLiteral("Min")};
    ui::Label Label13{&Frame4, "Label13", 90, 645, 1050, 240, QStringLiteral("汇水面积")};
    ui::TextBox Text13{&Frame4, "Text13", 1140, 600, 660, 300};
    ui::Label Label16{&Frame4, "Label16", 1830, 645, 540, 240, QStringLiteral("m2")};
    ui::Label Label33{&Frame4, "Label33", 2430, 645, 1110, 240, QStringLiteral("管道数量")};
    ui::TextBox Text9{&Frame4, "Text9", 3540, 600, 660, 300, QStringLiteral("1")};
    ui::OptionButton Option1{&Frame4, "Option1", 90, 945, 1290, 300, QStringLiteral("屋面(单斗)")};
    ui::OptionButton Option2{&Frame4, "Option2", 1410, 945, 900, 300, QStringLiteral("室外")};
    ui::Label Label14{&Frame4, "Label14", 2430, 990, 1110, 240, QStringLiteral("径流系数Ψ")};
    ui::TextBox Text14{&Frame4, "Text14", 3540, 945, 660, 300, QStringLiteral("1.0")};
    ui::ComboBox Combo4{&Frame4, "Combo4", ui::ComboStyle::DropdownCombo, 90, 1275, 2250, 300};
    ui::Label Label32{&Frame4, "Label32", 2430, 1320, 1110, 240, QStringLiteral("请选择管材")};
    ui::ComboBox Combo5{&Frame4, "Combo5", ui::ComboStyle::DropdownCombo, 3540, 1275, 1080, 300};

    // ---- results ----
    ui::Frame Frame1{client(), "Frame1", 0, 3420, 4700, 1545, QStringLiteral("计算结果")};
    ui::Label Label4{&Frame1, "Label4", 90, 285, 840, 240, QStringLiteral("暴雨强度")};
    ui::TextBox Text2{&Frame1, "Text2", 930, 240, 1830, 300};
    ui::Label Label7{&Frame1, "Label7", 2790, 285, 735, 240, QStringLiteral("L/s·ha")};
    ui::TextBox Text8{&Frame1, "Text8", 3540, 240, 510, 300};
    ui::Label Label15{&Frame1, "Label15", 4080, 285, 570, 240, QStringLiteral("mm/H")};
    ui::Label Label34{&Frame1, "Label34", 90, 600, 840, 240, QStringLiteral("总 流 量")};
    ui::TextBox Text10{&Frame1, "Text10", 930, 555, 1830, 300};
    ui::Label Label35{&Frame1, "Label35", 2790, 600, 735, 240, QStringLiteral("L/s")};
    ui::Label Label8{&Frame1, "Label8", 3540, 600, 1110, 240, QStringLiteral("雨水管径")};
    ui::Label Label17{&Frame1, "Label17", 90, 915, 840, 240, QStringLiteral("雨水流量")};
    ui::TextBox Text4{&Frame1, "Text4", 930, 870, 1830, 300};
    ui::Label Label18{&Frame1, "Label18", 2790, 915, 735, 240, QStringLiteral("L/s")};
    ui::TextBox Text3{&Frame1, "Text3", 3540, 870, 1080, 300};
    ui::CheckBox Check1{&Frame1, "Check1", 90, 1215, 1725, 240, QStringLiteral("校核管径、流量")};
    ui::Label Label20{&Frame1, "Label20", 2430, 1215, 960, 240, QStringLiteral("设计坡度")};
    ui::TextBox Text5{&Frame1, "Text5", 3390, 1170, 540, 300};
    ui::Label Label30{&Frame1, "Label30", 3960, 1215, 300, 240, QStringLiteral("‰")};

    // ---- author card ----
    ui::Frame Frame7{client(), "Frame7", 0, 5040, 2985, 915};
    ui::Label Label25{&Frame7, "Label25", 90, 150, 2800, 240, QStringLiteral("Kelvora 给排水设计工具")};
    ui::Label Label26{&Frame7, "Label26", 90, 390, 2800, 240, QStringLiteral("编写：Kelvora 开发组")};
    ui::Label Label27{&Frame7, "Label27", 90, 630, 2800, 240};

    ui::CommandButton Command1{client(), "Command1", 3060, 5130, 825, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 3960, 5130, 735, 375, QStringLiteral("查  看")};
    ui::CommandButton Command2{client(), "Command2", 3960, 5580, 735, 375, QStringLiteral("返  回")};

    // ---- pipe check, below the visible area ----
    ui::Frame Frame2{client(), "Frame2", 0, 7290, 4680, 645, QStringLiteral("设计参数")};
    ui::ComboBox Combo1{&Frame2, "Combo1", ui::ComboStyle::DropdownCombo, 90, 255, 1455, 300};
    ui::Label Label9{&Frame2, "Label9", 1605, 300, 1200, 240, QStringLiteral("坡度i（‰）")};
    ui::ComboBox Combo2{client(), "Combo2", ui::ComboStyle::DropdownCombo, 2835, 7560, 1545, 300};
    ui::Frame Frame5{client(), "Frame5", 0, 7965, 4680, 600, QStringLiteral("计算结果")};
    ui::Label Label21{&Frame5, "Label21", 90, 270, 600, 240, QStringLiteral("流速v")};
    ui::TextBox Text19{&Frame5, "Text19", 690, 225, 1020, 300};
    ui::Label Label22{&Frame5, "Label22", 1740, 270, 480, 240, QStringLiteral("m/s")};
    ui::Label Label23{&Frame5, "Label23", 2340, 270, 600, 240, QStringLiteral("流量Q")};
    ui::TextBox Text20{&Frame5, "Text20", 2940, 225, 1020, 300};
    ui::Label Label24{&Frame5, "Label24", 3990, 270, 480, 240, QStringLiteral("L/s")};
    ui::CommandButton Command4{client(), "Command4", 2880, 8640, 829, 825, QStringLiteral("计 算")};
    ui::CommandButton Command6{client(), "Command6", 3780, 8640, 870, 375, QStringLiteral("清零")};
    ui::CommandButton Command5{client(), "Command5", 3780, 9090, 870, 375, QStringLiteral("返回")};
    // Hidden fields of the check: the diameter in m and its minimum slope in ‰.
    ui::TextBox Text6{client(), "Text6", 4800, 7290, 600, 300, QStringLiteral("6")};
    ui::TextBox Text7{client(), "Text7", 4800, 7650, 600, 300, QStringLiteral("7")};

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;
    ui::MenuItem* 检测;

  protected:
    CatchmentMode mode() const { return Option1.value() ? CatchmentMode::roof : CatchmentMode::outdoor; }
    StormCityChoice cityChoice() { return {Combo6, Combo3, Label5, Label6, Label29}; }
    // Where the provinces, cities, formula texts and intensities come from: the storm intensity service.
    virtual const StormProvider& stormProvider() const { return stormService(); }
    // The load's lists: ground types, the roof materials of these chains, the pipe check's diameters and
    // these slopes.
    void fillLists(std::span<const SizeChain> chains, std::span<const std::string_view> checkSlopes);
    // q for the texts of P and t from the provider; nothing when it refused them (the user has been told,
    // and the focus is in the box to correct).
    std::optional<QString> stormIntensity(const QString& p, const QString& t);
    // Writes a site's defaults: t, Ψ, the ground type box, the slope box and the material list of that
    // mode's chains. The return period stays.
    void writeSiteDefaults(std::span<const SizeChain> chains, CatchmentMode m, const QString& duration,
                           const QString& runoff);

    // The steps of the calculation, each ending it (false or nothing) where an input is refused.
    struct Catchment {
        double area;    // m²
        double runoff;  // Ψ
        double pipes;   // n
    };
    // Empties every result and records the inputs the results now belong to.
    void startCalculation();
    // P and t checked (t by the rule given), q asked for and shown in L/(s·ha) and mm/h.
    bool showStormIntensity(ui::NumberRule durationRule);
    // F, Ψ and n checked; nothing, without a message, when the area is empty.
    std::optional<Catchment> checkedCatchment();
    // The total flow and the flow per pipe written; false when they overflow.
    bool writeFlows(const Catchment& c);
    // The size (and outdoors the slope) of the flow per pipe as shown, by these chains.
    void writePipeSize(std::span<const SizeChain> chains);

    // The summary sentence of the view button.
    QString summary() const;
    // Makes the check's hidden fields describe the diameter the box shows, when it is a listed one;
    // false when the box shows no listed diameter.
    bool syncCheckFields();
    // What the results shown were calculated from: the summary quotes these beside them.
    ui::CalculatedInputs calculated_{&Combo6, &Combo3, &Text12,  &Text11, &Text13,
                                     &Text14, &Text9,  &Option1, &Combo5};
};

}  // namespace rainwater
