// The main menu's rainwater item reaches both modes: the simplified rainwater calculator, and through
// its "精确计算" the segment calculator in its place, and back. Both windows are reached by name.

#include "segment_window_test.h"

namespace rainwater::testing {
namespace {

class ModeSwitchTest : public SegmentWindowTest {
  protected:
    void SetUp() override {
        SegmentWindowTest::SetUp();
        registerSimplifiedForms();
        if (!forms::hasFactory(QStringLiteral("form2")))
            GTEST_SKIP() << "the rainwater calculator is not built";
    }
    static ui::OptionButton& option(ui::Form& window, const char* name) {
        auto* o = window.findChild<ui::OptionButton*>(QString::fromLatin1(name));
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
};

TEST_F(ModeSwitchTest, PreciseAndBackAtTheSamePlace) {
    mainWindow().show();
    mainWindow().雨水计算->trigger();
    ui::Form* simplified = forms::find(QStringLiteral("form2"));
    ASSERT_NE(simplified, nullptr);
    EXPECT_TRUE(simplified->isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    simplified->move(211, 77);

    click(option(*simplified, "Option4"));
    processEvents();
    form13* precise = forms::find<form13>();
    ASSERT_NE(precise, nullptr);
    EXPECT_TRUE(precise->isVisible());
    EXPECT_FALSE(simplified->isVisible());
    EXPECT_TRUE(precise->Option4.value());
    EXPECT_EQ(precise->pos(), QPoint(211, 77));
    retype(precise->Text1, "3");

    precise->move(250, 90);
    click(precise->Option3);
    processEvents();
    EXPECT_TRUE(simplified->isVisible());
    EXPECT_FALSE(precise->isVisible());
    EXPECT_TRUE(option(*simplified, "Option3").value());
    EXPECT_EQ(simplified->pos(), QPoint(250, 90));

    click(option(*simplified, "Option4"));
    EXPECT_TRUE(precise->isVisible());
    EXPECT_EQ(precise->Text1.text(), "3");  // hidden, not unloaded: its parameters stay
}

}  // namespace
}  // namespace rainwater::testing
