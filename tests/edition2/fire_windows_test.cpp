// Kelvora V2's extinguisher, hydrant and sprinkler windows as a user drives them from the main menu:
// their own captions and lists, the extinguisher list that takes typing, and the ways back that hide
// or unload them while the main window stays minimised.
#include <QApplication>
#include <QInputMethodEvent>
#include <QPalette>
#include <QTest>

#include "edition2/form11.h"
#include "edition2/form22.h"
#include "edition2/form5.h"
#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/input_check.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

// The background colour a flagged result box takes; the worked examples compare Text8 and Text3
// against it.
const QColor kPink(255, 192, 255);
// The title of the message raised when a required choice is missing.
const QString kCheckTitle = QStringLiteral("确认数据完整性");
// The eight items the extinguisher list holds on load, in list order; the tests check that refused
// typing never adds to them.
const QStringList kDryPowder = {"1kg磷酸铵盐干粉灭火器", "2kg磷酸铵盐干粉灭火器", "3kg磷酸铵盐干粉灭火器",
                                "4kg磷酸铵盐干粉灭火器", "5kg磷酸铵盐干粉灭火器", "6kg磷酸铵盐干粉灭火器",
                                "8kg磷酸铵盐干粉灭火器", "10kg磷酸铵盐干粉灭火器"};

class FireWindows : public Edition2Test {
  protected:
    // Initialised before each test body, so every window opens from a main window already past the
    // splash; most tests then check that it stays minimised.
    Form0& main = started();

    Form5& extinguishers() { return openFromMenu<Form5>(&Form0::灭火器); }
    Form11& hydrant() { return openFromMenu<Form11>(&Form0::消火栓); }
    Form22& sprinkler() { return openFromMenu<Form22>(&Form0::喷淋); }

    // U, distance, minimum rating, Qe, per set point, installed rating, total, rating of one.
    static QStringList results(Form5& f) {
        // Reads the eight result boxes in the order the comment above names, so a whole
        // calculation is compared as one list.
        return {f.Text2.text(), f.Text4.text(), f.Text36.text(), f.Text9.text(),
                f.Text8.text(), f.Text7.text(), f.Text12.text(), f.Text3.text()};
    }
    // The colour an unflagged result box shows: the worked examples expect it wherever a box is
    // not pink.
    static QColor normal() { return QApplication::palette().color(QPalette::HighlightedText); }

    // Replaces the list's text as a user types Chinese: through the input method, after selecting it all.
    static void typeIntoList(ui::ComboBox& list, const QString& text) {
        // An empty text goes through retypeList instead of an input method commit.
        if (text.isEmpty()) return retypeList(list, text);
        // Selecting all first makes the commit replace the whole line edit text instead of
        // inserting at the cursor.
        focus(list);
        list.lineEdit()->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(list.lineEdit(), &commit);
    }

    // The focus is back in the control with its whole text selected, as after a refused input.
    static void expectRefocused(QWidget& control) {
        // Events are processed first, so a focus change queued by the refusal has taken place
        // before the focus widget is read.
        processEvents();
        QWidget* focused = QApplication::focusWidget();
        // A combo box counts as focused when either it or its line edit holds the focus, and all
        // of its text must be selected.
        if (auto* list = qobject_cast<ui::ComboBox*>(&control)) {
            EXPECT_TRUE(focused == list || focused == list->lineEdit());
            EXPECT_EQ(list->lineEdit()->selectedText(), list->text());
        } else {
            EXPECT_EQ(focused, &control) << control.objectName().toStdString();
        }
    }
};

TEST_F(FireWindows, ExtinguisherWindowOpensOnTheDesignTextWithNothingChosen) {
    Form5& f = extinguishers();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(f.caption(), "灭火器配置计算");
    EXPECT_FALSE(f.Combo1.pickOnly());
    EXPECT_EQ(f.Combo1.text(), "4kg磷酸铵盐干粉灭火器");
    // An index of -1 means the design text matches no picked item, although it reads as the fourth
    // item's text.
    EXPECT_EQ(f.Combo1.listIndex(), -1);
    EXPECT_EQ(itemsOf(f.Combo1), kDryPowder) << "no carbon-dioxide extinguisher";
    EXPECT_EQ(
        QStringList({f.Text10.text(), f.Text11.text(), f.Text13.text(), f.Text14.text(), f.Text15.text()}),
        QStringList({"A类火灾", "中危险级", "地上建筑", "0.9", "1"}));
    EXPECT_EQ(QStringList({f.Command1.caption(), f.Command2.caption(), f.Command3.caption()}),
              QStringList({"计 算", "查 看", "返  回"}));
    EXPECT_EQ(results(f), QStringList(8, ""));
    EXPECT_TRUE(dlg().messages.empty());

    // The list that takes typing keeps its place in the tab order: after the set points, before the class.
    focus(f.Text5);
    // One Tab from Text5 must land on the list or its line edit, and a second Tab on Option1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    processEvents();
    EXPECT_TRUE(QApplication::focusWidget() == &f.Combo1 ||
                QApplication::focusWidget() == f.Combo1.lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &f.Option1);
}

