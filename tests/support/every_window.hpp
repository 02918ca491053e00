#pragma once
// Every window of the program, each opened the way the program opens it, for the tests that
// hold every window to the same conventions.

#include "app/application_groups.hpp"
#include "geometry/figure_window.hpp"
#include "geometry/figures.hpp"
#include "geometry/irregular_polygon_window.hpp"
#include "integrals/graph/graph_window.hpp"
#include "integrals/graph/label_editor.hpp"
#include "integrals/integral_page_window.hpp"
#include "integrals/integral_pages.hpp"
#include "random/list_jobs.hpp"
#include "random/numeric_list_window.hpp"
#include "services/data_box.hpp"
#include "services/import_dialog.hpp"
#include "shell/app_context.hpp"
#include "shell/cover.hpp"
#include "shell/text_output_window.hpp"

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

namespace quantera {

// A graph of a few points, as the integral pages hand it over.
inline integrals::GraphWindow* openSmallGraph(AppContext& context) {
    static const std::vector<GraphRow> rows{{0, 0, 0}, {0.5, 0.25, 0.04}, {1, 1, 0.33}};
    return integrals::GraphWindow::open(context, {rows});
}

// The import dialog of the polygon window on a logger's table of three columns.
inline QWidget* openImportDialog(AppContext& context) {
    QWidget* polygon = geometry::IrregularPolygonWindow::open(context);
    QString table = QStringLiteral("time (s);height (m);temperature (\u00B0C)\r\n");
    for (int row = 0; row < 300; ++row) {
        table += QStringLiteral("%1;%2,25;-1,5E-3\r\n").arg(row).arg(row * 3);
    }
    context.platform().clipboard.setText(table);
    polygon->findChild<DataBox*>()->pasteFromSpreadsheet();
    return polygon->findChild<ImportDialog*>();
}

struct WindowOpening {
    QString name;
    // Window classes differ, so each opener hands its window back as a plain QWidget pointer.
    std::function<QWidget*(AppContext&)> open;
};

// The windows the program opens by name, from its own table: the groups' and the shell's.
inline std::vector<WindowOpening> registeredWindows() {
    std::vector<WindowOpening> windows;
    const auto add = [&windows](std::span<const NamedWindow> named) {
        for (const NamedWindow& window : named) {
            windows.push_back({toQt(window.name), window.open});
        }
    };
    for (const Group& group : applicationGroups()) {
        add(group.windows);
    }
    add(shellWindows());
    return windows;
}

// The windows that no one opens by name, and the second way into the numeric list window.
inline std::vector<WindowOpening> windowsOpenedOtherwise() {
    std::vector<WindowOpening> windows{
        {"Cover", [](AppContext& c) { return Cover::open(c); }},
        {"Blank",
         [](AppContext& c) { return TextOutputWindow::showText(c, QStringLiteral("1\r\n2")); }},
        {"RANDUM binomial",
         [](AppContext& c) {
             c.state().modeRequest = ModeRequest::Binomial;
             return random::NumericListWindow::open(c);
         }},
        {"INTEGRAL",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::algebraicPage());
         }},
        {"INTGRLP2",
         [](AppContext& c) {
             return integrals::IntegralPageWindow::open(c, integrals::trigonometricPage());
         }},
        {"KNOPF3", [](AppContext& c) { return openSmallGraph(c); }},
        {"ImportData", openImportDialog},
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

// Every window of the program: a window added to the program's table of named windows is
// among them without a word here.
inline std::vector<WindowOpening> everyWindow() {
    std::vector<WindowOpening> windows = registeredWindows();
    std::ranges::move(windowsOpenedOtherwise(), std::back_inserter(windows));
    return windows;
}

// One row for each window, its name as the tag, in a column "window" that indexes everyWindow().
inline void addEveryWindowRows() {
    QTest::addColumn<int>("window");
    const auto windows = everyWindow();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // The value is cast to int because its type must match the column's declared type exactly.
        QTest::newRow(qPrintable(windows[i].name)) << static_cast<int>(i);
    }
}

// One row for each window the program opens by name, that name as the tag and in a column "name".
inline void addNamedWindowRows() {
    QTest::addColumn<QString>("name");
    for (const WindowOpening& window : registeredWindows()) {
        QTest::newRow(qPrintable(window.name)) << window.name;
    }
}

// Rows for some windows only: one for each name that `names` gives for the opened window (the
// object names of its text boxes, say), tagged by the window's name and that name, in columns
// "window", as addEveryWindowRows, and "name". `context` opens the windows and closes them again.
inline void addEveryWindowRowsOf(AppContext& context,
                                 const std::function<QStringList(QWidget*)>& names) {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    const auto windows = everyWindow();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        for (const QString& name : names(windows[i].open(context))) {
            QTest::newRow(qPrintable(windows[i].name + ' ' + name)) << static_cast<int>(i) << name;
        }
        context.windows().closeAll();
    }
}

inline QWidget* openWindowOfRow(AppContext& context, int window) {
    // The index is not checked, so it must come from a row added above.
    return everyWindow()[static_cast<std::size_t>(window)].open(context);
}

// What paints a widget of the window: the window, or the contents of its scroll area, which
// paints the part out of view too.
inline QWidget* paintedRoot(QWidget* widget) {
    QWidget* window = widget->window();
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("WindowScrollArea"));
    return scroll != nullptr && scroll->widget()->isAncestorOf(widget) ? scroll->widget() : window;
}

// The layout and the painting a window has pending, done.
inline void settle() {
    // Posted events, such as layout requests, go first, so that the painting handled next sees the
    // new sizes.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A rectangle 300 wide and 200 high at x 10, y 20 gives "300x200 at 10,20".
inline QString sizeText(const QRect& rect) {
    return QStringLiteral("%1x%2 at %3,%4")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace quantera
