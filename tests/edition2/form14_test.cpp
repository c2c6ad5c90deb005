// Kelvora V2's segment data window as a user works it: entering, selecting, updating, removing and
// clearing segments in the four lists, the two views, and the segment file's export and import.
#include <QApplication>
#include <QFileInfo>

#include "edition2/segment_lists_file.h"
#include "segment_lists_test.h"

namespace edition2::testing {

namespace {

using Form14Test = SegmentListsTest;

const QString kAdd = QStringLiteral("确  定");
const QString kUpdate = QStringLiteral("更  新");

// Three complete segments in box order Text0 to Text3. Later tests rely on row 1 having id "2-3",
// and on row 2 holding "3-4", "20", "2100", "0.7".
constexpr std::initializer_list<Entered> kThree = {
    {"1-2", "30", "1500", "0.65"}, {"2-3", "45", "800", "0.9"}, {"3-4", "20", "2100", "0.7"}};

// Checks the design state first: captions, the "0-0" id, three empty boxes, a hidden tongji label,
// four lists and no segments. It then checks that a control-menu close leaves the window up.
TEST_F(Form14Test, OpensInItsDesignStateAndItsCloseBoxNeverClosesIt) {
    Form14& d = data();
    EXPECT_EQ(d.caption(), "雨水管道水力计算");
    EXPECT_EQ(d.Text0.text(), "0-0");
    for (const ui::TextBox* b : {&d.Text1, &d.Text2, &d.Text3}) EXPECT_EQ(b->text(), "");
    EXPECT_EQ(d.Command1.caption(), kAdd);
    EXPECT_EQ(d.Command2.caption(), "查  看");
    EXPECT_EQ(d.tongji.text(), "统计");
    EXPECT_FALSE(d.tongji.isVisible());
    // List1 holds one list per box. All four are expected to keep the same length and the same
    // selected row.
    ASSERT_EQ(d.List1.size(), 4u);
    EXPECT_EQ(d.segmentCount(), 0);
    QStringList menus;
    for (const char* name : {"导入", "导出", "清除", "返回"})
        menus << d.menuItem(QString::fromUtf8(name))->caption();
    EXPECT_EQ(menus, QStringList({"导入数据", "导出数据", "清除数据", "返回程序"}));

    d.show();
    add(kThree);
    // A false return means the close was refused. The form stays visible, forms::get still hands
    // back the same object, and the three segments survive.
    EXPECT_FALSE(d.unload(ui::FromControlMenu));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(&forms::get<Form14>(), &d);
    EXPECT_EQ(d.segmentCount(), 3);
}

TEST_F(Form14Test, EnterAddsOnlyWithEveryBoxFilledAndReadiesTheNextSegment) {
    Form14& d = data();
    forms::get<rainwater::form13>().Text4.setText(QStringLiteral("0.45"));
    d.show();
    retype(d.Text0, "1-2");
    retype(d.Text1, "30");
    retype(d.Text2, "1500");
    // Text3 is left blank. Enter in Text2 then adds nothing, shows no message and leaves the typed
    // boxes as they are.
    d.Text3.setText(QString());
    pressEnter(d.Text2);
    EXPECT_EQ(d.segmentCount(), 0);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(d.Text1.text(), "30");

    retype(d.Text3, "0.65");
    // With all four boxes filled, Enter adds a segment and readies the next one. Text0 goes back
    // to "0-0", selected and focused, so a new id types over it. Text1 and Text2 are emptied, and
    // Text3 takes the calculator's Text4 value.
    pressEnter(d.Text3);
    ASSERT_EQ(d.segmentCount(), 1);
    EXPECT_EQ(d.Text0.text(), "0-0");
    EXPECT_EQ(d.Text0.selectedText(), "0-0");
    EXPECT_EQ(QApplication::focusWidget(), &d.Text0);
    EXPECT_EQ(d.Text1.text(), "");
    EXPECT_EQ(d.Text2.text(), "");
    EXPECT_EQ(d.Text3.text(), "0.45");
    EXPECT_EQ(d.Command1.caption(), kAdd);

    // Ids are not unique and do not advance; entries stay as typed.
    add({{"1-2", "030", "1500.", "0.9"}});
    // The second segment repeats id "1-2", and its "030" and "1500." are stored without being
    // normalised.
    EXPECT_EQ(listEntries(0), QStringList({"1-2", "1-2"}));
    EXPECT_EQ(listEntries(1), QStringList({"30", "030"}));
    EXPECT_EQ(listEntries(2), QStringList({"1500", "1500."}));
    EXPECT_EQ(listEntries(3), QStringList({"0.65", "0.9"}));
    // Adding a segment selects no row, so every list reports -1.
    EXPECT_EQ(selections(), QList<int>({-1, -1, -1, -1}));
}

TEST_F(Form14Test, KeyFiltersAndSelectAll) {
    Form14& d = data();
    d.show();
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* kept;
    };
    // The typed and kept pairs show the key filters. Text0 keeps everything, including letters and
    // spaces. In these cases Text1 to Text3 drop letters, the minus sign and the comma, while
    // Text1 keeps its dots.
    const Case cases[] = {{&d.Text0, "A-1 x", "A-1 x"},
                          {&d.Text1, "a1.2.b-3", "1.2.3"},
                          {&d.Text2, "1e5", "15"},
                          {&d.Text3, "0,65", "065"}};
    for (const Case& c : cases) {
        retype(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept)) << c.typed;
        (c.box == &d.Text0 ? d.Text3 : d.Text0).setFocus();
        testing_support::focus(*c.box);
        EXPECT_EQ(c.box->selectedText(), c.box->text()) << c.typed;
    }
}

