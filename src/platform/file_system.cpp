/*
 * Turns a file's raw bytes into lines of text, splitting first and decoding each line by itself.
 */
#include "platform/file_system.hpp"

#include "core/text_lines.hpp"

#include <string_view>

namespace quantera {

QStringList textLinesOf(const QByteArray& bytes) {
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    QStringList lines;
    // Splitting before decoding is sound, because in UTF-8 the bytes of CR and LF never occur
    // inside a longer character.
    for (const std::string_view line : splitLines(text)) {
        lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    return lines;
}

} // namespace quantera
