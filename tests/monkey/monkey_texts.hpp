#pragma once
// What the monkey types and pastes: numbers of every size, letters, blanks and X,Y lines.

#include <QString>
#include <random>

namespace quantera::monkey {

using Random = std::mt19937;

// A text for one entry box: a number (ordinary, huge or tiny), letters, blanks or nothing.
QString entryText(Random& random);

// Lines of X,Y pairs as a user pastes them, now and then with a bad line among them.
QString pastedLines(Random& random);

// Any of the two, or a sign, an exponent or a key that ends an entry.
QString anyText(Random& random);

// True when the text holds "nan" or "inf" as a word of its own, in any case.
bool showsNanOrInf(const QString& text);

} // namespace quantera::monkey
