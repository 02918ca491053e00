#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace quantera {

// One job on the default printer, without a dialog.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // One line in the printer's default font; a new sheet starts when one is full.
    virtual void printLine(const QString& line) = 0;
    virtual void printImage(const QImage& image) = 0;
    // Ejects the last sheet. A job dropped without end() is abandoned.
    virtual void end() = 0;
};

class Printers {
public:
    virtual ~Printers() = default;
    virtual std::unique_ptr<PrintJob> startJob() = 0;
};

} // namespace quantera
