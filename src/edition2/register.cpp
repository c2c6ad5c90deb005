#include "edition2/register.h"

#include "app/form9.h"
#include "edition2/about.h"
#include "edition2/form0.h"
#include "edition2/logo.h"
#include "edition2/poem_window.h"
#ifdef KELVORA_HAS_SUPPLY
#include "edition2/supply_windows.h"
#endif
#ifdef KELVORA_HAS_DRAINAGE
#include "edition2/drainage_windows.h"
#endif
#ifdef KELVORA_HAS_FIRE
#include "edition2/form11.h"
#include "edition2/form22.h"
#include "edition2/form5.h"
#endif
#ifdef KELVORA_HAS_CATALOGUES
#include "edition2/form19.h"
#include "edition2/form4.h"
#include "edition2/form6.h"
#include "edition2/form7.h"
#endif
#ifdef KELVORA_HAS_ACCESSORIES
#include "edition2/form12.h"
#include "edition2/form8.h"
#endif
#ifdef KELVORA_HAS_RAINWATER
#include "edition2/form13.h"
#include "edition2/form14.h"
#include "edition2/form2.h"
#include "edition2/form20.h"
#include "rainwater/form10.h"
#include "rainwater/form15.h"
#endif

namespace edition2 {

void registerForms() {
    forms::registerForm<logo>();
    forms::registerForm<Form0>();
    forms::registerForm<About>();
    forms::registerForm<special>();
    forms::registerForm<app::Form9>();
#ifdef KELVORA_HAS_SUPPLY
    forms::registerForm<Form17>();
    forms::registerForm<form18>();
    forms::registerForm<Form3>();
    forms::registerForm<form21>();
#endif
#ifdef KELVORA_HAS_DRAINAGE
    forms::registerForm<Form1>();
    forms::registerForm<form16>();
#endif
#ifdef KELVORA_HAS_FIRE
    forms::registerForm<Form5>();
    forms::registerForm<Form11>();
    forms::registerForm<Form22>();
#endif
#ifdef KELVORA_HAS_CATALOGUES
    forms::registerForm<Form6>();
    forms::registerForm<form7>();
    forms::registerForm<form4>();
    forms::registerForm<form19>();
#endif
#ifdef KELVORA_HAS_ACCESSORIES
    forms::registerForm<Form8>();
    forms::registerForm<form12>();
#endif
#ifdef KELVORA_HAS_RAINWATER
    forms::registerForm<form2>();
    forms::registerForm<Form20>();
    // The pipe-by-pipe rainwater design: its own calculator and segment lists, Kelvora V3's result table
    // and edit dialog.
    forms::registerForm<form13>();
    forms::registerForm<Form14>();
    forms::registerForm<rainwater::Form15>();
    forms::registerForm<rainwater::Form10>();
#endif
}

app::EditionPolicy policy() {
    app::EditionPolicy p;
    p.toolCaptionSuffix = [] { return QString(); };
    // Characters 5 to 14 of the splash's version label "Ver:2.3".
    p.viewerVersion = [] { return forms::get<logo>().ver.caption().mid(4, 10); };
    p.mainWindowOnTool = app::EditionPolicy::MainWindowOnTool::Minimise;
    p.toolReturnShowsMainWindow = false;
    return p;
}

}  // namespace edition2
