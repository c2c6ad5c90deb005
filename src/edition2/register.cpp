#include "edition2/register.h"

#include "app/form9.h"
#include "edition2/about.h"
#include "edition2/form0.h"
#include "edition2/logo.h"
#include "edition2/special.h"

namespace edition2 {

void registerForms() {
    forms::registerForm<logo>();
    forms::registerForm<Form0>();
    forms::registerForm<About>();
    forms::registerForm<special>();
    forms::registerForm<app::Form9>();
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
