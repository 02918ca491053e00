#pragma once
// The press-to-result measure of a window's action: the entries are typed once, then each
// iteration presses the button and paints the window, so the time runs from the press until
// the result is on the screen. Entries and button are found by object name.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace quantera::bench {

using Entries = std::vector<std::pair<const char*, QString>>;

inline void typeEntries(QWidget* window, const Entries& entries) {
    for (const auto& [name, text] : entries) {
        if (auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name)); box != nullptr) {
            box->setText(text);
        } else if (auto* area = window->findChild<QPlainTextEdit*>(QString::fromLatin1(name))) {
            area->setPlainText(text);
        } else {
            qFatal("no entry %s in %s", name, qPrintable(window->objectName()));
        }
    }
}

// Empty results, painted, so that the next press has to show its result afresh.
inline void clearResults(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->isReadOnly()) {
            field->clear();
        }
    }
    for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>()) {
        if (area->isReadOnly()) {
            area->clear();
        }
    }
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

inline void pressToResult(benchmark::State& state, QWidget* window, const Entries& entries,
                          const char* buttonName) {
    window->show();
    typeEntries(window, entries);
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
    if (button == nullptr) {
        qFatal("no button %s in %s", buttonName, qPrintable(window->objectName()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        clearResults(window);
        state.ResumeTiming();
        button->click();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

} // namespace quantera::bench
