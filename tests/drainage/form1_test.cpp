// The outdoor drainage pipe calculator driven as a user drives it: lists and switches, the
// suggested slope and filling ratio, the calculation, its warnings and the two ways back.

#include "drainage/form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "app/caidan.h"
#include "drainage/drainage_tables.h"
#include "drainage/form30.h"
#include "drainage_window_test.h"

namespace drainage::testing {
namespace {

using testing_support::click;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;

template <typename List>
QStringList textsOf(const List& items) {
    QStringList out;
    for (std::string_view s : items) out << QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return out;
}

enum class Mat { Concrete, Hdpe, CastIron, PvcU };

// Stands in for the rainwater calculator, which opens this window for a pipe check.
class RainwaterStandIn : public ui::Form {
  public:
    static constexpr const char* kName = "form2";
    RainwaterStandIn() : ui::Form(QString::fromLatin1(kName), QStringLiteral("雨水水力计算"), 3000, 2000) {}
};

class Form1Test : public DrainageWindowTest {
  protected:
    void SetUp() override {
        DrainageWindowTest::SetUp();
        forms::registerForm<RainwaterStandIn>();
    }
    Form1& open() { return openFromMenu<Form1>(mainWindow().室外排水); }

    void choose(Form1& f, Mat m) {
        switch (m) {
            case Mat::Concrete:
                click(f.Option4);
                break;
            case Mat::Hdpe:
                click(f.Option3);
                break;
            case Mat::CastIron:
                click(f.Option6);
                break;
            case Mat::PvcU:
                click(f.Option7);
                break;
        }
    }

    // Material and flow mode; cast iron and PVC-U are partial flow by themselves.
    Form1& openWith(Mat m, bool partial) {
        Form1& f = open();
        choose(f, m);
        if (partial && (m == Mat::Concrete || m == Mat::Hdpe)) click(f.Label6);
        return f;
    }

    void pickInputs(Form1& f, const QString& size, const QString& slope, const QString& ratio = {}) {
        pick(f.Combo1, size);
        pick(f.Combo2, slope);
        if (!ratio.isEmpty()) pick(f.Combo3, ratio);
    }

    // The rainwater calculator's check box: opened from the main menu, it presets the material
    // (HDPE or concrete), sets the rain-check flag and shows this window while staying shown.
    Form1& rainCheck(std::optional<Mat> preset) {
        mainWindow().hide();
        forms::get<RainwaterStandIn>().show();
        Form1& f = forms::get<Form1>();
        if (preset == Mat::Hdpe) f.Option3.setValue(true);
        if (preset == Mat::Concrete) f.Option4.setValue(true);
        f.Check1.setValue(1);
        f.show();
        return f;
    }
};

TEST_F(Form1Test, OpensWithConcreteFullFlow) {
    Form1& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    EXPECT_EQ(f.caption(), QStringLiteral("排水管道水力计算  V3.00测试版"));
    EXPECT_TRUE(f.Option4.value());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_FALSE(f.Option2.value());
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kConcreteFullFlowSizes));
    EXPECT_EQ(f.Combo1.text(), "200");
    EXPECT_EQ(itemsOf(f.Combo2), textsOf(kFullFlowSlopes));
    EXPECT_EQ(f.Combo2.text(), "4.0");
    EXPECT_EQ(f.Combo3.listCount(), 0);
    EXPECT_FALSE(f.Combo3.isEnabled());
    EXPECT_EQ(f.Text11.text(), "0.2");
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(f.Text2.text(), "");
}

