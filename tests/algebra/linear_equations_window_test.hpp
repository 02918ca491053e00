/*
 * Declares a Qt Test class that drives the linear equations window through the fixture held in fx.
 * Qt Test runs init before and cleanup after each test function, once per data row, and a slot
 * ending in _data supplies the rows for the slot named without that ending.
 */
#pragma once

#include "window_fixture.hpp"

#include <QObject>
#include <memory>

namespace quantera::algebra {
// A forward declaration is enough, since the class appears here only behind a pointer.
class LinearEquationsWindow;
}

class LinearEquationsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quantera::WindowFixture> fx;
    quantera::algebra::LinearEquationsWindow* openLinearEquations();

private slots:
    void init();
    void cleanup();

    void opensInItsDesignState();
    void dependentVariableCaptionStandsOnTwoLines();
    void choosingACountRecoloursTheGrid_data();
    void choosingACountRecoloursTheGrid();
    void tabVisitsTheActiveBlockOnly_data();
    void tabVisitsTheActiveBlockOnly();
    void greyBoxTakesTypingAndTabLeavesIt();
    void choosingALargerCountMakesBoxesCyanAgain();
    void countChosenWithTheToggleActionIsSolved();
    void arrowKeysChooseTheCount();
    void solves_data();
    void solves();
    void singularSystemKeepsTheResults();
    void withoutAChosenCountAllSevenEquationsAreSolved();
    void resultsBeyondTheCountAreEmptied();
    void printsTheEquationsAndResults();
    void dataEntryHelpShowsItsText();
    void contentsPanelReplacesTheWindow();
    void exitClosesEveryWindow();
};
