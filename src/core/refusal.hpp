#pragma once
// A calculator's refusal: the message box it shows instead of a result. Calculations return
// std::variant<Result, Refusal>; windows show the refusal and leave their outputs unchanged.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace quantera {

// A message box's icon and its set of buttons.
enum class MessageIcon { None, Exclamation, Question, Information, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// A line of a text that a calculation read: its number, counted from 1, and the bytes it
// holds, from `begin` up to `end`, its line break left out.
struct TextLine {
    std::size_t number = 0;
    std::size_t begin = 0;
    std::size_t end = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct Refusal {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Exclamation;
    // The first line of the text read that caused the refusal, when a line did, so that the
    // window can show it.
    std::optional<TextLine> line = std::nullopt;

    friend bool operator==(const Refusal&, const Refusal&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
        out << "Refusal{\"" << refusal.text << "\", \"" << refusal.title << "\"";
        if (refusal.line) {
            out << ", line " << refusal.line->number << " [" << refusal.line->begin << ", "
                << refusal.line->end << ")";
        }
        return out << "}";
    }
};

template <class Result> using Outcome = std::variant<Result, Refusal>;

} // namespace quantera
