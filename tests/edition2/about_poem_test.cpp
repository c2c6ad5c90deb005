// Kelvora V2's about window with its update log, and the poem window behind the author item.
#include <QTest>

#include "app/form9.h"
#include "edition2/about.h"
#include "edition2/poem_window.h"
#include "edition2_test.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

class AboutWindow : public Edition2Test {
  protected:
    // Each test gets the main window already started by the fixture.
    Form0& f = started();
    // get loads the text viewer if needed; the update log is shown in it.
    app::Form9& viewer() { return forms::get<app::Form9>(); }
};

TEST_F(AboutWindow, UpdateLogBeforeTheAboutWindowLeavesItHidden) {
    f.更新->trigger();
    About* about = forms::find<About>();
    // Pressing the update item loads the about window, because the log comes from its button, but
    // leaves it hidden.
    ASSERT_NE(about, nullptr) << "loaded by the press of its button";
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(viewer().isVisible());
    EXPECT_EQ(viewer().caption(), "Kelvora V2.3(更新日志)");
    const QStringList lines = viewer().Text1.text().split('\n');
    // The log is compared line by line, so its line count, blank separators and first and last
    // entries are all fixed.
    ASSERT_EQ(lines.size(), 53);
    EXPECT_EQ(lines[0], "版本号：2.3 更新日期：2006-07-24");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[40], "版本号：1.3 更新日期：2004-8-5");
    EXPECT_TRUE(lines[42].startsWith("2. 增加个人设置菜单")) << "one blank after the number";
    EXPECT_TRUE(lines[52].endsWith("修正了PVC-U管材计算内径。"));
    EXPECT_FALSE(f.isMinimized());
    // The about item shows the very window the update item loaded earlier.
    f.说明->trigger();
    EXPECT_TRUE(about->isVisible());
    // The version is added to the caption once, even though the window was loaded before it was
    // shown.
    EXPECT_EQ(about->caption(), "Kelvora V2.3") << "the version is appended once";
    EXPECT_EQ(about->lblVersion.caption(), "Ver 2.3");
}

TEST_F(AboutWindow, EnterPressesTheLogButtonAgainEscDoesNothing) {
    f.说明->trigger();
    About& about = forms::get<About>();
    // Enter presses the log button. Two presses append the log suffix twice to the viewer caption
    // but replace its text.
    pressEnter(about);
    pressEnter(about);
    EXPECT_EQ(viewer().caption(), "Kelvora V2.3(更新日志)(更新日志)") << "appended at every press";
    EXPECT_EQ(viewer().Text1.text().split('\n').size(), 53) << "the text is replaced, not repeated";
    // The about window has no cancel action: Esc neither closes it nor raises a message.
    pressEsc(about);
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(dlg().messages.empty());
    click(about.cmdSysInfo);
    ASSERT_EQ(dlg().messages.size(), 1u);
    EXPECT_TRUE(dlg().messages[0].prompt.startsWith("《建筑给排水设计规范》 GB50015-2003"));
    EXPECT_EQ(dlg().messages[0].title, "Kelvora");
}

TEST_F(AboutWindow, NoticeAndVersionFromTheSplash) {
    // The version comes from the splash label. Its first 14 characters, "Ver:2.3.456789", are kept
    // and the colon becomes a space.
    forms::get<logo>().ver.setCaption("Ver:2.3.4567890123");
    f.说明->trigger();
    About& about = forms::get<About>();
    EXPECT_EQ(about.lblVersion.caption(), "Ver 2.3.456789") << "cut after the 14th character";
    EXPECT_EQ(about.caption(), "Kelvora V2.3.456789");
    // Each of the two notice paragraphs is indented by exactly four spaces.
    const QStringList paragraphs = about.Description.caption().split('\n');
    ASSERT_EQ(paragraphs.size(), 2);
    for (const QString& p : paragraphs) {
        EXPECT_TRUE(p.startsWith("    ")) << p.toStdString();
        EXPECT_NE(p.at(4), ' ');
    }
}

TEST_F(AboutWindow, CloseBoxUnloadsAndShowsTheMainWindow) {
    f.说明->trigger();
    // The close box unloads the about window and shows the main window again; reopening builds a
    // new caption.
    forms::get<About>().close();
    processEvents();
    EXPECT_EQ(forms::find<About>(), nullptr);
    EXPECT_TRUE(f.isVisible());
    f.说明->trigger();
    EXPECT_EQ(forms::get<About>().caption(), "Kelvora V2.3") << "loaded afresh";
}

