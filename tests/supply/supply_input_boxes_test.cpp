// The input boxes of the fixture table, indoor supply and residential supply windows as the
// engineer types into them: focus selects the old value, numeric boxes take only digits,
// points and Backspace (no Ctrl+V either), the other boxes take any key.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "supply_window_fixture.h"

namespace {
using namespace testing_support;
using supply::Form17;
using supply::form18;
using supply::Form3;
using supply_testing::SupplyWindowTest;

class InputBoxes : public SupplyWindowTest {};

TEST_F(InputBoxes, FocusSelectsAndNumericBoxesFilterKeys) {
    // The indoor supply calculator opens the table in its wide layout for public baths, so the
    // coefficient boxes are enabled; the residential calculator stands beside it.
    form18& pipe = openIndoorSupply();
    pick(pipe.Combo1, 8);
    Form17& t = table();
    Form3& home = forms::get<Form3>();
    home.show();

    struct Case {
        const char* what;
        ui::TextBox* box;
        bool numeric;
    };
    const Case cases[] = {
        {"table equivalent", &t.Text3[4], false}, {"table quantity", &t.Text5[4], true},
        {"table coefficient", &t.Text6[4], true}, {"pipe Ng", &pipe.Text1, true},
        {"pipe qmax", &pipe.Text2, true},         {"pipe length", &pipe.Text7, true},
        {"home quota", &home.Text1, true},        {"home hours", &home.Text2, true},
        {"home Kh", &home.Text3, true},           {"home persons", &home.Text4, true},
        {"home equivalent", &home.Text5, true},   {"home households", &home.Text10, false},
    };
    QApplication::clipboard()->setText(QStringLiteral("12"));
    for (const auto& c : cases) {
        c.box->setText(QStringLiteral("0"));
        c.box->clearFocus();
        // Tabbing in selects the old value, so typing replaces it; points pass one by one.
        typeInto(*c.box, QStringLiteral("-e, 5.1.2"));
        EXPECT_EQ(c.box->text(), c.numeric ? "5.1.2" : "-e, 5.1.2") << c.what;
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.box->text(), c.numeric ? "5.1.2" : "-e, 5.1.212") << c.what << ": Ctrl+V";
        QTest::keyClick(c.box, Qt::Key_Backspace);
        EXPECT_EQ(c.box->text(), c.numeric ? "5.1." : "-e, 5.1.21") << c.what << ": Backspace";
    }
}

}  // namespace