// What every switch leaves: lists, first diameter with its suggested slope and filling ratio.
TEST_F(Form1Test, SwitchesRebuildListsAndPickTheFirstDiameter) {
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        QString diameter, slope, ratio;
        int sizes, slopes, ratios;
        bool fullFlowOffered;
    };
    const Case cases[] = {
        {"opened", [](Form1&) {}, "200", "4.0", "", 33, 129, 0, true},
        {"HDPE", [this](Form1& f) { choose(f, Mat::Hdpe); }, "225", "4.0", "", 18, 129, 0, true},
        {"concrete partial", [](Form1& f) { click(f.Label6); }, "150", "8.0", "0.55", 41, 133, 19, true},
        {"HDPE partial", [this](Form1& f) { choose(f, Mat::Hdpe), click(f.Label6); }, "225", "4.0", "0.55",
         18, 133, 19, true},
        {"cast iron", [this](Form1& f) { choose(f, Mat::CastIron); }, "75", "15", "0.50", 7, 18, 11, false},
        {"PVC-U", [this](Form1& f) { choose(f, Mat::PvcU); }, "50", "7.0", "0.50", 7, 24, 11, false},
        {"HDPE partial then full",
         [this](Form1& f) { choose(f, Mat::Hdpe), click(f.Label6), click(f.Label5); }, "225", "4.0", "", 18,
         129, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = open();
        c.act(f);
        EXPECT_EQ(f.Combo1.text(), c.diameter);
        EXPECT_EQ(f.Combo1.listIndex(), 0);
        EXPECT_EQ(f.Combo2.text(), c.slope);
        EXPECT_EQ(f.Combo3.text(), c.ratio);
        EXPECT_EQ(f.Combo1.listCount(), c.sizes);
        EXPECT_EQ(f.Combo2.listCount(), c.slopes);
        EXPECT_EQ(f.Combo3.listCount(), c.ratios);
        EXPECT_EQ(f.Combo3.isEnabled(), c.ratios > 0);
        EXPECT_EQ(f.Option1.isEnabled(), c.fullFlowOffered);
        EXPECT_EQ(f.Label5.isEnabled(), c.fullFlowOffered);
        EXPECT_EQ(f.Option2.value(), c.ratios > 0);
        EXPECT_EQ(f.Option1.value(), c.ratios == 0);
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form1Test, ListContentsFollowMaterialAndFlowMode) {
    Form1& f = openWith(Mat::Concrete, true);
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kConcretePartialFlowSizes));
    EXPECT_EQ(itemsOf(f.Combo2), textsOf(kPartialFlowSlopes));
    QStringList wide;
    for (const FillingRatioRow& row : kFillingRatios) wide << QString::fromUtf8(row.text.data(), 4);
    EXPECT_EQ(itemsOf(f.Combo3), wide);

    // concrete, partial flow, then cast iron: the cast iron slopes, not the partial-flow ones
    choose(f, Mat::CastIron);
    EXPECT_EQ(itemsOf(f.Combo2), textsOf(kCastIronSlopes));
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kCastIronSizes));
    EXPECT_EQ(itemsOf(f.Combo3), wide.mid(0, 11));
    choose(f, Mat::PvcU);
    EXPECT_EQ(itemsOf(f.Combo2), textsOf(kPvcuSlopes));
    EXPECT_EQ(itemsOf(f.Combo1), QStringList({"50", "75", "90", "110", "125", "160", "200"}));
    choose(f, Mat::CastIron);
    EXPECT_EQ(itemsOf(f.Combo2), textsOf(kCastIronSlopes));
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kCastIronSizes));

    // back to concrete: full flow offered and selected again, no filling ratios
    choose(f, Mat::Concrete);
    EXPECT_TRUE(f.Option1.isEnabled());
    EXPECT_TRUE(f.Label5.isEnabled());
    EXPECT_TRUE(f.Option1.value());
    EXPECT_EQ(f.Combo3.listCount(), 0);
    EXPECT_FALSE(f.Combo3.isEnabled());

    // HDPE keeps its 18 sizes in both modes
    choose(f, Mat::Hdpe);
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kHdpeSizes));
    click(f.Label6);
    EXPECT_EQ(itemsOf(f.Combo1), textsOf(kHdpeSizes));
}

// The captions laid over the material options are only captions: a material is chosen by its
// option button.
TEST_F(Form1Test, MaterialCaptionsChooseNothing) {
    Form1& f = open();
    for (ui::Label* caption : {&f.Label10, &f.Label13, &f.Label11}) {
        click(*caption);
        EXPECT_TRUE(f.Option4.value()) << caption->objectName().toStdString();
        EXPECT_EQ(f.Combo1.text(), "200");
    }
    EXPECT_EQ(f.Label10.text(), QStringLiteral("聚乙烯双壁波纹管"));
    EXPECT_EQ(f.Label11.text(), QStringLiteral("混凝土圆管"));
    EXPECT_EQ(f.Label13.text(), QStringLiteral("铸铁管"));
    EXPECT_EQ(f.Option7.text(), QStringLiteral("PVC-U排水管"));
    click(f.Option3);
    EXPECT_TRUE(f.Option3.value());
}

