// The yardstick of the start-up benchmark: the smallest Qt Widgets program, one window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Kelvora"));
    label.resize(364, 200);
    label.show();
    return QApplication::exec();
}
