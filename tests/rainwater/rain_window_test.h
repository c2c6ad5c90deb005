#pragma once
// Shared fixture of the rainwater window tests: the windows are known by name, as in the program, and
// are opened through the main window's menu as a user opens them.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "app/form0.h"
#include "app/register.h"
#include "drainage/register.h"
#include "fixture.h"
#include "menu_windows.h"
#include "platform/form.h"
#include "rainwater/form2.h"
#include "rainwater/form20.h"
#include "rainwater/register.h"
#include "stormdb/form29.h"
#include "stormdb/register.h"

namespace rainwater::testing {

using testing_support::itemsOf;
using testing_support::openFromMenu;
using testing_support::viewerText;

class RainWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        drainage::registerForms();
        stormdb::registerForms();
        registerSimplifiedForms();
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }
    stormdb::Form29& service() { return forms::get<stormdb::Form29>(); }
    form2& openRainwater() { return openFromMenu<form2>(mainWindow().雨水计算); }
    Form20& openOverflow() { return openFromMenu<Form20>(mainWindow().溢流口); }

    // Lets the storm intensity service answer every request with this intensity, so that a worked
    // example's q can be given exactly; the request itself (P and t written, button pressed) is kept.
    void serviceAnswers(const QString& q) {
        stormdb::Form29& svc = service();
        svc.Command1.Click = [&svc, q] {
            svc.Check1.setValue(0);
            svc.Text6.setText(q);
        };
    }
};

// Types text into an edit field as a user does: plain characters as keys, Chinese text as an input
// method commits it.
inline void typeText(QLineEdit* edit, const QString& text) {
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

// Replaces the text of an editable list's edit field as a user does.
inline void retypeList(ui::ComboBox& list, const QString& text) {
    testing_support::focus(list);
    list.lineEdit()->selectAll();
    if (text.isEmpty()) QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    typeText(list.lineEdit(), text);
}

// Whether the window's focus is in the control (or in the edit field of an editable list).
inline bool focusIn(const QWidget& window, const QWidget& control) {
    const QWidget* f = window.focusWidget();
    return f == &control || control.isAncestorOf(f);
}

}  // namespace rainwater::testing
