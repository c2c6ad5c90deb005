// The segment calculator can be given another segment source, storm and input backup by overriding
// three functions: its run, the edit dialog's recompute and the fixed files then use them, and the
// sizing and the report stay the calculator's own.
#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

// Segments held as data, a storm of fixed intensity and a backup of one line per segment.
class OtherSource final : public SegmentSource {
  public:
    std::vector<SegmentRow> held;
    std::vector<std::pair<int, Column>> pointedAt;
    int opened = 0, hidden = 0;

    std::vector<SegmentRow> rows() const override { return held; }
    QString fieldCaption(Column c) const override {
        return c == colLength    ? QStringLiteral("长")
               : c == colOwnArea ? QStringLiteral("面")
                                 : QStringLiteral("系");
    }
    void openForFirstSegment(const QString&) override { ++opened; }
    void hide() override { ++hidden; }
    void showSegment(int row, Column c) override { pointedAt.emplace_back(row, c); }
};

class FixedStorm final : public RunStorm {
  public:
    double q = 200;
    double refuseFrom = 1e9;  // durations from here on have no intensity
    std::vector<double> asked;
    std::optional<double> intensity(const RunSnapshot&, double t) override {
        asked.push_back(t);
        if (t >= refuseFrom) return std::nullopt;
        return q;
    }
    bool toldUser() const override { return false; }
};

class VariantForm13 : public form13 {
  public:
    OtherSource source;
    std::shared_ptr<FixedStorm> storm = std::make_shared<FixedStorm>();

  protected:
    SegmentSource& segmentSource() override { return source; }
    std::shared_ptr<RunStorm> runStorm(const RunSnapshot&) override { return storm; }
    std::string backupText(std::span<const SegmentRow> segments) const override {
        std::string out;
        for (const SegmentRow& s : segments) out += s.id + "|" + s.length + "\n";
        return out;
    }
};

}  // namespace

// Registers the variant in the calculator's place (the fixture registers the segment windows after it).
class Form13Seams : public SegmentWindowTest {
  protected:
    void SetUp() override {
        SegmentWindowTest::SetUp();
        forms::unregisterAll();
        app::registerForms();
        stormdb::registerForms();
        forms::registerForm<VariantForm13>(QString::fromLatin1(form13::kName));
        forms::registerForm<Form14>();
        forms::registerForm<Form15>();
        forms::registerForm<Form10>();
    }
    VariantForm13& variant() { return dynamic_cast<VariantForm13&>(open()); }
};

TEST_F(Form13Seams, TheRunAndTheRecomputeUseTheGivenSourceStormAndBackup) {
    VariantForm13& f = variant();
    f.source.held = {{"A", "50", "1200", "0.65"}, {"B", "40", "800", "0.7"}, {"C", "125", "20000", "0.9"}};
    click(f.Command1);
    processEvents();
    EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
    EXPECT_EQ(f.source.hidden, 1);
    ASSERT_EQ(table().results().rowCount(), 3);
    EXPECT_EQ(table().results().text(1, colSegment), "B");
    EXPECT_EQ(table().results().text(2, colIntensity), "200.00");
    // t = t1 + m·Σt2: 10 for the first segment, then later ones.
    ASSERT_EQ(f.storm->asked.size(), 3u);
    EXPECT_EQ(f.storm->asked[0], 10);
    EXPECT_GT(f.storm->asked[1], 10);
    EXPECT_EQ(bytesOf(backupPath()), "A|50\r\nB|40\r\nC|125\r\n");
    EXPECT_TRUE(linesOf(reportPath()).join('\n').contains("    A  50.00"));

    // The recompute below an edited row asks the run's storm, not another one.
    f.storm->q = 100;
    table().调整_Click();
    table().Text13_Click(0);
    Form10& edit = forms::get<Form10>();
    pick(edit.Combo1, "600");
    click(edit.Command1);
    EXPECT_EQ(f.storm->asked.size(), 5u);
    EXPECT_EQ(table().results().text(2, colIntensity), "100.00");
}

TEST_F(Form13Seams, StopsNameTheSourcesFieldAndPointAtTheSegment) {
    VariantForm13& f = variant();
    f.source.held = {{"A", "50", "1200", "0.65"}, {"B", "40", "x", "0.7"}};
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "管段 B 的面“x”不是有效的数字，请修改后重新计算！");
    ASSERT_EQ(f.source.pointedAt.size(), 1u);
    EXPECT_EQ(f.source.pointedAt[0], std::make_pair(1, colOwnArea));

    // A storm that gives nothing and has told nobody: the run says which segment.
    dlg().messages.clear();
    f.source.held[1].area = "800";
    f.storm->refuseFrom = 10.5;
    click(f.Command1);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "管段 B 的降雨历时超出暴雨强度公式的适用范围，请检查设计参数！");
    EXPECT_EQ(f.source.pointedAt.back(), std::make_pair(1, colIntensity));

    // No segment: the source opens its entry.
    f.source.held.clear();
    click(f.Command1);
    EXPECT_EQ(f.source.opened, 1);
}

}  // namespace rainwater::testing