TEST_F(Form1Test, FullFlowLabelDoesNothingForCastIron) {
    Form1& f = openWith(Mat::CastIron, true);
    pick(f.Combo1, "150");
    click(f.Label5);
    EXPECT_TRUE(f.Option2.value());
    EXPECT_FALSE(f.Option1.value());
    EXPECT_EQ(f.Combo1.text(), "150");
    EXPECT_EQ(f.Combo2.listCount(), 18);
}

TEST_F(Form1Test, MaterialSwitchEmptiesResultsFlowSwitchKeepsThem) {
    Form1& f = open();
    pickInputs(f, "300", "3.0");
    click(f.Command1);
    ASSERT_EQ(f.Text1.text(), "0.749");
    click(f.Label6);
    EXPECT_EQ(f.Text1.text(), "0.749");
    click(f.Label5);
    EXPECT_EQ(f.Text2.text(), "52.944");
    choose(f, Mat::Hdpe);
    EXPECT_EQ(f.Text1.text(), "");
    EXPECT_EQ(f.Text2.text(), "");
}

// The slope and filling ratio a diameter pick suggests. For concrete and HDPE the slope is the
// band slope of the diameter; cast iron and PVC-U first take their own table, and from 150 mm on
// the band slope replaces it where their slope list has that slope.
TEST_F(Form1Test, DiameterPickSuggestsSlopeAndFillingRatio) {
    struct Case {
        Mat material;
        QString size, slope, ratio;
    };
    const Case cases[] = {
        {Mat::Concrete, "150", "8.0", "0.55"}, {Mat::Concrete, "200", "4.0", "0.55"},
        {Mat::Hdpe, "225", "4.0", "0.55"},     {Mat::Concrete, "250", "4.0", "0.55"},
        {Mat::Concrete, "300", "3.0", "0.55"}, {Mat::Concrete, "350", "3.0", "0.65"},
        {Mat::Concrete, "400", "2.0", "0.65"}, {Mat::Concrete, "450", "2.0", "0.65"},
        {Mat::Concrete, "500", "2.0", "0.70"}, {Mat::Concrete, "900", "2.0", "0.70"},
        {Mat::Concrete, "950", "2.0", "0.75"}, {Mat::Hdpe, "800", "2.0", "0.70"},
        {Mat::Hdpe, "900", "2.0", "0.70"},     {Mat::Hdpe, "1000", "2.0", "0.75"},
        {Mat::Hdpe, "3000", "2.0", "0.75"},    {Mat::CastIron, "75", "15", "0.50"},
        {Mat::CastIron, "125", "10", "0.50"},  {Mat::CastIron, "150", "8.0", "0.60"},
        {Mat::CastIron, "200", "5.0", "0.60"}, {Mat::PvcU, "50", "7.0", "0.50"},
        {Mat::PvcU, "110", "4.0", "0.50"},     {Mat::PvcU, "125", "3.5", "0.50"},
        {Mat::PvcU, "160", "8.0", "0.60"},     {Mat::PvcU, "200", "4.0", "0.60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        Form1& f = openWith(c.material, true);
        pick(f.Combo2, f.Combo2.list(f.Combo2.listCount() - 1));  // something the pick must replace
        pick(f.Combo1, c.size);
        EXPECT_EQ(f.Combo2.text(), c.slope);
        EXPECT_EQ(f.Combo3.text(), c.ratio);
        EXPECT_EQ(f.Text11.text().toDouble(), c.size.toDouble() / 1000);
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form1Test, CastIronWithoutSuggestionKeepsSlopeAndFillingRatio) {
    Form1& f = openWith(Mat::CastIron, true);
    for (const QString size : {"250", "300"}) {
        pick(f.Combo2, "40");
        pick(f.Combo3, "0.35");
        pick(f.Combo1, size);
        EXPECT_EQ(f.Combo2.text(), "40");
        EXPECT_EQ(f.Combo3.text(), "0.35");
    }
}

TEST_F(Form1Test, FullFlowPickSuggestsTheBandSlopeOfEverySize) {
    Form1& f = open();
    for (int i = 0; i < f.Combo1.listCount(); ++i) {
        pick(f.Combo2, "9.9");
        pick(f.Combo1, i);
        const double d = f.Combo1.text().toDouble();
        const QString band = d >= 400 ? "2.0" : d >= 300 ? "3.0" : "4.0";
        EXPECT_EQ(f.Combo2.text(), band) << d;
        EXPECT_EQ(f.Combo3.listCount(), 0);
    }
}

// The hidden diameter box: whatever writes it selects the band slope, where the list has it.
TEST_F(Form1Test, DiameterBandSlopeRule) {
    Form1& f = openWith(Mat::Concrete, true);
    pick(f.Combo2, "5.0");
    f.Text11.setText("0");
    EXPECT_EQ(f.Combo2.text(), "5.0");
    f.Text11.setText("0.125");
    EXPECT_EQ(f.Combo2.text(), "5.0");
    f.Text11.setText("0.15");
    EXPECT_EQ(f.Combo2.text(), "8.0");
    f.Text11.setText("0.45");
    EXPECT_EQ(f.Combo2.text(), "2.0");
    f.Text11.setText("0.3");
    EXPECT_EQ(f.Combo2.text(), "3.0");

    choose(f, Mat::CastIron);
    pick(f.Combo2, "12");
    f.Text11.setText("0.25");  // band "4.0" is no cast iron slope
    EXPECT_EQ(f.Combo2.text(), "12");
}

// Worked examples: the texts in the result boxes.
TEST_F(Form1Test, CalculationExamples) {
    struct Case {
        Mat material;
        bool partial;
        QString size, slope, ratio;
        QString velocity, flow;
    };
    const Case cases[] = {
        {Mat::Concrete, false, "300", "3.0", "", "0.749", "52.944"},
        {Mat::Concrete, false, "200", "4.0", "", "0.66", "20.734"},
        {Mat::Concrete, false, "350", "3.0", "", "0.83", "79.855"},
        {Mat::Concrete, false, "400", "2.0", "", "0.741", "93.117"},
        {Mat::Concrete, false, "500", "5.0", "", "1.36", "267.035"},
        {Mat::Hdpe, false, "300", "3.0", "", "0.974", "68.848"},
        {Mat::Concrete, true, "300", "3.0", "0.55", "0.723", "28.81"},
        {Mat::Concrete, true, "300", "3.0", "0.50", "0.696", "24.608"},
        {Mat::Hdpe, true, "600", "2.0", "0.70", "1.414", "298.678"},
        {Mat::Hdpe, true, "1000", "2.0", "0.75", "", ""},  // within its limit: no warning
        {Mat::Concrete, true, "450", "2.0", "0.65", "0.818", "89.535"},
        {Mat::CastIron, true, "100", "20", "0.50", "0.93", "3.653"},
        {Mat::PvcU, true, "110", "4.0", "0.50", ".6152", "2.594"},
        {Mat::PvcU, true, "50", "7.0", "0.30", ".368", ".155"},
        {Mat::PvcU, true, "160", "3.0", "0.50", ".688", "6.245"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.size + " " + c.slope + " " + c.ratio).toStdString());
        Form1& f = openWith(c.material, c.partial);
        pickInputs(f, c.size, c.slope, c.ratio);
        dlg().messages.clear();
        pressEnter(f);
        EXPECT_TRUE(dlg().messages.empty());
        if (!c.velocity.isEmpty()) {
            EXPECT_EQ(f.Text1.text(), c.velocity);
            EXPECT_EQ(f.Text2.text(), c.flow);
        } else {
            EXPECT_FALSE(f.Text1.text().isEmpty());
        }
        EXPECT_EQ(f.Combo2.text(), c.slope);
        EXPECT_TRUE(f.visible());
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form1Test, HiddenWorkingBoxes) {
    Form1& f = open();
    pickInputs(f, "300", "3.0");
    click(f.Command1);
    EXPECT_EQ(f.Text4.text(), ".749");
    // the flow comes from the displayed 0.749; the unrounded velocity would give 52.965
    EXPECT_EQ(f.Text2.text(), "52.944");

    struct Case {
        QString ratio, angle, radiusRatio, area;
    };
    const Case cases[] = {
        {"0.55", "84.26082952", "0.529849271536711", "0.0398477651659984"},
        {"1.00", "0", "0.500000007957747", "0.070685834625"},
        {"0.50", "90", "0.500094321867963", "0.0353562519774949"},
    };
    click(f.Label6);
    for (const Case& c : cases) {
        pickInputs(f, "300", "3.0", c.ratio);
        click(f.Command1);
        EXPECT_EQ(f.Text9.text(), c.angle);
        EXPECT_EQ(f.Text7.text(), c.radiusRatio);
        EXPECT_EQ(f.Text10.text(), c.area);
    }
}

TEST_F(Form1Test, PvcuCalculatesWithTheInnerDiameterAndKeepsThePickedSlope) {
    Form1& f = openWith(Mat::PvcU, true);
    pickInputs(f, "110", "4.0", "0.50");
    EXPECT_EQ(f.Text11.text(), "0.11");
    click(f.Command1);
    EXPECT_EQ(f.Text11.text(), "0.1036");
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"46.0", "70.4", "83.6", "103.6", "118.6", "152.0", "190"}));

    pickInputs(f, "160", "3.0", "0.50");
    EXPECT_EQ(f.Text11.text(), "0.16");
    click(f.Command1);
    EXPECT_EQ(f.Text11.text(), "0.152");
    EXPECT_EQ(f.Combo2.text(), "3.0");
    EXPECT_EQ(f.Text1.text(), ".688");
    EXPECT_EQ(f.Text2.text(), "6.245");
    // the next pick writes the nominal diameter again
    pick(f.Combo1, "160");
    EXPECT_EQ(f.Text11.text(), "0.16");
}

