#pragma once
// Fixture for the fixture table, indoor supply and residential supply windows: the program's
// windows registered by name, and a few helpers that drive them as the engineer does.

#include <QStringList>

#include "app/form0.h"
#include "app/register.h"
#include "fixture.h"
#include "supply/form17.h"
#include "supply/form18.h"
#include "supply/form3.h"
#include "supply/register.h"

namespace supply_testing {

class SupplyWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::registerForms();
        supply::registerForms();
    }

    // Opens the indoor supply pipe calculator from the main menu.
    supply::form18& openIndoorSupply() {
        forms::get<app::Form0>().室内给水->trigger();
        return forms::get<supply::form18>();
    }

    supply::Form17& table() { return forms::get<supply::Form17>(); }

    // Types quantities into the fixture table's rows: {row, text}.
    void typeQuantities(std::initializer_list<std::pair<int, const char*>> rows) {
        for (const auto& [row, text] : rows) testing_support::retype(table().Text5[row], text);
    }
};

// Records every text a box receives, including those a later step overwrites.
class TextLog {
  public:
    explicit TextLog(ui::TextBox& box) {
        QObject::connect(&box, &QLineEdit::textChanged, &guard_, [this](const QString& t) { texts << t; });
    }
    QStringList texts;

  private:
    QObject guard_;  // ends the recording with the log
};

}  // namespace supply_testing
