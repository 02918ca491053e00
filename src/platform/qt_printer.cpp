#include "platform/qt_printer.hpp"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <functional>

namespace quantera {
namespace {

// Lays lines and pictures down a sheet and starts a new sheet when the next one does not fit.
class PainterPrintJob final : public PrintJob {
public:
    PainterPrintJob(std::unique_ptr<QPrinter> printer, std::function<void(bool)> onEnd)
        : printer_(std::move(printer)), onEnd_(std::move(onEnd)) {
        ready_ = painter_.begin(printer_.get());
    }

    ~PainterPrintJob() override {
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
        painter_.drawText(QPoint(0, top_ + painter_.fontMetrics().ascent()), line);
        top_ += height;
    }

    void printImage(const QImage& image) override {
        if (!ready_ || image.isNull()) {
            return;
        }
        const QRect page = pageRect();
        const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
        makeRoomFor(size.height());
        painter_.drawImage(QRect(QPoint(0, top_), size), image);
        top_ += size.height();
    }

    void end() override {
        const bool written = ready_ && painter_.end();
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
        if (top_ > 0 && top_ + height > pageRect().height()) {
            printer_->newPage();
            top_ = 0;
        }
    }

    std::unique_ptr<QPrinter> printer_;
    std::function<void(bool)> onEnd_;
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
    const QString stamp = clock_.now().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QDir(folder).filePath(QStringLiteral("Quantera+ printout %1.pdf").arg(stamp));
}

std::unique_ptr<PrintJob> QtPrinters::startJob() {
    if (hasPrinter()) {
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        return std::make_unique<PainterPrintJob>(std::move(printer), nullptr);
    }
    const QString path = fallbackPdfPath();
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