// Above the code's filling ratio the results are written, then the engineer keeps them (OK) or
// drops them (Cancel, also the default and the answer of a closed box).
TEST_F(Form1Test, FillingRatioAboveTheLimitWarns) {
    struct Case {
        Mat material;
        QString size, slope, ratio;
        int answer;
        QString velocity, flow;
    };
    const Case cases[] = {
        {Mat::Concrete, "300", "3.0", "0.60", vb::OK, "0.746", "33.022"},
        {Mat::Concrete, "300", "3.0", "0.60", vb::Cancel, "", ""},
        {Mat::Concrete, "300", "3.0", "1.00", vb::OK, "0.696", "49.197"},
        {Mat::Hdpe, "600", "2.0", "0.75", vb::OK, "1.431", "325.543"},
        {Mat::Hdpe, "1000", "2.0", "0.80", vb::Cancel, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.size + " " + c.ratio).toStdString());
        Form1& f = openWith(c.material, true);
        pickInputs(f, c.size, c.slope, c.ratio);
        dlg().messages.clear();
        dlg().answers = {c.answer};
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(
            dlg().messages[0].prompt,
            QStringLiteral(
                "您所选择的充满度大于规范规定【GBJ 14-87 第3.2.3条】，继续请选择确定，返回请选择取消。"));
        EXPECT_EQ(dlg().messages[0].style, vb::OKCancel | vb::Critical | vb::DefaultButton2);
        EXPECT_EQ(dlg().messages[0].title, QStringLiteral("确认数据正确性"));
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.Text1.text(), c.velocity);
        EXPECT_EQ(f.Text2.text(), c.flow);
        f.Command2.press();
        processEvents();
    }
}

