/*
 * Opens windows and checks what their accessibility trees tell a screen reader. treeOf() flattens
 * a tree into a list through the recursive collect(), spoken() puts together what is heard for a
 * node, and where() adds its class and object name for failure messages. One test holds the whole
 * tree of a window to general rules; the other finds single controls by object name and compares
 * their role, name and description with a table. QtTest calls init() and cleanup() around each
 * row, so no window meets the state of an earlier row.
 */
#include "every_window.hpp"
#include "window_fixture.hpp"

#include <QAccessible>
#include <QRegularExpression>

using namespace quantera;

namespace {

// A node of a window's accessibility tree, with the names of the panels it stands in.
struct Node {
    // Not owned: Qt keeps the interface and drops it with its object, so a node is of use only
    // while its window exists.
    QAccessibleInterface* accessible;
    QStringList panels;
};

// Lists a node before its children. The panel names are passed by value, so a name added here
// reaches the nodes below but not the siblings. A panel's own entry holds only the panels around
// it, because it is appended before its name is added.
void collect(QAccessibleInterface* node, QStringList panels, QList<Node>& nodes) {
    nodes.append({node, panels});
    if (node->role() == QAccessible::Grouping) {
        panels.append(node->text(QAccessible::Name));
    }
    for (int index = 0; index < node->childCount(); ++index) {
        // An interface may return null for a child it cannot describe; such a child is passed
        // over.
        if (QAccessibleInterface* child = node->child(index)) {
            collect(child, panels, nodes);
        }
    }
}

QList<Node> treeOf(QWidget* window) {
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), {}, nodes);
    return nodes;
}

// The description follows in brackets if there is one, as in "Process (Arithmetic)"; without one
// the name stands alone.
QString spoken(QAccessibleInterface* node) {
    QString said = node->text(QAccessible::Name);
    if (!node->text(QAccessible::Description).isEmpty()) {
        said += QStringLiteral(" (") + node->text(QAccessible::Description) + ')';
    }
    return said;
}

// Not every accessible node has a QObject behind it; for one without, only the spoken part is
// given.
QString where(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return (object != nullptr ? QString::fromLatin1(object->metaObject()->className()) + ' ' +
                                    object->objectName()
                              : QString()) +
           ' ' + spoken(node);
}

// Turns a window's name into its index in everyWindow(), the row number that openWindowOfRow()
// takes. An unknown name ends the whole run through qFatal(), which does not return, so a misspelt
// table row cannot open some other window.
int windowNamed(const QString& name) {
    const auto windows = everyWindow();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].name == name) {
            return static_cast<int>(i);
        }
    }
    qFatal("no window %s", qPrintable(name));
}

} // namespace

// What a screen reader finds in each window, read through the accessibility interfaces as a
// screen reader reads them.
class AccessibilityTreeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

