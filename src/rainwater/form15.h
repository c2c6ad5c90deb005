#pragma once
// Rainwater result table: the rows of a pipe-by-pipe run, 20 to a page, with the totals line, the report
// save, manual adjustment of diameters and slopes through the edit dialog, and the question about unsaved
// results when the table is left. The rows are held as data; the window's cells show the page shown.

#include <array>
#include <optional>

#include "platform/form.h"
#include "rainwater/result_table.h"
#include "rainwater/run_snapshot.h"

namespace rainwater {

class Form15 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form15";
    static constexpr int kSlots = ResultTable::kRowsPerPage;
    Form15();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    virtual void Command1_Click();  // "<<上一页"
    virtual void Command2_Click();  // "下一页>>"
    virtual void Command3_Click();  // the save
    virtual void 保存_Click();
    virtual void 调整_Click();
    virtual void 返回_Click();
    // A click on the diameter or slope cell of a result row (possible during manual adjustment).
    virtual void Text13_Click(int row);
    virtual void Text14_Click(int row);
    // A pipe flow time cell changed: the results are no longer saved.
    virtual void Text7_Change(int row);
    // The user changed the results (a typed segment id, a pipe applied in the edit dialog): what was
    // saved no longer matches them, and leaving asks again.
    void markUnsaved();

    // The results, and the run they came from.
    ResultTable& results() { return results_; }
    const std::optional<RunSnapshot>& snapshot() const { return snapshot_; }
    void setSnapshot(RunSnapshot s) { snapshot_ = std::move(s); }
    // Shows the cells and totals of the current page as the rows hold them.
    void showPage();
    // The cell showing a result cell, when its row is on the page shown; else nullptr.
    ui::TextBox* cellBox(int row, Column column);

    // Heading: the words of each column, stacked in three lines, and the rule under them. The panels span
    // the window, whose width follows the cells (set by the constructor).
    ui::Frame Frame2{client(), "Frame2", 0, 0, 11445, 955};
    ui::ControlArray<ui::Label> Label1, Label2, Label3;
    ui::Label Label4{&Frame2, "Label4", 90, 795, 11265, 30};

    // The cells of the page shown: Text[c][s] is column c + 1 of the page's row s.
    std::array<ui::ControlArray<ui::TextBox>, kColumnCount> Text;

    // Totals line, placed under the last row; its boxes wide enough for a total of ten characters in the
    // window font, its captions clear of them.
    ui::Label Label11{client(), "Label11", 90, 1665, 990, 255, QStringLiteral("管段长度：")};
    ui::TextBox Text19{client(), "Text19", 1080, 1620, 1200, 300, QStringLiteral("0")};
    ui::Label Label12{client(), "Label12", 2340, 1665, 300, 255, QStringLiteral("米")};
    ui::Label Label13{client(), "Label13", 2700, 1665, 990, 255, QStringLiteral("区域面积：")};
    ui::TextBox Text20{client(), "Text20", 3690, 1620, 1200, 300, QStringLiteral("0")};
    ui::Label Label14{client(), "Label14", 4950, 1665, 300, 255, QStringLiteral("ha")};

    // Paging panel, its controls moved with the wider window: the buttons by half the added width, the
    // page labels by all of it. Its top line lies below the row area by a totals line's height, so that
    // the totals under a full page stand clear of it; its controls keep their places in the window
    // (buttons at 7740, page labels at 7815).
    static constexpr int kPanelTop = 7650;
    static constexpr int kPanelHeight = 630;  // to the bottom of the window
    ui::Frame Frame1{client(), "Frame1", 0, kPanelTop, 11445, kPanelHeight};
    ui::CommandButton Command1{&Frame1, "Command1", 4260, 90, 1400, 400, QStringLiteral("<<上一页")};
    ui::CommandButton Command2{&Frame1, "Command2", 7320, 90, 1400, 400, QStringLiteral("下一页>>")};
    ui::Label Label5{&Frame1, "Label5", 10395, 165, 240, 255, QStringLiteral("第")};
    ui::Label Label6{&Frame1, "Label6", 10635, 165, 600, 255, QStringLiteral("1")};
    ui::Label Label7{&Frame1, "Label7", 11235, 165, 240, 255, QStringLiteral("页")};
    ui::Label Label9{&Frame1, "Label9", 11595, 165, 240, 255, QStringLiteral("共")};
    ui::Label Label10{&Frame1, "Label10", 11835, 165, 555, 255, QStringLiteral("1")};
    ui::Label Label8{&Frame1, "Label8", 12390, 165, 240, 255, QStringLiteral("页")};

    // Hidden: the unsaved results flag ("0": not saved) and the save command pressed by code.
    ui::TextBox Text22{client(), "Text22", 14000, 300, 600, 300, QStringLiteral("0")};
    ui::CommandButton Command3{client(), "Command3", 14000, 700, 600, 300, QStringLiteral("保存")};

    ui::MenuItem* 保存;
    ui::MenuItem* 调整;
    ui::MenuItem* 返回;

  protected:
    // Writes the report to a file the user chooses; true once it is written whole.
    bool saveReport();
    // The question before leaving; true when the table may be left.
    virtual bool mayLeave();
    // Shows the segment calculator and hides the table.
    void leave();
    int rowOfSlot(int slot) const { return results_.firstRowOfPage() + slot; }

  private:
    void placeTotals(int lastSlot);

    ResultTable results_;
    std::optional<RunSnapshot> snapshot_;
    bool showing_ = false;  // set while showPage writes the cells
};

}  // namespace rainwater