// A service that notes whether the calculator is on screen while the warning is open.
class VisibilityProbe final : public dialogs::Service {
  public:
    explicit VisibilityProbe(bool* visibleDuringMessage) : seen_(visibleDuringMessage) {}
    int msgBox(const QString&, int, const QString&) override {
        if (Form1* f = forms::find<Form1>()) *seen_ = f->visible();
        return vb::OK;
    }
    std::optional<QString> saveFileDialog(const dialogs::FileDialogOptions&) override { return {}; }
    std::optional<QString> openFileDialog(const dialogs::FileDialogOptions&) override { return {}; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void endProgram() override {}

  private:
    bool* seen_;
};

TEST_F(Form1Test, WindowIsHiddenWhileTheWarningIsOpen) {
    Form1& f = openWith(Mat::Concrete, true);
    pickInputs(f, "300", "3.0", "0.60");
    bool visibleDuringMessage = true;
    dialogs::install(std::make_unique<VisibilityProbe>(&visibleDuringMessage));
    click(f.Command1);
    dialogs::install(nullptr);
    EXPECT_FALSE(visibleDuringMessage);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.Text1.text(), "0.746");
}

// The same question as a user gets it: a real message box, which runs its own event loop while the
// calculator is hidden. The main window stays away during the question and after it, and the calculator
// comes back with the answer applied.
TEST_F(Form1Test, RealWarningKeepsTheMainWindowAway) {
    struct Case {
        int answer;
        QString velocity;
    };
    for (const Case& c : {Case{vb::OK, "0.746"}, Case{vb::Cancel, ""}}) {
        SCOPED_TRACE(c.answer);
        Form1& f = openWith(Mat::Concrete, true);
        pickInputs(f, "300", "3.0", "0.60");
        processEvents();
        ASSERT_FALSE(mainWindow().visible());
        testing_support::ScopedRealMessageBoxes boxes;
        bool mainShown = true, calculatorShown = true;
        QString prompt;
        boxes.whileOpen = [&](QMessageBox& box) {
            mainShown = mainWindow().visible();
            calculatorShown = f.visible();
            prompt = box.text();
        };
        dlg().answers = {c.answer};
        click(f.Command1);
        processEvents();
        EXPECT_EQ(boxes.answered(), 1);
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("您所选择的充满度大于规范规定")))
            << prompt.toStdString();
        EXPECT_FALSE(mainShown) << "the main window came up during the question";
        EXPECT_FALSE(calculatorShown);
        EXPECT_TRUE(f.visible());
        EXPECT_FALSE(mainWindow().visible()) << "the main window stayed up after the question";
        EXPECT_EQ(f.Text1.text(), c.velocity);
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form1Test, CastIronHasNoLimitCheckAndDoesNotShowTheWindow) {
    Form1& f = forms::get<Form1>();  // loaded, not shown
    f.Option6.setValue(true);
    f.Combo1.setText("100");
    f.Combo2.setText("20");
    f.Combo3.setText("0.60");
    f.Command1.press();
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(f.Text1.text().isEmpty());
}