TEST_F(FireWindows, ExtinguisherWorkedExamples) {
    // One extinguisher case: member pointers pick the class, hazard and equipment options, and the
    // expected results follow the order that results() reads.
    struct Case {
        const char* what;
        ui::OptionButton Form5::*fireClass;
        ui::OptionButton Form5::*hazard;
        ui::OptionButton Form5::*equipment;
        const char* area;
        const char* extinguisher;  // picked; nullptr keeps the design text
        bool typed;                // typed into the list instead of picked
        QStringList expected;
        // An empty list means no message; otherwise it holds the prompt, then the title.
        QStringList message;  // prompt, title
        // countPink and ratingPink state whether Text8 and Text3, respectively, should show kPink
        // after the calculation.
        bool countPink;
        bool ratingPink;
    };
    const QString tooMany = QStringLiteral(
        "每处设置的灭火器数量超过规范规定【GBJ50140-2005-6.1.2】！请增加设置点数量或改变灭火器规格！");
    // The last two cases expect the same results, so typing an item's full text must count as
    // picking that item.
    const Case cases[] = {
        {"defaults",
         &Form5::Option1,
         &Form5::Option6,
         &Form5::Option9,
         "1000",
         nullptr,
         false,
         {"75", "20", "2", "12", "6", "12", "6", "2"},
         {tooMany, "警告！"},
         true,
         false},
        {"class B severe, 10 kg",
         &Form5::Option2,
         &Form5::Option5,
         &Form5::Option10,
         "100",
         "10kg磷酸铵盐干粉灭火器",
         false,
         {"0.5", "9", "89", "200", "2", "288", "2", "144"},
         {},
         false,
         false},
        {"class B medium, 3 kg below the minimum",
         &Form5::Option2,
         &Form5::Option6,
         &Form5::Option10,
         "100",
         "3kg磷酸铵盐干粉灭火器",
         false,
         {"1", "12", "55", "100", "3", "102", "3", "34"},
         {"灭火器规格偏小，不能没满足规范最小配置级别要求！", "警告"},
         false,
         true},
        {"an item's text typed in full",
         &Form5::Option1,
         &Form5::Option7,
         &Form5::Option10,
         "1000",
         "10kg磷酸铵盐干粉灭火器",
         true,
         {"100", "25", "1", "10", "2", "12", "2", "6"},
         {},
         false,
         false},
        {"the last item picked under class A",
         &Form5::Option1,
         &Form5::Option7,
         &Form5::Option10,
         "1000",
         "10kg磷酸铵盐干粉灭火器",
         false,
         {"100", "25", "1", "10", "2", "12", "2", "6"},
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case opens its own window; the back button at the end of the loop unloads it, so
        // no choice carries over into the next case.
        Form5& f = extinguishers();
        click(f.*c.fireClass);
        click(f.*c.hazard);
        click(f.*c.equipment);
        retype(f.Text1, c.area);
        // Exactly one of these two lines runs when an extinguisher is named; a null one keeps the
        // design text.
        if (c.extinguisher && c.typed) typeIntoList(f.Combo1, c.extinguisher);
        if (c.extinguisher && !c.typed) pick(f.Combo1, c.extinguisher);
        // Choosing options, the area and the extinguisher raises no message; only the calculate
        // button runs the checks.
        EXPECT_TRUE(dlg().messages.empty()) << "a choice runs no check";
        click(f.Command1);
        EXPECT_EQ(results(f), c.expected);
        // mid(0, 1) is empty for a case without a message and holds only the prompt otherwise, so
        // a case must raise exactly that many prompts.
        EXPECT_EQ(prompts(), c.message.mid(0, 1));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dlg().messages[0].title, c.message[1]);
        }
        EXPECT_EQ(ui::backColor(&f.Text8), c.countPink ? kPink : normal());
        EXPECT_EQ(ui::backColor(&f.Text3), c.ratingPink ? kPink : normal());
        // Messages are cleared so the next case's prompt comparison starts from none.
        dlg().messages.clear();
        f.Command3.press();
    }
}