TEST_F(Form14Test, ARowPickedInAnyListIsPickedInAllAndShownInTheBoxes) {
    Form14& d = data();
    d.show();
    add(kThree);
    // Command2_Click opens the list view so the lists can be worked.
    d.Command2_Click();
    // Row 2 is picked in only the third list. All four lists follow, the boxes show the third
    // segment of kThree, and Command1 switches to kUpdate.
    d.List1[2]->setListIndex(2);
    EXPECT_EQ(selections(), QList<int>({2, 2, 2, 2}));
    EXPECT_EQ(d.Command1.caption(), kUpdate);
    EXPECT_EQ(QStringList({d.Text0.text(), d.Text1.text(), d.Text2.text(), d.Text3.text()}),
              QStringList({"3-4", "20", "2100", "0.7"}));

    // The Up key in one list moves all four.
    d.List1[3]->setFocus();
    // Up from row 2 lands on row 1 in every list, so the boxes show segment "2-3".
    QTest::keyClick(d.List1[3], Qt::Key_Up);
    EXPECT_EQ(selections(), QList<int>({1, 1, 1, 1}));
    EXPECT_EQ(d.Text0.text(), "2-3");

    // A mouse click selects too.
    const QRect first = d.List1[1]->visualRect(d.List1[1]->model()->index(0, 1));
    QTest::mouseClick(d.List1[1]->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(selections(), QList<int>({0, 0, 0, 0}));
    EXPECT_EQ(d.Text2.text(), "1500");
}

TEST_F(Form14Test, UpdateOverwritesTheSelectedRowAsTypedAndNothingWithoutOne) {
    Form14& d = data();
    d.show();
    add(kThree);
    d.Command2_Click();
    // With row 1 selected, Text1 is emptied and Text3 changed before Enter. Only row 1 is
    // overwritten, and exactly as typed, even to an empty entry. The caption and the selection
    // stay.
    d.List1[0]->setListIndex(1);
    d.Text1.setText(QString());
    retype(d.Text3, "0.3");
    pressEnter(d.Text3);
    EXPECT_EQ(listEntries(1), QStringList({"30", "", "20"}));
    EXPECT_EQ(listEntries(3), QStringList({"0.65", "0.3", "0.7"}));
    EXPECT_EQ(d.Command1.caption(), kUpdate);
    EXPECT_EQ(selections(), QList<int>({1, 1, 1, 1}));

    // After a removal nothing is selected while "更  新" still shows: update and cancel do nothing.
    dlg().answers = {vb::OK};
    d.Command5_Click();
    ASSERT_EQ(d.segmentCount(), 2);
    EXPECT_EQ(d.Command1.caption(), kUpdate);
    retype(d.Text1, "99");
    // With nothing selected, neither Command1 nor Command3 touches the lists. Text1 keeps "99", so
    // Command3 did not restore the boxes either.
    click(d.Command1);
    click(d.Command3);
    EXPECT_EQ(listEntries(1), QStringList({"30", "20"}));
    EXPECT_EQ(d.Text1.text(), "99");
    // Nor does a removal ask anything.
    dlg().messages.clear();
    click(d.Command5);
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(d.segmentCount(), 2);
}

TEST_F(Form14Test, TheTwoViewsAndCancel) {
    Form14& d = data();
    forms::get<rainwater::form13>().Text4.setText(QStringLiteral("0.9"));
    d.showCompactView();
    d.show();
    add(kThree);
    const int compact = d.heightTw();
    // Heights are compared in twips, with a tolerance of 15 either way.
    EXPECT_NEAR(compact, Form14::kCompactHeight, 15);
    // The entry frame shows whole; the lists are cut off.
    EXPECT_LE(d.Frame2.geometry().bottom(), d.client()->height());
    // Frame1 holds the lists. It starts at or below the client bottom, with 4 units of slack, so
    // the compact view hides it.
    EXPECT_GE(d.Frame1.y() + 4, d.client()->height());

    click(d.Command2);
    EXPECT_NEAR(d.heightTw(), Form14::kListHeight, 15);
    EXPECT_EQ(d.Command2.caption(), "返  回");
    d.List1[0]->setListIndex(0);
    retype(d.Text1, "77");
    // Esc in the list view restores the boxes from the selected row and keeps the window.
    testing_support::pressEsc(d.Text1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Text1.text(), "30");

    // Leaving the list view resets the boxes as after an add: "0-0", two blanks and the
    // calculator's 0.9. The caption goes back to kAdd and focus to Text0, while the lists still
    // show row 0 selected.
    click(d.Command2);
    EXPECT_NEAR(d.heightTw(), Form14::kCompactHeight, 15);
    EXPECT_EQ(d.Command2.caption(), "查  看");
    EXPECT_EQ(d.Command1.caption(), kAdd);
    EXPECT_EQ(QStringList({d.Text0.text(), d.Text1.text(), d.Text2.text(), d.Text3.text()}),
              QStringList({"0-0", "", "", "0.9"}));
    EXPECT_EQ(QApplication::focusWidget(), &d.Text0);
    EXPECT_EQ(d.segmentCount(), 3);
    EXPECT_EQ(selections(), QList<int>({0, 0, 0, 0}));

    // Cancel in the compact view hides the window and keeps everything.
    click(d.Command3);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.segmentCount(), 3);
}