// An empty list stops the calculation with its message; results of an earlier press are emptied.
TEST_F(Form1Test, EmptyListMessages) {
    struct Case {
        Mat material;
        bool partial;
        ui::ComboBox Form1::*emptied;
        QString prompt, title;
    };
    const Case cases[] = {
        {Mat::Concrete, false, &Form1::Combo1, "请选择管径", "确认数据完整性"},
        {Mat::Hdpe, false, &Form1::Combo2, "请选择坡度", "确认数据完整性"},
        {Mat::Concrete, true, &Form1::Combo1, "请选择管径", "确认数据正确性"},
        {Mat::Concrete, true, &Form1::Combo2, "请选择坡度", "确认数据正确性"},
        {Mat::Hdpe, true, &Form1::Combo3, "请选择充满度", "确认数据正确性"},
        {Mat::CastIron, true, &Form1::Combo3, "请选择充满度", "确认数据正确性"},
        {Mat::PvcU, true, &Form1::Combo1, "请选择管径", "确认数据正确性"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        Form1& f = openWith(c.material, c.partial);
        click(f.Command1);
        ASSERT_FALSE(f.Text1.text().isEmpty());
        (f.*c.emptied).setListIndex(-1);
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, c.title);
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(f.Text1.text(), "");
        EXPECT_EQ(f.Text2.text(), "");
        f.Command2.press();
        processEvents();
    }
}

