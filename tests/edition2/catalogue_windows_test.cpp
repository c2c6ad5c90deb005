// Kelvora V2's four catalogues opened from the main menu: their captions and back buttons, and what
// Esc, the back button and the close box leave of them while the main window stays minimised.
#include <QFontDatabase>
#include <functional>

#include "edition2/form19.h"
#include "edition2/form4.h"
#include "edition2/form6.h"
#include "edition2/form7.h"
#include "edition2_test.h"
#include "menu_windows.h"
#include "platform/look.h"

namespace edition2::testing {
namespace {
using namespace testing_support;

class CatalogueWindows : public Edition2Test {
  protected:
    Form0& main = started();
};

// Where a window's control lies in its client area, in twips.
QList<int> geometryTw(const QWidget& w) {
    return {ui::leftTw(&w), ui::topTw(&w), ui::widthTw(&w), ui::heightTw(&w)};
}

TEST_F(CatalogueWindows, CaptionsAndBackButtons) {
    Form6& fittings = openFromMenu<Form6>(&Form0::钢制管件);
    EXPECT_TRUE(main.isMinimized());
    form7& casings = openFromMenu<form7>(&Form0::防水套管);
    form4& valves = openFromMenu<form4>(&Form0::阀门规格);
    form19& wells = openFromMenu<form19>(&Form0::阀门井);
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(QStringList({fittings.caption(), casings.caption(), valves.caption(), wells.caption()}),
              QStringList({"钢制管件", "防水套管", "阀门选型工具", "给水阀门井"}));

    EXPECT_EQ(ui::widthTw(fittings.client()), 8025);
    EXPECT_EQ(ui::heightTw(fittings.client()), 5955);
    // as wide as Kelvora V3's, whose pipe size lists show "DN200×150" whole
    EXPECT_EQ(ui::widthTw(wells.client()), 6555);
    EXPECT_EQ(ui::heightTw(wells.client()), 2865);
    EXPECT_EQ(wells.Command1.caption(), "Command1");
    EXPECT_EQ(geometryTw(wells.Command1), QList<int>({135, 3015, 1185, 330}));
    // Three back buttons lie below the client area, never seen: Esc is the way to them.
    for (ui::Form* f : std::initializer_list<ui::Form*>{&fittings, &valves, &wells}) {
        auto* back = f->findChild<ui::CommandButton*>("Command1");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(f->cancelButton(), back);
        EXPECT_GE(back->y(), f->client()->height()) << f->caption().toStdString();
    }

    // The casing catalogue's button is seen, in 隶书 or, where that face is missing, the installed
    // face that stands in for it.
    EXPECT_EQ(casings.cancelButton(), &casings.Command1);
    EXPECT_EQ(casings.Command1.caption(), "返  回");
    EXPECT_LT(casings.Command1.y() + casings.Command1.height(), casings.client()->height());
    const QFont face = casings.Command1.font();
    EXPECT_EQ(face.families(), ui::installedFaces(QStringLiteral("隶书")));
    EXPECT_DOUBLE_EQ(face.pointSizeF(), 14.25);
    EXPECT_FALSE(face.bold());
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : face.families())
        EXPECT_TRUE(installed.contains(family)) << family.toStdString();
}

// Esc hides the fittings, valve and well catalogues, which show again as they were left, lists not
// filled twice; the close box unloads them and the next opening starts afresh.
TEST_F(CatalogueWindows, HiddenCataloguesKeepTheirStateUnloadedOnesStartAfresh) {
    struct Case {
        const char* what;
        std::function<ui::Form&()> open;
        std::function<void(ui::Form&)> choose;
        std::function<QStringList(ui::Form&)> state;
    };
    auto counts = [](std::initializer_list<const ui::ComboBox*> lists) {
        QStringList out;
        for (const ui::ComboBox* l : lists) out << QString::number(l->listCount());
        return out;
    };
    const Case cases[] = {
        {"fittings", []() -> ui::Form& { return openFromMenu<Form6>(&Form0::钢制管件); },
         [](ui::Form& w) { pick(static_cast<Form6&>(w).Combo2, "DN150X100"); },
         [counts](ui::Form& w) {
             auto& f = static_cast<Form6&>(w);
             return QStringList({f.Combo2.text(), f.Text4[0].text(), f.Text5[0].text()}) +
                    counts({&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4});
         }},
        {"valves", []() -> ui::Form& { return openFromMenu<form4>(&Form0::阀门规格); },
         [](ui::Form& w) { pick(static_cast<form4&>(w).Combo9, "DN50"); },
         [counts](ui::Form& w) {
             auto& f = static_cast<form4&>(w);
             return QStringList({f.Combo9.text(), f.Text17.text(), f.Text18.text()}) +
                    counts({&f.Combo1, &f.Combo9, &f.Combo12});
         }},
        {"wells", []() -> ui::Form& { return openFromMenu<form19>(&Form0::阀门井); },
         [](ui::Form& w) {
             auto& f = static_cast<form19&>(w);
             click(f.Option6);
             click(f.Option4);
         },
         [counts](ui::Form& w) {
             auto& f = static_cast<form19&>(w);
             return QStringList({QString::number(f.Option6.value()), QString::number(f.Option4.value()),
                                 f.Combo3.text(), f.Text6.text(), f.Combo2.text(), f.Text2.text()}) +
                    counts({&f.Combo1, &f.Combo2, &f.Combo3, &f.Combo4});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form& f = c.open();
        const QStringList fresh = c.state(f);
        c.choose(f);
        const QStringList chosen = c.state(f);
        ASSERT_NE(chosen, fresh);

        pressEsc(f);
        processEvents();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(main.isMinimized());
        ui::Form& shownAgain = c.open();
        EXPECT_EQ(&shownAgain, &f);
        EXPECT_EQ(c.state(shownAgain), chosen);

        f.close();
        processEvents();
        EXPECT_TRUE(main.isMinimized());
        EXPECT_EQ(forms::loaded().size(), 2u) << "only the splash and the main window";
        ui::Form& loadedAgain = c.open();
        EXPECT_EQ(c.state(loadedAgain), fresh);
        loadedAgain.close();
        processEvents();
    }
}

// The casing catalogue unloads on its back button, on Esc and on its close box: every opening starts
// from the flexible type A casing with the 18 steel pipe sizes.
TEST_F(CatalogueWindows, CasingCatalogueStartsAfreshEveryTime) {
    enum class Way { Button, Esc, CloseBox };
    for (Way way : {Way::Button, Way::Esc, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        form7& f = openFromMenu<form7>(&Form0::防水套管);
        click(f.Option2);
        pick(f.Combo1, "DN250");
        ASSERT_EQ(f.Text1.text(), "271.6");
        if (way == Way::Button) click(f.Command1);
        if (way == Way::Esc) pressEsc(f.Combo1);
        if (way == Way::CloseBox) f.close();
        processEvents();
        EXPECT_EQ(forms::find<form7>(), nullptr);
        EXPECT_TRUE(main.isMinimized());

        form7& again = openFromMenu<form7>(&Form0::防水套管);
        EXPECT_TRUE(again.Option4.value());
        EXPECT_EQ(again.Combo1.listCount(), 18);
        EXPECT_EQ(again.Combo1.text(), "DN50");
        EXPECT_EQ(again.Text1.text(), "60");
        EXPECT_EQ(again.Label2.caption(), "钢 管");
        again.close();
        processEvents();
    }
}

}  // namespace
}  // namespace edition2::testing
