/*
 * Lists every window of the edition by type for the window registry and sets the edition's shell
 * policy. kWindows is a constant table of entries, and windows wraps it with constinit, so it is
 * initialised before any code runs. policy fills an EditionPolicy with lambdas and flags that the
 * shell reads later.
 */
#include "edition2/register.h"

#include "app/form9.h"
#include "edition2/about.h"
#include "edition2/form0.h"
#include "edition2/form1.h"
#include "edition2/form11.h"
#include "edition2/form12.h"
#include "edition2/form13.h"
#include "edition2/form14.h"
#include "edition2/form16.h"
#include "edition2/form17.h"
#include "edition2/form18.h"
#include "edition2/form19.h"
#include "edition2/form2.h"
#include "edition2/form20.h"
#include "edition2/form21.h"
#include "edition2/form22.h"
#include "edition2/form3.h"
#include "edition2/form4.h"
#include "edition2/form5.h"
#include "edition2/form6.h"
#include "edition2/form7.h"
#include "edition2/form8.h"
#include "edition2/logo.h"
#include "edition2/poem_window.h"
#include "rainwater/form10.h"
#include "rainwater/form15.h"

namespace edition2 {

namespace {
constexpr forms::FormEntry kWindows[] = {
    forms::entry<logo>(),
    forms::entry<Form0>(),
    forms::entry<About>(),
    forms::entry<special>(),
    forms::entry<app::Form9>(),
    forms::entry<Form17>(),
    forms::entry<form18>(),
    forms::entry<Form3>(),
    forms::entry<form21>(),
    forms::entry<Form1>(),
    forms::entry<form16>(),
    forms::entry<Form5>(),
    forms::entry<Form11>(),
    forms::entry<Form22>(),
    forms::entry<Form6>(),
    forms::entry<form7>(),
    forms::entry<form4>(),
    forms::entry<form19>(),
    forms::entry<Form8>(),
    forms::entry<form12>(),
    forms::entry<form2>(),
    forms::entry<Form20>(),
    // The pipe-by-pipe rainwater design: its own calculator and segment lists, Kelvora V3's result table
    // and edit dialog.
    forms::entry<form13>(),
    forms::entry<Form14>(),
    forms::entry<rainwater::Form15>(),
    forms::entry<rainwater::Form10>(),
};
}  // namespace

// constinit forces constant initialisation, so registerForms can read the table even from another
// static initialiser without depending on initialisation order.
constinit const forms::FormTable windows{kWindows};

app::EditionPolicy policy() {
    app::EditionPolicy p;
    // Tool captions get no suffix.
    p.toolCaptionSuffix = [] { return QString(); };
    // Characters 5 to 14 of the splash's version label "Ver:2.3".
    p.viewerVersion = [] { return forms::get<logo>().ver.caption().mid(4, 10); };
    // The main window is minimised when a tool opens, and a tool's return does not show it again.
    p.mainWindowOnTool = app::EditionPolicy::MainWindowOnTool::Minimise;
    p.toolReturnShowsMainWindow = false;
    return p;
}

}  // namespace edition2
