#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// A type's name as it is spelled in the code, with its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

template <auto... VALUES>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string> EnumNamesIn(std::string_view signature);

}  // namespace detail

/// Enumerators from 0 up to this have names.
inline constexpr int NAMED_ENUM_LIMIT = 100;

/// The names of an `enum class`, by value; empty for a value in a gap.
template <class Enum>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names = []<int... VALUES>(std::integer_sequence<int, VALUES...>) {
        return detail::EnumNamesIn(detail::Signature<static_cast<Enum>(VALUES)...>());
    }
    (std::make_integer_sequence<int, NAMED_ENUM_LIMIT>());
    return names;
}

/// An enumerator's name; decimal digits for a value that has none.
template <class Enum>
std::string NameOf(Enum value) {
    const auto& names = EnumNames<Enum>();
    const auto index = static_cast<size_t>(value);
    return index < names.size() && !names[index].empty() ? names[index] : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<Enum>();
    for (size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (names[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}
