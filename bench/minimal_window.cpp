// The yardstick of the start-up benchmark: the smallest Qt Widgets program, one window with one label.
// With --look it sets the style and window font Kelvora sets and shows a Chinese line, which tells how
// much of a gap these alone make.
#include <QApplication>
#include <QLabel>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool look = argc > 1 && !std::strcmp(argv[1], "--look");
    if (look) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPointSizeF(9);
        QApplication::setFont(font);
    }
    QLabel label(look ? QStringLiteral("版权所有 © Kelvora 开发组，保留所有权利。")
                      : QStringLiteral("Kelvora"));
    label.resize(364, 200);
    label.show();
    return QApplication::exec();
}
