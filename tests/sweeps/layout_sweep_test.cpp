// The layout sweep: every registered window is loaded as the main menu loads it and looked at with the
// fonts and style in use. Every window must satisfy:
//  - every visible caption, label, option, check box, button and frame caption shows its whole text;
//  - a list shows every item whole in its closed width as well as in its open list, and its open list
//    shows at most about a dozen rows before it scrolls;
//  - a list box shows every row whole (or tells it in the row's tooltip), and lists side by side with the
//    same rows show the same rows at every moment;
//  - a text box whose text is wider than the box shows the text's beginning;
//  - no control of a frame is crossed by the frame's lines or covered by its caption, and a label's text
//    keeps at least 2 px from the lines; no control lies over a frame it is not part of;
//  - no label's text runs into another control, and it keeps at least 2 px from the control next to it in
//    its row and from the edges of the client area;
//  - the mark of an option button or check box keeps at least 4 px from another's mark or caption, and two
//    of their captions keep 2 px apart;
//  - every text is drawn in the window font's size or larger (unless its design gives the control a smaller
//    font, listed in layout_check.cpp), each character in the control's face, the faces the program maps it
//    to, the window font or the symbol font, never in a fallback the system picks;
//  - no visible control lies across the edge of the client area (hidden fields lie wholly outside it);
//    the few that the designs place across the edge on purpose are listed in layout_check.cpp.
// All of it holds as the window is loaded; again after each of its option buttons and check boxes is
// pressed in turn, since those refill lists and show other controls; in every window shown after a
// calculation with results (every empty or zero input given a plain value, the Default button pressed);
// and with its lists filled (the Default button pressed again and again) and scrolled to their ends.
// The result table is looked at on a full last page of twenty rows.
// Every message box a window shows (on loading, from each of its buttons and menu items, and after the
// calculation) is shown as the program shows it, and its text keeps a margin from the box's edges, its icon
// and its buttons. No window, message box or text of the program shows made-up contact data.
// A window found through the registry is checked without any edit here.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <set>
#include <tuple>

#include "layout_check.h"
#include "platform/numtext.h"
#include "sweep_support.h"

namespace {
using namespace testing_support;

class LayoutSweep : public sweeps::SweepTest, public ::testing::WithParamInterface<std::string> {
  protected:
    // Picks the first item of every list that shows none of its items, and gives every other input that
    // holds no number other than 0 the value, as a paste does.
    static void fillInputs(ui::Form& window, const QString& value) {
        auto unpicked = [&window](QWidget* c) -> ui::ComboBox* {
            auto* list = qobject_cast<ui::ComboBox*>(c);
            if (!list || list->listCount() == 0 || !list->isEnabled() || !list->isVisibleTo(&window) ||
                list->displayOnly())
                return nullptr;
            return list->pickOnly() ? (list->listIndex() < 0 ? list : nullptr)
                                    : (list->findText(list->text()) < 0 ? list : nullptr);
        };
        // A pick may refill another list: picked again until every list shows one of its items.
        for (int round = 0; round < 3; ++round)
            for (QWidget* c : sweeps::controlsOf(window))
                if (ui::ComboBox* list = unpicked(c)) pick(*list, 0);
        for (QWidget* c : sweeps::controlsOf(window)) {
            QLineEdit* field = sweeps::editField(c, window);
            if (!field || (qobject_cast<ui::ComboBox*>(c) && static_cast<ui::ComboBox*>(c)->listCount() > 0))
                continue;
            const auto number = num::parseNumber(field->text());
            if (!number || *number == 0) paste(*field, value);
        }
    }

    // Presses the window's Default button as Enter does; false when it has none to press.
    static bool pressDefault(ui::Form& window) {
        ui::CommandButton* button = window.defaultButton();
        if (!button || !button->isEnabled()) return false;
        button->press();
        sweeps::settle();
        return true;
    }

