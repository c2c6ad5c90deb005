#pragma once
// Rainwater segment calculator: the precise mode of the rainwater calculators. Design parameters, pipe
// material and ground type, province and city of the storm formula; its calculate button designs the
// segment chain of the segment data window pipe by pipe into the result table.

#include <QStringList>
#include <memory>
#include <span>

#include "platform/form.h"
#include "rainwater/run_snapshot.h"
#include "rainwater/segment_source.h"
#include "rainwater/storm_city_choice.h"
#include "rainwater/storm_provider.h"

namespace rainwater {

class Form14;

class form13 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "form13";
    form13();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    virtual void Combo6_Click();
    virtual void Combo3_Click();
    void Combo5_Click();
    void Combo4_Click();
    virtual void Option3_Click();   // "简化计算": the way back of the mode switch
    virtual void Command1_Click();  // "计 算": the pipe-by-pipe design
    virtual void Command2_Click();  // "返  回"
    virtual void Command3_Click();  // "输  入"
    void Command7_Click();          // "溢流口"
    void Text1_DblClick();
    void 计算器_Click();
    void 提示_Click();
    void 检测_Click();

    // City and storm formula
    ui::Frame Frame3{client(), "Frame3", 0, 0, 4880, 1005, QStringLiteral("选择城市")};
    ui::ComboBox Combo6{&Frame3, "Combo6", ui::ComboStyle::DropdownList, 90, 225, 1275, 330};
    ui::ComboBox Combo3{&Frame3, "Combo3", ui::ComboStyle::DropdownList, 90, 585, 1275, 330};
    // A fixed text of the design that nothing changes. Wherever it is seen it reads as the exponent of
    // every city's formula (唐山's is 0.6), so it keeps its designed place and is never shown.
    ui::Label Label10{&Frame3, "Label10", 3060, 600, 465, 195, QStringLiteral("0.85")};
    ui::Label Label5{&Frame3, "Label5", 1590, 405, 240, 330, QStringLiteral("q=")};
    ui::Label Label6{&Frame3, "Label6", 1830, 270, 2775, 240, QStringLiteral("3841(1+0.85lgP)")};
    ui::Line Line1{&Frame3, "Line1", 1890, 540, 4540, 540};
    ui::Label Label29{&Frame3, "Label29", 1830, 630, 2775, 270, QStringLiteral("(t+17)^0.85")};

    // Calculation mode
    ui::Frame Frame6{client(), "Frame6", 0, 1035, 3750, 690, QStringLiteral("计算方式")};
    ui::OptionButton Option3{&Frame6, "Option3", 90, 315, 1320, 195, QStringLiteral("简化计算")};
    ui::OptionButton Option4{&Frame6, "Option4", 1800, 315, 1500, 195, QStringLiteral("精确计算")};
    // Beside the mode frame, as on the rainwater calculator.
    ui::CommandButton Command7{client(), "Command7", 3825, 1125, 855, 600, QStringLiteral("溢流口")};

