#pragma once

#include <QString>

namespace quantera {

struct Platform;

// A text block on the printer: one empty line, the text line by line, then the end of the job,
// under the hourglass. No dialog, header or page numbers.
void printTextBlock(Platform& platform, const QString& boxText);

} // namespace quantera