private slots:
    void init() { fx = std::make_unique<WindowFixture>(); }
    void cleanup() { fx.reset(); }

    void everyWindowSpeaksEachControlApart_data() { addEveryWindowRows(); }

    // In every window: no empty frame (a decorative line would be one, named after its panel);
    // no name is spelt letter by letter; and no two controls that take the focus sound alike,
    // name, description and role together.
    void everyWindowSpeaksEachControlApart() {
        QFETCH(int, window);
        QWidget* opened = openWindowOfRow(fx->context, window);
        settle();
        // Matches a name made up wholly of three or more single letters parted by blanks. "A R E
        // A" matches; "N Factorial" does not, since a longer word follows, nor does "A B", which
        // has only one letter after the first.
        static const QRegularExpression letterSpaced(QStringLiteral("^\\p{L}( +\\p{L}){2,}$"));
        QSet<QString> heard;
        for (const Node& node : treeOf(opened)) {
            QAccessibleInterface* accessible = node.accessible;
            const QString name = accessible->text(QAccessible::Name);
            const QAccessible::State state = accessible->state();
            // A frame counts as empty only if it is a visible widget with no children in the tree;
            // a border that holds controls is allowed.
            const bool emptyFrame = accessible->object() != nullptr &&
                                    accessible->object()->isWidgetType() && !state.invisible &&
                                    (accessible->role() == QAccessible::Border ||
                                     accessible->role() == QAccessible::Separator) &&
                                    accessible->childCount() == 0;
            QVERIFY2(!emptyFrame, qPrintable(where(accessible) + " in " + node.panels.join('/')));
            QVERIFY2(!letterSpaced.match(name).hasMatch(), qPrintable(where(accessible)));
            // The comparison below is for visible controls that can take the focus. Plain labels
            // may repeat, as they are not places the user can land on.
            if (!state.focusable || state.invisible) {
                continue;
            }
            // The role is part of the key, so a button and a text box may share a name. Two boxes
            // called "SUM =" pass when their descriptions differ, such as "Arithmetic" and
            // "Geometric".
            const QString said = spoken(accessible) + ' ' + QString::number(accessible->role());
            QVERIFY2(!heard.contains(said), qPrintable(where(accessible)));
            heard.insert(said);
        }
    }

    void controlIsHeardAs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Takes plain literals and converts them to the column types, since the values streamed
        // into a row must match the types given to addColumn().
        const auto row = [](const char* tag, const char* window, const char* control,
                            QAccessible::Role role, const char* name, const char* description) {
            QTest::newRow(tag) << QString(window) << QString(control) << role << QString(name)
                               << QString(description);
        };
        const auto button = QAccessible::Button;
        const auto text = QAccessible::EditableText;
        const auto label = QAccessible::StaticText;
        // These six buttons share the name "Process", so the description alone tells the user
        // which calculation each one starts.
        row("sum: Process", "PERMUTE", "SumProcess", button, "Process", "Sum of First N Numbers");
        row("factorial: Process", "PERMUTE", "FactorialProcess", button, "Process", "N Factorial");
        row("counting: Process", "PERMUTE", "CountingProcess", button, "Process",
            "Permutations/Combinations");
        row("arithmetic: Process", "PERMUTE", "ArithmeticProcess", button, "Process", "Arithmetic");
        row("geometric: Process", "PERMUTE", "GeometricProcess", button, "Process", "Geometric");
        row("quadratic: Process", "PERMUTE", "QuadraticProcess", button, "Process",
            "Quadratic Equations");
        row("sum: SUM", "PERMUTE", "SumResult", text, "SUM =", "Sum of First N Numbers");
        row("arithmetic: SUM", "PERMUTE", "ArithmeticSum", text, "SUM =", "Arithmetic");
        row("geometric: SUM", "PERMUTE", "GeometricSum", text, "SUM =", "Geometric");
        row("arithmetic: First Term", "PERMUTE", "ArithmeticFirst", text, "First Term",
            "Arithmetic");
        row("geometric: First Term", "PERMUTE", "GeometricFirst", text, "First Term", "Geometric");
        row("arithmetic: Number of Terms", "PERMUTE", "ArithmeticCount", text, "Number of Terms",
            "Arithmetic");
        row("geometric: Number of Terms", "PERMUTE", "GeometricCount", text, "Number of Terms",
            "Geometric");
        // The equals sign belongs to the expected name: here the caption has no blank before it,
        // unlike "SUM =".
        row("arithmetic: Last Term", "PERMUTE", "ArithmeticLast", text, "Last Term=", "Arithmetic");
        row("geometric: Last Term", "PERMUTE", "GeometricLast", text, "Last Term=", "Geometric");
        row("linear equations: GO", "PERMUTE", "LinearEquationsGo", button, "GO",
            "Linear Equations");
        row("binomial expansion: GO", "PERMUTE", "BinomialGo", button, "GO", "Binomial Expansion");
        // The headings must be heard as whole words. Label1 to Label3 occur in both conversion
        // windows, so a control is identified by window and object name together.
        row("page 1: length", "Conversn", "Label1", label, "LENGTH", "");
        row("page 1: weight", "Conversn", "Label2", label, "WEIGHT", "");
        row("page 1: area", "Conversn", "Label3", label, "AREA", "");
        row("page 1: volume", "Conversn", "Label4", label, "VOLUME", "");
        row("page 2: power", "Convers2", "Label1", label, "POWER", "");
        row("page 2: work", "Convers2", "Label2", label, "WORK", "");
        row("page 2: speed", "Convers2", "Label3", label, "SPEED", "");
        row("polygon: data box", "IRRPOLY", "FileTextBox", text,
            "Vertices of the Polygon: New File", "");
        row("data points: data box", "INTGRAL3", "FileTextBox", text, "Data Points: New File", "");
        row("linear equations: a box", "SIMTAN", "Equation7C7", text, "Equation 7 C7", "");
    }

    // The control as a screen reader meets it in its window's tree.
    void controlIsHeardAs() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* opened = openWindowOfRow(fx->context, windowNamed(window));
        const QList<QWidget*> found = opened->findChildren<QWidget*>(control);
        // The object name must be unique in the window, or the row would not say which control it
        // means. This also guards front() against an empty list.
        QCOMPARE(found.size(), 1);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(found.front());
        const QList<Node> tree = treeOf(opened);
        // Qt can give an interface for a widget that cannot be reached from the window's root, so
        // finding one proves little. Comparing pointers works because Qt keeps one interface per
        // object and returns the same one each time.
        QVERIFY(std::any_of(tree.begin(), tree.end(), [accessible](const Node& node) {
            return node.accessible == accessible;
        }));
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(AccessibilityTreeTest)
#include "accessibility_tree_test.moc"
