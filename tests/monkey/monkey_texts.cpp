/*
 * Draws random texts from fixed lists and one numeric range, and looks for a bare nan or inf in a
 * text. The generators build on one another: anyText hands most draws to entryText and some to
 * pastedLines, which itself joins entryText results into lines. Every draw advances the caller's
 * generator, so within one build the same starting state gives the same series of texts.
 */
#include "monkey_texts.hpp"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace quantera::monkey {
namespace {

// Both bounds of the distribution are included, hence N - 1, and N must be at least 1. The bytes
// are read as UTF-8, which é and ½ in Odd need.
template <std::size_t N> QString oneOf(Random& random, const std::array<const char*, N>& texts) {
    return QString::fromUtf8(texts[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)]);
}

int between(Random& random, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

constexpr std::array Ordinary{"0",     "1",    "2",  "3",  "-1",   "12.5", "0.5",
                              "-0.25", "7",    "45", "90", "170",  "171",  "500",
                              "1000",  "2000", "6",  "-3", "1.5E3"};
constexpr std::array Extreme{"1E308",
                             "-1E308",
                             "9.99E307",
                             "1E309",
                             "1E-308",
                             "-1E-308",
                             "4.9E-324",
                             "1E-400",
                             "1D300",
                             "1E+308",
                             "179769313486231570000",
                             "0.000000000000000000001",
                             "99999999999999999999999999"};
constexpr std::array Odd{"abc", "x",    "E",     "D5", "1,5", "1 2",   "--1", "+",   ".",
                         "1E",  "&H1F", "12abc", "é",  "½",   "1_000", " ",   "   ", ""};

} // namespace

// Of six equal draws, 0 and 1 pick from Ordinary, 2 from Extreme, 3 makes a number between -1000
// and 1000, and 4 and 5 pick from Odd.
QString entryText(Random& random) {
    switch (between(random, 0, 5)) {
    case 0:
    case 1:
        return oneOf(random, Ordinary);
    case 2:
        return oneOf(random, Extreme);
    case 3:
        return QString::number(std::uniform_real_distribution<double>(-1000, 1000)(random));
    default:
        return oneOf(random, Odd);
    }
}

QString pastedLines(Random& random) {
    QStringList lines;
    // One paste in three is short, 0 to 3 lines, and the others have 3 to 40; a count of 0 gives
    // an empty text.
    const int count = between(random, 0, 2) == 0 ? between(random, 0, 3) : between(random, 3, 40);
    const QString breakText =
        between(random, 0, 1) == 0 ? QStringLiteral("\n") : QStringLiteral("\r\n");
    for (int k = 0; k < count; ++k) {
        const int kind = between(random, 0, 19);
        if (kind == 0) {
            lines.append(entryText(random));
        } else {
            // Kinds 3, 6, 9, 12, 15 and 18 part the pair with a blank, the other thirteen with a
            // comma.
            const QString separator = kind % 3 == 0 ? QStringLiteral(" ") : QStringLiteral(",");
            lines.append(entryText(random) + separator + entryText(random));
        }
    }
    return lines.join(breakText);
}

QString anyText(Random& random) {
    switch (between(random, 0, 7)) {
    case 0:
        return pastedLines(random);
    case 1:
        return oneOf(random, std::array{"-", "E", "\n", "\t", "9", "."});
    default:
        return entryText(random);
    }
}

bool showsNanOrInf(const QString& text) {
    // The word boundaries let "-nan(ind)" and "1.#INF" match but not "Infinity", where a letter
    // follows the "Inf".
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

} // namespace quantera::monkey
