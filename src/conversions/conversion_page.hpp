#pragma once

#include "core/export.hpp"
#include "shell/app_window.hpp"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quantera {
class OptionGroup;
} // namespace quantera

namespace quantera::conversions {

struct ConversionPageRow;
struct UnitGroup;
struct UnitTable;

// One page of unit conversions: a column of U.S. and a column of metric option buttons per
// group, the entry frame naming the clicked unit, and the output box that receives the
// converted block. Both pages (object names "Conversn" and "Convers2") are this class, built
// from their row.
class QUANTERA_EXPORT ConversionPage : public AppWindow {
    Q_OBJECT
public:
    // The page of that row, opened afresh or raised with its contents as they are.
    static ConversionPage* open(AppContext& context, const ConversionPageRow& row);

private:
    ConversionPage(AppContext& context, const ConversionPageRow& row);
    std::vector<MenuEntry> menus();
    QGroupBox* buildUnitPanel();
    int addUnitColumns(QGridLayout* grid, const UnitGroup& group, int row, QWidget* panel);
    QGroupBox* buildEntryPanel();
    QWidget* buildOutput();

    int selectedIndex() const;
    void nameSelectedUnit(int index);
    void convert();
    void printOutput();
    void showOtherPage();

    const ConversionPageRow& row_;
    const UnitTable& table_;
    OptionGroup* units_;
    QLabel* unitLabel_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
};

} // namespace quantera::conversions
