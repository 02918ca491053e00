#pragma once
// A calculator's refusal: the message box it shows instead of a result. Calculations return
// std::variant<Result, Refusal>; windows show the refusal and leave their outputs unchanged.

#include <ostream>
#include <string>
#include <variant>

namespace quantera {

enum class MessageIcon { None, Exclamation, Question, Information, Stop };

struct Refusal {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Exclamation;

    friend bool operator==(const Refusal&, const Refusal&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
        return out << "Refusal{\"" << refusal.text << "\", \"" << refusal.title << "\"}";
    }
};

template <class Result> using Outcome = std::variant<Result, Refusal>;

} // namespace quantera
