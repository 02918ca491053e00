// Runs the window tests of the algebra window and of the linear-equations window.

#include "algebra_window_test.hpp"
#include "linear_equations_window_test.hpp"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AlgebraWindowTest algebra;
    LinearEquationsWindowTest linearEquations;
    const int failedAlgebra = QTest::qExec(&algebra, argc, argv);
    const int failedLinearEquations = QTest::qExec(&linearEquations, argc, argv);
    return failedAlgebra + failedLinearEquations;
}
