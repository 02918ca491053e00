// Runs the window tests of the algebra window and of the linear-equations window.

#include "permute_window_test.hpp"
#include "simtan_window_test.hpp"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PermuteWindowTest permute;
    SimtanWindowTest simtan;
    const int failedPermute = QTest::qExec(&permute, argc, argv);
    const int failedSimtan = QTest::qExec(&simtan, argc, argv);
    return failedPermute + failedSimtan;
}