// Values the window's own lists never produce (a diameter box that holds no number, a filling ratio
// without a section angle, a PVC-U size without an inner diameter) give no result but the message
// of the input they stand for.
TEST_F(Form1Test, UnusableInputsGiveNoResult) {
    struct Case {
        const char* what;
        Mat material;
        bool partial;
        std::function<void(Form1&)> spoil;
        QString prompt, title;
    };
    const Case cases[] = {
        {"diameter box not a number", Mat::Concrete, false, [](Form1& f) { f.Text11.setText("abc"); },
         "请选择管径", "确认数据完整性"},
        {"diameter box zero", Mat::Hdpe, true, [](Form1& f) { f.Text11.setText("0"); }, "请选择管径",
         "确认数据正确性"},
        {"filling ratio without angle", Mat::Concrete, true,
         [](Form1& f) {
             f.Combo3.addItem("0.33");
             pick(f.Combo3, "0.33");
         },
         "请选择充满度", "确认数据正确性"},
        {"PVC-U size without inner diameter", Mat::PvcU, true,
         [](Form1& f) {
             f.Combo1.addItem("250");
             pick(f.Combo1, "250");
         },
         "请选择管径", "确认数据正确性"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = openWith(c.material, c.partial);
        click(f.Command1);
        ASSERT_FALSE(f.Text1.text().isEmpty());
        c.spoil(f);
        dlg().messages.clear();
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, c.prompt);
        EXPECT_EQ(dlg().messages[0].title, c.title);
        EXPECT_EQ(f.Text1.text(), "");
        EXPECT_EQ(f.Text2.text(), "");
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form1Test, BackAndCloseFromTheMainMenuReturnToTheMainWindow) {
    Form1& f = open();
    click(f.Option6);
    pressEsc(f);
    processEvents();
    EXPECT_EQ(forms::find<Form1>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());

    Form1& again = open();
    EXPECT_EQ(again.caption(), QStringLiteral("排水管道水力计算  V3.00测试版"));
    EXPECT_TRUE(again.Option4.value());
    again.close();
    processEvents();
    EXPECT_EQ(forms::find<Form1>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
}

TEST_F(Form1Test, RainCheckReturnsToTheRainwaterCalculator) {
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        Form1& f = rainCheck(Mat::Hdpe);
        EXPECT_TRUE(f.Option3.value());
        EXPECT_EQ(itemsOf(f.Combo1), textsOf(kHdpeSizes));
        EXPECT_EQ(f.Combo2.text(), "4.0");
        EXPECT_EQ(f.Check1.value(), 1);
        EXPECT_TRUE(f.visible());
        if (byCloseBox)
            f.close();
        else
            click(f.Command2);
        processEvents();
        EXPECT_EQ(forms::find<Form1>(), nullptr);
        EXPECT_FALSE(mainWindow().visible());
        EXPECT_TRUE(forms::get<RainwaterStandIn>().visible());
    }
    // the next opening from the main menu starts with the flag clear
    Form1& f = open();
    EXPECT_EQ(f.Check1.value(), 0);
    click(f.Command2);
    EXPECT_TRUE(mainWindow().visible());
}

TEST_F(Form1Test, RainCheckIntoAnOpenWindowWithTheSameMaterialChangesNoPick) {
    Form1& f = open();
    pickInputs(f, "500", "6.0");
    click(f.Command1);
    const QString velocity = f.Text1.text();
    rainCheck(Mat::Concrete);
    EXPECT_EQ(f.Combo1.text(), "500");
    EXPECT_EQ(f.Combo2.text(), "6.0");
    EXPECT_EQ(f.Text1.text(), velocity);
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_TRUE(f.visible());

    // a material the rain check does not know selects nothing here
    f.unload();
    processEvents();
    Form1& fresh = rainCheck(std::nullopt);
    EXPECT_TRUE(fresh.Option4.value());
    EXPECT_EQ(fresh.Combo1.text(), "200");
}

// Left through the channel calculator after a rain check and reopened from the main menu once the
// rainwater calculator is gone, the window still leaves a window on screen when it closes.
TEST_F(Form1Test, RainCheckFlagNeverLeavesTheScreenEmpty) {
    Form1& f = rainCheck(Mat::Concrete);
    click(f.Command4);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.Check1.value(), 1);
    forms::get<RainwaterStandIn>().unload();
    Form30& channel = forms::get<Form30>();
    click(channel.Command2);
    processEvents();
    ASSERT_TRUE(mainWindow().visible());

    Form1& shown = openFromMenu<Form1>(mainWindow().室外排水);
    EXPECT_EQ(&shown, &f);
    EXPECT_FALSE(mainWindow().visible());
    click(shown.Command2);
    processEvents();
    EXPECT_EQ(forms::find<Form1>(), nullptr);
    EXPECT_TRUE(mainWindow().visible());
}

