/*
 * Supplies the fixed help texts: the design reference list, the version history, the author
 * message and the short panel lines. The history is a table of blocks, newest first, which
 * updateLogFrom turns into CR LF separated lines starting at a chosen version. The author message
 * and the panel lines all reuse teamLine, so the team line is written once.
 */
#include "app/help_texts.h"

namespace app {

QStringList designReferences() {
    // A new list is returned on each call, one entry per reference, in display order.
    return {
        QStringLiteral("《建筑给排水设计规范》 GB50015-2003"),
        QStringLiteral("《建筑设计防火规范》（GBJ16-87）2001年版"),
        QStringLiteral("《建筑灭火器配置设计规范》 (GBJ140 - 2005)"),
        QStringLiteral("《自动喷水灭火系统设计规范》（GB50084-2001）2005年版"),
        QStringLiteral("《给水排水设计手册》第1、2、5、12册 (第二版)"),
        QStringLiteral("《建筑给水排水工程》第四版 中国建筑工业出版社"),
        QStringLiteral("《2003全国民用建筑工程设计技术措施》给排水分册"),
        QStringLiteral("《卫生设备安装工程》05S1"),
        QStringLiteral("《防水套管》02S404 "),
        QStringLiteral("《钢制管件》02S403"),
        QStringLiteral("《砖砌化粪池》02S701"),
        QStringLiteral("《钢筋混凝土化粪池》03S702 "),
    };
}

namespace {

// One version entry: its header line, its numbered change lines, and whether a blank line
// separates it from the block above in the output.
struct Block {
    const char* header;
    QStringList entries;
    bool blankBefore;
};

// Thanks to the people who sent in formulas and suggestions.
const QString kFormulaCredit = QStringLiteral("（感谢热心用户提供公式）");
// Each credit is appended inside an entry, before that entry's closing punctuation.
const QString kSuggestionCredit = QStringLiteral("（感谢热心用户提供资料与建议）");

}  // namespace

QString updateLogFrom(const QString& firstVersion) {
    // Blocks run newest first. The three newest have blankBefore false, so they run together
    // without blank lines, while the older ones are set apart.
    const Block blocks[] = {
        {"版本号：3.0测试版 更新日期：2009-1-6",
         {QStringLiteral("1.  各版块界面稍作调整，内部结构有较大修改，暂定为测试版；"),
          QStringLiteral("2.  "
                         "扩充城市暴雨强度，因工作量太大，部分城市只完成主界面，计算部分尚未完成，使用前请先"
                         "检测所在城市是否"
                         "支持。带来不便，敬请见谅！；"),
          QStringLiteral("3.  修正住宅、工业企业生活间给水计算BUG；"),
          QStringLiteral("4.  修正喷淋管道水力计算计算内径；"), QStringLiteral("5.  更新减压孔板计算；"),
          QStringLiteral("6.  增加排水沟渠水力计算；")},
         false},
        {"版本号：2.6 更新日期：2008-12-25",
         {QStringLiteral("1.  修正室内给水计算BUG；"), QStringLiteral("2.  修正人防水量计算BUG；"),
          QStringLiteral("3.  增加PP-R冷水管PN1.0MPa、1.6MPa管道计算；"),
          QStringLiteral("4.  增加喷淋管道水力计算；"), QStringLiteral("5.  增加减压孔板计算；")},
         false},
        {"版本号：2.5 更新日期：2008-03-27",
         {QStringLiteral("1.  增加气体灭火计算；"), QStringLiteral("2.  修正工业企业生活间给水计算BUG；"),
          QStringLiteral("3.  增加人防给排水计算；"), QStringLiteral("4.  修正室外排水管径选择BUG；")},
         false},
        {"版本号：2.4 更新日期：2007-01-09", {QStringLiteral("1.  增加热水系统计算；")}, true},
        {"版本号：2.3 更新日期：2006-07-24", {QStringLiteral("1.  修正室内排水流量过大时出错BUG；")}, true},
        {"版本号：2.2 更新日期：2006-05-04",
         {QStringLiteral("1.  修正V2.1版住宅计算出错BUG；"), QStringLiteral("2.  增加住宅多管段计算；"),
          QStringLiteral("3.  重新修正界面显示方式；")},
         true},
        {"版本号：2.1 更新日期：2006-04-13",
         {QStringLiteral("1.  增加喷淋间距计算；"), QStringLiteral("2.  修改室内给水计算模块BUG；")},
         true},
        {"版本号：2.0 更新日期：2005-12-15",
         {QStringLiteral("1.  增加雨水溢流堰计算（雨水版块）；"),
          QStringLiteral("2.  增加按压力计算流量（水池补水版块）；"),
          QStringLiteral("3.  依据新规范编写灭火器配置计算（GB50140-2005）；"),
          QStringLiteral("4.  修正各版块若干BUG。")},
         true},
        {"版本号：2.0a 更新日期：2005-06-02",
         {QStringLiteral("1.  增加建筑给水水力计算（当量法、百分比法、住宅）；"),
          QStringLiteral("2.  增加建筑排水水力计算（当量法、百分比法）；"),
          QStringLiteral("3.  增加PVC-C、ABS给水管道资料；"), QStringLiteral("4.  给水增加DN125钢质管道；"),
          QStringLiteral("5.  增加给水、化粪池、消火栓等计算结果文本输出；"),
          QStringLiteral("6.  修正雨水计算表大于1000mm管道修改时出错的BUG。")},
         true},
        {"版本号：1.5 更新日期：2005-03-01",
         {QStringLiteral("1.  修正雨水逐段计算中流速的计算方法，原来通过设计流量确定，现为最大流量确定；"),
          QStringLiteral("2.  修正若干其他BUG。")},
         true},
        {"版本号：1.45 更新日期：2004-10-15",
         {QStringLiteral("1.  增加山东省青岛、莱芜、枣庄、海阳、潍坊、淄博等城市暴雨强度公式") +
              kFormulaCredit + QStringLiteral("；"),
          QStringLiteral("2.  修正暴雨强度自动计算时屋面降水历时为5min；"),
          QStringLiteral("3.  修正重庆暴雨强度公式") + kFormulaCredit + QStringLiteral("。")},
         true},
        {"版本号：1.4 更新日期：2004-9-14",
         {QStringLiteral("1.  修改天津市暴雨强度公式") + kFormulaCredit +
              QStringLiteral("、浙江各城市暴雨强度公式") + kFormulaCredit +
              QStringLiteral("、修正了济南、厦门、上海、福州等城市暴雨强度公式（《给水排水设计手册》 第五册 "
                             "城镇排水 第二版）；"),
          QStringLiteral("2.  增加江苏扬州暴雨强度公式") + kFormulaCredit + QStringLiteral("；"),
          QStringLiteral(
              "3.  "
              "增加逐段雨水水力计算，可以实现按管段计算流量、暴雨强度、汇流时间、流速等，并支持输出计算书(*."
              "txt)，"
              "请用记事本打开，并取消记事本的自动换行功能。计算过程中为防止程序出错，请输入完数据后及时存盘，"
              "计算时软件"
              "会自动生成临时文件（输入的数据为c:\\storm_in_temp.txt,结果数据为c:\\storm_out_temp.txt），"
              "storm_in_temp.txt可以供需要重新计算时导入。目录下storm_in.txt、storm_out."
              "txt分别为输入数据和输出结果的"
              "示例，可删除。") +
              kSuggestionCredit + QStringLiteral("。")},
         true},
        {"版本号：1.3 更新日期：2004-8-5",
         {QStringLiteral("1.  增加手动配置情况下灭火器规格小于规范最小要求时，或超过设置数量时变色+警告。"),
          QStringLiteral("2. 增加个人设置菜单，可以设置个人姓名+公司名称，显示在启动界面和关于界面。"),
          QStringLiteral(
              "3. 增加排水管件连接管径变化时的尺寸计算（详见使用说明第8部分或软件自带的 使用提示）。")},
         true},
        {"版本号：1.2 更新日期：2004-7-30",
         {QStringLiteral("1.  在各版块中增加使用提示，就一些需要注意的事项做简要提示；"),
          QStringLiteral("2.  增加了钢筋混凝土化粪池的设计数据，扩充了原有砖砌化粪池数据；"),
          QStringLiteral("3.  "
                         "管件连接程序全新设计，可用于多管件连接尺寸计算（见使用说明第8部分，注意其中红色粗体"
                         "文字！）。")},
         true},
        {"版本号：1.1 更新日期：2004-7-28",
         {QStringLiteral("1.  修正了给水水力计算默认管材下改变温度时计算报错的bug；"),
          QStringLiteral("2.  "
                         "修正了排水水力计算铸铁管和PVC-U排水管管径变化时无法自动调整坡度的bug，修正了PVC-"
                         "U管材计算内径。")},
         true},
    };
    QStringList lines;
    // An empty version selects every block; otherwise nothing is taken until a header matches.
    bool started = firstVersion.isEmpty();
    for (const Block& b : blocks) {
        // Headers are stored as UTF-8 bytes and are decoded block by block before matching.
        const QString header = QString::fromUtf8(b.header);
        // started latches, so once a header matches, every older block follows. The trailing space
        // keeps "2.0" from matching the "2.0a" header, and an unknown version matches nothing and
        // yields an empty string.
        started = started || header.startsWith(QStringLiteral("版本号：") + firstVersion + QLatin1Char(' '));
        if (!started) continue;
        // No blank line goes before the first block output; for example, from "2.3" the text opens
        // directly with that header.
        if (b.blankBefore && !lines.isEmpty()) lines << QString();
        lines << header;
        // Entries follow their header in their listed order.
        lines << b.entries;
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString updateLog() {
    // The empty version means the full history.
    return updateLogFrom(QString());
}

// Four paragraphs joined by CR LF twice, which leaves one blank line between them; the two
// arguments are inserted after their fixed labels.
QString authorMessage(const QString& designReferencesAt, const QString& updateLogAt) {
    // No address, telephone or mail box is published: the message names the team and where the program
    // itself answers questions.
    return QStringList{
        teamLine(),
        QStringLiteral("设计依据：") + designReferencesAt,
        QStringLiteral("更新日志：") + updateLogAt,
        QStringLiteral("使用提示：部分计算窗口的菜单“使用提示”"),
    }
        .join(QStringLiteral("\r\n\r\n"));
}

QString authorMessage() {
    // The two places as this program's help menu names them, with their shortcut keys.
    return authorMessage(QStringLiteral("菜单“帮助—设计依据”（F9）"),
                         QStringLiteral("菜单“帮助—更新日志”（F11）"));
}

QString teamLine() {
    return QStringLiteral("作者：Kelvora 开发组");
}

QString noticeText() {
    // Four spaces, then a bare line feed (character 10), then the notice sentence, so the label
    // shows the indented notice on its second line.
    return QStringLiteral("    ") + QChar(10) +
           QStringLiteral("     软件使用过程中，您有任何建议或意见，欢迎随时与作者联系，以便完善。谢谢!");
}

QStringList contactPanelLines() {
    // Reuses teamLine as the first of the three lines.
    return {teamLine(), QStringLiteral("设计依据：见主菜单“帮助”"),
            QStringLiteral("更新日志：见主菜单“帮助”")};
}

QString rightsNotice() {
    return QStringLiteral("版权所有 © Kelvora 开发组，保留所有权利。");
}
QString contactLine() {
    return QStringLiteral("设计依据与更新日志：见主菜单“帮助”");
}

QString feedbackLine() {
    return QStringLiteral("帮助：见主菜单“帮助”");
}

}  // namespace app
