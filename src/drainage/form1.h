#pragma once
// Outdoor drainage pipe calculator: velocity and flow of a concrete, HDPE double-wall corrugated,
// cast iron or PVC-U gravity pipe by Manning, running full or partly full.

#include <optional>
#include <span>
#include <string_view>

#include "drainage/drainage_tables.h"
#include "drainage/pipe_defaults.h"
#include "platform/form.h"

namespace drainage {

class Form1 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form1";
    Form1();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Material and flow-mode switches
    void Option4_Click();
    virtual void Option3_Click();
    void Option6_Click();
    void Option7_Click();
    void Option1_Click();
    void Option2_Click();
    void Label5_Click();
    void Label6_Click();
    // Diameter pick and the slope suggested when the diameter changes
    void Combo1_Click();
    // Runs only where the size box takes typing; a pick runs Combo1_Click.
    void Combo1_Change();
    virtual void Combo2_Click() {}
    void Text11_Change();
    // Buttons and menu
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void 计算器_Click();
    virtual void 提示_Click();

    // Material
    ui::Frame Frame3{client(), "Frame3", 60, 30, 4320, 870, QStringLiteral("材质选择")};
    ui::OptionButton Option4{&Frame3, "Option4", 120, 255, 1440, 255, QStringLiteral("混凝土圆管")};
    ui::OptionButton Option3{&Frame3, "Option3", 1560, 255, 1860, 255, QStringLiteral("双壁波纹管")};
    ui::OptionButton Option6{&Frame3, "Option6", 120, 555, 1440, 255, QStringLiteral("铸铁管")};
    ui::OptionButton Option7{&Frame3, "Option7", 1560, 555, 1860, 255, QStringLiteral("PVC-U排水管")};
    // Captions laid over the material options; a click on them selects nothing.
    ui::Label Label11{&Frame3, "Label11", 390, 255, 1140, 255, QStringLiteral("混凝土圆管")};
    ui::Label Label10{&Frame3, "Label10", 1830, 255, 1560, 255, QStringLiteral("聚乙烯双壁波纹管")};
    ui::Label Label13{&Frame3, "Label13", 390, 555, 1140, 255, QStringLiteral("铸铁管")};
    ui::CommandButton Command4{&Frame3, "Command4", 3450, 240, 810, 540, QStringLiteral("排水沟渠")};

    // Design parameters
    ui::Frame Frame1{client(), "Frame1", 60, 960, 2520, 1800, QStringLiteral("设计参数")};
    ui::OptionButton Option1{&Frame1, "Option1", 120, 270, 1080, 255, QStringLiteral("满  流")};
    ui::OptionButton Option2{&Frame1, "Option2", 1260, 270, 1140, 255, QStringLiteral("非满流")};
    ui::Label Label5{&Frame1, "Label5", 390, 270, 780, 255, QStringLiteral("满  流")};
    ui::Label Label6{&Frame1, "Label6", 1530, 270, 840, 255, QStringLiteral("非满流")};
    ui::Label Label9{&Frame1, "Label9", 120, 675, 900, 255, QStringLiteral("管  径")};
    ui::ComboBox Combo1{&Frame1, "Combo1", ui::ComboStyle::DropdownList, 1020, 630, 1380, 330};
    ui::Label Label7{&Frame1, "Label7", 120, 1065, 900, 255, QStringLiteral("坡度(‰)")};
    ui::ComboBox Combo2{&Frame1, "Combo2", ui::ComboStyle::DropdownList, 1020, 1020, 1380, 330};
    ui::Label Label12{&Frame1, "Label12", 120, 1455, 900, 255, QStringLiteral("充满度")};
    ui::ComboBox Combo3{&Frame1, "Combo3", ui::ComboStyle::DropdownList, 1020, 1410, 1380, 330};

    // Results
    ui::Frame Frame2{client(), "Frame2", 2640, 960, 1740, 1800, QStringLiteral("计算结果")};
    ui::Label Label1{&Frame2, "Label1", 120, 300, 1500, 255, QStringLiteral("流速v")};
    ui::TextBox Text1{&Frame2, "Text1", 120, 570, 1080, 315};
    ui::Label Label2{&Frame2, "Label2", 1260, 600, 420, 255, QStringLiteral("m/s")};
    ui::Label Label3{&Frame2, "Label3", 120, 1020, 1500, 255, QStringLiteral("流量Q")};
    ui::TextBox Text2{&Frame2, "Text2", 120, 1290, 1080, 315};
    ui::Label Label4{&Frame2, "Label4", 1260, 1320, 420, 255, QStringLiteral("L/s")};

