#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// An enumeration that counts from 0 gets names by declaring, in its own namespace,
//
//     constexpr auto EnumNames(Fruit) { return NameList("Apple", "Pear"); }

template <class... Names>
constexpr auto NameList(Names... names) {
    return std::array{std::string_view{names}...};
}

template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

template <NamedEnum E>
inline constexpr std::size_t kEnumCount = EnumNames(E{}).size();

/// False for a number, read from a file perhaps, that is no member of the enumeration.
template <NamedEnum E>
constexpr bool IsKnown(E value) {
    return std::size_t(value) < kEnumCount<E>;
}

template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    return IsKnown(value) ? EnumNames(value)[std::size_t(value)] : "?";
}

template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
    std::array<E, kEnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (NameOf(value) == name) return value;
    }
    return std::nullopt;
}