class PoemWindow : public Edition2Test {
  protected:
    Form0& f = started();
};

TEST_F(PoemWindow, NinthAuthorPickShowsItAndClosingStartsTheCountAgain) {
    // Two rounds check that closing the poem window resets the pick count to one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.showNormal();
        // A clean message list before each pick makes every pick show exactly one message.
        for (int pick = 1; pick <= 9; ++pick) {
            dlg().messages.clear();
            f.作者->trigger();
            ASSERT_EQ(dlg().messages.size(), 1u);
            EXPECT_EQ(dlg().messages[0].title, "Kelvora");
            special* poem = forms::find<special>();
            ASSERT_NE(poem, nullptr) << "loaded hidden by the first pick";
            // Text4 holds the running pick count as text.
            EXPECT_EQ(poem->Text4.text(), QString::number(pick));
            EXPECT_EQ(poem->isVisible(), pick == 9) << pick;
            // Only the ninth pick shows the poem and minimizes the main window; showNormal
            // restores it for the next round.
            EXPECT_EQ(f.isMinimized(), pick == 9) << pick;
        }
        f.作者->trigger();
        // A tenth pick keeps counting and shows the window again.
        EXPECT_EQ(forms::get<special>().Text4.text(), "10") << "later picks count on and show it again";
        forms::get<special>().close();
        processEvents();
        EXPECT_EQ(forms::find<special>(), nullptr);
    }
}

// The author message names the team and where Kelvora V2 shows its help, by its menus' and the about
// window's own captions; it makes up no contact data.
TEST_F(PoemWindow, AuthorMessageNamesTheTeamAndTheHelpItems) {
    f.作者->trigger();
    ASSERT_EQ(dlg().messages.size(), 1u);
    const QString prompt = dlg().messages[0].prompt;
    // The message paragraphs are separated by a blank line made of two CR LF pairs.
    const QStringList lines = prompt.split("\r\n\r\n");
    EXPECT_EQ(lines.value(0), "作者：Kelvora 开发组");
    for (const QString& line : lines) EXPECT_FALSE(line.trimmed().isEmpty()) << prompt.toStdString();
    // The button caption without its accelerator suffix, as it must be quoted in the message.
    const QString references = forms::get<About>().cmdSysInfo.caption().remove("(&I)");
    EXPECT_TRUE(prompt.contains("“帮助—" + f.说明->caption() + "”中的“" + references + "”按钮"))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("“帮助—" + f.更新->caption() + "”")) << prompt.toStdString();
}

TEST_F(PoemWindow, PicturesTakeTurnsEveryHalfSecond) {
    f.作者->trigger();
    special& poem = forms::get<special>();
    EXPECT_EQ(poem.caption(), "獻給擁有或渴望擁有愛情的人們");
    EXPECT_EQ(poem.Timer2.interval(), 500);
    EXPECT_EQ(poem.Picture1.picture().toImage(), poem.Picture3.picture().toImage()) << "the first at load";
    EXPECT_NE(poem.Picture3.picture().toImage(), poem.Picture2.picture().toImage());
    EXPECT_EQ(poem.Picture3.picture().size(), QSize(128, 128));
    // Text2 counts the ticks. Odd ticks show Picture2 and even ticks Picture3, so the two pictures
    // alternate every 500 ms.
    for (int tick = 1; tick <= 4; ++tick) {
        poem.Timer2.tick();
        EXPECT_EQ(poem.Text2.text(), QString::number(tick));
        const QPixmap& expected = tick % 2 ? poem.Picture2.picture() : poem.Picture3.picture();
        EXPECT_EQ(poem.Picture1.picture().toImage(), expected.toImage()) << tick;
    }
    // Picture and closing line centred in the frame, the verses standing one character under another.
    EXPECT_NEAR(ui::leftTw(&poem.Picture1), (4380 - 1995) / 2, 15);
    // The closing line sits 300 twips below the picture's bottom edge.
    EXPECT_NEAR(ui::topTw(&poem.Label6), ui::topTw(&poem.Picture1) + 1995 + 300, 15);
    EXPECT_TRUE(poem.Label6.isVisibleTo(&poem));
    EXPECT_TRUE(poem.Label2.stacked());
    // The stacked verses, one character per line, must fit within the label's height.
    EXPECT_LE(poem.Label2.stackedSize().height(), poem.Label2.height());
}

}  // namespace
}  // namespace edition2::testing