// A size that is none of the list's items is refused as a missing choice, before and after a
// calculation: no result is worked out from the rating a previous calculation left, and the report
// does not quote the typed text beside those results.
TEST_F(FireWindows, ExtinguisherTextMatchingNoItemIsRefused) {
    // Four texts to refuse: an extinguisher that is not in the list, a list item with a trailing
    // space, a partial word, and an empty text.
    const char* texts[] = {"7kg二氧化碳灭火器", "10kg磷酸铵盐干粉灭火器 ", "灭火器", ""};
    // Each text is tried on a fresh window and again after a good calculation has filled the
    // results, which the refusal must leave untouched.
    for (bool calculatedBefore : {false, true}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + (calculatedBefore ? " after a calculation" : " at first"));
            Form5& f = extinguishers();
            if (calculatedBefore) {
                click(f.Option2);
                click(f.Option5);
                click(f.Option10);
                retype(f.Text1, "100");
                pick(f.Combo1, "10kg磷酸铵盐干粉灭火器");
                click(f.Command1);
                // Makes sure the earlier calculation really left a rating before the refused text
                // is tried.
                ASSERT_EQ(f.Text3.text(), "144");
            }
            // Results and the Label37 caption are captured, so both can be checked as unchanged
            // after the refusal.
            const QStringList before = results(f);
            const QString unit = f.Label37.caption();
            typeIntoList(f.Combo1, QString::fromUtf8(text));
            // Enter in the list presses the calculate button, and adds nothing to the list.
            pressEnter(f.Combo1);
            ASSERT_EQ(dlg().messages.size(), 1u);
            // The items must be unchanged, so Enter did not insert the typed text into the list.
            EXPECT_EQ(itemsOf(f.Combo1), kDryPowder);
            EXPECT_EQ(dlg().messages[0].prompt, "请选择灭火器！");
            EXPECT_EQ(dlg().messages[0].title, kCheckTitle);
            expectRefocused(f.Combo1);
            EXPECT_EQ(results(f), before);
            EXPECT_EQ(f.Label37.caption(), unit);

            dlg().messages.clear();
            click(f.Command2);
            // The view button's prompt depends on whether results exist: kNoCurrentResultsPrompt
            // after a calculation, the other prompt before any. In neither case does a Form9
            // viewer load.
            EXPECT_EQ(prompts(),
                      QStringList({calculatedBefore ? ui::kNoCurrentResultsPrompt
                                                    : QStringLiteral("还没有计算结果，请先点击“计算”。")}));
            EXPECT_EQ(forms::find<app::Form9>(), nullptr);
            dlg().messages.clear();
            f.Command3.press();
        }
    }
}

// Refused input of the three windows: a message naming the field, the focus back, no result.
TEST_F(FireWindows, RefuseInputTheyCannotCalculateWith) {
    struct Case {
        const char* what;
        // enter opens the window, pastes the bad text and returns the box it went into; results
        // reads that window's result boxes.
        std::function<QWidget&()> enter;  // opens the window, types the input, returns the box
        std::function<QStringList()> results;
        const char* prompt;
    };
    // Factories that build one enter function per case, keeping the member pointer and the text.
    // They capture this so the fixture's open helpers can be called.
    auto in5 = [this](ui::TextBox Form5::*box, const char* text) {
        return [this, box, text]() -> QWidget& {
            Form5& f = extinguishers();
            paste(f.*box, text);
            return f.*box;
        };
    };
    auto in11 = [this](ui::TextBox Form11::*box, const char* text) {
        return [this, box, text]() -> QWidget& {
            Form11& f = hydrant();
            paste(f.*box, text);
            return f.*box;
        };
    };
    // When given, level is picked in Combo1 before pasting; the zero density case picks the list's
    // last item, so that Text1 is used.
    auto in22 = [this](ui::TextBox Form22::*box, const char* text, const char* level = nullptr) {
        return [this, box, text, level]() -> QWidget& {
            Form22& f = sprinkler();
            if (level) pick(f.Combo1, level);
            paste(f.*box, text);
            return f.*box;
        };
    };
    // These look the window up when called, since it only loads inside enter.
    auto of5 = [] { return results(forms::get<Form5>()); };
    auto of11 = [] {
        Form11& f = forms::get<Form11>();
        return QStringList({f.Text11.text(), f.Text1.text(), f.Text2.text()});
    };
    auto of22 = [] {
        Form22& f = forms::get<Form22>();
        return QStringList({f.Text3.text(), f.Text5.text()});
    };
    const Case cases[] = {
        {"no set points", in5(&Form5::Text5, ""), of5, "请输入设置点数量！"},
        {"zero set points divide", in5(&Form5::Text5, "0"), of5, "请输入设置点数量！"},
        {"letters for the area", in5(&Form5::Text1, "12abc"), of5, "请输入保护面积！"},
        {"area beyond its range", in5(&Form5::Text1, "1.7e308"), of5, "保护面积应在0～10000000m²之间！"},
        {"no water column", in11(&Form11::Text4, ""), of11, "请输入充实水柱！"},
        {"hose length not a number", in11(&Form11::Text5, "1.2.3"), of11, "请输入水带长度！"},
        {"no pressure", in22(&Form22::Text2, ""), of22, "请输入工作压力！"},
        {"zero density divides", in22(&Form22::Text1, "0", "手工填写"), of22, "请输入喷水强度！"},
        {"overflowing flow coefficient", in22(&Form22::Text4, "1e308"), of22, "流量系数K应在0～1000之间！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget& box = c.enter();
        const QStringList before = c.results();
        // Enter in the box triggers the calculation, which must raise exactly one message, put the
        // focus back and change no result.
        pressEnter(box);
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString::fromUtf8(c.prompt));
        expectRefocused(box);
        EXPECT_EQ(c.results(), before);
        // The overflow and zero cases must not leave an infinite or not-a-number text in any
        // result box.
        for (const QString& r : c.results()) EXPECT_FALSE(r.contains("inf") || r.contains("nan"));
        dlg().messages.clear();
        // The box's own window is closed, so the next case, in whichever window, loads afresh.
        box.window()->close();
        processEvents();
    }
}