TEST_F(Form14Test, RemoveAndClearAskFirstAndActOnlyOnOk) {
    struct Case {
        const char* what;
        int answer;
        QStringList idsAfter;
    };
    // Remove is Command5, and clear is Command4 or the 清除 menu item. Each asks once with the same
    // title and style. Cancel leaves all three rows with row 1 still selected. OK drops row 1, or
    // every row, and leaves nothing selected.
    const Case cases[] = {
        {"remove", vb::Cancel, {"1-2", "2-3", "3-4"}},
        {"remove", vb::OK, {"1-2", "3-4"}},
        {"clear", vb::Cancel, {"1-2", "2-3", "3-4"}},
        {"clear", vb::OK, {}},
        {"menu", vb::OK, {}},
    };
    for (const Case& c : cases) {
        Form14& d = data();
        d.show();
        d.Command4_Click();  // default answer: Cancel
        // The first Command4_Click got the default Cancel and changed nothing. This queued OK
        // empties whatever the previous case left, so each case starts from no segments.
        dlg().answers = {vb::OK};
        d.Command4_Click();
        add(kThree);
        // Row 1 is selected and Text1 retyped. The test can then show that neither the removal nor
        // the clear touches the boxes or the caption.
        d.List1[1]->setListIndex(1);
        retype(d.Text1, "5");
        dlg().messages.clear();
        dlg().answers = {c.answer};
        const std::string what = c.what;
        if (what == "remove")
            click(d.Command5);
        else if (what == "clear")
            click(d.Command4);
        else
            d.清除->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u) << c.what;
        EXPECT_EQ(dlg().messages[0].prompt, what == "remove" ? "本操作将清除选定的数据！是否继续？"
                                                             : "本操作将清除数据列表！是否继续？");
        EXPECT_EQ(dlg().messages[0].title, "警告");
        EXPECT_EQ(dlg().messages[0].style, vb::OKCancel | vb::Critical | vb::DefaultButton2);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(listEntries(k).size(), c.idsAfter.size()) << c.what << k;
        EXPECT_EQ(listEntries(0), c.idsAfter) << c.what;
        EXPECT_EQ(selections(),
                  c.answer == vb::Cancel ? QList<int>({1, 1, 1, 1}) : QList<int>({-1, -1, -1, -1}))
            << c.what;
        // The boxes and the caption stay.
        EXPECT_EQ(d.Text1.text(), "5") << c.what;
        EXPECT_EQ(d.Command1.caption(), kUpdate) << c.what;
        // The caption stays kUpdate after each case, so it is reset by hand before the next case
        // reuses the same form.
        d.Command1.setCaption(kAdd);
    }
}