// The diameter box below the visible area takes typed or pasted text: a diameter that takes the
// calculation out of the range of numbers is refused with the diameter message, never shown as
// "Infinity", and writes nothing, in full and in partial flow.
TEST_F(Form1Test, DiameterOutOfRangeIsRefused) {
    const struct {
        Mat material;
        bool partial;
        const char* diameter;
    } cases[] = {{Mat::Concrete, false, "1e308"},
                 {Mat::Hdpe, false, "1e200"},
                 {Mat::Concrete, true, "1e308"},
                 {Mat::CastIron, true, "1e308"},
                 {Mat::Concrete, false, "-5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        Form1& f = openWith(c.material, c.partial);
        testing_support::paste(f.Text11, c.diameter);
        dlg().messages.clear();
        click(f.Command1);
        EXPECT_EQ(prompts(), QStringList{"请选择管径"});
        for (ui::TextBox* box : {&f.Text1, &f.Text2, &f.Text4, &f.Text7, &f.Text10}) {
            EXPECT_FALSE(box->text().contains("inf", Qt::CaseInsensitive)) << box->objectName().toStdString();
            EXPECT_FALSE(box->text().contains("nan", Qt::CaseInsensitive)) << box->objectName().toStdString();
        }
        EXPECT_EQ(f.Text1.text(), "");
        EXPECT_EQ(f.Text2.text(), "");
        f.unload();
        processEvents();
    }
}

// The easter-egg window open, the rain-check box reached by Tab from 返回 and checked with Space, then
// this window and the easter egg closed: the main window comes back instead of an empty screen.
TEST_F(Form1Test, ClosingTheLastWindowBringsTheMainWindowBack) {
    app::Form0& main = mainWindow();
    main.show();
    for (int i = 0; i < 12; ++i) main.作者->trigger();
    app::CAIDAN* egg = forms::find<app::CAIDAN>();
    ASSERT_NE(egg, nullptr);
    ASSERT_TRUE(egg->visible());
    Form1& f = open();
    testing_support::focus(f.Command2);
    QTest::keyClick(&f.Command2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &f.Check1);
    QTest::keyClick(&f.Check1, Qt::Key_Space);
    ASSERT_EQ(f.Check1.value(), 1);
    f.close();
    processEvents();
    EXPECT_FALSE(main.visible()) << "the easter egg is still on screen";
    egg->close();
    processEvents();
    EXPECT_TRUE(main.visible());
}

TEST_F(Form1Test, ChannelButtonHidesThisWindowWithItsState) {
    Form1& f = openWith(Mat::PvcU, true);
    pick(f.Combo1, "125");
    click(f.Command4);
    Form30* channel = forms::find<Form30>();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->visible());
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(mainWindow().visible());
    // the main menu shows it again as it was left
    Form1& again = openFromMenu<Form1>(mainWindow().室外排水);
    EXPECT_EQ(&again, &f);
    EXPECT_TRUE(again.Option7.value());
    EXPECT_EQ(again.Combo1.text(), "125");
    EXPECT_EQ(again.caption(), QStringLiteral("排水管道水力计算  V3.00测试版"));  // still one suffix
}

TEST_F(Form1Test, UsageTipAndCalculatorMenus) {
    Form1& f = openWith(Mat::CastIron, true);
    pick(f.Combo1, "200");
    pick(f.Combo3, "0.25");
    f.提示->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              QStringLiteral("请先选定管材，然后选择水流形式：满流或非满流，再选择坡度等。"));
    EXPECT_EQ(dlg().messages[0].title, QStringLiteral("使用提示"));
    EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
    EXPECT_TRUE(f.Option6.value());
    EXPECT_EQ(f.Combo1.text(), "200");
    EXPECT_EQ(f.Combo2.text(), "5.0");
    EXPECT_EQ(f.Combo3.text(), "0.25");
    EXPECT_EQ(f.menuBar()->actions().size(), 2);
    EXPECT_EQ(f.menuBar()->actions()[0]->text(), "计算器");
    EXPECT_EQ(f.menuBar()->actions()[1]->text(), "使用提示");

    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
}

}  // namespace
}  // namespace drainage::testing