    // Contact
    ui::Frame Frame4{client(), "Frame4", 60, 2820, 2520, 930};
    ui::Label Contact1{&Frame4, "Contact1", 120, 150, 2300, 240, QStringLiteral("Kelvora 给排水设计工具")};
    ui::Label Contact2{&Frame4, "Contact2", 120, 390, 2300, 240, QStringLiteral("编写：Kelvora 开发组")};
    ui::Label Contact3{&Frame4, "Contact3", 120, 630, 2300, 240};

    ui::CommandButton Command1{client(), "Command1", 2640, 2880, 1740, 405, QStringLiteral("计  算")};
    ui::CommandButton Command2{client(), "Command2", 2640, 3345, 1740, 405, QStringLiteral("返  回")};

    // Hidden fields below the visible area
    ui::CheckBox Check1{client(), "Check1", 120, 4050, 1200, 255, QStringLiteral("雨水校核")};
    ui::TextBox Text11{client(), "Text11", 1440, 4050, 900, 285};  // diameter D in m
    ui::TextBox Text5{client(), "Text5", 2460, 4050, 900, 285};    // copy of the suggested slope
    ui::TextBox Text4{client(), "Text4", 120, 4410, 900, 285};     // velocity before the leading zero
    ui::TextBox Text9{client(), "Text9", 1140, 4410, 900, 285};    // section angle, degrees
    ui::TextBox Text7{client(), "Text7", 2160, 4410, 900, 285};    // hydraulic radius ratio R/r
    ui::TextBox Text10{client(), "Text10", 3180, 4410, 900, 285};  // wetted area, m²
    // PVC-U inner diameters, by the position of the nominal size
    ui::ComboBox Combo4{client(), "Combo4", ui::ComboStyle::DropdownList, 3480, 4050, 900, 315};

    ui::MenuItem* 计算器;
    ui::MenuItem* 提示;

  protected:
    // The slope lists the switches load.
    enum class SlopeList { FullFlow, PartialFlow, CastIron, PvcU };

    std::optional<PipeMaterial> material() const;
    void refuse(const QString& prompt, const QString& title);
    std::nullopt_t refused(const QString& prompt, const QString& title);
    // D in m of the size box's text; a text that is no number is no diameter (0).
    double sizeDiameter() const;
    // Every write of the diameter runs the diameter-change rule, also when the text stays the same.
    void writeDiameter(const QString& metres);
    // Empties a list, which then shows its prompt where the window has one.
    void emptyList(ui::ComboBox& list);
    void showPlaceholder(ui::ComboBox& list);
    void fillFillingRatios(std::size_t count);

    // ---- The steps another edition of this window varies ----
    // How suggested slopes, filling ratios and their list items are written.
    virtual NumberTexts numberTexts() const { return NumberTexts::Edition3; }
    // What a list shows while nothing is chosen in it: nothing here, the lists always hold a choice.
    virtual QString placeholder(const ui::ComboBox& /*list*/) const { return {}; }
    virtual QString slopeText(std::string_view slope, SlopeList list) const;
    // The sizes full flow offers for the chosen material.
    virtual std::span<const std::string_view> fullFlowSizes() const;
    // A material with full flow selects it again, which rebuilds the lists also when it was selected.
    virtual void reselectFullFlow();
    // The lists rebuilt, the first size is chosen at once.
    virtual void chooseFirstSize() { Combo1.setListIndex(0); }
    // Full flow reads no filling ratio: its list is emptied.
    virtual void ratioListInFullFlow() { Combo3.clear(); }
    virtual void suggestSlope(const QString& slope) { Combo2.setText(slope); }
    // The filling ratio a size pick suggests for D (m), if any.
    virtual std::optional<std::string_view> suggestedFillingRatio(PipeMaterial material,
                                                                  double diameterM) const;
    // Checks that the calculation has its choices, refusing the first one missing; the slope in per mille.
    virtual std::optional<double> checkedSlope(bool fullFlow, const QString& title);
    // D in m of the chosen size as the calculation takes it (PVC-U replaces it by the inner diameter).
    virtual std::optional<double> nominalDiameter() const;
    // Position of the chosen size in the size list, which gives the PVC-U inner diameter.
    virtual int chosenSizePosition() const { return Combo1.listIndex(); }

    // Set while the calculation puts the PVC-U inner diameter into Text11: that is no new
    // diameter choice, so the slope the user picked must stay.
    bool keepSlope_ = false;

  private:
    // Concrete and HDPE land in full flow, cast iron and PVC-U in partial flow.
    void fullFlowMaterialSwitch();
    void partialOnlyMaterialSwitch(PipeMaterial material);
    void fillSlopes(SlopeList list);
    void calculateFullFlow(PipeMaterial material, double slope, const QString& title);
    void calculatePartialFlow(PipeMaterial material, double slope, const QString& title);
    // PVC-U: the inner diameter of the chosen size goes into Text11; false when the size has none.
    bool useInnerDiameter();
    void checkFillingRatioLimit(double ratio, double diameterM);
};

}  // namespace drainage
