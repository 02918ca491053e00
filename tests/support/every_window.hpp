#pragma once
// Every window of the program, each opened the way the program opens it, for the tests that
// hold every window to the same conventions.

#include "algebra/algebra_window.hpp"
#include "algebra/linear_equations_window.hpp"
#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/geometry_panel.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "geometry/triangle_window.hpp"
#include "integrals/data_integral_window.hpp"
#include "integrals/graph_window.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "integrals/label_editor.hpp"
#include "random/list_jobs.hpp"
#include "random/numeric_list_window.hpp"
#include "shell/app_context.hpp"
#include "shell/contents_panel.hpp"
#include "shell/cover.hpp"
#include "shell/text_output_window.hpp"

#include <QString>
#include <functional>
#include <vector>

namespace quantera {

// A graph of a few points, as the integral pages hand it over.
inline integrals::GraphWindow* openSmallGraph(AppContext& context) {
    static const std::vector<double> x{0, 0.5, 1}, function{0, 0.25, 1}, integral{0, 0.04, 0.33};
    return integrals::GraphWindow::open(context, {x, function, integral});
}

struct WindowOpening {
    QString name;
    std::function<QWidget*(AppContext&)> open;
};

inline std::vector<WindowOpening> everyWindow() {
    std::vector<WindowOpening> windows{
        {"Cover", [](AppContext& c) { return Cover::open(c); }},
        {"Form3", [](AppContext& c) { return ContentsPanel::open(c); }},
        {"Blank",
         [](AppContext& c) { return TextOutputWindow::showText(c, QStringLiteral("1\r\n2")); }},
        {"PERMUTE", [](AppContext& c) { return algebra::AlgebraWindow::open(c); }},
        {"SIMTAN", [](AppContext& c) { return algebra::LinearEquationsWindow::open(c); }},
        {"RANDUM random",
         [](AppContext& c) {
             c.state().modeRequest = ModeRequest::Random;
             return NumericListWindow::open(c);
         }},
        {"RANDUM binomial",
         [](AppContext& c) {
             c.state().modeRequest = ModeRequest::Binomial;
             return NumericListWindow::open(c);
         }},
        {"GEOTRIG", [](AppContext& c) { return geometry::GeometryPanel::open(c); }},
        {"ATRIPART", [](AppContext& c) { return geometry::TriangleWindow::open(c); }},
        {"IRRPOLY", [](AppContext& c) { return geometry::IrregularPolygonWindow::open(c); }},
        {"Conversn", [](AppContext& c) { return ConversionPage::open(c, pageOneRow()); }},
        {"Convers2", [](AppContext& c) { return ConversionPage::open(c, pageTwoRow()); }},
        {"INTEGRAL",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::algebraicPage());
         }},
        {"INTGRLP2",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::trigonometricPage());
         }},
        {"INTGRAL3", [](AppContext& c) { return integrals::DataIntegralWindow::open(c); }},
        {"KNOPF3", [](AppContext& c) { return openSmallGraph(c); }},
        {"G_LABELS",
         [](AppContext& c) { return integrals::LabelEditor::open(c, *openSmallGraph(c)); }},
    };
    for (const geometry::Figure& figure : geometry::figures()) {
        windows.push_back(
            {QString::fromUtf8(figure.name.data(), figure.name.size()),
             [&figure](AppContext& c) { return geometry::FigureWindow::open(c, figure); }});
    }
    return windows;
}

} // namespace quantera
