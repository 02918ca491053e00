#include "services/print_text.hpp"

#include "platform/platform.hpp"

#include <QStringList>

namespace quantera {

void printTextBlock(Platform& platform, const QString& boxText) {
    BusyCursor busy(platform.cursor);
    std::unique_ptr<PrintJob> job = platform.printers.startJob();
    job->printLine(QString());
    if (!boxText.isEmpty()) {
        QStringList lines = boxText.split('\n');
        // A final line break ends the last line; it does not start another.
        if (lines.size() > 1 && lines.back().isEmpty()) {
            lines.removeLast();
        }
        for (const QString& line : lines) {
            job->printLine(line);
        }
    }
    job->end();
}

} // namespace quantera
