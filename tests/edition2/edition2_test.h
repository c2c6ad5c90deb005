#pragma once
// Shared fixture of Kelvora V2's window tests: the program's windows registered and its edition policy
// in place, as kelvora2 starts them.

#include "app/shell.h"
#include "edition2/form0.h"
#include "edition2/logo.h"
#include "edition2/register.h"
#include "fixture.h"

namespace edition2::testing {

class Edition2Test : public testing_support::WindowTest {
  protected:
    Edition2Test() {
        edition2::registerForms();
        app::setEditionPolicy(edition2::policy());
    }
    ~Edition2Test() override { app::setEditionPolicy(app::edition3Policy()); }

    // The main window as the splash leaves it after a skip.
    Form0& started() {
        forms::get<logo>().Command1.press();
        return forms::get<Form0>();
    }
};

}  // namespace edition2::testing