    // Design parameters
    ui::Frame Frame4{client(), "Frame4", 0, 1755, 4880, 1685, QStringLiteral("设计参数")};
    ui::Label Label14{&Frame4, "Label14", 90, 270, 1290, 240, QStringLiteral("重现期P")};
    ui::TextBox Text1{&Frame4, "Text1", 1400, 225, 600, 270, QStringLiteral("2")};
    ui::Label Label13{&Frame4, "Label13", 2040, 270, 540, 240, QStringLiteral("Year")};
    ui::Label Label1{&Frame4, "Label1", 2880, 270, 1080, 240, QStringLiteral("折减系数")};
    ui::TextBox Text2{&Frame4, "Text2", 3975, 225, 555, 285, QStringLiteral("2.0")};
    ui::Label Label12{&Frame4, "Label12", 90, 630, 1290, 240, QStringLiteral("起点汇流时间t1")};
    ui::TextBox Text3{&Frame4, "Text3", 1400, 585, 600, 285, QStringLiteral("10")};
    ui::Label Label11{&Frame4, "Label11", 2040, 630, 540, 240, QStringLiteral("Min")};
    ui::Label Label17{&Frame4, "Label17", 2880, 630, 1080, 240, QStringLiteral("径流系数Ψ")};
    ui::TextBox Text4{&Frame4, "Text4", 3975, 585, 555, 270, QStringLiteral("0.65")};
    ui::Label Label32{&Frame4, "Label32", 90, 990, 2265, 240, QStringLiteral("请选择地面类型")};
    ui::ComboBox Combo4{&Frame4, "Combo4", ui::ComboStyle::DropdownList, 90, 1250, 2265, 300};
    // Wider than designed, so that "HDPE双壁波纹管" reads whole in the window font.
    ui::Label Label2{&Frame4, "Label2", 2880, 990, 1890, 240, QStringLiteral("请选择管材")};
    ui::ComboBox Combo5{&Frame4, "Combo5", ui::ComboStyle::DropdownList, 2880, 1250, 1890, 300};

    // Author contact, in the window font: the window is 180 twips wider than designed for its lines.
    ui::Frame Frame1{client(), "Frame1", 0, 3465, 3165, 915};
    ui::Label Label7{&Frame1, "Label7", 120, 150, 2980, 240};
    ui::Label Label8{&Frame1, "Label8", 120, 390, 2980, 240};
    ui::Label Label9{&Frame1, "Label9", 120, 630, 2980, 240};

    ui::CommandButton Command1{client(), "Command1", 3240, 3555, 825, 825, QStringLiteral("计 算")};
    ui::CommandButton Command3{client(), "Command3", 4140, 3555, 735, 375, QStringLiteral("输  入")};
    ui::CommandButton Command2{client(), "Command2", 4140, 4005, 735, 375, QStringLiteral("返  回")};

    // Hidden, outside the client area: the roughness of each material and the size list of each
    // material, by the material's position.
    ui::ComboBox Combo7{client(), "Combo7", ui::ComboStyle::DropdownList, 4900, 120, 900, 315};
    ui::ControlArray<ui::ComboBox> Combo1;

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;
    ui::MenuItem* 检测;

  protected:
    StormCityChoice cityChoice();
    // Where the provinces, cities and formula texts come from: the storm intensity service.
    virtual const StormProvider& stormProvider() const { return stormService(); }
    // Where a run takes its segments from: the segment grid.
    virtual SegmentSource& segmentSource();
    // The storm intensities of a run for the city it takes: the storm data, then the service.
    virtual std::shared_ptr<RunStorm> runStorm(const RunSnapshot& run);
    // The input backup of a run: the segment file's layout.
    virtual std::string backupText(std::span<const SegmentRow> segments) const;

    // The parameters and the city shown now, as a run takes them; nothing when a box is refused.
    std::optional<RunSnapshot> takeSnapshot();
    // The run's first check: the return period and the initial concentration time are given, then the
    // snapshot taken; nothing when a box is empty or refused (the user is told, the focus is in the box).
    std::optional<RunSnapshot> checkedRun();
    // Writes the input backup or the report of a run to its fixed file; a failure is collected.
    static void writeFixedFile(const QString& windowsPath, const std::string& text, QStringList& failures);
    // The input backup of the segments, to its fixed file.
    void writeBackup(std::span<const SegmentRow> segments, QStringList& failures);
    // Designs the segments into the result table with the run taken; when all went through, shows the
    // table in place of this window and writes the report. Then tells what failed.
    void designRun(RunSnapshot run, std::span<const SegmentRow> segments, QStringList& failures);
    // The message for a segment that stops the design.
    void reportStop(const Stop& stop, std::span<const SegmentRow> segments, const RunSnapshot& run,
                    bool stormToldUser = true);
};

}  // namespace rainwater
