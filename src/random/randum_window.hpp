#pragma once
// The numeric list window: one window for two jobs, random-number tables and the binomial
// expansion. The job comes from the program-wide mode request: the window relabels itself from
// the job's texts when it opens, and its OK, Print and Help follow the request as it stands.

#include <QMainWindow>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace quantera {

class AppContext;
struct ListJob;

class Randum : public QMainWindow {
    Q_OBJECT
public:
    // Opens the window for the job the mode request names (set it first).
    static Randum* open(AppContext& context);

private:
    explicit Randum(AppContext& context);
    void buildMenus();
    QWidget* buildInputs(const ListJob& job);
    QGroupBox* buildSelectPanel(const ListJob& job);
    QGroupBox* buildBoundsPanel(const ListJob& job);
    QGroupBox* buildQuantityPanel(const ListJob& job, int columnWidth);
    QGroupBox* buildOutputPanel();

    void runJob();
    void generateRandomNumbers();
    void expandBinomial();
    void print();
    void showJobHelp();
    void showContents();

    AppContext& context_;
    QRadioButton* integerOption_ = nullptr;
    QRadioButton* decimalOption_ = nullptr;
    QLineEdit* upperBox_ = nullptr;
    QLineEdit* lowerBox_ = nullptr;
    QLineEdit* quantityBox_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
};

} // namespace quantera