TEST_F(Form14Test, BackShowsTheCalculatorAndHidesTheWindowKeepingEverything) {
    Form14& d = data();
    d.show();
    add(kThree);
    // The 返回 item hides this window and shows the calculator, and the three segments remain.
    d.返回->trigger();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(forms::get<rainwater::form13>().isVisible());
    EXPECT_EQ(d.segmentCount(), 3);
}

TEST_F(Form14Test, ExportWritesFourLinesPerSegmentAndImportReadsThemBack) {
    Form14& d = data();
    d.show();
    // Empty lists: an empty file.
    const QString empty = pathIn("empty.txt");
    dlg().paths = {empty};
    d.导出->trigger();
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_EQ(bytesOf(empty), "");
    ASSERT_EQ(dlg().fileDialogs.size(), 1u);
    EXPECT_TRUE(dlg().fileDialogs[0].save);
    // The save dialog proposes storm_in.txt, offers three filters with *.* last, and asks before
    // overwriting.
    EXPECT_EQ(dlg().fileDialogs[0].options.fileName, "storm_in.txt");
    EXPECT_EQ(dlg().fileDialogs[0].options.filter, "(*.txt)|*.txt|(*.dat)|*.dat|(*.*)|*.*");
    EXPECT_TRUE(dlg().fileDialogs[0].options.overwritePrompt);

    add({{"1-2", "40", "1500", "0.65"}, {"雨-3", "55", "2100", "0.7"}});
    const QString file = pathIn("storm_in.txt");
    dlg().paths = {file};
    d.导出->trigger();
    // Each segment becomes four CRLF-ended lines holding the fields as typed. The non-ASCII id
    // goes through textfile::encodeWindowsText.
    EXPECT_EQ(bytesOf(file), QByteArray("1-2\r\n40\r\n1500\r\n0.65\r\n") +
                                 textfile::encodeWindowsText("雨-3") + "\r\n55\r\n2100\r\n0.7\r\n");
    EXPECT_TRUE(dlg().messages.empty());

    // Into empty lists: no question, the list view, the line count.
    dlg().answers = {vb::OK};
    // The lists are emptied and the compact view shown first. The import then asks nothing,
    // switches to the list view, and sets tongji to the file's line count: 2 segments × 4 lines =
    // 8.
    d.Command4_Click();
    d.showCompactView();
    dlg().messages.clear();
    dlg().paths = {file};
    d.导入->trigger();
    EXPECT_TRUE(dlg().messages.empty());
    EXPECT_EQ(listEntries(0), QStringList({"1-2", "雨-3"}));
    EXPECT_EQ(listEntries(3), QStringList({"0.65", "0.7"}));
    EXPECT_EQ(d.tongji.text(), "8");
    EXPECT_EQ(d.Command2.caption(), "返  回");
    EXPECT_NEAR(d.heightTw(), Form14::kListHeight, 15);
    const testing_support::FileDialogCall& open = dlg().fileDialogs.back();
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.options.fileName, "storm_in.txt");
    // The open dialog offers only the .txt and .dat filters, without the *.* entry the save dialog
    // had.
    EXPECT_EQ(open.options.filter, "(*.txt)|*.txt|(*.dat)|*.dat");
}

