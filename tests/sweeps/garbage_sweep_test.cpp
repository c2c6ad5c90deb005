// The garbage sweep: every registered window is loaded as the main menu loads it; then, one box and one
// value at a time, bad text is pasted into each of its text boxes and editable lists (past any key
// filter) and each of its command buttons is pressed once, the calculate (Default) button first. Message
// boxes answer with their default button, file dialogs with Cancel, programs are not started, and files
// go to a temporary folder. Of a control array only the first and last element are swept. Every window
// must:
//  - survive it: no crash, no hang, no modal loop of its own (every message box and file dialog goes
//    through the dialog service);
//  - never show "Infinity", "NaN", "inf" or "nan" in any box, list or label of any window;
//  - refuse text that is not a number where its calculation reads it: after such a paste the calculate
//    button shows a message, or changes no other box, or has replaced the pasted text itself;
//  - show the beginning of every text it writes (a box too narrow for its text is not scrolled to the end).
// Two more sweeps of every window: an item's text typed into an editable list and then left with Tab or
// confirmed with Enter is no pick (no other box changes); and after a calculation, a new value typed into
// any input never appears in a report beside the results of the value before.
// A window found through the registry is swept without any edit here.
//
// Another sweep takes every grid of a window that exports and imports it (menu items 导出 and 导入):
// texts with line breaks and control characters are pasted into its cells as a user pastes them (a
// click on the cell, then a paste into what has the focus), the grid is exported and imported back, and
// the grid must read back as it was, or the export must have been refused with a message and no file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "app/form9.h"
#include "platform/controls.h"
#include "sweep_support.h"

namespace {
using namespace testing_support;

const QStringList& garbage() {
    static const QStringList values = {
        "", ".", "-", "1.2.3", "1e308", "-1e308", "0", "-5", "1e-320", "12abc", QString(10000, QChar('9'))};
    return values;
}

// Texts that are not a finite number: where a calculation reads them it must refuse them.
bool notANumber(const QString& value) {
    return value == "." || value == "-" || value == "1.2.3" || value == "12abc" || value.size() == 10000;
}

bool showsNonFinite(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(inf(inity)?|nan)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// What a user can type into: enabled, shown (or reachable by Tab below the visible area), not read-only.
QLineEdit* editField(QWidget* c, ui::Form& window) {
    if (!c->isEnabled() || !c->isVisibleTo(&window) || !(c->focusPolicy() & Qt::TabFocus)) return nullptr;
    if (auto* box = qobject_cast<ui::TextBox*>(c)) return box->isReadOnly() ? nullptr : box;
    if (auto* list = qobject_cast<ui::ComboBox*>(c))
        if (list->isEditable() && !list->displayOnly() && !list->lineEdit()->isReadOnly())
            return list->lineEdit();
    return nullptr;
}

QWidget* byPath(ui::Form& window, const QString& path) {
    for (QWidget* c : sweeps::controlsOf(window))
        if (sweeps::pathOf(c) == path) return c;
    return nullptr;
}

std::map<QString, QString> boxTexts(ui::Form& window) {
    std::map<QString, QString> texts;
    for (QWidget* c : sweeps::controlsOf(window)) {
        if (auto* box = qobject_cast<QLineEdit*>(c)) texts[sweeps::pathOf(c)] = box->text();
        if (auto* list = qobject_cast<ui::ComboBox*>(c)) texts[sweeps::pathOf(c)] = list->text();
    }
    return texts;
}

// Every box, list, label and text area of every loaded window that shows a value that is no number.
QStringList nonFiniteShown() {
    QStringList found;
    for (ui::Form* window : forms::loaded()) {
        for (QWidget* c : sweeps::controlsOf(*window)) {
            QString text;
            if (auto* box = qobject_cast<QLineEdit*>(c)) text = box->text();
            if (auto* list = qobject_cast<QComboBox*>(c)) text = list->currentText();
            if (auto* label = qobject_cast<QLabel*>(c)) text = label->text();
            if (auto* area = qobject_cast<QPlainTextEdit*>(c)) text = area->toPlainText();
            if (showsNonFinite(text)) found << sweeps::pathOf(c) + " shows \"" + text.left(40) + '"';
        }
    }
    return found;
}

// Boxes of the window whose text, written by the window, is wider than the box and scrolled to its end.
QStringList tailsShown(ui::Form& window, const QLineEdit* pasted) {
    QStringList found;
    for (QWidget* c : sweeps::controlsOf(window)) {
        auto* box = qobject_cast<ui::TextBox*>(c);
        if (!box || box == pasted || box->hasFocus() || !box->isVisibleTo(&window)) continue;
        if (box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width() &&
            box->cursorPosition() != 0)
            found << sweeps::pathOf(c) + " shows the end of \"" + box->text().left(20) + '"';
    }
    return found;
}

// Types into an editable list as a user does: plain characters as keys, other text as an input method
// commits it.
void typeIntoList(ui::ComboBox& list, const QString& text) {
    focus(list);
    QLineEdit* edit = list.lineEdit();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(edit, &commit);
    }
}

class GarbageSweep : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        sweeps::registerProgram();
        // Whatever a window writes to the user's data folder lands in a temporary folder.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
    }
    void TearDown() override {
        WindowTest::TearDown();
        qputenv("HOME", oldHome_);
    }

    ui::Form* fresh(const QString& name) {
        forms::destroyAll();
        sweeps::settle();
        // The sweep looks at what input does; under the fixture's manual time no clock ticks (the blinking
        // notice's hidden counter) come between a key and the look at the boxes.
        ui::Form* window = sweeps::openAsFromMenu(name);
        sweeps::settle();
        return window;
    }

  private:
    QTemporaryDir home_;
    QByteArray oldHome_;
};

