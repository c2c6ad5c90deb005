#pragma once
// Fixed texts of Kelvora V2's shell windows.

#include <QString>

namespace edition2 {

// The notice of the about window: two paragraphs split by a line feed, each starting with four blanks.
QString noticeText();
// The same notice on one line, as the splash scrolls it by.
QString scrollingNotice();
// The version history of Kelvora V2 (versions 2.3 down to 1.1), lines separated by CR LF.
QString updateLog();
// The author message of the main window's "关于作者", in the words of Kelvora V2's menus.
QString authorMessage();

}  // namespace edition2