TEST_F(Form14Test, ImportAsksKeepOrReplaceOnlyAfterTheFileIsReadAndChecked) {
    const QByteArray two = "a\r\n1\r\n2\r\n0.5\r\nb\r\n3\r\n4\r\n0.6\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<int> answer;  // the keep-or-replace answer, when asked
        QStringList idsAfter;
        const char* message;  // the start of the message when the file is refused
    };
    // Yes appends the file's segments after "x", No replaces "x", and Cancel keeps only "x". A
    // trailing blank line is accepted, and so is a last line without CRLF, with the space in "a "
    // kept. "x2" and a group cut short at two lines are refused with one message and no question.
    const Case cases[] = {
        {"keep", two, vb::Yes, {"x", "a", "b"}, nullptr},
        {"replace", two, vb::No, {"a", "b"}, nullptr},
        {"cancel", two, vb::Cancel, {"x"}, nullptr},
        {"blank line after the last group", two + "\r\n", vb::No, {"a", "b"}, nullptr},
        {"last line without CR LF, blanks kept", "a \r\n1\r\n2\r\n0.5", vb::No, {"a "}, nullptr},
        {"not a number", "a\r\n1\r\nx2\r\n0.5\r\n", std::nullopt, {"x"}, "文件“"},
        {"cut short", two + "c\r\n5\r\n", std::nullopt, {"x"}, "文件“"},
    };
    for (const Case& c : cases) {
        Form14& d = data();
        dlg().answers = {vb::OK};
        d.Command4_Click();
        add({{"x", "9", "9", "0.1"}});
        dlg().messages.clear();
        dlg().paths = {writeBytes("in.txt", c.bytes)};
        // An answer is queued only where the question is expected. For a refused file the single
        // message is the refusal itself.
        if (c.answer) dlg().answers = {*c.answer};
        d.导入->trigger();
        EXPECT_EQ(listEntries(0), c.idsAfter) << c.what;
        for (int k = 1; k < 4; ++k) EXPECT_EQ(listEntries(k).size(), c.idsAfter.size()) << c.what;
        ASSERT_EQ(dlg().messages.size(), 1u) << c.what;
        if (c.message) {
            EXPECT_TRUE(dlg().messages[0].prompt.startsWith(QString::fromUtf8(c.message))) << c.what;
            EXPECT_TRUE(dlg().messages[0].prompt.endsWith("管段数据未作改动。")) << c.what;
        } else {
            EXPECT_EQ(dlg().messages[0].prompt, "现有数据列表是否保留？");
            EXPECT_EQ(dlg().messages[0].title, "警告");
            EXPECT_EQ(dlg().messages[0].style, vb::YesNoCancel | vb::Question | vb::DefaultButton1);
        }
    }
}

TEST_F(Form14Test, ImportRefusesMissingAndUnreadableFilesAndACancelChangesNothing) {
    Form14& d = data();
    add({{"x", "9", "9", "0.1"}});
    // std::nullopt stands for a cancelled open dialog: no message, no change.
    dlg().paths = {std::nullopt};
    d.导入->trigger();
    EXPECT_TRUE(dlg().messages.empty());

    dlg().paths = {pathIn("none.txt")};
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt, "您选择的文件并不存在，请重新选择！");
    EXPECT_EQ(dlg().messages[0].title, "提示");

    // A folder is no segment file.
    dlg().messages.clear();
    // mkpath creates a folder named folder.txt. Importing it gives one read-failure message and
    // leaves "x" in place.
    QDir(textfile::dataFolder()).mkpath("folder.txt");
    dlg().paths = {pathIn("folder.txt")};
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件读取失败："))
        << dlg().messages[0].prompt.toStdString();
    EXPECT_EQ(listEntries(0), QStringList({"x"}));
}

