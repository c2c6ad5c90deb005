#include "edition2/help_texts.h"

#include "app/help_texts.h"

namespace edition2 {

namespace {
const QString kFirst =
    QStringLiteral("本软件为给排水设计计算的辅助工具，计算结果仅供参考，请依据现行设计规范复核后使用。");
// Where the program itself says more; it publishes no address to write to.
const QString kSecond = QStringLiteral("所依据的规范与版本变化见主菜单“帮助”，部分计算窗口另有“使用提示”。");
const QString kIndent = QStringLiteral("    ");
}  // namespace

QString noticeText() {
    return kIndent + kFirst + QChar(10) + kIndent + kSecond;
}

QString scrollingNotice() {
    return kFirst + kIndent + kSecond;
}

QString updateLog() {
    return app::updateLogFrom(QStringLiteral("2.3"));
}

QString authorMessage() {
    // The design references are behind the about window's button, not a menu item of their own.
    return app::authorMessage(QStringLiteral("菜单“帮助—关于”中的“设计依据”按钮"),
                              QStringLiteral("菜单“帮助—更新日志”"));
}

}  // namespace edition2
