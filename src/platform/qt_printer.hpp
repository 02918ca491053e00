#pragma once

#include "core/export.hpp"
#include "platform/clock.hpp"
#include "platform/message_boxes.hpp"
#include "platform/printer.hpp"

namespace quantera {

// Prints to the system's default printer. On a system with no printer at all the job goes to
// a PDF file in the documents folder, and the user is told where: output is never lost.
class QUANTERA_EXPORT QtPrinters final : public Printers {
public:
    QtPrinters(MessageBoxes& messages, Clock& clock) : messages_(messages), clock_(clock) {}
    std::unique_ptr<PrintJob> startJob() override;

    // Where a job goes when there is no printer; made from the clock's date and time, with
    // " (2)", " (3)", ... after it when a file of that name is there.
    QString fallbackPdfPath() const;

private:
    MessageBoxes& messages_;
    Clock& clock_;
};

// A job written to the given PDF file; used by the no-printer fallback and by tests.
QUANTERA_EXPORT std::unique_ptr<PrintJob> startPdfJob(const QString& path);

} // namespace quantera