TEST_F(Form14Test, ExportRefusesWhatCannotBeReadBackAndReportsAFailedWrite) {
    Form14& d = data();
    d.show();
    add({{"x", "9", "9", "0.1"}});
    d.Command2_Click();
    d.List1[0]->setListIndex(0);
    // A paste gets past the key filter, so "9 m2" reaches Text2, and Command1 writes it into row
    // 0.
    testing_support::paste(d.Text2, "9 m2");
    click(d.Command1);
    ASSERT_EQ(listEntries(2), QStringList({"9 m2"}));
    dlg().paths = {pathIn("out.txt")};
    // The export checks every field before any dialog opens. The message names the segment id and
    // the value, and no file is written.
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_EQ(dlg().messages[0].prompt,
              "管段 x 的汇水面积(平米)“9 m2”不是数字，导出后将无法导入。请修改后重新导出！");
    EXPECT_FALSE(QFileInfo::exists(pathIn("out.txt")));
    EXPECT_TRUE(dlg().fileDialogs.empty());

    // A link is never written through: the failure names the path and the reason.
    retype(d.Text2, "9");
    click(d.Command1);
    const QString target = writeBytes("target.txt", "keep");
    const QString link = pathIn("link.txt");
    // The link points at a file holding "keep". Exporting through it must fail with a message that
    // starts with the link's path and leaves the target unchanged.
    QFile::link(target, link);
    dlg().messages.clear();
    dlg().paths = {link};
    d.导出->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("文件保存失败：" + link));
    EXPECT_EQ(bytesOf(target), "keep");
}

// An import takes no more than a run designs: a file without a segment, with more than the most the lists
// hold, or with a field longer than a box takes, is refused before anything is asked or changed (a file of
// blank lines once gave millions of empty segments); full lists take no further segment; the longest fields
// the boxes take go out and come back as they were.
TEST_F(Form14Test, ImportAndAddStayWithinTheSegmentsARunTakes) {
    Form14& d = data();
    d.show();
    // The single segment "x" stays through every refused case, which shows that a refusal changes
    // nothing.
    add({{"x", "9", "9", "0.1"}});
    const QByteArray segment = "1-2\r\n20\r\n300\r\n0.5\r\n";
    const QString tooLongId(rainwater::kMaxFieldChars + 1, QChar('i'));
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;  // the path: {path}
    };
    // The 4000 CRLFs form 1000 groups of blank lines and count as no segment, like the empty file.
    // One segment over kMaxSegments, or a first line one character over kMaxFieldChars, each gives
    // its own message with the path filled in.
    const Case cases[] = {
        {"blank lines", QByteArray("\r\n").repeated(4 * 1000),
         "文件“{path}”中没有管段数据。管段数据未作改动。"},
        {"an empty file", "", "文件“{path}”中没有管段数据。管段数据未作改动。"},
        {"one segment past the limit", segment.repeated(rainwater::kMaxSegments + 1),
         QStringLiteral("文件“{path}”中的管段超过%1段的上限，无法导入。管段数据未作改动。")
             .arg(rainwater::kMaxSegments)},
        {"an id longer than a box takes", (tooLongId + "\r\n20\r\n300\r\n0.5\r\n").toUtf8(),
         QStringLiteral("文件“{path}”不是管段数据文件：第1行超过%1个字符。管段数据未作改动。")
             .arg(rainwater::kMaxFieldChars)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dlg().messages.clear();
        const QString path = writeBytes("bounded.txt", c.bytes);
        dlg().paths = {path};
        d.导入->trigger();
        ASSERT_EQ(dlg().messages.size(), 1u);
        EXPECT_EQ(dlg().messages[0].prompt, QString(c.message).replace("{path}", path));
        EXPECT_EQ(listEntries(0), QStringList({"x"}));
    }

    // The most a run takes, beside the segment kept: refused; in place of it: read whole.
    const QString full = writeBytes("full.txt", segment.repeated(rainwater::kMaxSegments));
    dlg().messages.clear();
    dlg().answers = {vb::Yes};
    dlg().paths = {full};
    d.导入->trigger();
    ASSERT_EQ(dlg().messages.size(), 2u);
    EXPECT_EQ(dlg().messages[1].prompt,
              QStringLiteral("现有1段管段加上文件中的%1段，超过%1段的上限，无法导入。管段数据未作改动。")
                  .arg(rainwater::kMaxSegments));
    EXPECT_EQ(d.segmentCount(), 1);
    // Replacing instead reads every segment. The question is the only new message, so the total is
    // 3.
    dlg().answers = {vb::No};
    dlg().paths = {full};
    d.导入->trigger();
    EXPECT_EQ(dlg().messages.size(), 3u);
    EXPECT_EQ(d.segmentCount(), rainwater::kMaxSegments);
    d.showCompactView();
    // An add with full lists is refused with the limit message, and the count is unchanged.
    add({{"y", "9", "9", "0.1"}});
    ASSERT_EQ(dlg().messages.size(), 4u);
    EXPECT_EQ(dlg().messages[3].prompt,
              QStringLiteral("管段已达%1段的上限，不能再添加！").arg(rainwater::kMaxSegments));
    EXPECT_EQ(d.segmentCount(), rainwater::kMaxSegments);

    // The longest fields the boxes take: an id of characters of four bytes each in the file, a number of as
    // many digits. A paste gives no more.
    dlg().answers = {vb::OK};
    d.Command4_Click();
    const QString longestId(rainwater::kMaxFieldChars, QChar(0x2603));
    const QString longestNumber(rainwater::kMaxFieldChars, QChar('1'));
    // Each paste carries two characters over kMaxFieldChars, and every box ends at exactly
    // kMaxFieldChars.
    testing_support::paste(d.Text0, longestId + "23");
    for (ui::TextBox* box : {&d.Text1, &d.Text2, &d.Text3})
        testing_support::paste(*box, longestNumber + "23");
    for (ui::TextBox* box : {&d.Text0, &d.Text1, &d.Text2, &d.Text3})
        EXPECT_EQ(box->text().size(), rainwater::kMaxFieldChars) << box->objectName().toStdString();
    click(d.Command1);
    const QString file = pathIn("longest.txt");
    dlg().paths = {file};
    d.导出->trigger();
    // The expected size is the id at 4 bytes per character, three numbers of one-byte digits, and
    // four CRLFs. With kMaxFieldChars at 10, that is 40 + 30 + 8 = 78 bytes.
    EXPECT_EQ(bytesOf(file).size(), rainwater::kMaxFieldChars * 4 + 3 * rainwater::kMaxFieldChars + 4 * 2);
    dlg().answers = {vb::No};
    dlg().paths = {file};
    // Replacing the segments with the exported file brings back the longest id and number
    // unchanged.
    d.导入->trigger();
    EXPECT_EQ(listEntries(0), QStringList({longestId}));
    EXPECT_EQ(listEntries(1), QStringList({longestNumber}));
}

