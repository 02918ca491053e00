/*
 * Declares the Qt Test class for the algebra window. Qt Test runs the private slots in declaration
 * order with init() and cleanup() around each run, and a slot ending in _data supplies the rows
 * for the slot named without that ending.
 */
#pragma once

#include "window_fixture.hpp"

#include <QObject>
#include <memory>

namespace quantera::algebra {
class AlgebraWindow;
}

class AlgebraWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<quantera::WindowFixture> fx;
    quantera::algebra::AlgebraWindow* openAlgebraWindow();

private slots:
    void init();
    void cleanup();

    void opensInItsDesignState();
    void groupsAreCaptionedPanels();
    void calculatorsShowTheirResults_data();
    void calculatorsShowTheirResults();
    void refusalsKeepTheOutputs_data();
    void refusalsKeepTheOutputs();
    void helpItemsShowTheirTexts_data();
    void helpItemsShowTheirTexts();
    void linearEquationsLaunchReplacesTheWindow_data();
    void linearEquationsLaunchReplacesTheWindow();
    void binomialLaunchIsInPlaceAndEnabled();
    void ribbonOpensTheWindowAndContentsPanelReturns();
    void reopensInItsDesignStateAfterLinearEquations();
    void exitClosesEveryWindow();
};
