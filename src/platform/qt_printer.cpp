/*
 * Prints lines and drawings through a QPainter on a QPrinter, which is either the system's default
 * printer or a PDF file. A job begins painting when it is built, places each item below the last
 * and must be finished with end(); a job destroyed before that is aborted. QtPrinters chooses the
 * target, and for the PDF fallback it passes a callback through which end() reports the result to
 * the user.
 */
#include "platform/qt_printer.hpp"

#include "platform/fixed_pitch_font.hpp"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>
#include <functional>

namespace quantera {
namespace {

// Lines of text are sized so that this many characters fit across the sheet, as on a
// typewriter's page, but never larger than a typewriter's type.
constexpr int ColumnsAcross = 80;
constexpr qreal LargestPoints = 12;

// Measures against the sheet, not the screen, since the advance in pixels depends on the device's
// resolution. The pitch is fixed, so a row of M's stands for any text of that length.
QFont columnFont(QPaintDevice* sheet, qreal width) {
    QFont font = fixedPitchFont();
    font.setPointSizeF(LargestPoints);
    const QString columns(ColumnsAcross, QLatin1Char('M'));
    const auto across = [&font, sheet, &columns] {
        return QFontMetricsF(font, sheet).horizontalAdvance(columns);
    };
    // If the 80 columns take 5000 pixels at 12 points and the sheet has 4000, the size becomes 12
    // * 4000 / 5000 = 9.6 points. A sheet that is wide enough keeps 12.
    if (across() > width) {
        font.setPointSizeF(LargestPoints * width / across());
    }
    // The advance grows only nearly in proportion to the size; shrink the rest of the way.
    while (across() > width && font.pointSizeF() > 1) {
        // Each pass takes off one percent, so 9.6 becomes 9.504. The limit of one point ends the
        // loop even on a sheet too narrow for the columns.
        font.setPointSizeF(font.pointSizeF() * 0.99);
    }
    return font;
}

// Lays lines and drawings down a sheet and starts a new sheet when the next one does not fit.
class PainterPrintJob final : public PrintJob {
public:
    PainterPrintJob(std::unique_ptr<QPrinter> printer, std::function<void(bool)> onEnd)
        : printer_(std::move(printer)), onEnd_(std::move(onEnd)) {
        // When painting cannot begin, ready_ stays false: the print calls then do nothing, and
        // end() reports the failure.
        ready_ = painter_.begin(printer_.get());
        if (ready_) {
            painter_.setFont(columnFont(printer_.get(), pageRect().width()));
        }
    }

    ~PainterPrintJob() override {
        // Still ready here means end() was never called, so the unfinished output is given up.
        // onEnd_ is not called in this case.
        if (ready_) {
            printer_->abort();
        }
    }

    void printLine(const QString& line) override {
        if (!ready_) {
            return;
        }
        const int height = painter_.fontMetrics().lineSpacing();
        makeRoomFor(height);
        // drawText takes the baseline, so the ascent is added to put the top of the line at top_.
        painter_.drawText(QPoint(0, top_ + painter_.fontMetrics().ascent()), line);
        top_ += height;
    }

    void printDrawing(const Drawing& drawing) override {
        if (!ready_ || drawing.size.isEmpty() || !drawing.paint) {
            return;
        }
        // Small drawings grow as well as large ones shrink: one of 400 by 300 on a sheet of 8000
        // by 11000 becomes 8000 by 6000.
        const QSizeF size = drawing.size.scaled(QSizeF(pageRect().size()), Qt::KeepAspectRatio);
        const int height = static_cast<int>(std::ceil(size.height()));
        makeRoomFor(height);
        // The drawing may change the pen, font or transformation; save and restore keep those
        // changes from later lines.
        painter_.save();
        drawing.paint(painter_, QRectF(QPointF(0, top_), size));
        painter_.restore();
        top_ += height;
    }

    void end() override {
        const bool written = ready_ && painter_.end();
        // Cleared so that the destructor does not abort a finished job and later print calls are
        // ignored.
        ready_ = false;
        if (onEnd_) {
            onEnd_(written);
        }
    }

private:
    QRect pageRect() const {
        return printer_->pageLayout().paintRectPixels(printer_->resolution());
    }

    void makeRoomFor(int height) {
        // Nothing is moved to a new sheet while top_ is 0, so an item taller than the sheet does
        // not leave a blank one before it.
        if (top_ > 0 && top_ + height > pageRect().height()) {
            printer_->newPage();
            top_ = 0;
        }
    }

    std::unique_ptr<QPrinter> printer_;
    std::function<void(bool)> onEnd_;
    // Declared after printer_ so that it is destroyed first; a painter must not outlive the device
    // it paints on.
    QPainter painter_;
    bool ready_ = false;
    int top_ = 0;
};

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

bool hasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

std::unique_ptr<PrintJob> startPdfJob(const QString& path) {
    return std::make_unique<PainterPrintJob>(pdfPrinter(path), nullptr);
}

QString QtPrinters::fallbackPdfPath() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // The time is written with hyphens because some file systems do not allow colons in names.
    const QString stamp = clock_.now().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QString name = QStringLiteral("Quantera+ printout %1").arg(stamp);
    // Two printouts within a second are two files: a later one never replaces an earlier one.
    QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(copy));
    }
    return path;
}

std::unique_ptr<PrintJob> QtPrinters::startJob() {
    if (hasPrinter()) {
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        return std::make_unique<PainterPrintJob>(std::move(printer), nullptr);
    }
    const QString path = fallbackPdfPath();
    // Captures this to reach messages_, so the QtPrinters object must outlive the job. The path is
    // copied, as the local one is gone by the time end() runs.
    auto tell = [this, path](bool written) {
        const QString text = written ? QStringLiteral("No printer is installed, so the printout "
                                                      "was saved as a PDF file:\r\n%1")
                                     : QStringLiteral("No printer is installed, and the printout "
                                                      "could not be saved as a PDF file:\r\n%1");
        messages_.show({text.arg(path), QStringLiteral("Print"), MessageButtons::Ok,
                        written ? MessageIcon::Information : MessageIcon::Exclamation,
                        std::nullopt});
    };
    return std::make_unique<PainterPrintJob>(pdfPrinter(path), tell);
}

} // namespace quantera