    // The window after a calculation with results: its empty and zero inputs given the first of a few plain
    // values with which the calculation shows no message, and its Default button pressed. Returns the value
    // used, empty when the window has no Default button.
    QString calculate(const QString& name) {
        static const QStringList values = {"1", "0.5", "10", "100", "2"};
        for (const QString& value : values) {
            QPointer<ui::Form> window = fresh(name);
            if (!window || !window->defaultButton()) return {};
            fillInputs(*window, value);
            const std::size_t before = dlg().messages.size();
            pressDefault(*window);
            if (dlg().messages.size() == before || &value == &values.back()) return value;
        }
        return {};
    }

    // The layout faults of every window on the screen, each marked with the step that showed it.
    static QStringList faultsOnScreen(const QString& after) {
        QStringList faults;
        for (ui::Form* window : forms::loaded()) {
            if (!window->isVisible() || window->unloading()) continue;
            for (const QString& fault : sweeps::layoutFaults(*window))
                faults << fault + QStringLiteral(" (") + after + ')';
        }
        return faults;
    }
};

TEST_P(LayoutSweep, TextsFitFramesClearControlsInside) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* window = sweeps::openAsFromMenu(name);
    ASSERT_NE(window, nullptr) << GetParam();
    sweeps::settle();
    const QStringList faults = sweeps::layoutFaults(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_P(LayoutSweep, TextsStillFitAfterEachOptionIsPressed) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* window = sweeps::openAsFromMenu(name);
    ASSERT_NE(window, nullptr) << GetParam();
    sweeps::settle();
    const QStringList faults = sweeps::layoutFaultsInEveryOptionState(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Results are written into boxes, lists and other windows: they must read as whole as the design texts.
TEST_P(LayoutSweep, TextsStillFitAfterACalculationWithResults) {
    const QString name = QString::fromStdString(GetParam());
    const QString value = calculate(name);
    if (value.isEmpty()) GTEST_SKIP() << "no Default button: nothing is calculated";
    const QStringList faults = faultsOnScreen(QStringLiteral("after a calculation with ") + value);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

namespace {
// Turns the mouse wheel over the view, one notch down (or up) at a time, until it scrolls no further.
void wheelToEnd(QAbstractScrollArea& view, bool down) {
    QScrollBar* bar = view.verticalScrollBar();
    for (int notch = 0; notch < 10000; ++notch) {
        const int before = bar->value();
        const QPointF at(view.viewport()->width() / 2.0, view.viewport()->height() / 2.0);
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        if (bar->value() == before) break;
    }
    sweeps::settle();
}

// The views of the window's lists and tables that have rows to scroll.
std::vector<QPointer<QAbstractItemView>> scrollableViews() {
    std::vector<QPointer<QAbstractItemView>> views;
    for (ui::Form* window : forms::loaded()) {
        if (!window->isVisible() || window->unloading()) continue;
        for (QWidget* c : sweeps::controlsOf(*window))
            if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->isVisibleTo(window))
                views.emplace_back(view);
    }
    return views;
}
}  // namespace

// A list filled with more rows than it shows, and scrolled by the user, still shows each row whole, and
// lists that stand side by side keep showing the same rows.
TEST_P(LayoutSweep, ListsFilledAndScrolledShowTheirRowsWhole) {
    const QString name = QString::fromStdString(GetParam());
    const QString value = calculate(name);
    if (value.isEmpty()) GTEST_SKIP() << "no Default button: nothing fills its lists";
    QPointer<ui::Form> window = forms::find(name);
    // The Default button again and again, as a user adds row after row.
    for (int more = 0; more < 30 && window && window->isVisible() && !window->unloading(); ++more) {
        fillInputs(*window, value);
        const std::size_t before = dlg().messages.size();
        if (!pressDefault(*window) || dlg().messages.size() != before) break;
    }
    QStringList faults = faultsOnScreen(QStringLiteral("lists filled"));
    for (const QPointer<QAbstractItemView>& view : scrollableViews()) {
        if (!view || view->verticalScrollBar()->maximum() == 0) continue;
        const QString which = sweeps::pathOf(view);
        wheelToEnd(*view, true);
        faults << faultsOnScreen(QStringLiteral("the wheel turned over ") + which +
                                 QStringLiteral(" to its end"));
        if (!view) continue;
        wheelToEnd(*view, false);
        focus(*view);
        QTest::keyClick(view, Qt::Key_End);
        sweeps::settle();
        faults << faultsOnScreen(QStringLiteral("End pressed in ") + which);
        if (view) QTest::keyClick(view, Qt::Key_Home);
        sweeps::settle();
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

namespace {
// What a window shows of itself and its commands: the window's own steps (loading, then each button and
// menu item pressed on a fresh window, and a calculation with results) with every message box they show.
struct Shown {
    QStringList texts;
    std::vector<ShownMessage> messages;
};

// Every text that the loaded windows show: captions, labels, buttons, boxes, lists, frames, tooltips,
// menus and text areas.
QStringList textsOfLoadedWindows() {
    QStringList texts;
    for (ui::Form* window : forms::loaded()) {
        texts << window->caption();
        for (ui::MenuItem* item : window->findChildren<ui::MenuItem*>()) texts << item->caption();
        for (QWidget* c : sweeps::controlsOf(*window)) {
            texts << c->toolTip();
            if (auto* label = qobject_cast<QLabel*>(c)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(c)) texts << button->text();
            if (auto* box = qobject_cast<QLineEdit*>(c)) texts << box->text();
            if (auto* frame = qobject_cast<QGroupBox*>(c)) texts << frame->title();
            if (auto* area = qobject_cast<QPlainTextEdit*>(c)) texts << area->toPlainText();
            if (auto* list = qobject_cast<QComboBox*>(c))
                for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
            if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model())
                for (int r = 0; r < std::min(view->model()->rowCount(), 200); ++r)
                    for (int col = 0; col < view->model()->columnCount(); ++col)
                        texts << view->model()->index(r, col).data().toString();
        }
    }
    return texts;
}
}  // namespace

class CommandSweep : public LayoutSweep {
  protected:
    // Loads the window, then presses each of its buttons and chooses each of its menu items, each on a fresh
    // window, then calculates with results; collects what every window shows meanwhile.
    Shown everythingShown(const QString& name) {
        Shown shown;
        ui::Form* first = fresh(name);
        if (!first) return shown;
        QStringList buttons, items;
        for (QWidget* c : sweeps::controlsOf(*first))
            if (qobject_cast<ui::CommandButton*>(c)) buttons << sweeps::pathOf(c);
        for (ui::MenuItem* item : first->findChildren<ui::MenuItem*>())
            if (item->action()->menu() == nullptr) items << item->objectName();
        shown.texts << textsOfLoadedWindows();
        auto step = [&](const std::function<void(ui::Form&)>& act) {
            dlg().messages.clear();
            QPointer<ui::Form> window = fresh(name);
            if (!window) return;
            act(*window);
            sweeps::settle();
            shown.texts << textsOfLoadedWindows();
            shown.messages.insert(shown.messages.end(), dlg().messages.begin(), dlg().messages.end());
        };
        for (const QString& path : buttons)
            step([&](ui::Form& w) {
                if (auto* b = qobject_cast<ui::CommandButton*>(sweeps::byPath(w, path)); b && b->isEnabled())
                    b->press();
            });
        for (const QString& item : items)
            step([&](ui::Form& w) {
                if (ui::MenuItem* m = w.menuItem(item); m && m->enabled()) m->trigger();
            });
        dlg().messages.clear();
        calculate(name);
        shown.texts << textsOfLoadedWindows();
        shown.messages.insert(shown.messages.end(), dlg().messages.begin(), dlg().messages.end());
        for (const ShownMessage& m : shown.messages) shown.texts << m.prompt << m.title;
        return shown;
    }
};

// The author's details are the program's own: no made-up address, number, mail box or web site, and no
// line that only says there is none.
TEST_P(CommandSweep, ShowsNoMadeUpContactData) {
    const QString name = QString::fromStdString(GetParam());
    const Shown shown = everythingShown(name);
    static const QStringList placeholders = {"example", "@", "暂无", "暂不公开", "http"};
    QStringList found;
    for (const QString& text : shown.texts)
        for (const QString& placeholder : placeholders)
            if (text.contains(placeholder, Qt::CaseInsensitive))
                found << QStringLiteral("\"%1\" in \"%2\"").arg(placeholder, text.left(60));
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// Each message box the window shows, shown as the program shows it, keeps its text clear of its edges.
TEST_P(CommandSweep, EveryMessageBoxKeepsAMarginAroundItsText) {
    const QString name = QString::fromStdString(GetParam());
    const Shown shown = everythingShown(name);
    std::set<std::tuple<QString, int, QString>> seen;
    QStringList faults;
    for (const ShownMessage& m : shown.messages) {
        if (!seen.emplace(m.prompt, m.style, m.title).second) continue;
        const std::unique_ptr<QMessageBox> box = dialogs::makeMessageBox(m.prompt, m.style, m.title, nullptr);
        box->show();
        sweeps::settle();
        faults << sweeps::messageBoxFaults(*box);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });
INSTANTIATE_TEST_SUITE_P(EveryWindow, CommandSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });

// The result table on a last page of twenty rows, the fullest it gets, after a run entered through the
// segment calculator and its segment data window as a user enters it.
class ResultTableSweep : public LayoutSweep {};

TEST_F(ResultTableSweep, FullLastPageOfTwentyRows) {
    for (const char* needed : {"form13", "Form14", "Form15"})
        if (!forms::hasFactory(QString::fromLatin1(needed))) GTEST_SKIP() << "no " << needed;
    QPointer<ui::Form> calculator = fresh(QStringLiteral("form13"));
    ASSERT_TRUE(calculator);
    auto control = [](ui::Form& w, const char* name) {
        return w.findChild<QWidget*>(QString::fromLatin1(name));
    };
    if (auto* manual = qobject_cast<QAbstractButton*>(control(*calculator, "Option4"))) manual->click();
    auto* input = qobject_cast<ui::CommandButton*>(control(*calculator, "Command3"));
    ASSERT_NE(input, nullptr);
    input->press();
    sweeps::settle();
    ui::Form* data = forms::find(QStringLiteral("Form14"));
    ASSERT_NE(data, nullptr);
    for (int segment = 1; segment <= 40; ++segment) {
        if (auto* id = qobject_cast<QLineEdit*>(control(*data, "Text0")))
            paste(*id, QStringLiteral("%1-%2").arg(segment).arg(segment + 1));
        const char* values[][2] = {{"Text1", "20"}, {"Text2", "300"}, {"Text3", "0.5"}};
        for (const auto& [box, value] : values)
            paste(*qobject_cast<QLineEdit*>(control(*data, box)), QString::fromLatin1(value));
        ASSERT_TRUE(pressDefault(*data));
    }
    ASSERT_TRUE(calculator);
    // Its calculate button (in the manual mode Enter opens the segment entry instead).
    auto* calculate = qobject_cast<ui::CommandButton*>(control(*calculator, "Command1"));
    ASSERT_NE(calculate, nullptr);
    calculate->press();
    sweeps::settle();
    ui::Form* table = forms::find(QStringLiteral("Form15"));
    ASSERT_NE(table, nullptr) << prompts().join('\n').toStdString();
    ASSERT_TRUE(table->isVisible());
    // The second page is the last.
    auto* next = qobject_cast<ui::CommandButton*>(control(*table, "Command2"));
    ASSERT_NE(next, nullptr);
    next->press();
    sweeps::settle();
    // The page shown is the second and holds twenty rows: its first column's twentieth cell is in use, and
    // there is no twenty-first.
    auto* page = qobject_cast<QLabel*>(control(*table, "Label6"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "2");
    auto* last = qobject_cast<QLineEdit*>(control(*table, "Text1(19)"));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(last->text().isEmpty());
    EXPECT_EQ(control(*table, "Text1(20)"), nullptr);
    const QStringList faults = sweeps::layoutFaults(*table);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
