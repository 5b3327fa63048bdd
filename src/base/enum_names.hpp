/*
 * Gives enums names at run time by keeping the text of their declaration. `DM_ENUM` uses the same
 * list for the enumerators and for the string, so the two cannot drift apart. The first lookup for
 * a type parses that string into its table, which later lookups share.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class whose names are known at run time: `DM_ENUM(Fruit, Apple, Pear = 5);`
#define DM_ENUM(Name, ...)                           \
    enum class Name { __VA_ARGS__ };                 \
    constexpr std::string_view DeclarationOf(Name) { \
        return #__VA_ARGS__;                         \
    }                                                \
    static_assert(true)

namespace dm {

template <class T>
concept NamedEnum = requires(T value) { DeclarationOf(value); };

namespace detail {

class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<std::pair<std::string, int>> entries;
};

template <NamedEnum T>
const EnumTable& TableOf() {
    // `T{}` only picks the overload of `DeclarationOf`; its value is not used.
    static const EnumTable table(DeclarationOf(T{}));
    return table;
}

}  // namespace detail

/// A value without a name gives its number.
template <NamedEnum T>
std::string NameOf(T value) {
    return detail::TableOf<T>().NameOf(static_cast<int>(value));
}

// The name must match exactly, case included. A number that `NameOf` gave for an unnamed value is
// not read back.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const auto value = detail::TableOf<T>().ValueOf(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

// In order of declaration; a value with two names appears twice.
template <NamedEnum T>
std::vector<T> AllValues() {
    std::vector<T> values;
    for (const auto& [name, value] : detail::TableOf<T>().entries) values.push_back(static_cast<T>(value));
    return values;
}

}  // namespace dm
