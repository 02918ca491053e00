#pragma once
// Every window of the program, each opened the way the program opens it, for the tests that
// hold every window to the same conventions.

#include "algebra/permute_window.hpp"
#include "algebra/simtan_window.hpp"
#include "conversions/conversion_page.hpp"
#include "conversions/conversion_page_rows.hpp"
#include "geometry/atripart_window.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/geotrig_window.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "integrals/data_integral_window.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "random/list_jobs.hpp"
#include "random/randum_window.hpp"
#include "services/blank.hpp"
#include "shell/app_context.hpp"
#include "shell/contents_panel.hpp"
#include "shell/cover.hpp"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace quantera {

struct WindowOpening {
    QString name;
    std::function<QWidget*(AppContext&)> open;
};

inline std::vector<WindowOpening> everyWindow() {
    std::vector<WindowOpening> windows{
        {"Cover", [](AppContext& c) { return Cover::open(c); }},
        {"Form3", [](AppContext& c) { return Form3::open(c); }},
        {"Blank", [](AppContext& c) { return Blank::showText(c, QStringLiteral("1\r\n2")); }},
        {"PERMUTE", [](AppContext& c) { return algebra::Permute::open(c); }},
        {"SIMTAN", [](AppContext& c) { return algebra::Simtan::open(c); }},
        {"RANDUM random",
         [](AppContext& c) {
             c.state().modeRequest = std::string(RandomMode);
             return Randum::open(c);
         }},
        {"RANDUM binomial",
         [](AppContext& c) {
             c.state().modeRequest = std::string(BinomialMode);
             return Randum::open(c);
         }},
        {"GEOTRIG", [](AppContext& c) { return geometry::Geotrig::open(c); }},
        {"ATRIPART", [](AppContext& c) { return geometry::Atripart::open(c); }},
        {"IRRPOLY", [](AppContext& c) { return geometry::IrregularPolygonWindow::open(c); }},
        {"Conversn", [](AppContext& c) { return ConversionPage::open(c, pageOneRow()); }},
        {"Convers2", [](AppContext& c) { return ConversionPage::open(c, pageTwoRow()); }},
        {"INTEGRAL",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::AlgebraicPage());
         }},
        {"INTGRLP2",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::TrigonometricPage());
         }},
        {"INTGRAL3", [](AppContext& c) { return integrals::DataIntegralWindow::open(c); }},
    };
    for (const geometry::Figure& figure : geometry::Figures()) {
        windows.push_back(
            {QString::fromUtf8(figure.name.data(), figure.name.size()),
             [&figure](AppContext& c) { return geometry::FigureWindow::open(c, figure); }});
    }
    return windows;
}

} // namespace quantera
