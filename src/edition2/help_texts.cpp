#include "edition2/help_texts.h"

#include "app/help_texts.h"

namespace edition2 {

namespace {
const QString kFirst =
    QStringLiteral("本软件为给排水设计计算的辅助工具，计算结果仅供参考，请依据现行设计规范复核后使用。");
const QString kSecond =
    QStringLiteral("使用中如有建议或发现错误，欢迎通过“帮助—关于作者”与 Kelvora 开发组联系，以便完善。");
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
