#pragma once
// A window's object name, as the registry, the navigator and the groups' tables know it. Names
// are typed constants in their owners' headers (`<group>/window_names.hpp`,
// `shell/window_names.hpp`), so a misspelt name fails to build instead of opening nothing.

#include <ostream>
#include <string_view>

namespace quantera {

class WindowName {
public:
    explicit constexpr WindowName(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }

    friend constexpr bool operator==(WindowName, WindowName) = default;
    friend std::ostream& operator<<(std::ostream& out, WindowName name) {
        return out << name.text_;
    }

private:
    std::string_view text_;
};

} // namespace quantera
