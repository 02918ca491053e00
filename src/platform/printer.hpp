#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace quantera {

// A picture made of lines and texts rather than pixels. `paint` draws it into the rectangle it
// is handed, which always has the aspect of `size`.
struct Drawing {
    QSizeF size;
    std::function<void(QPainter& painter, const QRectF& target)> paint;
};

// One job on the default printer, without a dialog.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // One line in a fixed-pitch font, so that columns of text line up on paper; the font's size
    // lets 80 columns fit across the sheet. A new sheet starts when one is full.
    virtual void printLine(const QString& line) = 0;
    // The drawing as large as the sheet allows with its aspect kept, drawn straight onto the
    // sheet so that it stays sharp and its texts stay text.
    virtual void printDrawing(const Drawing& drawing) = 0;
    // Ejects the last sheet. A job dropped without end() is abandoned.
    virtual void end() = 0;
};

class Printers {
public:
    virtual ~Printers() = default;
    virtual std::unique_ptr<PrintJob> startJob() = 0;
};

} // namespace quantera
