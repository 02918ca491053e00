#pragma once
// The rows of a parameterised GoogleTest that carry their own name: the name is the case's name
// in the test's output, and what a failing case prints of its row.
//
//     namespace {
//     using named_rows::PrintTo;
//     struct ReaderCase { std::string name; ... };
//     INSTANTIATE_TEST_SUITE_P(ValidText, ReadXYPairsTest, testing::Values(...), NameOf);
//
// A row that has more to say than its name keeps a PrintTo of its own, which is preferred.

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace quantera {

template <typename Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
};

// The case's name in the test's output: its row's name.
inline constexpr auto NameOf = [](const auto& info) { return std::string(info.param.name); };

namespace named_rows {

// GoogleTest looks for a row's PrintTo beside the row, so a test brings this one there with a
// using-declaration.
template <NamedRow Row> void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

} // namespace named_rows
} // namespace quantera