TEST_F(FireWindows, HydrantAsKelvoraV3sUnderItsOwnCaptions) {
    Form11& f = hydrant();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(f.caption(), "消火栓水力计算");
    EXPECT_EQ(QStringList({f.Command1.caption(), f.Command2.caption(), f.Command3.caption()}),
              QStringList({"计 算", "查 看", "返  回"}));
    EXPECT_EQ(QStringList({f.Combo1.text(), f.Combo2.text(), f.Combo3.text(), f.Text10.text()}),
              QStringList({"19", "65", "衬胶水带", "0.1355"}));
    // Enter in Text5 calculates from the load defaults; Text10 keeps its load value and the other
    // three boxes get results.
    pressEnter(f.Text5);
    EXPECT_EQ(QStringList({f.Text10.text(), f.Text11.text(), f.Text1.text(), f.Text2.text()}),
              QStringList({"0.1355", "0.9188", "0.1647", "4.6225"}));
    click(f.Command2);
    // The viewer's text must quote the same flow that Text2 shows.
    EXPECT_TRUE(viewerText().contains("Qxh=4.6225升/秒"));
}

TEST_F(FireWindows, SprinklerAsKelvoraV3sUnderItsOwnCaptions) {
    Form22& f = sprinkler();
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(f.caption(), "喷淋计算");
    EXPECT_EQ(f.Command1.caption(), "确 定");
    EXPECT_EQ(QStringList({f.Label2.caption(), f.Label3.caption(), f.Label4.caption(), f.Label5.caption(),
                           f.Label6.caption(), f.Label7.caption()}),
              QStringList({"喷水强度（L/min·m2）", "工作压力（MPa）", "喷头流量（L/min）", "流量系数（K）",
                           "喷头间距（m）", "走道宽度（m）"}));
    EXPECT_EQ(itemsOf(f.Combo1), QStringList({"轻危险级", "中危险级I级", "中危险级II级", "严重危险级I级",
                                              "严重危险级II级", "手工填写"}));
    EXPECT_EQ(f.Combo1.text(), "轻危险级");
    EXPECT_EQ(f.Text1.text(), "4");
    // The back button lies below the client area: Esc is the only way to it.
    EXPECT_GE(f.Command2.y(), f.client()->height());

    struct Case {
        const char* level;
        const char* pressure;
        bool corridor;
        const char* width;
        QStringList expected;  // flow, spacing
    };
    // The corridor case differs from the first only in its corridor: the flow stays
    // 56.5685424949238 while the spacing drops from 3.76060309308639 to 3.74250471375096.
    const Case cases[] = {
        {"轻危险级", "0.05", false, nullptr, {"56.5685424949238", "3.76060309308639"}},
        {"中危险级I级", "0.1", false, nullptr, {"80", "3.65148371670111"}},
        {"轻危险级", "0.05", true, "2", {"56.5685424949238", "3.74250471375096"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        pick(f.Combo1, c.level);
        retype(f.Text2, c.pressure);
        // A click toggles Check1, so it is clicked only when checked; each case then calculates
        // without a corridor first.
        if (f.Check1.value()) click(f.Check1);
        pressEnter(f.Text2);
        // With the corridor checked, the width in Text6 is entered and calculated, giving the
        // spacing compared below.
        if (c.corridor) {
            click(f.Check1);
            retype(f.Text6, c.width);
            pressEnter(f.Text6);
        }
        EXPECT_EQ(QStringList({f.Text3.text(), f.Text5.text()}), c.expected);
    }
    EXPECT_TRUE(dlg().messages.empty());
}

// Extinguisher and hydrant windows unload on their back button, Esc and close box, and open afresh;
// the sprinkler window only hides on Esc and keeps what it showed, and unloads on its close box. The
// main window stays minimised throughout.
TEST_F(FireWindows, WaysBackHideOrUnloadAndLeaveTheMainWindowMinimised) {
    enum class Way { Button, Esc, CloseBox };
    for (Way way : {Way::Button, Way::Esc, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Exactly one branch applies for each way, and processEvents lets a hide or an unload
        // finish before anything is checked.
        auto leave = [way](ui::Form& f, ui::CommandButton& back, QWidget& focused) {
            if (way == Way::Button) click(back);
            if (way == Way::Esc) pressEsc(focused);
            if (way == Way::CloseBox) f.close();
            processEvents();
        };

        Form5& f5 = extinguishers();
        click(f5.Option2);
        pick(f5.Combo1, "8kg磷酸铵盐干粉灭火器");
        click(f5.Command1);
        leave(f5, f5.Command3, f5.Text1);
        EXPECT_EQ(forms::find<Form5>(), nullptr);
        EXPECT_TRUE(main.isMinimized());
        Form5& again5 = extinguishers();
        // After any of the three ways, the reopened window shows the design text and no index, not
        // the 8 kg item picked before.
        EXPECT_EQ(again5.Combo1.text(), "4kg磷酸铵盐干粉灭火器");
        EXPECT_EQ(again5.Combo1.listIndex(), -1);
        EXPECT_TRUE(again5.Option1.value());
        EXPECT_EQ(again5.Text3.text(), "");
        again5.close();

        Form11& f11 = hydrant();
        pick(f11.Combo1, "13");
        leave(f11, f11.Command3, f11.Text4);
        EXPECT_EQ(forms::find<Form11>(), nullptr);
        EXPECT_TRUE(main.isMinimized());
        // The reopened hydrant shows the load value 19, not the 13 picked before leaving.
        EXPECT_EQ(hydrant().Combo1.text(), "19");
        forms::get<Form11>().close();

        // The Button way is skipped for the sprinkler, since its back button lies below the client
        // area.
        if (way == Way::Button) continue;  // the sprinkler window's button is reached by Esc only
        Form22& f22 = sprinkler();
        pick(f22.Combo1, "严重危险级I级");
        retype(f22.Text2, "0.1");
        pressEnter(f22.Text2);
        // Captured after a calculation, so that a window hidden by Esc must show these same four
        // texts again.
        const QStringList shown = {f22.Combo1.text(), f22.Text1.text(), f22.Text2.text(), f22.Text5.text()};
        leave(f22, f22.Command2, f22.Text2);
        EXPECT_TRUE(main.isMinimized());
        if (way == Way::Esc) {
            // Asserted because the steps that follow use f22: after Esc the same instance must
            // still be loaded, only hidden.
            ASSERT_EQ(forms::find<Form22>(), &f22);
            EXPECT_FALSE(f22.isVisible());
            Form22& again = sprinkler();
            EXPECT_EQ(&again, &f22);
            EXPECT_TRUE(again.isVisible());
            EXPECT_EQ(QStringList(
                          {again.Combo1.text(), again.Text1.text(), again.Text2.text(), again.Text5.text()}),
                      shown);
            // A count of six shows that reshowing did not fill the level list again.
            EXPECT_EQ(again.Combo1.listCount(), 6) << "not loaded twice";
            again.close();
            processEvents();
        } else {
            // The close box unloads the window, so reopening shows the load values instead of the
            // captured ones.
            EXPECT_EQ(forms::find<Form22>(), nullptr);
            Form22& again = sprinkler();
            EXPECT_EQ(QStringList(
                          {again.Combo1.text(), again.Text1.text(), again.Text2.text(), again.Text5.text()}),
                      QStringList({"轻危险级", "4", "0.05", ""}));
            again.close();
            processEvents();
        }
    }
    EXPECT_TRUE(main.isMinimized());
}

}  // namespace
}  // namespace edition2::testing