// Every file the program writes, an export or the input backup of the largest run, is read again: the
// most segments, each with the longest fields the boxes take, fit within what the import reads.
TEST(SegmentListsFile, TheLargestFileTheProgramWritesIsReadAgain) {
    const rainwater::SegmentRow longest{QString(rainwater::kMaxFieldChars, QChar(0x2603)).toStdString(),
                                        std::string(rainwater::kMaxFieldChars, '1'),
                                        std::string(rainwater::kMaxFieldChars, '2'),
                                        std::string(rainwater::kMaxFieldChars, '3')};
    // For each layout, one longest row times kMaxSegments must fit within kMaxReadBytes. Reading
    // that row back must give one segment with no line flagged as long or bad, which shows as -1
    // in each flag.
    for (const rainwater::SegmentFileLayout& layout : {kListsFile, rainwater::kGridFile}) {
        const QByteArray bytes =
            textfile::encodeWindowsTextUtf8(rainwater::segmentFileText({&longest, 1}, layout));
        EXPECT_LE(qint64{bytes.size()} * rainwater::kMaxSegments, textfile::kMaxReadBytes);
        const rainwater::SegmentFileRead read =
            rainwater::readSegmentFile(textfile::decodeText(bytes).toStdString(), layout);
        ASSERT_EQ(read.segments.size(), 1u);
        EXPECT_EQ(read.longLine, -1);
        EXPECT_EQ(read.badLine, -1);
    }
}

}  // namespace
}  // namespace edition2::testing
