#pragma once
// Shared fixture of the civil defence water, orifice plate and sprinkler pipe window tests: the
// windows are known by name, as in the program, and are opened through the main window's menu.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

#include "app/form0.h"
#include "app/form9.h"
#include "app/register.h"
#include "fire/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"

namespace fire::shelter_testing {

using testing_support::itemsOf;
using testing_support::openFromMenuAndSettle;

class ShelterPipeWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        registerShelterPipeForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }

    // Leaves the opened window by its back button, by Esc in one of its boxes and by its close box:
    // each way unloads it and shows the main window again.
    template <class T>
    void expectEveryWayBackReturns(const std::function<T&()>& open, ui::CommandButton T::*back,
                                   ui::TextBox T::*escBox) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            T& f = open();
            if (way == 0) testing_support::click(f.*back);
            if (way == 1) testing_support::pressEsc(f.*escBox);
            if (way == 2) f.close();
            testing_support::processEvents();
            EXPECT_TRUE(mainWindow().isVisible());
            EXPECT_EQ(forms::find<T>(), nullptr) << "unloaded";
        }
    }

    // The text viewer's text, or nothing while it is not open.
    static std::optional<QString> viewerText() {
        auto* viewer = forms::find<app::Form9>();
        if (!viewer) return std::nullopt;
        return viewer->Text1.text();
    }
};

// The focus is in the control and its whole text is selected, as after a refused input.
inline ::testing::AssertionResult focusedWithTextSelected(QWidget& control) {
    if (QApplication::focusWidget() != &control &&
        !(qobject_cast<QComboBox*>(&control) &&
          QApplication::focusWidget() == qobject_cast<QComboBox*>(&control)->lineEdit()))
        return ::testing::AssertionFailure() << "the focus is not in " << control.objectName().toStdString();
    QLineEdit* edit = qobject_cast<QLineEdit*>(&control);
    if (!edit)
        if (auto* list = qobject_cast<QComboBox*>(&control)) edit = list->lineEdit();
    if (edit && edit->selectedText() != edit->text())
        return ::testing::AssertionFailure()
               << "the text of " << control.objectName().toStdString() << " is not selected whole";
    return ::testing::AssertionSuccess();
}

template <typename Texts>
QStringList textsOf(const Texts& items) {
    QStringList out;
    for (std::string_view s : items) out << QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return out;
}

}  // namespace fire::shelter_testing
