#pragma once
// Kelvora V2's segment data window: the pipe segments of the pipe-by-pipe rainwater design in four
// parallel lists (id, length, own area, runoff coefficient), with add, update, selection, removal and
// clearing, a compact entry view and a list view, and export and import of its four-line segment file.
// The segments are held as data; the four lists show them.

#include <vector>

#include "edition2/segment_lists.h"
#include "platform/form.h"
#include "rainwater/segment_design.h"

namespace edition2 {

class Form14 : public ui::Form {
    Q_OBJECT
  public:
    static constexpr const char* kName = "Form14";
    // Outer heights of the two views, twips.
    static constexpr int kCompactHeight = 2500;
    static constexpr int kListHeight = 8000;
    Form14();

    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click();  // "确  定" / "更  新"
    void Command2_Click();  // "查  看" / "返  回"
    void Command3_Click();  // "取  消"
    void Command4_Click();  // "清除全部"
    void Command5_Click();  // "清  除"
    void List1_Click(int k);
    void 导入_Click();
    void 导出_Click();
    void 清除_Click();
    void 返回_Click();

    // The segments as the lists hold them.
    const std::vector<rainwater::SegmentRow>& segments() const { return model_->segments(); }
    int segmentCount() const { return static_cast<int>(segments().size()); }
    // The views as the segment calculator sets them: compact (add mode) or list view, centred vertically.
    void showCompactView();
    void showListView();
    // Empties the four lists without asking (the switch to the segment calculator starts afresh).
    void clearSegments();
    // Points the user at a segment's field: the list view, the row selected, the focus in its box.
    void showSegment(int row, int column);

    // Entry
    ui::Frame Frame2{client(), "Frame2", 60, 0, 4995, 1740, QStringLiteral("数据输入")};
    ui::Label Label1{&Frame2, "Label1", 90, 255, 990, 240, QStringLiteral("管段编号")};
    ui::Label Label2{&Frame2, "Label2", 1125, 255, 1200, 240, QStringLiteral("管段长度(m)")};
    ui::Label Label3{&Frame2, "Label3", 2370, 255, 1335, 240, QStringLiteral("汇水面积(m2)")};
    ui::Label Label4{&Frame2, "Label4", 3750, 255, 1155, 240, QStringLiteral("径流系数(Ψ)")};
    ui::TextBox Text0{&Frame2, "Text0", 90, 525, 990, 315, QStringLiteral("0-0")};
    ui::TextBox Text1{&Frame2, "Text1", 1125, 525, 1200, 315};
    ui::TextBox Text2{&Frame2, "Text2", 2370, 525, 1335, 315};
    ui::TextBox Text3{&Frame2, "Text3", 3750, 525, 1155, 315};
    ui::CommandButton Command1{&Frame2, "Command1", 480, 1050, 1095, 420, QStringLiteral("确  定")};
    ui::CommandButton Command2{&Frame2, "Command2", 1950, 1050, 1095, 420, QStringLiteral("查  看")};
    ui::CommandButton Command3{&Frame2, "Command3", 3420, 1050, 1095, 420, QStringLiteral("取  消")};

    // Lists
    ui::Frame Frame1{client(), "Frame1", 60, 1800, 4995, 5385, QStringLiteral("数据列表")};
    ui::Label Label5{&Frame1, "Label5", 90, 255, 990, 240, QStringLiteral("管段编号")};
    ui::Label Label6{&Frame1, "Label6", 1125, 255, 1200, 240, QStringLiteral("管段长度(m)")};
    ui::Label Label7{&Frame1, "Label7", 2370, 255, 1335, 240, QStringLiteral("汇水面积(平米)")};
    ui::Label Label8{&Frame1, "Label8", 3750, 255, 1155, 240, QStringLiteral("径流系数(Ψ)")};
    std::vector<SegmentList*> List1;
    ui::CommandButton Command5{&Frame1, "Command5", 480, 4830, 1095, 420, QStringLiteral("清  除")};
    ui::CommandButton Command4{&Frame1, "Command4", 3420, 4830, 1095, 420, QStringLiteral("清除全部")};

    // Hidden, right of the client area: the import's line counter.
    ui::TextBox tongji{client(), "tongji", 8000, 120, 900, 285, QStringLiteral("统计")};

    ui::MenuItem* 导入;
    ui::MenuItem* 导出;
    ui::MenuItem* 清除;
    ui::MenuItem* 返回;

  private:
    bool addMode() const;
    bool compactView() const;
    // The selected row, or -1.
    int selectedRow() const;
    void selectRow(int row);
    // The boxes back to a new segment: the calculator's runoff coefficient, id "0-0" with the focus.
    void resetBoxes();
    void fillBoxes(int row);
    rainwater::SegmentRow boxes() const;
    void centreVertically();
    bool askDestructive(const QString& prompt);

    SegmentListModel* model_;
    bool syncing_ = false;  // set while one list's selection is copied to the others
};

}  // namespace edition2
