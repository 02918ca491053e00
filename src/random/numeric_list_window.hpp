#pragma once
// The numeric list window (object name "RANDUM"): one window for two jobs, random-number tables and
// the binomial expansion. The job comes from the program-wide mode request: the window relabels
// itself from the job's texts when it opens, and its OK, Print and Help follow the request as it
// stands.

#include "core/export.hpp"
#include "random/list_jobs.hpp"
#include "shell/app_window.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace quantera::random {

class QUANTERA_EXPORT NumericListWindow : public AppWindow {
    Q_OBJECT
public:
    // Opens the window for the job the mode request names (set it first).
    static NumericListWindow* open(AppContext& context);

private:
    explicit NumericListWindow(AppContext& context);
    const ListJob& currentJob() const;
    QWidget* buildInputs(const ListJob& job);
    QGroupBox* buildSelectPanel(const ListJob& job);
    QGroupBox* buildBoundsPanel(const ListJob& job);
    QGroupBox* buildQuantityPanel(const ListJob& job, int columnWidth);
    QGroupBox* buildOutputPanel();

    ListBoxes readBoxes() const;
    void runJob();
    void print();
    QRadioButton* integerOption_ = nullptr;
    QRadioButton* decimalOption_ = nullptr;
    QLineEdit* upperBox_ = nullptr;
    QLineEdit* lowerBox_ = nullptr;
    QLineEdit* quantityBox_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
};

} // namespace quantera::random
