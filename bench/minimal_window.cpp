// The least a Qt Widgets program shows: one window with one line of text. The start-up
// benchmark holds the program's start against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Quantera+"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