TEST_P(GarbageSweep, BadTextInEveryBoxThenEveryButton) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* first = fresh(name);
    ASSERT_NE(first, nullptr) << GetParam();
    // The boxes to sweep; of a control array ("Text5(0)" … "Text5(22)") its first and last element,
    // which run the same handlers as the ones between.
    QStringList boxes;
    std::map<QString, std::pair<QString, QString>> arrays;  // base path → first, last element
    static const QRegularExpression element(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    for (QWidget* c : sweeps::controlsOf(*first)) {
        if (!editField(c, *first)) continue;
        const QString path = sweeps::pathOf(c);
        const auto m = element.match(path);
        if (!m.hasMatch()) {
            boxes << path;
            continue;
        }
        auto [it, isNew] = arrays.try_emplace(m.captured(1), path, path);
        if (!isNew) it->second.second = path;
    }
    for (const auto& [base, ends] : arrays) {
        boxes << ends.first;
        if (ends.second != ends.first) boxes << ends.second;
    }

    QStringList faults;
    for (const QString& boxPath : boxes) {
        QPointer<ui::Form> window;
        for (const QString& value : garbage()) {
            const QString what = boxPath + " ← \"" + value.left(12) + (value.size() > 12 ? "…\"" : "\"");
            // A fresh window for each box, and again whenever a button closed it.
            if (!window || !window->loaded() || window->unloading() || &value == &garbage().front())
                window = fresh(name);
            QWidget* control = window ? byPath(*window, boxPath) : nullptr;
            QLineEdit* field = control ? editField(control, *window) : nullptr;
            if (!field) continue;  // a button before disabled or hid it: swept on the next fresh window
            const QString original = field->text();
            paste(*field, value);
            const std::size_t messagesBefore = dlg().messages.size();

            std::vector<QPointer<ui::CommandButton>> buttons;
            if (ui::CommandButton* def = window->defaultButton()) buttons.push_back(def);
            for (QWidget* c : sweeps::controlsOf(*window))
                if (auto* b = qobject_cast<ui::CommandButton*>(c); b && b != window->defaultButton())
                    buttons.push_back(b);
            for (std::size_t i = 0; i < buttons.size() && window && window->loaded(); ++i) {
                ui::CommandButton* b = buttons[i];
                if (!b || !b->isEnabled() || !b->isVisibleTo(window)) continue;
                b->press();
                sweeps::settle();
                for (const QString& shown : nonFiniteShown())
                    faults << what + ", " + b->objectName() + ": " + shown;
                if (window && window->loaded() && !window->unloading())
                    for (const QString& tail : tailsShown(*window, field))
                        faults << what + ", " + b->objectName() + ": " + tail;
                // The calculate button after text that is no number: either a message, or results that do
                // not depend on the text (the same as with the box's own value).
                if (i == 0 && notANumber(value) && window && window->loaded() && !window->unloading() &&
                    dlg().messages.size() == messagesBefore && byPath(*window, boxPath) == control) {
                    auto withGarbage = boxTexts(*window);
                    paste(*field, original);
                    b->press();
                    sweeps::settle();
                    if (!window || !window->loaded()) continue;
                    auto withOriginal = boxTexts(*window);
                    withGarbage.erase(boxPath);
                    withOriginal.erase(boxPath);
                    QStringList differ;
                    for (const auto& [path, text] : withGarbage)
                        if (withOriginal.count(path) && withOriginal.at(path) != text) differ << path;
                    if (!differ.isEmpty())
                        faults << what + ", " + b->objectName() + ": no message, yet results from it in " +
                                      differ.join(", ");
                    paste(*field, value);
                }
            }
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

// Typing is no pick: in every editable list of every window, an item's text typed and then left with Tab,
// or confirmed with Enter, changes no other box (what the window's Default button would do on Enter is
// kept out of it: the window has none meanwhile).
TEST_P(GarbageSweep, TypedListTextThenTabOrEnterChangesNoOtherBox) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* first = fresh(name);
    ASSERT_NE(first, nullptr) << GetParam();
    QStringList lists;
    for (QWidget* c : sweeps::controlsOf(*first))
        if (qobject_cast<ui::ComboBox*>(c) && editField(c, *first)) lists << sweeps::pathOf(c);

    QStringList faults;
    for (const QString& listPath : lists) {
        ui::Form* window = fresh(name);
        auto* list = window ? qobject_cast<ui::ComboBox*>(byPath(*window, listPath)) : nullptr;
        if (!list || list->listCount() == 0) continue;
        // The first, a middle and the last item: each is typed, then left, then confirmed.
        const int count = list->listCount();
        for (int index : {0, count / 2, count - 1}) {
            if (!window || !window->loaded() || !editField(list, *window)) break;
            const QString item = list->list(index);
            const QString what = listPath + " ← \"" + item.left(16) + '"';
            typeIntoList(*list, item);
            sweeps::settle();
            const std::size_t messagesBefore = dlg().messages.size();
            auto typed = boxTexts(*window);
            for (const char* key : {"Tab", "Enter"}) {
                if (QString::fromLatin1(key) == QLatin1String("Tab")) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                } else {
                    ui::CommandButton* def = window->defaultButton();
                    window->setDefaultButton(nullptr);
                    focus(*list);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    window->setDefaultButton(def);
                }
                sweeps::settle();
                if (!window || !window->loaded()) break;
                auto after = boxTexts(*window);
                QStringList changed;
                for (const auto& [path, text] : after)
                    if (path != listPath && typed.count(path) && typed.at(path) != text) changed << path;
                if (!changed.isEmpty()) faults << what + ", " + key + ": " + changed.join(", ") + " changed";
                if (dlg().messages.size() != messagesBefore)
                    faults << what + ", " + key + ": \"" + dlg().messages.back().prompt.left(30) + "\" shown";
                typed = std::move(after);
            }
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

// Whatever a report quotes was calculated: after a calculation, a new value typed into any input and then
// every other button pressed, no report in the text viewer quotes that value beside the results of the
// value before. (Empty inputs are given a 1 first, so that the calculation has something to compute.)
TEST_P(GarbageSweep, NoReportQuotesAnInputChangedSinceTheCalculation) {
    const QString name = QString::fromStdString(GetParam());
    ui::Form* first = fresh(name);
    ASSERT_NE(first, nullptr) << GetParam();
    if (!first->defaultButton()) return;  // nothing is calculated on its own
    QStringList inputs;
    for (QWidget* c : sweeps::controlsOf(*first))
        if (editField(c, *first)) inputs << sweeps::pathOf(c);
    // A value no window shows by itself, which every numeric key filter lets through.
    const QString marker = QStringLiteral("8675");

    QStringList faults;
    for (const QString& inputPath : inputs) {
        QPointer<ui::Form> window = fresh(name);
        if (!window) continue;
        for (const QString& path : inputs) {
            QLineEdit* field = editField(byPath(*window, path), *window);
            if (field && field->text().isEmpty()) {
                if (auto* list = qobject_cast<ui::ComboBox*>(byPath(*window, path)))
                    retypeList(*list, QStringLiteral("1"));
                else
                    retype(*qobject_cast<ui::TextBox*>(byPath(*window, path)), QStringLiteral("1"));
            }
        }
        if (ui::CommandButton* def = window->defaultButton(); def && def->isEnabled()) def->press();
        sweeps::settle();
        if (!window || !window->loaded()) continue;
        QWidget* control = byPath(*window, inputPath);
        if (!control || !editField(control, *window)) continue;
        if (auto* list = qobject_cast<ui::ComboBox*>(control))
            retypeList(*list, marker);
        else
            retype(*qobject_cast<ui::TextBox*>(control), marker);
        sweeps::settle();

        std::vector<QPointer<ui::CommandButton>> buttons;
        for (QWidget* c : sweeps::controlsOf(*window))
            if (auto* b = qobject_cast<ui::CommandButton*>(c); b && b != window->defaultButton())
                buttons.push_back(b);
        for (const QPointer<ui::CommandButton>& b : buttons) {
            if (!window || !window->loaded() || window->unloading()) break;
            if (!b || !b->isEnabled() || !b->isVisibleTo(window)) continue;
            if (auto* viewer = forms::find<app::Form9>()) viewer->Text1.setText(QString());
            const QString button = b->objectName();
            b->press();
            sweeps::settle();
            if (auto* viewer = forms::find<app::Form9>(); viewer && viewer->Text1.text().contains(marker))
                faults << inputPath + " ← " + marker + ", " + button + ": the report quotes it";
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

// Cells that a user can click into: not fixed (a header or id cell carries no flags).
std::vector<std::pair<int, int>> editableCellsOfRow(ui::Grid& grid, int row) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* item = grid.item(row, c);
        if (!item || item->flags() != Qt::NoItemFlags) cells.emplace_back(row, c);
    }
    return cells;
}

int firstEditableRow(ui::Grid& grid) {
    for (int r = 0; r < grid.rowCount(); ++r)
        if (!editableCellsOfRow(grid, r).empty()) return r;
    return -1;
}

// Clicks the cell and pastes into whatever took the focus; false when nothing editable took it.
bool pasteIntoCell(ui::Grid& grid, int row, int col, const QString& text) {
    grid.scrollTo(grid.model()->index(row, col));
    const QPoint centre = grid.visualRect(grid.model()->index(row, col)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    sweeps::settle();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) return false;
    editor->selectAll();
    editor->insert(text);
    sweeps::settle();
    return true;
}

QStringList gridTexts(const ui::Grid& grid, int rows) {
    QStringList out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < grid.columnCount(); ++c) out << grid.textMatrix(r, c);
    return out;
}

bool holdsControlCharacter(const QString& text) {
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    return false;
}

// A pasted text as a message can show it: control characters as \xNN.
QString visible(const QString& text) {
    QString out;
    for (QChar c : text)
        out += c.isPrint() ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
    return out;
}

class GridRoundTripSweep : public GarbageSweep {};

TEST_F(GridRoundTripSweep, PastedCellsExportAndImportAsTheyWereOrAreRefused) {
    const QStringList pasted = {"800\n",  "12\r\n5", "\t7",       QStringLiteral("3\u2028"),
                                "9\r",    "1\x01",   "abc",       "0.65",
                                "  40 ",  "\n",      "1\n2\n3\n", "5\x7f",
                                "2.5\x1b"};
    QTemporaryDir files;
    int gridsSwept = 0;
    QStringList faults;
    for (const std::string& windowName : sweeps::windowNames()) {
        const QString name = QString::fromStdString(windowName);
        ui::Form* window = fresh(name);
        if (!window || !window->menuItem(QStringLiteral("导出")) || !window->menuItem(QStringLiteral("导入")))
            continue;
        std::vector<QString> gridPaths;
        for (QWidget* c : sweeps::controlsOf(*window))
            if (qobject_cast<ui::Grid*>(c)) gridPaths.push_back(sweeps::pathOf(c));
        for (const QString& gridPath : gridPaths) {
            ++gridsSwept;
            for (const QString& value : pasted) {
                const QString what = gridPath + " ← \"" + visible(value) + '"';
                window = fresh(name);
                auto* grid = qobject_cast<ui::Grid*>(byPath(*window, gridPath));
                if (!grid) {
                    faults << what + ": grid gone";
                    continue;
                }
                const int row = firstEditableRow(*grid);
                const auto cells =
                    row < 0 ? std::vector<std::pair<int, int>>{} : editableCellsOfRow(*grid, row);
                if (cells.empty()) {
                    faults << what + ": no cell to paste into";
                    continue;
                }
                // The garbage in the row's first cell, numbers in the others: a whole segment around it.
                bool typed = true;
                for (std::size_t i = 0; i < cells.size(); ++i)
                    typed = pasteIntoCell(*grid, cells[i].first, cells[i].second,
                                          i == 0 ? value : "1" + QString::number(i)) &&
                            typed;
                if (!typed) {
                    faults << what + ": a click on a cell gave no editor the focus";
                    continue;
                }
                const int rows = grid->rowCount();
                const QStringList before = gridTexts(*grid, rows);
                for (const QString& text : before)
                    if (holdsControlCharacter(text)) faults << what + ": a cell holds a control character";

                const QString path = files.filePath(QStringLiteral("grid.txt"));
                QFile::remove(path);
                dlg().messages.clear();
                dlg().paths = {path};
                window->menuItem(QStringLiteral("导出"))->trigger();
                sweeps::settle();
                if (!dlg().messages.empty()) {
                    if (QFile::exists(path)) faults << what + ": export refused, yet a file was written";
                    continue;
                }
                if (!QFile::exists(path)) {
                    faults << what + ": export neither refused nor written";
                    continue;
                }
                dlg().paths = {path};
                dlg().answers = {vb::No};  // the grid emptied, then filled from the file alone
                window->menuItem(QStringLiteral("导入"))->trigger();
                sweeps::settle();
                QStringList refusals;
                for (const ShownMessage& m : dlg().messages)
                    if (m.title != QStringLiteral("警告")) refusals << m.prompt;
                if (!refusals.isEmpty())
                    faults << what + ": its own export refused by the import: " + refusals.join(" / ");
                else if (gridTexts(*grid, rows) != before)
                    faults << what + ": the grid read back differs";
            }
        }
    }
    if (gridsSwept == 0 && !sweeps::programExportsAGrid())
        GTEST_SKIP() << "no window of this program has a grid";
    EXPECT_GT(gridsSwept, 0) << "no window exports and imports a grid";
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, GarbageSweep, ::testing::ValuesIn(sweeps::windowNames()),
                         [](const auto& info) { return sweeps::testName(info.param); });

}  // namespace
