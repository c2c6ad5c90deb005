// The civil defence water calculator as a user drives it: class and water-source presets, the
// calculation, its refusals, the report to the text viewer, the reference tables and the way back.

#include "fire/form25.h"

#include "shelter_pipes_window_test.h"

namespace fire::shelter_testing {
namespace {

using testing_support::click;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::processEvents;
using testing_support::retype;
using testing_support::retypeList;

class Form25Test : public ShelterPipeWindowTest {
  protected:
    form25& open() { return openFromMenuAndSettle<form25>(mainWindow().人防); }
    // Reads the six result boxes in this order: drinking, domestic, decontamination, total,
    // regulating and reserve. The expected lists in the cases below use the same order.
    static QStringList results(form25& f) {
        return {f.Text9.text(), f.Text3.text(),  f.Text4.text(),
                f.Text5.text(), f.Text15.text(), f.Text14.text()};
    }
    // The presets a class and the water sources give, as the lists show them.
    static QStringList presets(form25& f) {
        // The order is drinking quota, domestic quota, protection time, decontamination method,
        // simple volume, share, drinking storage time and domestic storage time. These are the six
        // common presets followed by the two storage times that the water sources decide.
        return {f.Combo2.text(),  f.Combo4.text(), f.Combo14.text(), f.Combo10.text(),
                f.Combo11.text(), f.Combo8.text(), f.Combo3.text(),  f.Combo5.text()};
    }
    // With the default of 100 occupants this reproduces the worked example, where drinking is
    // 4,500.00. The refusal cases assert that value before they spoil one input.
    form25& calculated(const QString& occupants = QStringLiteral("100")) {
        form25& f = open();
        retype(f.Text2, occupants);
        click(f.Command1);
        return f;
    }
};

TEST_F(Form25Test, OpensFromTheMainMenuWithTheSecondClassShelterDefaults) {
    form25& f = open();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(f.caption(), "人防水量计算表  V3.00测试版");
    EXPECT_EQ(f.Combo1.text(), "二等人员掩蔽工程");
    // These are the presets for the default class with neither water source chosen: 15 days of
    // drinking storage and 7 days of domestic storage.
    EXPECT_EQ(presets(f), QStringList({"3", "4", "3", "简易洗消", "0.8", "0", "15", "7"}));
    EXPECT_EQ(f.Combo9.text(), "40");
    EXPECT_EQ(f.Combo13.text(), "5");
    // Flushing area 0, direct flushing volume 10 (locked until Check1 is ticked), occupants empty,
    // pump flow 15.
    EXPECT_EQ(QStringList({f.Text6.text(), f.Text1.text(), f.Text2.text(), f.Text12.text()}),
              QStringList({"0", "10", "", "15"}));
    EXPECT_FALSE(f.Text1.isEnabled());
    EXPECT_EQ(f.Check1.value(), 0);
    // Option2 and Option4 are the "none" choices of the internal-source and external-source pairs.
    // The report later names Option1 as having a reliable internal source and Option3 as having a
    // protected external one.
    EXPECT_TRUE(f.Option2.value() && f.Option4.value());
    EXPECT_FALSE(f.Option1.value() || f.Option3.value());
    EXPECT_TRUE(f.Option3.isEnabled() && f.Option4.isEnabled());
    EXPECT_EQ(f.Label10.caption(), "贮水时间d");
    EXPECT_TRUE(f.Combo11.isEnabled());
    // These controls stay hidden, yet Text7 still receives the domestic storage time in days.
    // Option5 and Option6 can still be set from code, as a later test does.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{&f.Text7, &f.Text8, &f.Text10, &f.Text11, &f.Option5, &f.Option6})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), &f.Combo1);
    EXPECT_EQ(f.defaultButton(), &f.Command1);
    EXPECT_EQ(f.cancelButton(), &f.Command2);
}

TEST_F(Form25Test, ListsHoldTheDesignItems) {
    form25& f = open();
    // Eight classes. Their index order is the k of the preset table in the next test, and index 6
    // is the default second-class shelter.
    EXPECT_EQ(itemsOf(f.Combo1),
              QStringList({"医疗救护工程 医  院 伤病员", "医疗救护工程 医  院 工作人员",
                           "医疗救护工程 救护站 伤病员", "医疗救护工程 救护站 工作人员", "专业队队员掩蔽部",
                           "一等人员掩蔽工程", "二等人员掩蔽工程", "配套工程"}));
    EXPECT_EQ(itemsOf(f.Combo2), QStringList({"3", "4", "5", "6"}));
    EXPECT_EQ(itemsOf(f.Combo3), QStringList({"2", "3", "15"}));
    EXPECT_EQ(itemsOf(f.Combo4), QStringList({"4", "9", "25", "30", "35", "40", "45", "50", "55", "60", "65",
                                              "70", "75", "80"}));
    EXPECT_EQ(itemsOf(f.Combo5), QStringList({"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(itemsOf(f.Combo9), QStringList({"30", "35", "40", "45", "50", "55", "60"}));
    EXPECT_EQ(itemsOf(f.Combo8), QStringList({"0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"}));
    EXPECT_EQ(itemsOf(f.Combo10), QStringList({"淋浴洗消", "简易洗消"}));
    EXPECT_EQ(itemsOf(f.Combo11), QStringList({"0", "0.6", "0.7", "0.8"}));
    EXPECT_EQ(itemsOf(f.Combo13), QStringList({"5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(itemsOf(f.Combo14), QStringList({"2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(Form25Test, ClassAndWaterSourcesPresetTheQuotasAndTimes) {
    struct ClassPresets {
        QStringList common;  // drinking, domestic, protection time, method, simple volume, share
        // Domestic storage in hours that Combo5 shows once a reliable internal source is chosen.
        // It is 0 for the shelter classes and the supporting works.
        QString hoursInternal;
    };
    // One entry per Combo1 index 0..7. A reliable internal source appends 2 days and the listed
    // hours. Otherwise the entry gets 15 days, plus 3 days with a protected external source or 7
    // days without one.
    const ClassPresets classes[] = {
        {{"4", "60", "6", "淋浴洗消", "0", "5"}, "10"}, {{"3", "30", "6", "淋浴洗消", "0", "5"}, "10"},
        {{"4", "30", "6", "淋浴洗消", "0", "5"}, "10"}, {{"3", "25", "6", "淋浴洗消", "0", "5"}, "10"},
        {{"5", "9", "6", "淋浴洗消", "0", "20"}, "4"},  {{"3", "4", "6", "淋浴洗消", "0", "2"}, "0"},
        {{"3", "4", "3", "简易洗消", "0.8", "0"}, "0"}, {{"3", "4", "2", "淋浴洗消", "0", "0"}, "0"},
    };
    enum Sources { NoSources, ProtectedExternal, ReliableInternal };
    for (Sources sources : {NoSources, ProtectedExternal, ReliableInternal}) {
        // Each source setting gets a fresh form, so the source is clicked before any class is
        // picked and every class preset must then follow that source.
        form25& f = open();
        if (sources == ProtectedExternal) click(f.Option3);
        if (sources == ReliableInternal) click(f.Option1);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(::testing::Message() << "sources " << sources << ", class " << k);
            pick(f.Combo1, k);
            QStringList expected = classes[k].common;
            if (sources == ReliableInternal)
                expected << "2" << classes[k].hoursInternal;
            else
                expected << "15" << (sources == ProtectedExternal ? "3" : "7");
            EXPECT_EQ(presets(f), expected);
        }
        // Closing through Command2 and letting events run returns to the main window, so the next
        // open() starts from the load defaults.
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form25Test, WaterSourceOptionsSwitchTheUnitAndRestoreThePresets) {
    form25& f = open();
    // These typed values are not the presets, so the test can watch the presets replace them.
    retypeList(f.Combo2, "6");
    retypeList(f.Combo5, "12");
    // A reliable internal source switches the unit to hours, clears and locks the external pair,
    // and overwrites the typed quota with the class presets: 2 days and 0 hours for the default
    // class.
    click(f.Option1);
    EXPECT_EQ(f.Label10.caption(), "贮水时间h");
    EXPECT_FALSE(f.Option3.value() || f.Option4.value());
    EXPECT_FALSE(f.Option3.isEnabled() || f.Option4.isEnabled());
    EXPECT_EQ(f.Combo2.text(), "3") << "the typed quota gives way to the class preset";
    EXPECT_EQ(f.Combo3.text(), "2");
    EXPECT_EQ(f.Combo5.text(), "0");

    // Dropping the internal source re-enables the external pair with "none" selected and brings
    // back the days unit and the 15/7 presets.
    click(f.Option2);
    EXPECT_EQ(f.Label10.caption(), "贮水时间d");
    EXPECT_TRUE(f.Option3.isEnabled() && f.Option4.isEnabled());
    EXPECT_TRUE(f.Option4.value());
    EXPECT_EQ(f.Combo3.text(), "15");
    EXPECT_EQ(f.Combo5.text(), "7");

    // A protected external source cuts domestic storage to 3 days. Switching back to "none" resets
    // it to 7 and also resets the domestic quota, discarding the typed 80 for the preset 4.
    click(f.Option3);
    EXPECT_EQ(f.Combo5.text(), "3");
    retypeList(f.Combo4, "80");
    click(f.Option4);
    EXPECT_EQ(f.Combo5.text(), "7");
    EXPECT_EQ(f.Combo4.text(), "4");
}

TEST_F(Form25Test, ReproducesTheWorkedExample) {
    form25& f = open();
    retype(f.Text2, "100");
    // Enter in the occupants box fires Calculate, the default button. The results are 100 × 3 L ×
    // 15 d = 4,500 and 100 × 4 L × 7 d = 2,800. With a share of 0 % only the 0.8 m³ simple volume
    // counts, giving 800, and the total is 8,100.
    pressEnter(f.Text2);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(results(f), QStringList({"4,500.00", "2,800.00", "800.00", "8,100.00", "1.25", "0.109375"}));
    // Text7 mirrors the domestic storage days that the calculation used.
    EXPECT_EQ(f.Text7.text(), "7");
}

struct WaterCase {
    const char* what;
    // Runs on a freshly opened form before Calculate is clicked.
    std::function<void(form25&)> setUp;
    QStringList expected;  // drinking, domestic, decontamination, total, regulating, reserve
};

TEST_F(Form25Test, ComputesEachPartOfTheStorage) {
    const WaterCase cases[] = {
        {"medical class with a reliable internal source",
         [](form25& f) {
             // Medical patients with a reliable internal source give 50 × 4 L × 2 d = 400 and 50 ×
             // 60 L × 10 h / 24 = 1,250. The 5 % share gives 50 × 0.05 × 40 L = 100, and there is
             // no simple volume.
             pick(f.Combo1, 0);
             click(f.Option1);
             retype(f.Text2, "50");
         },
         {"400.00", "1,250.00", "100.00", "1,750.00", "1.25", "1"}},
        {"flushing water of 2500 m² counts as 10 m³",
         [](form25& f) {
             // 2500 m² × 5 L/m² = 12.5 m³, which is above 10 m³. The flushing part is therefore
             // capped at 10,000 L and added to the 800 L simple volume.
             retype(f.Text6, "2500");
             retype(f.Text2, "100");
         },
         {"4,500.00", "2,800.00", "10,800.00", "18,100.00", "1.25", "0.109375"}},
        {"flushing water of 1999 m² counts in full",
         [](form25& f) {
             // 1999 × 5 = 9,995 L is below the cap, so decontamination is 800 + 9,995 = 10,795.
             retype(f.Text6, "1999");
             retype(f.Text2, "100");
         },
         {"4,500.00", "2,800.00", "10,795.00", "18,095.00", "1.25", "0.109375"}},
        {"a directly entered flushing volume counts in full",
         [](form25& f) {
             // Ticking Check1 clears the 2500 m² area. The direct 15 m³ is added without the cap:
             // 800 + 15,000 = 15,800.
             retype(f.Text6, "2500");
             click(f.Check1);
             retype(f.Text1, "15");
             retype(f.Text2, "100");
         },
         {"4,500.00", "2,800.00", "15,800.00", "23,100.00", "1.25", "0.109375"}},
        {"results below 1 show no leading zero",
         [](form25& f) { retype(f.Text2, "0.01"); },
         {".45", ".28", "800.00", "800.73", "1.25", "0.0000109375"}},
        {"no occupants",
         [](form25& f) { retype(f.Text2, "0"); },
         {".00", ".00", "800.00", "800.00", "1.25", "0"}},
        {"typed quotas and pump flow",
         [](form25& f) {
             // A quota of 5.5 L gives 100 × 5.5 × 15 = 8,250. A share of 10 % gives 100 × 0.1 × 40
             // L = 400, plus the 800 L simple volume makes 1,200. Doubling the pump flow from 15
             // to 30 doubles the regulating value from 1.25 to 2.5.
             retypeList(f.Combo2, "5.5");
             retypeList(f.Combo8, "10");
             retype(f.Text12, "30");
             retype(f.Text2, "100");
         },
         {"8,250.00", "2,800.00", "1,200.00", "12,250.00", "2.5", "0.1484375"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form25& f = open();
        c.setUp(f);
        click(f.Command1);
        // On failure the recorded prompts are printed, showing which input was refused.
        EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
        EXPECT_EQ(results(f), c.expected);
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form25Test, HoursOfDomesticStorageAreKeptInDaysForTheCalculation) {
    form25& f = open();
    pick(f.Combo1, 0);
    click(f.Option1);
    retype(f.Text2, "50");
    click(f.Command1);
    // 10 h ÷ 24 = 0.416666666666667 d. This factor turns 50 × 60 L into the 1,250 L of the medical
    // case above.
    EXPECT_EQ(f.Text7.text(), "0.416666666666667");
}

TEST_F(Form25Test, FlushingCheckBoxSwitchesBetweenAreaAndVolume) {
    form25& f = open();
    retype(f.Text6, "300");
    // Ticking clears the area and locks both the area box and the flushing quota list, leaving
    // only the direct volume box open. Unticking unlocks them but does not bring back the 300.
    click(f.Check1);
    EXPECT_EQ(f.Text6.text(), "0");
    EXPECT_FALSE(f.Text6.isEnabled() || f.Combo13.isEnabled());
    EXPECT_TRUE(f.Text1.isEnabled());
    click(f.Check1);
    EXPECT_EQ(f.Text6.text(), "0") << "the area stays cleared";
    EXPECT_TRUE(f.Text6.isEnabled() && f.Combo13.isEnabled());
    EXPECT_FALSE(f.Text1.isEnabled());
}

struct Refusal {
    const char* what;
    std::function<QWidget&(form25&)> enter;  // makes the bad input, returns its control
    const char* prompt;
};

TEST_F(Form25Test, RefusesWhatItCannotCalculateWith) {
    // These builders turn a pointer-to-member and a text into an enter function, so one table can
    // aim at any text box or list of the form.
    auto box = [](ui::TextBox form25::*b, const char* text) {
        return [b, text](form25& f) -> QWidget& {
            retype(f.*b, QString::fromLatin1(text));
            return f.*b;
        };
    };
    auto list = [](ui::ComboBox form25::*l, const char* text) {
        return [l, text](form25& f) -> QWidget& {
            retypeList(f.*l, QString::fromLatin1(text));
            return f.*l;
        };
    };
    // Parse checks catch empty, negative, malformed or comma-separated input. Range checks come
    // afterwards for values that parse, such as 1e308 occupants against 0–1000000, 1e308 days
    // against 0–3650, or a share of 150 %.
    const Refusal cases[] = {
        {"empty area", box(&form25::Text6, ""), "请输入冲洗面积"},
        {"empty occupants", box(&form25::Text2, ""), "请输入设计人数"},
        {"letters for occupants", box(&form25::Text2, "abc"), "请输入设计人数"},
        {"negative occupants", box(&form25::Text2, "-5"), "请输入设计人数"},
        {"area 1.2.3", box(&form25::Text6, "1.2.3"), "请输入冲洗面积"},
        {"letters for the drinking quota", list(&form25::Combo2, "x"), "请输入饮用水定额"},
        {"empty domestic storage time", list(&form25::Combo5, ""), "请输入生活水贮水时间"},
        {"comma in the share", list(&form25::Combo8, "1,5"), "请输入洗消比例"},
        {"a lone point as simple volume", list(&form25::Combo11, "."), "请输入简易洗消水量"},
        {"letters for the flushing quota", list(&form25::Combo13, "5x"), "请输入染毒冲洗水定额"},
        {"letters for the protection time", list(&form25::Combo14, "abc"), "请输入防护时间"},
        {"negative pump flow", box(&form25::Text12, "-1"), "请输入潜污泵流量"},
        {"letters for a direct flushing volume",
         [](form25& f) -> QWidget& {
             click(f.Check1);
             retype(f.Text1, "abc");
             return f.Text1;
         },
         "请输入冲洗水量"},
        {"occupants beyond their range", box(&form25::Text2, "1e308"), "设计人数应在0～1000000之间！"},
        {"storage days beyond their range", list(&form25::Combo3, "1e308"),
         "饮用水贮水时间应在0～3650d之间！"},
        {"a share above 100 %", list(&form25::Combo8, "150"), "洗消比例应在0～100%之间！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a successful calculation, so a refusal that wrote results would
        // show up as a change.
        form25& f = calculated();
        const QStringList before = results(f);
        ASSERT_EQ(before[0], "4,500.00");
        QWidget& control = c.enter(f);
        // Results are read again after the bad input, because entering it can change the form, as
        // ticking Check1 does. The refusal must leave them as they stand at that moment.
        const QStringList beforeRefusal = results(f);
        click(f.Command1);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        // The refused control gets the focus with its text selected, ready to be retyped.
        EXPECT_TRUE(focusedWithTextSelected(control));
        EXPECT_EQ(results(f), beforeRefusal) << "nothing written from a refused input";
        // The recorder is shared by every case in this loop, so it is emptied before the next case
        // expects exactly one message.
        dlg().messages.clear();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form25Test, OnlyTheFlushingInputInUseIsRead) {
    form25& f = open();
    // setText places bad text in the locked direct-volume box while area entry is in use, and
    // Calculate must not read it.
    f.Text1.setText("abc");
    retype(f.Text2, "100");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty());
    // An area of 0 leaves only the 800 L simple volume.
    EXPECT_EQ(f.Text4.text(), "800.00");

    // A flushing quota left unusable before the volume is entered directly: the list is disabled
    // and could not take the focus back, so it is not read.
    retypeList(f.Combo13, "abc");
    click(f.Check1);
    retype(f.Text1, "10");
    click(f.Command1);
    EXPECT_TRUE(dlg().messages.empty()) << prompts().join('|').toStdString();
    // The direct 10 m³ plus the 800 L simple volume gives 10,800.
    EXPECT_EQ(f.Text4.text(), "10,800.00");
}

// The full report for the worked example: class, water-source choices and inputs with their units,
// then the four results with the same thousands grouping as the boxes.
const QString kExampleSentence = QStringLiteral(
    "人防工程类别:二等人员掩蔽工程,无可靠内水源,无防护外水源,设计人数100,饮用水定额:3L/人·天,贮水时间:15天,"
    "生活用水定额4L/人·天,贮水时间7天,洗消水量40L/人·次,洗消比例0%,冲洗水量5L/m2,冲洗面积0m2,"
    "饮用水量:4,500.00L,生活水量2,800.00L,洗消水量800.00L,总贮水量8,100.00L.");

TEST_F(Form25Test, ViewPutsTheResultSentenceIntoTheTextViewer) {
    form25& f = calculated();
    click(f.Command3);
    EXPECT_EQ(viewerText(), kExampleSentence);
    // The viewer opens beside the calculator, which stays visible.
    EXPECT_TRUE(forms::get<app::Form9>().isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(dlg().messages.empty());
}

TEST_F(Form25Test, SentenceNamesTheWaterSourcesAndTheFlushing) {
    struct Case {
        const char* what;
        std::function<void(form25&)> setUp;
        QString part;
    };
    // With an internal source the external clause is left out and the domestic time is reported in
    // hours. A ticked check box reports the default direct volume of 10 m³ instead of a quota and
    // an area.
    const Case cases[] = {
        {"reliable internal source", [](form25& f) { click(f.Option1); },
         "二等人员掩蔽工程,有可靠内水源,设计人数100,饮用水定额:3L/人·天,贮水时间:2天,生活用水定额4L/人·天,"
         "贮水时间0小时,"},
        {"protected external source", [](form25& f) { click(f.Option3); },
         "二等人员掩蔽工程,无可靠内水源,有防护外水源,设计人数100,"},
        {"flushing area", [](form25& f) { retype(f.Text6, "250"); },
         ",冲洗水量5L/m2,冲洗面积250m2,饮用水量:"},
        {"direct flushing volume", [](form25& f) { click(f.Check1); }, ",洗消比例0%,冲洗水量10m3,饮用水量:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form25& f = open();
        c.setUp(f);
        retype(f.Text2, "100");
        click(f.Command1);
        click(f.Command3);
        // ASSERT stops the case when there is no viewer text, before that text is dereferenced.
        ASSERT_TRUE(viewerText());
        EXPECT_TRUE(viewerText()->contains(c.part)) << viewerText()->toStdString();
        f.Command2.press();
        processEvents();
    }
}

TEST_F(Form25Test, ViewSaysSoWhenThereIsNothingToReport) {
    struct Case {
        const char* what;
        std::function<void(form25&)> act;
    };
    // A refused calculation, or any change to occupants, class or the check box after calculating,
    // drops the stored result. View then answers with a prompt instead of opening the viewer.
    const Case cases[] = {
        {"before any calculation", [](form25&) {}},
        {"after a refused calculation", [](form25& f) { click(f.Command1); }},
        {"after the occupants changed",
         [](form25& f) {
             retype(f.Text2, "100");
             click(f.Command1);
             retype(f.Text2, "200");
         }},
        {"after another class was picked",
         [](form25& f) {
             retype(f.Text2, "100");
             click(f.Command1);
             pick(f.Combo1, 5);
         }},
        {"after the check box was ticked",
         [](form25& f) {
             retype(f.Text2, "100");
             click(f.Command1);
             click(f.Check1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form25& f = open();
        c.act(f);
        // This discards the refusal prompt of the "refused calculation" case, so only View's
        // message is counted.
        dlg().messages.clear();
        click(f.Command3);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, "尚无计算结果，请先计算。");
        EXPECT_EQ(dlg().messages[0].title, "提示");
        EXPECT_FALSE(viewerText()) << "the viewer is not opened";
        f.Command2.press();
        processEvents();
    }
    // Calculating again makes the report available.
    form25& f = calculated("200");
    click(f.Command3);
    ASSERT_TRUE(viewerText());
    EXPECT_TRUE(viewerText()->contains("设计人数200,"));
}

TEST_F(Form25Test, ReferenceItemsShowTheDesignCodeTables) {
    // one and two are two and three CR-LF pairs, which the reference message boxes use as
    // paragraph gaps.
    const QString one = QStringLiteral("\r\n\r\n");
    const QString two = QStringLiteral("\r\n\r\n\r\n");
    struct Case {
        // A pointer to the form's menu-item member, so one loop can check each item's caption and
        // then trigger it.
        ui::MenuItem* form25::*item;
        QString caption, title, text;
    };
    const Case cases[] = {
        {&form25::防护时间, "防护时间标准", "隔绝防护时间参照表",
         "1. 医疗救护工程、专业队队员掩蔽部、一等人员掩蔽所、食品站、生产车间、区域供水站：T≥6h" + one +
             "2. 二等人员掩蔽所、电站控制室：T≥3h" + one + "3. 物资库等其他配套工程：T≥2h"},
        {&form25::洗消, "洗消水标准", "洗消用水标准参照表",
         "1. 人员洗消用水标准宜按40L/人·次计算；" + two + "2. 人员洗消方式及洗消百分数" + one +
             "医疗救护工程：淋浴洗消    5~10%" + one + "专业队队员掩蔽部：淋浴洗消    20%" + one +
             "一等人员掩蔽所、食品站、生产车间、区域供水站：淋浴洗消    2~3%" + one +
             "二等人员掩蔽所：简易洗消    0%" + one +
             "人员简易洗消总贮水量宜按0.6~0.8m3确定，可贮存在简易洗消间内" + two +
             "3. 染毒区墙面、地面冲洗水量宜按5~10L/m2冲洗一次计算，当冲洗水量超过10m3时，可按10m3计算"},
        {&form25::饮用, "饮用水标准", "饮用水标准参照表",
         "1. 战时生活用水标准（L/人·天）：" + one +
             "医疗救护工程-中心、急救医院 伤 病 员：饮用水4~5，生活用水60~80" + one +
             "医疗救护工程-中心、急救医院 工作人员：饮用水3~6，生活用水30~40" + one +
             "医疗救护工程-救护站 伤 病 员：饮用水4~5，生活用水30~50" + one +
             "医疗救护工程-救护站 工作人员：饮用水3~6，生活用水25~35" + one +
             "专业队队员掩蔽部：饮用水5~6，生活用水9" + one + "人员掩蔽工程：饮用水3~6，生活用水4" + one +
             "配套工程：饮用水3~6，生活用水4" + two + "2. 储水时间：" + one +
             "医疗救护工程-有可靠内水源：饮用水2~3d，生活用水10~12h" + one +
             "医疗救护工程-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d" + one +
             "医疗救护工程-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d" + one +
             "专业队队员掩蔽部-有可靠内水源：饮用水2~3d，生活用水4~8h" + one +
             "专业队队员掩蔽部-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d" + one +
             "专业队队员掩蔽部-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d" + one +
             "人员掩蔽、配套工程-有可靠内水源：饮用水2~3d，生活用水0h" + one +
             "人员掩蔽、配套工程-无可靠内水源 有防护外水源：饮用水15d，生活用水3~7d" + one +
             "人员掩蔽、配套工程-有可靠内水源 无防护外水源：饮用水15d，生活用水7~14d"},
    };
    form25& f = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        dlg().messages.clear();
        EXPECT_EQ((f.*c.item)->caption(), c.caption);
        (f.*c.item)->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].title, c.title);
        EXPECT_EQ(dlg().messages[0].style, vb::OKOnly);
        EXPECT_EQ(dlg().messages[0].prompt, c.text);
    }
}

TEST_F(Form25Test, HiddenOptionsSwitchTheSimpleDecontaminationVolume) {
    form25& f = open();
    // setValue works on the hidden option. Option6 locks the simple-volume list, and a locked list
    // adds nothing, so decontamination falls from 800.00 to .00.
    f.Option6.setValue(true);
    EXPECT_FALSE(f.Combo11.isEnabled());
    retype(f.Text2, "100");
    click(f.Command1);
    EXPECT_EQ(f.Text4.text(), ".00") << "the simple volume counts only while its list is enabled";
    f.Option5.setValue(true);
    EXPECT_TRUE(f.Combo11.isEnabled());
}

TEST_F(Form25Test, BackButtonEscAndCloseBoxReturnToTheMainWindow) {
    // Each way back is tried on a freshly calculated form.
    expectEveryWayBackReturns<form25>([this]() -> form25& { return calculated(); }, &form25::Command2,
                                      &form25::Text2);
    form25& f = open();
    // Reopening shows neither the typed occupants nor the old results.
    EXPECT_EQ(f.Text2.text(), "") << "the next opening starts from the load defaults";
    EXPECT_EQ(f.Text9.text(), "");
}

TEST_F(Form25Test, CalculatorItemStartsTheCalculator) {
    form25& f = open();
    // Triggering the calculator menu item records exactly one start.
    EXPECT_EQ(startedByCalculatorItem(f.计算器).size(), 1);
}

}  // namespace
}  // namespace fire::shelter_testing
